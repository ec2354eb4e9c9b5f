// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls as data: name, group, kind, caption, place in twips, font and whether
// the control shows when its group is built. Form1 builds every control from this one table.
#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>
#include <vector>

namespace tallimo {

enum class ControlKind { Button, Label, TextBox, DropDownList, CheckBox, UpDown };

// The controls come in groups built together: the welcome screen's at start-up, the drill's and
// the worksheet plan's the first time their screen is shown.
enum class ControlGroup { Welcome, Drill, Worksheet };

struct ControlFont {
    double pointSize = 8.25;
    bool bold = false;
};

struct ControlSpec {
    QString name;
    ControlGroup group;
    ControlKind kind;
    QString caption;  // the English source text, as the "Form1" catalog knows it
    QRect twips;      // left, top, width, height inside the window
    ControlFont font;
    bool visibleAtStart = false;
    bool checked = false;                                    // check boxes only
    bool defaultButton = false;                              // buttons only
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;  // labels only
    QRgb textColor = 0;                                      // 0: the style's own colour
};

constexpr int kTwipsPerPixel = 15;

// Whole pixels at 15 twips a pixel (96 dpi) at the windows' scale (window_scale.h), or at the
// scale given; high-DPI scaling is Qt's business.
QRect TwipsToPixels(const QRect& twips);
int TwipsToPixels(int twips);
int TwipsToPixels(int twips, int scalePercent);
// A control's place in pixels in a window whose inside is the given width: on a right-to-left
// window (Arabic, Persian, Hebrew) as far in from the right edge as the left-to-right window has
// it from the left, so the window reads from its right edge.
QRect PlaceInWindow(const QRect& twips, int windowWidthTwips);

// The caption in the language in use.
QString TranslatedCaption(const ControlSpec& spec);

// Every control of the window in tab order: the top row, the drill, the worksheet grid, Exit.
const std::vector<ControlSpec>& Form1Controls();

// The window's inside: its nominal 5610 x 3555 twips, grown until the lowest control (Exit,
// whose bottom edge lies below that) is not cut off; at the windows' scale, or at the one given.
QSize Form1ClientSize();
QSize Form1ClientSize(int scalePercent);
// A control of this window in pixels, mirrored on a right-to-left window.
QRect Form1Place(const QRect& twips);

}  // namespace tallimo
