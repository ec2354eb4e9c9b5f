// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/ui_language.h"

#include <QLocale>
#include <optional>

namespace tallimo {

namespace {

std::optional<QString>& ChosenLanguage() {
    static std::optional<QString> chosen;
    return chosen;
}

}  // namespace

const QStringList& TranslatedLanguages() {
    static const QStringList languages{
        QStringLiteral("de"),    QStringLiteral("fr"), QStringLiteral("es"),
        QStringLiteral("it"),    QStringLiteral("nl"), QStringLiteral("pl"),
        QStringLiteral("pt_BR"), QStringLiteral("fi"), QStringLiteral("sv"),
        QStringLiteral("ar"),    QStringLiteral("fa"), QStringLiteral("he"),
        QStringLiteral("zh_CN"), QStringLiteral("ja")};
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c")) {
            return QStringLiteral("en");
        }
        // Brazilian Portuguese is the one Portuguese there is, and nearer than English.
        if (language == QLatin1String("pt")) {
            return QStringLiteral("pt_BR");
        }
        // The Chinese catalog is written in simplified characters, as in mainland China and
        // Singapore; a reader of traditional ones (Taiwan, Hong Kong, Macau) gets their next
        // language. A bare "zh" is the simplified script, as Qt's likely forms say.
        if (language == QLatin1String("zh")) {
            if (QLocale(wanted).script() == QLocale::SimplifiedHanScript) {
                return QStringLiteral("zh_CN");
            }
            continue;
        }
        if (TranslatedLanguages().contains(language)) {
            return language;
        }
    }
    return QStringLiteral("en");
}

QString MessagesLocale(const QString& lcAll, const QString& lcMessages, const QString& lang) {
    for (const QString& setting : {lcAll, lcMessages, lang}) {
        if (!setting.isEmpty()) {
            return setting;
        }
    }
    return {};
}

bool IsCLocale(const QString& messagesLocale) {
    return messagesLocale.isEmpty() || messagesLocale == QLatin1String("C") ||
           messagesLocale == QLatin1String("POSIX") ||
           messagesLocale.startsWith(QLatin1String("C."));
}

QString UiLanguage() {
    if (!ChosenLanguage()) {
#ifdef Q_OS_UNIX
        // Qt reads LANGUAGE even in the C locale; LANG=C means English to a Linux user.
        if (IsCLocale(MessagesLocale(qEnvironmentVariable("LC_ALL"),
                                     qEnvironmentVariable("LC_MESSAGES"),
                                     qEnvironmentVariable("LANG")))) {
            ChosenLanguage() = QStringLiteral("en");
            return *ChosenLanguage();
        }
#endif
        ChosenLanguage() = ChooseLanguage(QLocale::system().uiLanguages());
    }
    return *ChosenLanguage();
}

void SetUiLanguage(const QString& language) {
    ChosenLanguage() = language;
}

}  // namespace tallimo
