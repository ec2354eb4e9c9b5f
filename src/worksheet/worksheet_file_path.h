// SPDX-License-Identifier: GPL-3.0-or-later
// Where the save dialog writes: the opened folder, one separator, and the typed name without the
// blanks around it; what the name says about the file's format; and where an answer key goes.
// One rule finds a name's extension for all of them: from the last dot of the name's last part
// on, a dot that begins the name included (".pdf" is an extension and nothing else).
#pragma once

#include <QString>
#include <QStringList>

namespace tallimo {

// The typed name without its leading and trailing blanks (spaces; a tab or a no-break space
// stays part of the name).
QString TypedFileName(const QString& typed);

QString WorksheetFilePath(const QString& folder, const QString& typedName);

// A name holding a control character (a tab, a line feed) names no file anyone means to make.
bool HoldsControlCharacter(const QString& name);

// The name's extension, its dot included; empty when it has none. "x.pdf.txt" gives ".txt",
// "x." gives ".", ".pdf" gives ".pdf".
QString FileExtension(const QString& name);

// A name whose extension is ".pdf", in any case, is a PDF file; any other name a text file.
bool IsPdfFileName(const QString& name);

// The name with its extension replaced by the given one; a name without one gets it at its end.
// With ".pdf", "sheet.txt" and "sheet" give "sheet.pdf", "" and ".txt" give ".pdf".
QString WithExtension(const QString& name, const QString& extension);

// The answer key's file beside the worksheet's: "-answers" before the extension of the file's
// name, or at its end when it has none. "/home/a.b/mathtest.txt" gives
// "/home/a.b/mathtest-answers.txt", "/home/.txt" gives "/home/-answers.txt".
QString AnswersFilePath(const QString& worksheetPath);

// A pupil's name as part of a file name: every character a file name cannot hold on a common
// system (a path separator, a control character, and : * ? " < > |) becomes "_", so a name never
// leads out of the chosen folder. "../x" gives ".._x".
QString PupilFileStem(const QString& name);

// Each pupil's worksheet file beside the chosen one, in the order of the names: the stem after a
// "-" before the extension, "/home/a/mathtest.txt" and "Ana" giving "/home/a/mathtest-Ana.txt".
// Names that come out alike ignoring case (and a worksheet's name that is another's answer key,
// "Ana-answers") get "-2", "-3" after the stem, so no file is written over another.
QStringList PupilFilePaths(const QString& worksheetPath, const QStringList& names);

}  // namespace tallimo
