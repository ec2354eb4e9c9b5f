// SPDX-License-Identifier: GPL-3.0-or-later
// The printed worksheet: the heading picture, five empty lines, then one line per problem from
// the composer's printer sink, sent to the printer as one document. Printing reports nothing: a
// step that cannot be done is skipped and the next one runs.
#pragma once

#include <functional>
#include <memory>

#include "worksheet/composer.h"

class QPixmap;
class QPrinter;

namespace tallimo {

// Composes the problem lines into the given sink (GeneratePrintable); false when it stopped early.
using PrintableComposer = std::function<bool(WorksheetSink& printerSink)>;

// Prints on the printer, or does nothing visible when it is null or cannot start a document. The
// problem lines come from compose. A composition cancelled because the program is ending
// (BuildCancelled) throws the job away and passes the exception on.
void PrintWorksheet(QPrinter* printer, const QPixmap& heading, const PrintableComposer& compose);

}  // namespace tallimo
