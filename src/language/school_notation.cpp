// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/school_notation.h"

#include <QCoreApplication>
#include <QLocale>

#include "generation/drill_state.h"
#include "language/ui_language.h"
#include "settings/settings_store.h"

namespace tallimo {

const QString SchoolWriting::kDigitsKey = QStringLiteral("Notation/Digits");
const QString SchoolWriting::kDirectionKey = QStringLiteral("Notation/Direction");

namespace {

// How the choices are kept in the settings file.
const QString kWesternDigits = QStringLiteral("western");
const QString kEasternArabicDigits = QStringLiteral("eastern-arabic");
const QString kPersianDigits = QStringLiteral("persian");
const QString kLeftToRight = QStringLiteral("ltr");
const QString kRightToLeft = QStringLiteral("rtl");

QString& SchoolLocaleForTests() {
    static QString locale;
    return locale;
}

// The desktop's locale of the language in use ("ar-EG" for Arabic in Egypt), or the language
// alone when the desktop names none of its countries.
std::string SchoolLocale() {
    if (!SchoolLocaleForTests().isEmpty()) {
        return SchoolLocaleForTests().toStdString();
    }
    const QString language = UiLanguage();
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    // Asked once per language: the desktop's list does not change while the program runs.
    static QString askedFor;
    static std::string found;
    if (askedFor != language) {
        askedFor = language;
        found = language.toStdString();
        for (QString wanted : QLocale::system().uiLanguages()) {
            wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
            if (wanted.section(QLatin1Char('_'), 0, 0) == base && wanted.contains('_')) {
                found = wanted.toStdString();
                break;
            }
        }
    }
    return found;
}

QString DigitsText(DigitSet digits) {
    switch (digits) {
        case DigitSet::kWestern:
            break;
        case DigitSet::kEasternArabic:
            return kEasternArabicDigits;
        case DigitSet::kPersian:
            return kPersianDigits;
    }
    return kWesternDigits;
}

DigitSet DigitsOf(const QString& text) {
    if (text == kEasternArabicDigits) {
        return DigitSet::kEasternArabic;
    }
    return text == kPersianDigits ? DigitSet::kPersian : DigitSet::kWestern;
}

}  // namespace

QString SchoolSign(std::uint8_t operation) {
    switch (operation) {
        case kAddition:
            //: Sign of addition in the drill's questions ("7 + 3 :") and over the plan's
            //: column; a single sign as the pupil's school writes it.
            return QCoreApplication::translate("ProblemText", "+");
        case kSubtraction:
            //: Sign of subtraction in the drill's questions ("45 - 8 :") and over the plan's
            //: column; a single sign as the pupil's school writes it.
            return QCoreApplication::translate("ProblemText", "-");
        case kDivision:
            //: Sign of division in the drill's questions ("84 / 12 :") and over the plan's
            //: column; a single sign as the pupil's school writes it (":" where schools use it).
            return QCoreApplication::translate("ProblemText", "/");
        case kMultiplication:
            //: Sign of multiplication in the drill's questions ("6 x 9 :") and over the plan's
            //: column; a single sign as the pupil's school writes it ("·" or "×").
            return QCoreApplication::translate("ProblemText", "x");
        default:
            return {};
    }
}

SchoolWriting SchoolWriting::Standard() {
    ProblemNotation notation;
    SetSchoolStandard(notation, SchoolLocale());
    return {notation.digits, notation.rightToLeft};
}

SchoolWriting SchoolWriting::Read(const SettingsStore& store) {
    const SchoolWriting standard = Standard();
    SchoolWriting writing;
    writing.digits =
        DigitsOf(store.readChoice(kDigitsKey, DigitsText(standard.digits),
                                  {kWesternDigits, kEasternArabicDigits, kPersianDigits}));
    writing.rightToLeft =
        store.readChoice(kDirectionKey, standard.rightToLeft ? kRightToLeft : kLeftToRight,
                         {kLeftToRight, kRightToLeft}) == kRightToLeft;
    return writing;
}

void SchoolWriting::write(SettingsStore& store) const {
    const SchoolWriting defaults = Read(store.defaults());
    store.writeUnlessDefault(kDigitsKey, DigitsText(digits), digits == defaults.digits);
    store.writeUnlessDefault(kDirectionKey, rightToLeft ? kRightToLeft : kLeftToRight,
                             rightToLeft == defaults.rightToLeft);
}

bool OffersSchoolWriting(const SettingsStore& store) {
    static const QStringList kLanguages{QStringLiteral("ar"), QStringLiteral("fa"),
                                        QStringLiteral("he"), QStringLiteral("zh_CN"),
                                        QStringLiteral("ja")};
    return kLanguages.contains(UiLanguage()) ||
           SchoolWriting::Read(store) != SchoolWriting::Standard();
}

ProblemNotation SchoolNotation() {
    ProblemNotation notation;
    for (std::uint8_t operation = kAddition; operation <= kMultiplication; ++operation) {
        notation.signs[operation] = SchoolSign(operation).toStdString();
    }
    //: The drill's question, in large letters in a box of 193 pixels: %1 is the problem such as
    //: "6 x 9" or "84 / 12". Write it as the pupil's school asks, e.g. "%1 = ?"; the English
    //: " :" tail reads as a division sign in many languages.
    notation.questionForm = QCoreApplication::translate("ProblemText", "%1 :").toStdString();
    SetSchoolStandard(notation, SchoolLocale());
    const SchoolWriting writing = SchoolWriting::Read(TheSettingsStore());
    notation.digits = writing.digits;
    notation.rightToLeft = writing.rightToLeft;
    // Eastern Arabic digits turn an expression round even in a left-to-right line, and a sum
    // written right to left needs its direction said: both are isolated in any language.
    notation.isolated =
        notation.isolated || notation.rightToLeft || notation.digits == DigitSet::kEasternArabic;
    return notation;
}

QString SchoolNumber(std::int64_t value) {
    return QString::fromStdString(SchoolNotation().number(value));
}

QString SchoolNumberText(const QString& asciiNumber) {
    return QString::fromStdString(SchoolNotation().numberText(asciiNumber.toStdString()));
}

QString SchoolExpression(const QString& text) {
    return QString::fromStdString(SchoolNotation().expression(text.toStdString()));
}

void SetSchoolLocaleForTests(const QString& locale) {
    SchoolLocaleForTests() = locale;
}

}  // namespace tallimo
