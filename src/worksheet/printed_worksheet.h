// SPDX-License-Identifier: GPL-3.0-or-later
// The printed worksheet: the heading picture, five empty lines, then one line per problem from
// the composer's printer sink; with an answer key, a new page headed "Answers" follows with each
// problem's answer. A printer and a PDF file get the same pages. Printing reports nothing: a step
// that cannot be done is skipped and the next one runs.
#pragma once

#include <functional>

#include "worksheet/composer.h"

class QPixmap;
class QPrinter;

namespace tallimo {

class WorksheetPagePainter;

// Composes the problem lines into the given sink (GeneratePrintable); false when it stopped early.
using PrintableComposer = std::function<bool(WorksheetSink& printerSink)>;

// Everything below the heading picture of a begun worksheet: five empty lines, the problems from
// compose and, with answerKey, the answer pages. False when a line could not be drawn or the
// composition stopped early; the answers then stop too.
bool DrawWorksheetPages(WorksheetPagePainter& pages, const PrintableComposer& compose,
                        bool answerKey);

// Prints on the printer, or does nothing visible when it is null or cannot start a document. The
// problem lines come from compose. A composition cancelled because the program is ending
// (BuildCancelled) throws the job away and passes the exception on.
void PrintWorksheet(QPrinter* printer, const QPixmap& heading, const PrintableComposer& compose,
                    bool answerKey = false);

}  // namespace tallimo
