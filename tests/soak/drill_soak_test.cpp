// SPDX-License-Identifier: GPL-3.0-or-later
// A long drill through the real main window: every operation, level and answer style, right and
// wrong answers, each problem checked as its controls show it, and the process's memory watched
// for growth once the window has warmed up.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <string>

#include "app/program.h"
#include "soak/process_memory.h"
#include "soak/soak_limits.h"
#include "support/drill_problem_check.h"
#include "window/message_box.h"

namespace tallimo {
namespace {

using testing::ProcessMemory;
using testing::ReadProcessMemory;

// 10 rounds of the 24 drills, 417 answers each: 100,080 answers.
constexpr int kRounds = 10;
// 417 is the smallest count that reaches the 100,000 answers checked at the end: 10 rounds of 24
// drills at 416 would give only 99,840.
constexpr int kAnswersPerDrill = 417;

// Only Drill::name uses these, for the trace; their order follows the positions in Combo1 that
// start() sets.
const char* const kOperations[] = {"Addition", "Substraction", "Division", "Multiplication"};
const char* const kDifficulties[] = {"Easy", "Medium", "Difficult"};
const char* const kAnswerStyles[] = {"Yes", "No"};
// Slot i of the choices read from the captions is button i, so answerWithButton and checkScreen
// both depend on this order.
const char* const kAnswerButtons[] = {"Command5", "Command6", "Command7", "Command8"};

struct Drill {
    int operation;   // position in Combo1: addition, subtraction, division, multiplication
    int difficulty;  // position in Combo2: Easy, Medium, Difficult
    bool multipleChoice;

    bool division() const { return operation == 2; }
    // The lists count from 0 and DrillKind from 1: Division, Medium is {2, 1} here and {3, 2} in
    // the kind.
    testing::DrillKind kind() const { return {operation + 1, difficulty + 1}; }
    std::string name() const {
        return std::string(kOperations[operation]) + " " + kDifficulties[difficulty] + " " +
               (multipleChoice ? "multiple choice" : "typed");
    }
};

class DrillSoak : public ::testing::Test {
  protected:
    // Shown at once, because Qt reports every child of a hidden window as not visible, and
    // checkScreen would then fail on every button.
    DrillSoak() { program_.show(); }

    template <class T = QWidget>
    T* control(const char* name) const {
        return form_.template control<T>(QLatin1String(name));
    }
    // The lists are set before startbutton is clicked, so Start reads this drill's operation,
    // level and style; Combo3 has multiple choice at 0 and typed at 1.
    void start(const Drill& drill) {
        control<QPushButton>("Command1")->click();
        control<QComboBox>("Combo1")->setCurrentIndex(drill.operation);
        control<QComboBox>("Combo2")->setCurrentIndex(drill.difficulty);
        control<QComboBox>("Combo3")->setCurrentIndex(drill.multipleChoice ? 0 : 1);
        control<QPushButton>("startbutton")->click();
    }
    // Empty when the controls show the screen of the answer style.
    std::string checkScreen(const Drill& drill) const {
        // In multiple choice all four buttons must be visible and enabled; in the typed style none
        // may be visible.
        for (const char* name : kAnswerButtons) {
            const auto* button = control<QPushButton>(name);
            if (button->isVisible() != drill.multipleChoice ||
                (drill.multipleChoice && !button->isEnabled())) {
                return std::string(name) + " is not as the answer style wants it";
            }
        }
        // The typed answer box and its button must show exactly when the style is typed.
        if (control("Text1")->isVisible() == drill.multipleChoice ||
            control("Command9")->isVisible() == drill.multipleChoice) {
            return "the typed answer box is not as the answer style wants it";
        }
        if (!drill.multipleChoice && !control<QLineEdit>("Text1")->text().isEmpty()) {
            return "the typed answer box was not cleared";
        }
        return {};
    }
    void answerWithButton(const std::array<long long, 4>& choices, long long answer, bool right,
                          int turn) {
        // The answer must be one of the four choices, because the loop has no other bound.
        int slot = 0;
        while (choices[slot] != answer) {
            ++slot;
        }
        if (!right) {
            // Adding 1 to 3 never brings the slot back to the right one. For example, with the
            // answer in slot 1 on turn 5, 5 % 3 is 2 and (1 + 1 + 2) % 4 gives slot 0.
            slot = (slot + 1 + turn % 3) % 4;  // one of the three others, in turn
        }
        control<QPushButton>(kAnswerButtons[slot])->click();
    }
    void answerByTyping(long long answer, bool right, int turn) {
        const QString number = QString::number(answer);
        QString typed;
        if (right) {
            // Right answers take turns between the plain number, the number padded with blanks and
            // the number with ".0"; each must raise no message.
            const QString forms[] = {number, QStringLiteral("  %1 ").arg(number),
                                     number + QStringLiteral(".0")};
            typed = forms[turn % 3];
        } else if (answer != 0 && turn % 3 == 1) {
            typed = turn % 2 ? QString() : QStringLiteral("abc");  // both read as 0
        } else {
            typed = QString::number(answer + 1);
        }
        auto* box = control<QLineEdit>("Text1");
        box->setText(typed);
        // Even turns answer with Command9 and odd ones with Return, so both ways of giving an
        // answer are driven.
        if (turn % 2 == 0) {
            control<QPushButton>("Command9")->click();
        } else {
            QTest::keyClick(box, Qt::Key_Return);
        }
    }

