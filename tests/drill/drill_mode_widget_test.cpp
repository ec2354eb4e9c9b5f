// SPDX-License-Identifier: GPL-3.0-or-later
// The drill through the real window: set-up, Start, answers by button, key and typing, the
// wrong-answer message, and the build guard's restart measured by a fake clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <chrono>

#include "app/program.h"
#include "drill/drill_mode.h"
#include "generation/build_guard.h"
#include "support/drill_problem_check.h"
#include "support/scripted_random.h"
#include "window/message_box.h"

namespace tallimo {
namespace {

using namespace std::chrono_literals;
using testing::FixedSeedClock;
using testing::ScriptedRandom;

// Jumps forward by `jump` from its n-th reading on, as if the build had stalled before it.
class JumpingClock final : public MonotonicClock {
  public:
    JumpingClock(int jumpAtReading, std::chrono::milliseconds jump)
        : jumpAtReading_(jumpAtReading), jump_(jump) {}
    std::chrono::steady_clock::time_point Now() override {
        ++readings;
        return std::chrono::steady_clock::time_point{} + (readings >= jumpAtReading_ ? jump_ : 0ms);
    }
    int readings = 0;

  private:
    int jumpAtReading_;
    std::chrono::milliseconds jump_;
};

// Never jumps: no build is ever overdue.
JumpingClock StillClock() {
    return JumpingClock(1 << 30, 0ms);
}

// 6 x 9 under the addition rules: wrong values 10, 20, 30, 40; 54 in slot 3; one yield.
void ScriptSixTimesNine(ScriptedRandom& script, bool withClearingPass = true) {
    script.Then(6, 9).Then(9, 9).Then(10, 63).Then(20, 63).Then(30, 63).Then(40, 63).Then(3, 4);
    if (withClearingPass) {
        script.Then(33, 63);
    }
}

// 7 x 8: choices 10, 56, 30, 40.
void ScriptSevenTimesEight(ScriptedRandom& script) {
    script.Then(7, 9).Then(8, 9).Then(10, 64).Then(20, 64).Then(30, 64).Then(40, 64).Then(2, 4);
    script.Then(33, 64);
}

ProgramSeams SeamsWithClock(MonotonicClock* clock) {
    ProgramSeams seams;
    seams.buildClock = clock;
    return seams;
}

class DrillModeTest : public ::testing::Test {
  protected:
    explicit DrillModeTest(MonotonicClock* clock = nullptr)
        : program_(SeamsWithClock(clock != nullptr ? clock : &still_)), form_(program_.form1()) {
        program_.show();
    }

    void SetUp(const QString& operation, const QString& difficulty, const QString& multipleChoice) {
        click("Command1");
        form_.control<QComboBox>("Combo1")->setCurrentText(operation);
        form_.control<QComboBox>("Combo2")->setCurrentText(difficulty);
        form_.control<QComboBox>("Combo3")->setCurrentText(multipleChoice);
    }
    void Start(const QString& operation, const QString& difficulty, const QString& multipleChoice) {
        SetUp(operation, difficulty, multipleChoice);
        click("startbutton");
    }
    void click(const QString& name) { form_.control<QPushButton>(name)->click(); }
    QString question() const { return form_.control<QLabel>("Label6")->text(); }
    QStringList choices() const {
        QStringList texts;
        for (const char* name : {"Command5", "Command6", "Command7", "Command8"}) {
            texts << form_.control<QPushButton>(name)->text();
        }
        return texts;
    }
    void type(const QString& text) { form_.control<QLineEdit>("Text1")->setText(text); }

