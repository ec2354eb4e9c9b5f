// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks, from the desktop's settings.
#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include "language/ui_language.h"

namespace tallimo {
namespace {

struct LanguageCase {
    QStringList uiLanguages;  // as QLocale::uiLanguages() lists them, from LANGUAGE or LANG
    const char* chosen;
};

TEST(ChooseLanguage, TakesTheFirstDesktopLanguageWithACatalogElseEnglish) {
    const LanguageCase cases[] = {
        {{}, "en"},
        {{"de-DE"}, "de"},
        {{"de"}, "de"},
        {{"de_AT"}, "de"},   // LANGUAGE may use underscores
        {{"DE-de"}, "de"},   // and any case
        {{"es-419"}, "es"},  // Latin American Spanish reads the Spanish catalog
        {{"fr-CA", "en-US"}, "fr"},
        {{"en-US", "de-DE"}, "en"},  // English first: the source texts, no catalog
        {{"en-GB"}, "en"},
        {{"C"}, "en"},
        {{"ko-KR"}, "en"},           // no catalog: English
        {{"ko-KR", "sv-SE"}, "sv"},  // the next language that has one
        {{"ja-JP"}, "ja"},
        {{"ja"}, "ja"},
        {{"zh-Hans-CN", "nl"}, "zh_CN"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh_CN"}, "zh_CN"},
        {{"zh-SG"}, "zh_CN"},  // Singapore writes simplified characters too
        {{"zh-Hans"}, "zh_CN"},
        {{"zh"}, "zh_CN"},
        {{"zh-Hans-HK"}, "zh_CN"},
        // Traditional characters are another written language: the next one, else English.
        {{"zh-TW"}, "en"},
        {{"zh-Hant-TW", "ja-JP"}, "ja"},
        {{"zh-HK", "de"}, "de"},
        {{"zh-MO"}, "en"},
        {{"zh-Hant"}, "en"},
        {{"nb-NO", "en", "de"}, "en"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, "pt_BR"},  // the one Portuguese there is, nearer than English
        {{"pt"}, "pt_BR"},
        {{"pl-PL"}, "pl"},
        {{"fi-FI"}, "fi"},
        {{"it-CH"}, "it"},
        {{"ar-EG"}, "ar"},
        {{"ar-MA", "fr-MA"}, "ar"},  // the Maghreb reads the one Arabic catalog
        {{"fa-IR"}, "fa"},
        {{"he-IL"}, "he"},
    };
    for (const LanguageCase& c : cases) {
        EXPECT_EQ(ChooseLanguage(c.uiLanguages).toStdString(), c.chosen)
            << c.uiLanguages.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(ChooseLanguage, ChineseAndJapaneseAsQtListsTheDesktopsLocale) {
    const struct {
        const char* locale;
        const char* chosen;
    } cases[] = {
        {"zh_CN", "zh_CN"}, {"zh_SG", "zh_CN"}, {"zh_TW", "en"},
        {"zh_HK", "en"},    {"zh_MO", "en"},    {"ja_JP", "ja"},
    };
    for (const auto& c : cases) {
        const QStringList uiLanguages = QLocale(QString::fromLatin1(c.locale)).uiLanguages();
        EXPECT_EQ(ChooseLanguage(uiLanguages).toStdString(), c.chosen)
            << c.locale << ": " << uiLanguages.join(QLatin1Char(' ')).toStdString();
    }
}

struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* messagesLocale;
    bool english;  // LANGUAGE is not consulted
};

TEST(MessagesLocale, LcAllBeforeLcMessagesBeforeLangAndTheCLocaleMeansEnglish) {
    const LocaleCase cases[] = {
        {"", "", "", "", true},
        {"", "", "C", "C", true},
        {"", "", "POSIX", "POSIX", true},
        {"", "", "C.UTF-8", "C.UTF-8", true},
        {"", "", "de_DE.UTF-8", "de_DE.UTF-8", false},
        {"", "fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", false},
        {"C", "fr_FR.UTF-8", "de_DE.UTF-8", "C", true},
        {"sv_SE.UTF-8", "", "C", "sv_SE.UTF-8", false},
        {"", "C", "de_DE.UTF-8", "C", true},
        {"", "", "ca_ES.UTF-8", "ca_ES.UTF-8", false},
    };
    for (const LocaleCase& c : cases) {
        const QString locale =
            MessagesLocale(QString::fromLatin1(c.lcAll), QString::fromLatin1(c.lcMessages),
                           QString::fromLatin1(c.lang));
        EXPECT_EQ(locale.toStdString(), c.messagesLocale)
            << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
        EXPECT_EQ(IsCLocale(locale), c.english) << c.messagesLocale;
    }
}

}  // namespace
}  // namespace tallimo
