// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: the first of the desktop's languages that Tallimo has a
// catalog for, or English. Texts, the printed heading and the help page all follow it.
#pragma once

#include <QString>
#include <QStringList>

namespace tallimo {

// The languages with a catalog, as Qt names them ("de", "pt_BR", "zh_CN"); English is the source
// language.
const QStringList& TranslatedLanguages();

// The first of the given languages (as QLocale::uiLanguages() lists them: "de-DE", "pt-BR", "C")
// that has a catalog, or "en" when none has.
QString ChooseLanguage(const QStringList& uiLanguages);

// The locale the desktop's messages follow: the first of LC_ALL, LC_MESSAGES and LANG that is set.
QString MessagesLocale(const QString& lcAll, const QString& lcMessages, const QString& lang);

// True for the C locale (also when nothing is set): as in every gettext program, messages are
// then English and LANGUAGE is not consulted.
bool IsCLocale(const QString& messagesLocale);

// The language in use: chosen from the desktop's languages the first time it is asked for,
// unless SetUiLanguage said otherwise (a catalog that does not load makes it "en").
QString UiLanguage();
void SetUiLanguage(const QString& language);

}  // namespace tallimo
