// SPDX-License-Identifier: GPL-3.0-or-later
// "Help": opens the help page in the platform's viewer, or says the help could not be opened.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tallimo {

class HelpViewerStarter;

// Where the help page is looked for, in order: the program's own folder, then the installed
// data folder.
QStringList DefaultHelpFolders();

// The help page in the given language ("de", "pt_BR": help/<language>/tallimo.html) from the
// first folder that has one; failing that, and for English, the first tallimo.html. An empty text
// when there is none.
QString FindHelpPage(const QStringList& folders, const QString& language);

// On Linux starts xdg-open with the path of the page in the language in use as its one argument;
// on Windows starts hh with the program folder's tallimo.chm. Shows the help message when no page
// is found or the viewer cannot be started.
void OpenHelp(QWidget* parent, HelpViewerStarter& starter, const QStringList& folders);

}  // namespace tallimo