    JumpingClock still_ = StillClock();
    ScriptedRandom script_;
    FixedSeedClock seedClock_;
    ScopedRandomSource useScript_{script_};
    ScopedSeedClock useSeedClock_{seedClock_};
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    Program program_;
    Form1& form_;
};

TEST_F(DrillModeTest, ExerciseShowsTheSetUpWithItsStartUpChoices) {
    // From the worksheet screen, so that its controls exist and must be hidden.
    click("Command2");
    click("Command1");
    for (const char* name :
         {"Label3", "Label4", "Label5", "Combo1", "Combo2", "Combo3", "startbutton"}) {
        EXPECT_TRUE(form_.control<QWidget>(name)->isVisible()) << name;
    }
    for (const char* name : {"Label1", "Label2", "Label6", "Command5", "Command9", "Text1",
                             "Command10", "Check1", "Text2(0)", "UpDown1(11)", "Label8(6)"}) {
        EXPECT_FALSE(form_.control<QWidget>(name)->isVisible()) << name;
    }
    EXPECT_EQ(form_.control<QLabel>("Label3")->text(), "Choose what you wish to exercise:");
    EXPECT_EQ(form_.control<QComboBox>("Combo1")->currentText(), "Addition");
    EXPECT_EQ(form_.control<QComboBox>("Combo2")->currentText(), "Medium");
    EXPECT_EQ(form_.control<QComboBox>("Combo3")->currentText(), "Yes");
}

TEST_F(DrillModeTest, StartShowsTheQuestionAndFourChoicesOneOfThemTheAnswer) {
    ScriptSixTimesNine(script_);
    Start("Multiplication", "Easy", "Yes");
    EXPECT_EQ(question(), "6 x 9 :");
    EXPECT_EQ(choices(), (QStringList{"10", "20", "54", "40"}));
    for (const char* name : {"Label6", "Command5", "Command6", "Command7", "Command8"}) {
        EXPECT_TRUE(form_.control<QWidget>(name)->isVisible()) << name;
        EXPECT_TRUE(form_.control<QWidget>(name)->isEnabled()) << name;
    }
    for (const char* name : {"Label3", "Combo1", "startbutton", "Text1", "Command9"}) {
        EXPECT_FALSE(form_.control<QWidget>(name)->isVisible()) << name;
    }
    EXPECT_EQ(form_.drillState().operation, kMultiplication);
    EXPECT_EQ(form_.drillState().difficulty, kEasy);
    EXPECT_EQ(form_.drillState().answerStyle, kMultipleChoice);
    EXPECT_FALSE(form_.buildGuard().IsRunning());
    // Screen readers read each answer button as the number it offers.
    EXPECT_EQ(form_.control<QPushButton>("Command7")->accessibleName(), "54");
}

TEST_F(DrillModeTest, TheRightButtonBringsTheNextQuestionWithoutAMessage) {
    ScriptSixTimesNine(script_);
    ScriptSevenTimesEight(script_);
    Start("Multiplication", "Easy", "Yes");
    click("Command7");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
    EXPECT_EQ(question(), "7 x 8 :");
    EXPECT_EQ(choices(), (QStringList{"10", "56", "30", "40"}));
    EXPECT_EQ(form_.control<QPushButton>("Command6")->accessibleName(), "56");
}

TEST_F(DrillModeTest, AWrongButtonSaysTheAnswerThenBringsTheNextQuestion) {
    ScriptSixTimesNine(script_);
    ScriptSevenTimesEight(script_);
    Start("Multiplication", "Easy", "Yes");
    QString questionWhenTold;
    ScopedMessageHandler noteQuestion([&](const QString& text) {
        messages_ << text;
        questionWhenTold = question();
    });
    click("Command5");
    EXPECT_EQ(messages_, (QStringList{"Wrong, the correct awnser is 54."}));
    EXPECT_EQ(questionWhenTold, "6 x 9 :");  // the message comes before the next problem
    EXPECT_EQ(question(), "7 x 8 :");
}

TEST_F(DrillModeTest, KeysOneToFourChooseTheAnswerButtons) {
    ScriptSixTimesNine(script_);
    ScriptSevenTimesEight(script_);
    Start("Multiplication", "Easy", "Yes");
    QApplication::setActiveWindow(&form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    QTest::keyClick(&form_, Qt::Key_3);
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(question(), "7 x 8 :");
    QTest::keyClick(&form_, Qt::Key_1);
    EXPECT_EQ(messages_, (QStringList{"Wrong, the correct awnser is 56."}));

    // On the set-up screen the answer buttons are hidden and the keys do nothing.
    click("Command1");
    const QString before = question();
    QTest::keyClick(&form_, Qt::Key_2);
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_EQ(question(), before);
}

TEST_F(DrillModeTest, TypedAnswersAreReadByTheirNumericValue) {
    struct Case {
        const char* typed;
        bool right;
    };
    const Case cases[] = {{" 54 ", true}, {"54.0", true}, {"5 4", true},
                          {"", false},    {"45", false},  {"54 apples", true}};
    for (std::size_t i = 0; i <= std::size(cases); ++i) {
        script_.Then(6, 9).Then(9, 9);  // every problem is 6 x 9
    }
    Start("Multiplication", "Easy", "No");
    ASSERT_EQ(question(), "6 x 9 :");
    EXPECT_TRUE(form_.control<QLineEdit>("Text1")->isVisible());
    EXPECT_TRUE(form_.control<QPushButton>("Command9")->isVisible());
    EXPECT_FALSE(form_.control<QPushButton>("Command5")->isVisible());
    for (const Case& c : cases) {
        messages_.clear();
        type(c.typed);
        click("Command9");
        EXPECT_EQ(messages_.isEmpty(), c.right) << '"' << c.typed << '"';
        if (!c.right) {
            EXPECT_EQ(messages_, (QStringList{"Wrong, the correct awnser is 54."}));
        }
        EXPECT_EQ(form_.control<QLineEdit>("Text1")->text(), "");
    }
    EXPECT_TRUE(script_.Exhausted());
}

TEST_F(DrillModeTest, AnEmptyBoxIsRightOnlyWhenTheAnswerIsZero) {
    script_.Then(5, 9).Then(5, 9).Then(7, 9).Then(2, 9);
    Start("Substraction", "Easy", "No");
    ASSERT_EQ(question(), "5 - 5 :");
    click("Command9");
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(question(), "7 - 2 :");
}

TEST_F(DrillModeTest, EnterInTheAnswerBoxAnswersLikeOk) {
    script_.Then(6, 9).Then(9, 9).Then(7, 9).Then(8, 9).Then(2, 9).Then(2, 9);
    QApplication::setActiveWindow(&form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    Start("Multiplication", "Easy", "No");
    auto* box = form_.control<QLineEdit>("Text1");
    EXPECT_TRUE(box->hasFocus());  // Start puts the focus in the box, ready for the answer
    box->setText("54");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_EQ(question(), "7 x 8 :");
    box->setText("55");
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(messages_, (QStringList{"Wrong, the correct awnser is 56."}));
    EXPECT_EQ(question(), "2 x 2 :");
}

TEST_F(DrillModeTest, EnterOnAFocusedButtonClicksIt) {
    ScriptSixTimesNine(script_);
    ScriptSevenTimesEight(script_);
    QApplication::setActiveWindow(&form_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
    SetUp("Multiplication", "Easy", "Yes");
    form_.control<QPushButton>("startbutton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(question(), "6 x 9 :");
    form_.control<QPushButton>("Command7")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
    EXPECT_EQ(question(), "7 x 8 :");
}

TEST_F(DrillModeTest, OkWhileAProblemIsBeingBuiltIsIgnored) {
    // A typed division shows the answer box first and then yields while it looks for a pair;
    // the OK click queued before Start lands in that yield.
    SetUp("Division", "Easy", "No");
    type("999");
    QMetaObject::invokeMethod(form_.control<QPushButton>("Command9"), "click",
                              Qt::QueuedConnection);
    click("startbutton");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
    EXPECT_EQ(form_.control<QLineEdit>("Text1")->text(), "999");
    EXPECT_TRUE(question().endsWith(" :"));
    EXPECT_FALSE(program_.drillMode().isBuilding());
}

TEST_F(DrillModeTest, AStartThatLandsDuringABuildIsIgnored) {
    // While the division build yields, the list changes to Addition and Start is clicked again;
    // taken up, it would turn the running division build into an addition.
    SetUp("Division", "Easy", "Yes");
    QMetaObject::invokeMethod(form_.control<QComboBox>("Combo1"), "setCurrentIndex",
                              Qt::QueuedConnection, Q_ARG(int, 0));
    QMetaObject::invokeMethod(form_.control<QPushButton>("startbutton"), "click",
                              Qt::QueuedConnection);
    click("startbutton");
    QApplication::processEvents();
    EXPECT_EQ(form_.drillState().operation, kDivision);
    EXPECT_TRUE(question().contains(" / ")) << question().toStdString();
    EXPECT_FALSE(program_.drillMode().isBuilding());
}

TEST_F(DrillModeTest, DivisionNeverAsksOneByOneNorRepeatsADividend) {
    MixingRandomSource chance;
    ScopedRandomSource useChance(chance);  // the real generator's draws in place of the script
    Start("Division", "Medium", "Yes");
    QString previousDividend;
    for (int i = 0; i < 60; ++i) {
        const QString shown = question();
        ASSERT_NE(shown, "1 / 1 :");
        const QString dividend = shown.section(' ', 0, 0);
        EXPECT_NE(dividend, previousDividend) << shown.toStdString();
        previousDividend = dividend;
        const QStringList offered = choices();
        const int slot =
            offered.indexOf(QString::fromStdString(form_.drillState().expectedAnswerText));
        ASSERT_GE(slot, 0) << shown.toStdString();
        EXPECT_EQ(offered.count(offered[slot]), 1);
        form_.control<QPushButton>(QStringLiteral("Command%1").arg(5 + slot))->click();
    }
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_TRUE(script_.reseeds.empty());  // every draw came from the real generator
}

TEST_F(DrillModeTest, ExerciseKeepsTheListsAsThePreviousDrillLeftThem) {
    script_.Then(144, 150).Then(12, 50);  // a Difficult dividend may reach 150
    Start("Division", "Difficult", "No");
    ASSERT_EQ(question().toStdString(), "144 / 12 :");
    click("Command1");
    EXPECT_EQ(form_.control<QComboBox>("Combo1")->currentText(), "Division");
    EXPECT_EQ(form_.control<QComboBox>("Combo2")->currentText(), "Difficult");
    EXPECT_EQ(form_.control<QComboBox>("Combo3")->currentText(), "No");
    for (const char* name : {"Label6", "Text1", "Command9", "Command5"}) {
        EXPECT_FALSE(form_.control<QWidget>(name)->isVisible()) << name;
    }
    EXPECT_TRUE(form_.control<QWidget>("startbutton")->isVisible());
}

// The guard's second reading (at the first yield point) is 600 ms after the first (the start).
class GuardRestartTest : public DrillModeTest {
  protected:
    GuardRestartTest() : DrillModeTest(&jumping_) {}
    JumpingClock jumping_{2, 600ms};
};

TEST_F(GuardRestartTest, KeepsAMultiplicationDrillMultiplying) {
    ScriptSixTimesNine(script_, false);  // abandoned at its one yield, before the clearing pass
    ScriptSevenTimesEight(script_);
    Start("Multiplication", "Easy", "Yes");
    EXPECT_TRUE(script_.Exhausted());
    EXPECT_EQ(question(), "7 x 8 :");
    EXPECT_EQ(choices(), (QStringList{"10", "56", "30", "40"}));
    EXPECT_EQ(form_.drillState().operation, kMultiplication);
    EXPECT_EQ(form_.drillState().multiplying, kFlagClear);
    EXPECT_FALSE(form_.buildGuard().IsRunning());
    EXPECT_TRUE(form_.control<QPushButton>("Command5")->isEnabled());
    EXPECT_GE(jumping_.readings, 3);
}

TEST_F(GuardRestartTest, NeverBringsBackTheDividendOfTheProblemBefore) {
    // As a Medium division drill leaves the state after 125 / 25. The Easy drill's build is
    // restarted at its first yield, before it has a pair of its own: the pair it still holds is
    // the old problem's, out of the Easy range, and must stay refused.
    DrillState& state = form_.drillState();
    state.dividend = 125;
    state.divisor = 25;
    state.lastDividend = 125;
    Start("Division", "Easy", "Yes");
    testing::ShownProblem shown;
    EXPECT_EQ(testing::ReadQuestion(question().toStdString(), {kDivision, kEasy}, shown), "");
    EXPECT_NE(shown.first, 125);
    EXPECT_EQ(state.lastDividend, shown.first);
    EXPECT_EQ(state.choicesSettled, kFlagClear);
    EXPECT_FALSE(form_.buildGuard().IsRunning());
    EXPECT_TRUE(choices().contains(QString::number(shown.answer)));
    EXPECT_GE(jumping_.readings, 3);
}

}  // namespace
}  // namespace tallimo
