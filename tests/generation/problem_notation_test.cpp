// SPDX-License-Identifier: GPL-3.0-or-later
#include "generation/problem_notation.h"

#include <gtest/gtest.h>

namespace tallimo {
namespace {

// Unicode's left-to-right isolate, right-to-left isolate and pop directional isolate.
constexpr char kLri[] = "\u2066";
constexpr char kRli[] = "\u2067";
constexpr char kPdi[] = "\u2069";

// Wraps text in one isolate, with the opening character before it and PDI after it.
std::string Isolated(const char* opening, const std::string& text) {
    return opening + text + kPdi;
}

TEST(ProblemNotation, StandardNotationKeepsEveryByte) {
    const ProblemNotation english;
    // The first field selects the sign, which prints here as x. With the answer missing the
    // question ends in ':', and the solved form adds '= 54'.
    const DrillProblem problem{4, 6, 9, kMissingAnswer};
    EXPECT_EQ(QuestionText(problem, english), "6 x 9 :");
    EXPECT_EQ(SolvedText(problem, english), "6 x 9 = 54");
    EXPECT_EQ(english.number(-4), "-4");
    ProblemNotation german;
    // The German locale leaves the question text as it is in English.
    SetSchoolStandard(german, "de_DE");
    EXPECT_EQ(QuestionText(problem, german), "6 x 9 :");
}

TEST(ProblemNotation, SchoolStandardByLanguageAndCountry) {
    const struct {
        const char* locale;
        DigitSet digits;
        bool rightToLeft;
        bool isolated;
    } cases[] = {
        {"ar_EG", DigitSet::kEasternArabic, true, true},
        {"ar-SA", DigitSet::kEasternArabic, true, true},
        {"ar_JO.UTF-8", DigitSet::kEasternArabic, true, true},
        {"ar", DigitSet::kEasternArabic, true, true},
        {"ar_MA", DigitSet::kWestern, false, true},
        {"ar_DZ.UTF-8", DigitSet::kWestern, false, true},
        {"ar-TN", DigitSet::kWestern, false, true},
        {"fa_IR", DigitSet::kPersian, false, true},
        {"he_IL", DigitSet::kWestern, false, true},
        {"zh_CN", DigitSet::kWestern, false, false},
        {"ja", DigitSet::kWestern, false, false},
        {"en_US", DigitSet::kWestern, false, false},
    };
    // Arabic takes Eastern Arabic digits and right-to-left layout except for Morocco, Algeria and
    // Tunisia. Those three, Persian and Hebrew are isolated but not right-to-left, and the
    // remaining locales get neither. Locales may use '_' or '-' and may carry an encoding suffix.
    for (const auto& c : cases) {
        ProblemNotation notation;
        SetSchoolStandard(notation, c.locale);
        EXPECT_EQ(notation.digits, c.digits) << c.locale;
        EXPECT_EQ(notation.rightToLeft, c.rightToLeft) << c.locale;
        EXPECT_EQ(notation.isolated, c.isolated) << c.locale;
    }
}

TEST(ProblemNotation, IsolatesEachNumberAndTheWholeExpression) {
    ProblemNotation cairo;
    SetSchoolStandard(cairo, "ar_EG");
    cairo.signs[2] = "-";
    cairo.questionForm = "%1 = \u061F";
    const DrillProblem problem{2, 7, 3, kMissingAnswer};
    // With right-to-left layout the whole expression sits in an RLI isolate and each number in its
    // own LRI isolate, in Eastern Arabic digits for 7 - 3 = 4.
    EXPECT_EQ(
        QuestionText(problem, cairo),
        Isolated(kRli, Isolated(kLri, "\u0667") + " - " + Isolated(kLri, "\u0663") + " = \u061F"));
    EXPECT_EQ(SolvedText(problem, cairo),
              Isolated(kRli, Isolated(kLri, "\u0667") + " - " + Isolated(kLri, "\u0663") + " = " +
                                 Isolated(kLri, "\u0664")));
    // The number asked for stays a plain "?" inside the expression.
    const DrillProblem missing{2, 7, 3, kMissingFirst};
    // When the first number is missing, the answer 4 is shown and '?' takes the first number's
    // place.
    EXPECT_EQ(QuestionText(missing, cairo),
              Isolated(kRli, "? - " + Isolated(kLri, "\u0663") + " = " + Isolated(kLri, "\u0664")));

    ProblemNotation tehran;
    SetSchoolStandard(tehran, "fa_IR");
    // Persian is not right-to-left, so the outer isolate is LRI. ProblemText gives the expression
    // alone, and a negative number keeps its minus inside the isolate.
    EXPECT_EQ(ProblemText(problem, tehran),
              Isolated(kLri, Isolated(kLri, "\u06F7") + " - " + Isolated(kLri, "\u06F3")));
    EXPECT_EQ(tehran.number(-12), Isolated(kLri, "-\u06F1\u06F2"));
}

TEST(WrittenLine, NumbersTakeTheDigitsAndTheLineTheDirection) {
    const ProblemNotation english;
    for (const char* line : {"7 + 3 = .....", "-5 * 2 = -10", "__ : 4 = 2", "1.5 - 0.5 ="}) {
        // English lines come back byte for byte, whatever signs or placeholders they hold.
        EXPECT_EQ(WrittenLine(line, english), line);
    }
    ProblemNotation cairo;
    SetSchoolStandard(cairo, "ar_EG");
    // A minus touching a digit belongs to the number and is isolated with it, while one between
    // blanks stays an operator. The dots are left as they are.
    EXPECT_EQ(WrittenLine("-5 - 12 = .....", cairo),
              Isolated(kRli, Isolated(kLri, "-\u0665") + " - " + Isolated(kLri, "\u0661\u0662") +
                                 " = ....."));
    ProblemNotation rabat;
    SetSchoolStandard(rabat, "ar_MA");
    // Western digits in Morocco are still isolated, inside an outer LRI.
    EXPECT_EQ(WrittenLine("7 + __ = 12", rabat),
              Isolated(kLri, Isolated(kLri, "7") + " + __ = " + Isolated(kLri, "12")));
    ProblemNotation tehran;
    SetSchoolStandard(tehran, "fa");
    // The decimal point stays '.' between the converted digits, and 2.5 forms a single isolate.
    EXPECT_EQ(
        WrittenLine("2.5 x 2 =", tehran),
        Isolated(kLri, Isolated(kLri, "\u06F2.\u06F5") + " x " + Isolated(kLri, "\u06F2") + " ="));
}

}  // namespace
}  // namespace tallimo
