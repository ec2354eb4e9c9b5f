// SPDX-License-Identifier: GPL-3.0-or-later
// Problems as words to be read aloud, and as the drill writes them, with the words and signs of
// two languages handed in.
#include "practice/spoken_problem.h"

#include <gtest/gtest.h>

#include "generation/asked_question.h"
#include "generation/drill_state.h"
#include "generation/problem_notation.h"

namespace tallimo {
namespace {

// The two form lists start with an empty entry and then follow addition, subtraction, division and
// multiplication, the order the cases below rely on. In each form %1 and %2 take the two numbers
// and %3 the result.
SpokenWords GermanWords() {
    SpokenWords words;
    words.problemForms = {"", "%1 plus %2", "%1 minus %2", "%1 geteilt durch %2", "%1 mal %2"};
    words.missingForms = {"", "%1 plus %2 ist %3", "%1 minus %2 ist %3",
                          "%1 geteilt durch %2 ist %3", "%1 mal %2 ist %3"};
    // missingNumber stands where the unknown number goes. negativeNumber wraps the size of a
    // number below zero, so -4 is read "minus 4".
    words.missingNumber = "wie viel";
    words.negativeNumber = "minus %1";
    return words;
}

// One problem with the reading expected from a default SpokenWords (English) and from
// GermanWords().
struct SpokenCase {
    DrillProblem problem;
    const char* english;
    const char* german;
};

// With nothing missing, the problem is read as written. 3 minus 7 is read as is, although its
// result is below zero.
TEST(SpokenProblem, EachOperationInWords) {
    const SpokenCase cases[] = {
        {{kAddition, 7, 6}, "7 plus 6", "7 plus 6"},
        {{kSubtraction, 3, 7}, "3 minus 7", "3 minus 7"},
        {{kDivision, 56, 7}, "56 divided by 7", "56 geteilt durch 7"},
        {{kMultiplication, 6, 9}, "6 times 9", "6 mal 9"},
    };
    // A default-constructed SpokenWords gives the English words.
    for (const SpokenCase& c : cases) {
        EXPECT_EQ(SpokenProblem(c.problem, SpokenWords{}), c.english);
        EXPECT_EQ(SpokenProblem(c.problem, GermanWords()), c.german);
    }
}

// The arguments are the operation, the first number, the second number and the result. The side
// given as nullopt is read as the missing-number word, and a result below zero goes through
// negativeNumber.
TEST(SpokenProblem, AMissingNumberIsAskedFor) {
    const SpokenWords english;
    EXPECT_EQ(SpokenMissingNumber(kAddition, 7, std::nullopt, 12, english), "7 plus what makes 12");
    EXPECT_EQ(SpokenMissingNumber(kAddition, std::nullopt, 5, 12, english), "what plus 5 makes 12");
    EXPECT_EQ(SpokenMissingNumber(kDivision, 56, std::nullopt, 7, english),
              "56 divided by what makes 7");
    EXPECT_EQ(SpokenMissingNumber(kSubtraction, 3, std::nullopt, -4, english),
              "3 minus what makes minus 4");
    // The German missing form says "ist" where English says "makes".
    EXPECT_EQ(SpokenMissingNumber(kMultiplication, 6, std::nullopt, 54, GermanWords()),
              "6 mal wie viel ist 54");
}

// A problem that asks for a missing number is read that way, never whole: "6 x ? = 54" is not
// "6 times 9".
TEST(SpokenProblem, AProblemWithANumberMissingIsReadWithTheNumberMissing) {
    // Each result comes from the whole problem: 6 x 9 = 54, 96 / 12 = 8, 3 - 7 = -4. The missing
    // flag picks which number is replaced by "what".
    const SpokenCase cases[] = {
        {{kMultiplication, 6, 9, kMissingSecond}, "6 times what makes 54", "6 mal wie viel ist 54"},
        {{kMultiplication, 6, 9, kMissingFirst}, "what times 9 makes 54", "wie viel mal 9 ist 54"},
        {{kDivision, 96, 12, kMissingFirst},
         "what divided by 12 makes 8",
         "wie viel geteilt durch 12 ist 8"},
        {{kSubtraction, 3, 7, kMissingSecond},
         "3 minus what makes minus 4",
         "3 minus wie viel ist minus 4"},
    };
    for (const SpokenCase& c : cases) {
        EXPECT_EQ(SpokenProblem(c.problem, SpokenWords{}), c.english);
        EXPECT_EQ(SpokenProblem(c.problem, GermanWords()), c.german);
    }
}

// Zero is not below zero, so it is read plainly. french sets only negativeNumber, and every other
// word keeps its default.
TEST(SpokenProblem, NumbersBelowZeroAreReadAsSuch) {
    EXPECT_EQ(SpokenNumber(-4, SpokenWords{}), "minus 4");
    EXPECT_EQ(SpokenNumber(0, SpokenWords{}), "0");
    SpokenWords french;
    french.negativeNumber = "moins %1";
    EXPECT_EQ(SpokenNumber(-12, french), "moins 12");
}

// Setting digits changes every numeral, both in SpokenNumber and in SpokenProblem. problemForms
// stays at its default, so the operation word is still English. A problem flagged kMissingAnswer
// is read like a whole one, with no "makes" tail.
TEST(SpokenProblem, NumbersAreWrittenInTheSchoolsDigitsForItsVoice) {
    SpokenWords arabic;
    arabic.negativeNumber = "\u0633\u0627\u0644\u0628 %1";  // "minus"
    arabic.digits = DigitSet::kEasternArabic;
    EXPECT_EQ(SpokenNumber(-12, arabic), "\u0633\u0627\u0644\u0628 \u0661\u0662");
    EXPECT_EQ(SpokenProblem({kAddition, 7, 30, kMissingAnswer}, arabic),
              "\u0667 plus \u0663\u0660");
}

// The default notation uses "x" and "/" for the signs and ends a question with " :". ProblemText
// gives the bare problem with no tail.
TEST(ProblemNotation, EnglishKeepsItsQuestionsAndASchoolNotationWritesItsOwn) {
    const ProblemNotation english;
    EXPECT_EQ(QuestionText({kMultiplication, 6, 9}, english), "6 x 9 :");
    EXPECT_EQ(QuestionText({kDivision, 84, 12}, english), "84 / 12 :");
    EXPECT_EQ(ProblemText({kSubtraction, 3, 7}, english), "3 - 7");

    // The signs are indexed like the spoken forms. questionForm wraps the problem text in place of
    // the English " :" tail.
    ProblemNotation german;
    german.signs = {"", "+", "-", ":", "·"};
    german.questionForm = "%1 = ?";
    EXPECT_EQ(QuestionText({kMultiplication, 6, 9}, german), "6 · 9 = ?");
    EXPECT_EQ(QuestionText({kDivision, 84, 12}, german), "84 : 12 = ?");
}

// A missing number is asked as "? x 9 = 54" in the school's signs, with no question tail; the
// problem solved puts every number in its place.
TEST(ProblemNotation, AMissingNumberIsAskedWithoutTheTailAndSolvedWhole) {
    ProblemNotation german;
    german.signs = {"", "+", "-", ":", "·"};
    german.questionForm = "%1 = ?";
    struct Case {
        DrillProblem problem;
        const char* question;
        const char* germanQuestion;
        const char* solved;
    };
    // Only the last case, with nothing missing, keeps the question tail. SolvedText puts all three
    // numbers in place whichever one is missing.
    const Case cases[] = {
        {{kMultiplication, 6, 9, kMissingFirst}, "? x 9 = 54", "? · 9 = 54", "6 x 9 = 54"},
        {{kDivision, 96, 12, kMissingSecond}, "96 / ? = 8", "96 : ? = 8", "96 / 12 = 8"},
        {{kSubtraction, 3, 7, kMissingFirst}, "? - 7 = -4", "? - 7 = -4", "3 - 7 = -4"},
        {{kAddition, 7, 5}, "7 + 5 :", "7 + 5 = ?", "7 + 5 = 12"},
    };
    const ProblemNotation english;
    for (const Case& c : cases) {
        EXPECT_EQ(QuestionText(c.problem, english), c.question);
        EXPECT_EQ(QuestionText(c.problem, german), c.germanQuestion);
        EXPECT_EQ(SolvedText(c.problem, english), c.solved);
        // AskQuestion bundles the problem, what Expected() gives for it and the English question
        // text.
        EXPECT_EQ(AskQuestion(c.problem, english),
                  (AskedQuestion{c.problem, c.problem.Expected(), c.question}));
    }
    // For a problem with a number missing, the answer is that number, 6 or 12, not the result. The
    // whole division gives its result, 8.
    EXPECT_EQ(AskQuestion({kMultiplication, 6, 9, kMissingFirst}, english).answer, 6);
    EXPECT_EQ(AskQuestion({kDivision, 96, 12, kMissingSecond}, english).answer, 12);
    EXPECT_EQ(AskQuestion({kDivision, 96, 12}, english).answer, 8);
}

// %N takes the Nth value, counted from 1, and placeholders may come in any order. A placeholder
// with no value, and a % followed by no digit, are left as written.
TEST(ProblemNotation, FillFormLeavesWhatItHasNoValueFor) {
    EXPECT_EQ(FillForm("%1 and %2, 100%", {"a"}), "a and %2, 100%");
    EXPECT_EQ(FillForm("%2 %1", {"a", "b"}), "b a");
}

}  // namespace
}  // namespace tallimo
