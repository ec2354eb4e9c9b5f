// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/spoken_words.h"

#include <QCoreApplication>

#include "language/school_notation.h"

#include "generation/drill_state.h"

namespace tallimo {

namespace {

// The comment is the lookup's disambiguation, so it must match the one marked below word for word
// or no translation is found; the result is UTF-8.
std::string Words(const char* source, const char* comment) {
    return QCoreApplication::translate("SpokenProblem", source, comment).toStdString();
}

}  // namespace

// Built afresh at each call from the translations in force, so a change of language shows on the
// next call; the static arrays hold only the source texts.
SpokenWords SpokenWordsOfLanguage() {
    // lupdate reads the texts from the QT_TRANSLATE_NOOP3 marks; Words() looks them up.
    static const char* const kProblemForms[][2] = {
        QT_TRANSLATE_NOOP3("SpokenProblem", "%1 plus %2",
                           "Read aloud by the speech engine: an addition, %1 and %2 are numbers."),
        QT_TRANSLATE_NOOP3("SpokenProblem", "%1 minus %2",
                           "Read aloud: a subtraction, %1 and %2 are numbers."),
        QT_TRANSLATE_NOOP3("SpokenProblem", "%1 divided by %2",
                           "Read aloud: a division, %1 divided by %2."),
        QT_TRANSLATE_NOOP3("SpokenProblem", "%1 times %2",
                           "Read aloud: a multiplication, %1 and %2 are numbers.")};
    // Rows in the same order as kProblemForms, so one index serves both.
    static const char* const kMissingForms[][2] = {
        QT_TRANSLATE_NOOP3("SpokenProblem", "%1 plus %2 makes %3",
                           "Read aloud: an addition with a number missing, as in \"7 plus what "
                           "makes 12\"; %1 or %2 is the word for the missing number, %3 the sum."),
        QT_TRANSLATE_NOOP3("SpokenProblem", "%1 minus %2 makes %3",
                           "Read aloud: a subtraction with a number missing, as in \"12 minus "
                           "what makes 5\"; %3 is the result."),
        QT_TRANSLATE_NOOP3("SpokenProblem", "%1 divided by %2 makes %3",
                           "Read aloud: a division with a number missing, as in \"56 divided by "
                           "what makes 7\"; %3 is the result."),
        QT_TRANSLATE_NOOP3("SpokenProblem", "%1 times %2 makes %3",
                           "Read aloud: a multiplication with a number missing, as in \"6 times "
                           "what makes 54\"; %3 is the product.")};
    // Row i of each array is stored under operations[i]; this order must follow the rows, or an
    // addition would be read with the words of another operation.
    const std::uint8_t operations[] = {kAddition, kSubtraction, kDivision, kMultiplication};
    SpokenWords words;
    for (int i = 0; i < 4; ++i) {
        words.problemForms[operations[i]] = Words(kProblemForms[i][0], kProblemForms[i][1]);
        words.missingForms[operations[i]] = Words(kMissingForms[i][0], kMissingForms[i][1]);
    }
    words.missingNumber =
        //: Read aloud in place of the missing number: "7 plus what makes 12".
        QCoreApplication::translate("SpokenProblem", "what").toStdString();
    words.negativeNumber =
        //: Read aloud: a number below zero, %1 its size ("minus 4").
        QCoreApplication::translate("SpokenProblem", "minus %1").toStdString();
    // The school's digit set goes along with the words.
    words.digits = SchoolNotation().digits;
    return words;
}

// Builds the whole word set again just to read the answer through SpokenNumber in the current
// language.
QString SpokenWrongAnswer(std::int64_t answer) {
    //: Read aloud after a wrong answer; %1 is the correct answer, read as a number.
    return QCoreApplication::translate("SpokenProblem", "Wrong, the correct answer is %1.")
        .arg(QString::fromStdString(SpokenNumber(answer, SpokenWordsOfLanguage())));
}

}  // namespace tallimo
