// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet laid out from a page description, on a printer's or a PDF file's pages: inside
// margins of at least 12 mm, the heading picture or a title in bold, the name and date line, the
// problems in cells of one to four columns, numbered, in a larger print, with room to write and
// sums in columns; the answer pages follow in the same columns. Where everything stands is worked
// out apart from the drawing, so tests can check it without painting.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "worksheet/recorded_worksheet.h"
#include "worksheet/worksheet_layout.h"
#include "worksheet/worksheet_page.h"

class QPagedPaintDevice;
class QPainter;
class QPixmap;

namespace tallimo {

struct LaidOutSheet {
    QRect frame;           // the area inside the margins, in the painter's coordinates
    QRect heading;         // the picture's or the title's place on the first page
    QRect nameLine;        // null without one
    QRect answersHeading;  // on the first answer page; null without an answer key
    // Cells and their places relative to the frame's top left; the answers' are only there with
    // an answer key, one for each problem.
    SheetLayout problems;
    SheetLayout answers;
    // What each cell takes, measured: its number, its problem or answer, the room under it.
    std::vector<CellSize> problemSizes;
    std::vector<CellSize> answerSizes;
};

// Measures the entries in the page's print on the device and places them. A pupil's sheet (a
// name given) has the name line with the name in it, whatever the page says about the line.
LaidOutSheet LayOutSheetOn(QPagedPaintDevice& device, const WorksheetPage& page,
                           const QPixmap& heading, const std::vector<SheetEntry>& entries,
                           bool answerKey, const QString& pupilName = {});

// Draws the laid-out worksheet with a painter begun on the device, starting on the page it is on;
// false when a new page could not be had.
bool DrawLaidOutSheet(QPainter& painter, QPagedPaintDevice& device, const WorksheetPage& page,
                      const QPixmap& heading, const std::vector<SheetEntry>& entries,
                      bool answerKey, const QString& pupilName = {});

// The name line of a pupil's sheet: "Name: Ana   Date: __________   Score: ____ / 24".
QString PupilNameLineText(const QString& pupilName, int problems);

}  // namespace tallimo
