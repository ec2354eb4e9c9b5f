// SPDX-License-Identifier: GPL-3.0-or-later
// Where the save dialog writes: the opened folder, one separator, and the typed name without the
// blanks around it; what the name says about the file's format; and where an answer key goes.
#pragma once

#include <QString>

namespace tallimo {

QString WorksheetFilePath(const QString& folder, const QString& typedName);

// A name ending in ".pdf", in any case, is a PDF file; any other name a text file.
bool IsPdfFileName(const QString& name);

// The name with its extension (from its last dot on) replaced by the given one; a name without a
// dot gets it at its end. With ".pdf", "sheet.txt" and "sheet" give "sheet.pdf".
QString WithExtension(const QString& name, const QString& extension);

// The answer key's file beside the worksheet's: "-answers" before the extension of the file's
// name, or at its end when it has none. "/home/a.b/mathtest.txt" gives
// "/home/a.b/mathtest-answers.txt".
QString AnswersFilePath(const QString& worksheetPath);

}  // namespace tallimo
