// SPDX-License-Identifier: GPL-3.0-or-later
// The printed worksheet: the heading picture, five empty lines, then one line per problem from
// the composer's printer sink; with an answer key, a new page headed "Answers" follows with each
// problem's answer. A page changed from the standard one is laid out as its description says. A
// printer and a PDF file get the same pages. Printing reports nothing: a step that cannot be done
// is skipped and the next one runs.
#pragma once

#include <QPageSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "worksheet/composer.h"
#include "worksheet/worksheet_page.h"

class QPixmap;
class QPrinter;

namespace tallimo {

class WorksheetPagePainter;

// Composes the problem lines into the given sink (GeneratePrintable); false when it stopped early.
using PrintableComposer = std::function<bool(WorksheetSink& printerSink)>;

// One pupil's worksheet among several in one document or print job.
struct NamedComposer {
    QString pupilName;
    PrintableComposer compose;
};

// The paper the page asks for; none when it leaves that to the locale (a PDF file) or to the
// printer's own setting.
std::optional<QPageSize::PageSizeId> ChosenPaper(const WorksheetPage& page);

// Everything below the heading picture of a begun worksheet: five empty lines, the problems from
// compose and, with answerKey, the answer pages. On a page changed from the standard one, the
// whole worksheet is composed first and then laid out as the page says. False when a line could
// not be drawn or the composition stopped early; the answers then stop too.
bool DrawWorksheetPages(WorksheetPagePainter& pages, const PrintableComposer& compose,
                        bool answerKey);

// The pupils' worksheets one after the other in a begun document, each from a new page with the
// pupil's name in its name line and, with answerKey, its answer pages right after it. False when
// one could not be drawn; the rest are left out then.
bool DrawPupilWorksheets(WorksheetPagePainter& pages, const std::vector<NamedComposer>& sheets,
                         bool answerKey);

// Prints on the printer, on the page described, or does nothing visible when the printer is null
// or cannot start a document. The problem lines come from compose. A composition cancelled
// because the program is ending (BuildCancelled) throws the job away and passes the exception on.
void PrintWorksheet(QPrinter* printer, const QPixmap& heading, const PrintableComposer& compose,
                    bool answerKey = false, const WorksheetPage& page = {});

// Prints the pupils' worksheets in one job (DrawPupilWorksheets), as PrintWorksheet prints one.
void PrintPupilWorksheets(QPrinter* printer, const QPixmap& heading,
                          const std::vector<NamedComposer>& sheets, bool answerKey,
                          const WorksheetPage& page = {});

}  // namespace tallimo
