// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/printed_worksheet.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <cmath>

#include "generation/build_yield.h"
#include "worksheet/printer_line_sink.h"

namespace tallimo {

namespace {

constexpr double kTwipsPerInch = 1440;
// A picture's own size is its size at the 96 dots an inch of the screen it was drawn for.
constexpr double kPictureDotsPerInch = 96;
constexpr int kHeadingLeftTwips = 50;
constexpr int kHeadingTopTwips = 50;
constexpr int kEmptyLinesBelowHeading = 5;

int FromTwips(int twips, int dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

int FromPictureDots(int dots, int dotsPerInch) {
    return static_cast<int>(std::lround(dots * dotsPerInch / kPictureDotsPerInch));
}

void DrawHeading(QPainter& painter, const QPixmap& heading, const QPaintDevice& page) {
    if (heading.isNull()) {
        return;
    }
    const QRect place(FromTwips(kHeadingLeftTwips, page.logicalDpiX()),
                      FromTwips(kHeadingTopTwips, page.logicalDpiY()),
                      FromPictureDots(heading.width(), page.logicalDpiX()),
                      FromPictureDots(heading.height(), page.logicalDpiY()));
    painter.drawPixmap(place, heading);
}

}  // namespace

void PrintWorksheet(QPrinter* printer, const QPixmap& heading, const PrintableComposer& compose) {
    QPainter painter;
    if (printer != nullptr) {
        painter.begin(printer);
    }
    if (painter.isActive()) {
        painter.setFont(QFont(QStringLiteral("Arial"), 12));
        DrawHeading(painter, heading, *printer);
    }
    PrinterLineSink sink(printer, painter);
    for (int i = 0; i < kEmptyLinesBelowHeading; ++i) {
        sink.WriteLine({});
    }
    try {
        compose(sink);
    } catch (const BuildCancelled&) {
        if (painter.isActive()) {
            printer->abort();
            painter.end();
        }
        throw;
    }
    if (painter.isActive()) {
        painter.end();
    }
}

}  // namespace tallimo
