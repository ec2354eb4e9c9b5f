// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogs the program speaks with: Tallimo's own for the language in use, and Qt's for the
// texts Qt draws itself (the message box's OK, a text box's menu). Installed for as long as this
// lives; made in main() before the main window, so every text is built translated.
#pragma once

#include <QString>
#include <QTranslator>

namespace tallimo {

// Where the program's own catalogs are: built into it as resources.
inline constexpr char kBuiltInCatalogs[] = ":/i18n";

class UiCatalogs {
  public:
    // Loads "tallimo_<UiLanguage()>.qm" from catalogFolder, and Qt's catalog of that language
    // from Qt's translations folder. When the program's own catalog is missing or does not load,
    // nothing is installed and UiLanguage() becomes "en": the program speaks English and says
    // nothing about it.
    explicit UiCatalogs(const QString& catalogFolder = QString::fromLatin1(kBuiltInCatalogs));
    ~UiCatalogs();
    UiCatalogs(const UiCatalogs&) = delete;
    UiCatalogs& operator=(const UiCatalogs&) = delete;

    // True when the program's own catalog is installed (never for English, the source language).
    bool translated() const { return ownInstalled_; }

  private:
    QTranslator own_;
    QTranslator qt_;
    bool ownInstalled_ = false;
    bool qtInstalled_ = false;
    bool directionSet_ = false;
    Qt::LayoutDirection directionBefore_ = Qt::LeftToRight;
};

}  // namespace tallimo
