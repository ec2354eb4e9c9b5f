// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet_page_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPixmap>
#include <QString>
#include <cmath>

#include "worksheet/laid_out_sheet.h"

namespace tallimo {

namespace {

// The heading's corner is set in twips: 50 twips at 1200 dpi is lround(50 * 1200 / 1440) =
// lround(41.67) = 42 pixels.
constexpr double kTwipsPerInch = 1440;
// A picture's own size is its size at the 96 dots an inch of the screen it was drawn for.
constexpr double kPictureDotsPerInch = 96;
constexpr int kHeadingLeftTwips = 50;
constexpr int kHeadingTopTwips = 50;
constexpr int kFontPointSize = 12;

int FromTwips(int twips, int dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / kTwipsPerInch));
}

// A 192-dot-wide picture on a 600 dpi device becomes 192 * 600 / 96 = 1200 pixels, the same 2
// inches.
int FromPictureDots(int dots, int dotsPerInch) {
    return static_cast<int>(std::lround(dots * dotsPerInch / kPictureDotsPerInch));
}

QPoint HeadingPlace(const QPaintDevice& page) {
    return {FromTwips(kHeadingLeftTwips, page.logicalDpiX()),
            FromTwips(kHeadingTopTwips, page.logicalDpiY())};
}

}  // namespace

bool WorksheetPagePainter::begin(const QPixmap& heading) {
    // A null device or a failed begin leaves the painter inactive, and every later call that
    // checks isActive then gives false.
    if (device_ == nullptr || !painter_.begin(device_)) {
        return false;
    }
    painter_.setFont(QFont(QStringLiteral("Arial"), kFontPointSize));
    // A paint device's painter does not take the window's direction by itself.
    rightToLeft_ = QGuiApplication::isRightToLeft();
    if (rightToLeft_) {
        painter_.setLayoutDirection(Qt::RightToLeft);
    }
    heading_ = heading;
    // Only the standard page draws the picture now; for any other page heading_ is kept for
    // DrawLaidOutSheet.
    if (page_.isStandard()) {
        drawHeadingPicture();
    }
    return true;  // a laid-out page draws the heading where the layout puts it
}

bool WorksheetPagePainter::beginNextSheet() {
    // isActive is checked first, so device_ is only used after begin succeeded, which needs a
    // non-null device.
    if (!painter_.isActive() || !device_->newPage()) {
        return false;
    }
    if (page_.isStandard()) {
        drawHeadingPicture();
    }
    return true;
}

void WorksheetPagePainter::drawHeadingPicture() {
    // A null picture draws nothing, but top_ is still reset for the new sheet.
    if (!heading_.isNull()) {
        const QSize size(FromPictureDots(heading_.width(), device_->logicalDpiX()),
                         FromPictureDots(heading_.height(), device_->logicalDpiY()));
        const QPoint corner = HeadingPlace(*device_);
        painter_.drawPixmap(QRect(QPoint(sideX(corner.x(), size.width()), corner.y()), size),
                            heading_);
    }
    top_ = 0;  // the picture does not move the text, which starts at the top of the page
}

bool WorksheetPagePainter::drawLine(const std::string& line) {
    if (!painter_.isActive()) {
        return false;
    }
    const QFontMetrics metrics = painter_.fontMetrics();
    const int height = metrics.lineSpacing();
    // A line at the very top of a page is drawn even when it is taller than the page, so new pages
    // are never asked for without end. With a line spacing of 100, a page 1000 high and top_ at
    // 950, the line goes to a new page.
    if (top_ > 0 && top_ + height > device_->height()) {
        if (!device_->newPage()) {
            return false;
        }
        top_ = 0;
    }
    // An empty line draws nothing but still moves top_ down by one line.
    if (!line.empty()) {
        const QString shown = QString::fromStdString(line);
        // Given the text's advance, sideX puts a right-to-left line against the right edge.
        painter_.drawText(sideX(0, metrics.horizontalAdvance(shown)), top_ + metrics.ascent(),
                          shown);
    }
    top_ += height;
    return true;
}

bool WorksheetPagePainter::beginHeadedPage(const QString& heading) {
    if (!painter_.isActive() || !device_->newPage()) {
        return false;
    }
    // The regular font is kept and set back, so the lines after the heading are not bold.
    const QFont regular = painter_.font();
    QFont bold = regular;
    bold.setBold(true);
    painter_.setFont(bold);
    const QPoint place = HeadingPlace(*device_);
    painter_.drawText(sideX(place.x(), painter_.fontMetrics().horizontalAdvance(heading)),
                      place.y() + painter_.fontMetrics().ascent(), heading);
    painter_.setFont(regular);
    // Lines start from the top again, as after the heading picture, not below the heading text.
    top_ = 0;
    return true;
}

bool WorksheetPagePainter::drawLaidOut(const std::vector<SheetEntry>& entries, bool answerKey) {
    return painter_.isActive() &&
           DrawLaidOutSheet(painter_, *device_, page_, heading_, entries, answerKey, pupilName_);
}

int WorksheetPagePainter::sideX(int x, int width) const {
    // A page 5000 wide, x 42 and width 1000 give 5000 - 42 - 1000 = 3958 from right to left.
    return rightToLeft_ ? device_->width() - x - width : x;
}

void WorksheetPagePainter::end() {
    // Ending only an active painter makes end() after a failed begin, or a second end(), do
    // nothing.
    if (painter_.isActive()) {
        painter_.end();
    }
}

}  // namespace tallimo
