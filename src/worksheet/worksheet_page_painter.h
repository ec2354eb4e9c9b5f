// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pages of a printed worksheet onto any paged device, a printer or a PDF writer alike.
// With the page as it starts: the heading picture at the top left, lines one below the other in
// Arial 12 pt, a new page when a line would run past the bottom, and pages headed by a word in
// bold where the picture stands; positions are taken from the printable area of the device's
// page. Any other page is laid out once all its problems are known (laid_out_sheet.h).
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "worksheet/recorded_worksheet.h"
#include "worksheet/worksheet_page.h"

class QPagedPaintDevice;
class QPixmap;

namespace tallimo {

class WorksheetPagePainter {
  public:
    // The device may be null when there is none; nothing is drawn then.
    explicit WorksheetPagePainter(QPagedPaintDevice* device, WorksheetPage page = {})
        : device_(device), page_(std::move(page)) {}
    WorksheetPagePainter(const WorksheetPagePainter&) = delete;
    WorksheetPagePainter& operator=(const WorksheetPagePainter&) = delete;

    // Starts the first page with the heading picture (a laid-out page draws it with the rest);
    // false when the device cannot be painted on.
    bool begin(const QPixmap& heading);
    // Starts the next of several worksheets in one document on a new page, headed as the first.
    bool beginNextSheet();
    bool isActive() const { return painter_.isActive(); }
    const WorksheetPage& page() const { return page_; }
    // The pupil whose worksheet is drawn from now on; empty for a worksheet for anyone.
    void setPupilName(const QString& name) { pupilName_ = name; }
    const QString& pupilName() const { return pupilName_; }
    // Draws a line below the one before; an empty line only takes its place. False when nothing
    // can be drawn (no page begun, no new page to be had).
    bool drawLine(const std::string& line);
    // Starts a new page headed by the text, in bold where the heading picture stands on the first
    // page; its lines begin at the top again.
    bool beginHeadedPage(const QString& heading);
    // Lays the whole worksheet out on a page that is not the standard one and draws it from the
    // first page on, with its answer pages when answerKey is set. False when nothing can be
    // drawn or a new page could not be had.
    bool drawLaidOut(const std::vector<SheetEntry>& entries, bool answerKey);
    // Finishes the document.
    void end();

  private:
    void drawHeadingPicture();
    // Where a piece of the given width starts that a left-to-right page starts at x: a
    // right-to-left language's page is read from its right edge.
    int sideX(int x, int width) const;

    QPagedPaintDevice* device_;
    WorksheetPage page_;
    QPixmap heading_;
    QString pupilName_;
    QPainter painter_;
    bool rightToLeft_ = false;
    int top_ = 0;  // of the next line, in device pixels from the top of the printable area
};

}  // namespace tallimo