    QStringList messages_;
    // Declared before program_, so the handler is in place for the whole life of the program and
    // catches every message box as text.
    ScopedMessageHandler answerMessages_{[this](const QString& text) { messages_ << text; }};
    Program program_;
    // Bound after program_ is built, because members are built in the order they are declared.
    Form1& form_ = program_.form1();
};

TEST_F(DrillSoak, HundredThousandAnswersKeepEveryProblemSoundAndMemoryFlat) {
    const auto began = std::chrono::steady_clock::now();
    // Taken after the first round, so memory the window takes once while it warms up is not
    // counted as growth.
    ProcessMemory warmedUp;
    long answers = 0;
    long wrongAnswers = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int operation = 0; operation < 4; ++operation) {
            for (int difficulty = 0; difficulty < 3; ++difficulty) {
                for (const bool multipleChoice : {true, false}) {
                    const Drill drill{operation, difficulty, multipleChoice};
                    SCOPED_TRACE(drill.name());
                    start(drill);
                    // Reset for each drill; consecutive division problems must not share a
                    // dividend.
                    long long previousDividend = -1;
                    for (int turn = 0; turn < kAnswersPerDrill; ++turn) {
                        const QString question = control<QLabel>("Label6")->text();
                        SCOPED_TRACE(question.toStdString());
                        testing::ShownProblem problem;
                        ASSERT_EQ(
                            testing::ReadQuestion(question.toStdString(), drill.kind(), problem),
                            "");
                        if (drill.division()) {
                            ASSERT_NE(problem.first, previousDividend) << "dividend repeated";
                            previousDividend = problem.first;
                        }
                        ASSERT_EQ(checkScreen(drill), "");
                        // One answer in four is wrong. Because answers grows by 417, which is 1
                        // modulo 4, the wrong turns move each drill: turns 0, 4 and 8 in the first
                        // drill, then 3, 7 and 11 in the second.
                        const bool right = (answers + turn) % 4 != 0;
                        // Cleared before each answer, so only the messages this answer raised are
                        // compared.
                        messages_.clear();
                        if (multipleChoice) {
                            std::array<std::string, 4> captions;
                            for (int i = 0; i < 4; ++i) {
                                captions[i] =
                                    control<QPushButton>(kAnswerButtons[i])->text().toStdString();
                            }
                            std::array<long long, 4> choices{};
                            ASSERT_EQ(
                                testing::CheckChoices(captions, drill.kind(), problem, choices),
                                "");
                            answerWithButton(choices, problem.answer, right, turn);
                        } else {
                            answerByTyping(problem.answer, right, turn);
                        }
                        // A wrong answer must raise exactly this one message, and a right one
                        // none.
                        const QStringList expected =
                            right ? QStringList{}
                                  : QStringList{QStringLiteral("Wrong, the correct awnser is %1.")
                                                    .arg(problem.answer)};
                        ASSERT_EQ(messages_, expected);
                        wrongAnswers += !right;
                    }
                    answers += kAnswersPerDrill;
                }
            }
        }
        const ProcessMemory now = ReadProcessMemory();
        std::cout << "after " << answers << " answers: " << Describe(now) << std::endl;
        if (round == 0) {
            warmedUp = now;
        }
    }
    const ProcessMemory finished = ReadProcessMemory();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << answers << " answers (" << wrongAnswers << " wrong) in " << seconds
              << " s; warmed up: " << Describe(warmedUp) << "; at the end: " << Describe(finished)
              << std::endl;
    EXPECT_GE(answers, 100000);
    // Compares the resident memory at the end with the reading after round one, against the limit
    // from soak_limits.
    EXPECT_LE(finished.residentKiB - warmedUp.residentKiB, testing::kAllowedGrowthKiB)
        << "memory kept growing after the warm-up";
}

}  // namespace
}  // namespace tallimo
