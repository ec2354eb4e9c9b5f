// SPDX-License-Identifier: GPL-3.0-or-later
#include "atom_icon.h"

#include <QPainter>
#include <QString>

#include "palette_reduction.h"

namespace tallimo::pictures {

namespace {

// The design on a 32-unit grid; every size is drawn from these numbers.
constexpr double kGrid = 32.0;
// Ellipse half-axes in grid units. Unrotated, an orbit spans 28 of the 32 units across and 11
// down.
constexpr double kOrbitLong = 14.0;
constexpr double kOrbitShort = 5.5;
constexpr double kNucleusRadius = 3.5;
constexpr double kThemeCornerRadius = 4.0;
constexpr double kThemeOrbitWidth = 1.4;
// Thinner at 32 pixels, so an orbit stays about one pixel wide after reduction to sixteen colours.
constexpr double kWindowOrbitWidth = 1.3;

// The angle is in degrees, used as given by both QPainter::rotate and the SVG rotate().
struct Orbit {
    double angle;
    QColor colour;
};

// An ellipse looks the same after a half turn, so three orbits 60 degrees apart spread evenly
// around the nucleus.
const Orbit kOrbits[] = {
    {0.0, QColor(255, 0, 0)},
    {60.0, QColor(0, 0, 255)},
    {120.0, QColor(0, 255, 0)},
};

const QColor kNucleus(128, 0, 0);

// Expects the painter to be in grid units. It moves the origin to the centre, at 16 by 16. save
// and restore keep each orbit's rotation from adding to the next. The nucleus is drawn last, so it
// covers where the orbits cross.
void DrawAtom(QPainter& painter, double orbitWidth) {
    painter.translate(kGrid / 2.0, kGrid / 2.0);
    for (const Orbit& orbit : kOrbits) {
        painter.save();
        painter.rotate(orbit.angle);
        painter.setPen(QPen(orbit.colour, orbitWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(0.0, 0.0), kOrbitLong, kOrbitShort);
        painter.restore();
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNucleus);
    painter.drawEllipse(QPointF(0.0, 0.0), kNucleusRadius, kNucleusRadius);
}

}  // namespace

// A 32 by 32 image with no alpha channel, drawn on black and then reduced to the sixteen-colour
// palette.
QImage DrawWindowIcon() {
    QImage drawn(static_cast<int>(kGrid), static_cast<int>(kGrid), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    {
        // The painter is scoped so that painting has finished before the image is reduced.
        QPainter painter(&drawn);
        // Smooth edges fall onto the palette's darker shades of the same colours when reduced.
        painter.setRenderHint(QPainter::Antialiasing, true);
        DrawAtom(painter, kWindowOrbitWidth);
    }
    return ReduceToPalette(drawn, SixteenColourPalette());
}

// Draws at any side by scaling the 32-unit grid. At side 256 each unit is 8 pixels, so an orbit
// stroke of 1.4 becomes 11.2 pixels. Pixels outside the rounded square stay transparent. The
// painter is ended before the premultiplied image is converted to plain ARGB32.
QImage DrawThemeIcon(int side) {
    QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(side / kGrid, side / kGrid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(0.0, 0.0, kGrid, kGrid), kThemeCornerRadius, kThemeCornerRadius);
    DrawAtom(painter, kThemeOrbitWidth);
    painter.end();
    return drawn.convertToFormat(QImage::Format_ARGB32);
}

// The same shapes and numbers as DrawThemeIcon, in a 32-unit viewBox shown at 256 pixels. Each
// arg() fills every place of the lowest marker, so %1 sets the viewBox and the rect's width and
// height. colour.name() gives the "#rrggbb" form.
QByteArray ThemeIconSvg() {
    // The shapes sit in a group moved to the centre, so a plain rotate() turns each orbit.
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 %1 %1\">\n"
                      "  <rect width=\"%1\" height=\"%1\" rx=\"%2\" fill=\"#000000\"/>\n"
                      "  <g transform=\"translate(%3 %3)\">\n")
                      .arg(kGrid)
                      .arg(kThemeCornerRadius)
                      .arg(kGrid / 2.0);
    for (const Orbit& orbit : kOrbits) {
        svg += QStringLiteral(
                   "    <ellipse rx=\"%1\" ry=\"%2\" transform=\"rotate(%3)\" fill=\"none\" "
                   "stroke=\"%4\" stroke-width=\"%5\"/>\n")
                   .arg(kOrbitLong)
                   .arg(kOrbitShort)
                   .arg(orbit.angle)
                   .arg(orbit.colour.name())
                   .arg(kThemeOrbitWidth);
    }
    svg += QStringLiteral("    <circle r=\"%1\" fill=\"%2\"/>\n  </g>\n</svg>\n")
               .arg(kNucleusRadius)
               .arg(kNucleus.name());
    return svg.toUtf8();
}

}  // namespace tallimo::pictures
