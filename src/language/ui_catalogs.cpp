// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/ui_catalogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>

#include "generation/problem_notation.h"
#include "language/ui_language.h"

namespace tallimo {

namespace {

// Loads exactly the named file: QTranslator would otherwise fall back to shorter names of its own
// ("qtbase" for "qtbase_sv"), which belong to no language.
bool LoadExactly(QTranslator& translator, const QString& folder, const QString& fileName) {
    const QFileInfo file(QDir(folder), fileName);
    return file.isFile() && translator.load(file.absoluteFilePath());
}

}  // namespace

UiCatalogs::UiCatalogs(const QString& catalogFolder) {
    const QString language = UiLanguage();
    if (language == QLatin1String("en")) {
        return;
    }
    // A file that loads but does not know the window's title is some other program's catalog.
    ownInstalled_ =
        LoadExactly(own_, catalogFolder, QStringLiteral("tallimo_%1.qm").arg(language)) &&
        !own_.translate("Form1", "Tallimo").isEmpty() && QCoreApplication::installTranslator(&own_);
    if (!ownInstalled_) {
        // A catalog that is not there or not whole: English throughout, pictures and help too.
        SetUiLanguage(QStringLiteral("en"));
        return;
    }
    // Arabic, Persian and Hebrew lay the window out right to left, also where Qt's own catalog,
    // which would say so, is not installed.
    if (IsRightToLeftLanguage(language.toStdString())) {
        directionBefore_ = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        directionSet_ = true;
    }
    // Qt's catalog of the language: "qtbase_<language>" where Qt has one, else the older
    // all-in-one "qt_<language>" (Swedish has only that). Without either Qt's texts stay English.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (LoadExactly(qt_, qtFolder, QStringLiteral("qtbase_%1.qm").arg(language)) ||
        LoadExactly(qt_, qtFolder, QStringLiteral("qt_%1.qm").arg(language))) {
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    }
}

UiCatalogs::~UiCatalogs() {
    if (directionSet_) {
        QGuiApplication::setLayoutDirection(directionBefore_);
    }
    if (qtInstalled_) {
        QCoreApplication::removeTranslator(&qt_);
    }
    if (ownInstalled_) {
        QCoreApplication::removeTranslator(&own_);
    }
}

}  // namespace tallimo
