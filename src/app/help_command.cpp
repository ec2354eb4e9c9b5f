// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/help_command.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/help_viewer.h"
#include "language/ui_language.h"
#include "window/message_box.h"

namespace tallimo {

namespace {

//: The help page could not be opened. (The English, which names the Windows help viewer, keeps
//: its mistakes on purpose; a translation may simply say the help could not be opened.)
const char* const kHelpMessage = QT_TRANSLATE_NOOP(
    "HelpCommand",
    "Their has been an error opening the help file, make sure you have the latest windows "
    "updates installed(hh.exe is needed)");

}  // namespace

QStringList DefaultHelpFolders() {
    return {QCoreApplication::applicationDirPath(), QStringLiteral(TALLIMO_DATA_DIR)};
}

QString FindHelpPage(const QStringList& folders, const QString& language) {
    const QString englishPage = QStringLiteral("tallimo.html");
    QStringList pages;
    // A page in the pupil's language anywhere beats an English one in the program's own folder.
    if (language != QLatin1String("en")) {
        pages << QStringLiteral("help/%1/%2").arg(language, englishPage);
    }
    pages << englishPage;
    for (const QString& name : pages) {
        for (const QString& folder : folders) {
            const QFileInfo page(QDir(folder), name);
            if (page.isFile()) {
                return page.absoluteFilePath();
            }
        }
    }
    return {};
}

void OpenHelp(QWidget* parent, HelpViewerStarter& starter, const QStringList& folders) {
#ifdef Q_OS_WIN
    Q_UNUSED(folders);
    const QString chm = QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) +
                        QStringLiteral("\\tallimo.chm");
    const bool started = starter.StartDetached(QStringLiteral("hh"), {chm});
#else
    const QString page = FindHelpPage(folders, UiLanguage());
    const bool started =
        !page.isEmpty() && starter.StartDetached(QStringLiteral("xdg-open"), {page});
#endif
    if (!started) {
        ShowMessage(parent, QCoreApplication::translate("HelpCommand", kHelpMessage));
    }
}

}  // namespace tallimo
