// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet as a PDF file: the printed pages, drawn by the printer's page painter onto a PDF
// writer, on the paper the page description asks for, else on A4, or Letter where the locale
// measures in US units. A PDF file is written whole or not at all.
#pragma once

#include <QPageSize>
#include <QString>
#include <vector>

#include "generation/build_yield.h"
#include "worksheet/composer.h"
#include "worksheet/file_save.h"
#include "worksheet/printed_worksheet.h"
#include "worksheet/pupil_sheet.h"

class QIODevice;
class QLocale;
class QPixmap;

namespace tallimo {

// A4, or Letter where the locale measures in US units.
QPageSize::PageSizeId PdfPageSizeFor(const QLocale& locale);

// Writes the worksheet's pages (problems from compose and, with answerKey, the answer pages) as
// a PDF onto an open device. False when the device took less than it was given or the
// composition stopped early.
bool WritePdfWorksheet(QIODevice& device, const QPixmap& heading, const PrintableComposer& compose,
                       bool answerKey, const WorksheetPage& page = {});

// Writes the pupils' worksheets one after the other (DrawPupilWorksheets) as one PDF onto an open
// device; false as WritePdfWorksheet.
bool WritePupilPdfWorksheets(QIODevice& device, const QPixmap& heading,
                             const std::vector<NamedComposer>& sheets, bool answerKey,
                             const WorksheetPage& page = {});

// Creates or replaces the PDF file at filePath with a worksheet composed from the cells, as a
// worksheet text file is saved: through a temporary file beside it that replaces the old file only
// once the PDF is complete, so a failure leaves any earlier file as it was. BuildCancelled from
// the yield passes through, and nothing is written then either.
SaveResult SavePdfWorksheetFile(const QString& filePath, const QPixmap& heading,
                                const PlanCellText& cells, BuildYield& yield, bool answerKey,
                                const WorksheetPage& page = {});

// The same with every pupil's worksheet in the one file, each composed from the cells with the
// pupil's own problems first.
SaveResult SavePupilPdfWorksheets(const QString& filePath, const QPixmap& heading,
                                  const std::vector<PupilSheet>& sheets, const PlanCellText& cells,
                                  BuildYield& yield, bool answerKey,
                                  const WorksheetPage& page = {});

}  // namespace tallimo
