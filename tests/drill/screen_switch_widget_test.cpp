// SPDX-License-Identifier: GPL-3.0-or-later
// "Exercise" or "Create a test" clicked while a problem is still being built (the click lands
// in one of the build's yields): the build is dropped there, nothing of it is drawn on the
// hidden controls, and the next Start builds a whole new problem.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <ostream>
#include <string>

#include "app/program.h"
#include "drill/drill_mode.h"
#include "support/scripted_random.h"
#include "window/message_box.h"

namespace tallimo {
namespace {

using testing::FixedSeedClock;
using testing::ScriptedRandom;

// No build is ever overdue.
class StillClock final : public MonotonicClock {
  public:
    std::chrono::steady_clock::time_point Now() override { return {}; }
};

struct SwitchCase {
    const char* operation;
    const char* multipleChoice;
    const char* switchButton;
    const char* screenAfter;  // a control that shows on the screen switched to
};

// Each build reaches a yield before it draws anything: a division finds the start-up pair 1 / 1
// refused and yields before drawing another; a multiple-choice 6 x 9 yields to clear the answer
// out of its wrong values.
const SwitchCase kCases[] = {
    {"Division", "No", "Command1", "startbutton"},
    {"Division", "Yes", "Command1", "startbutton"},
    {"Division", "No", "Command2", "Command10"},
    {"Multiplication", "Yes", "Command1", "startbutton"},
    {"Multiplication", "Yes", "Command2", "Command10"},
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.operation << ", multiple choice " << c.multipleChoice << ", " << c.switchButton;
}

class ScreenSwitchTest : public ::testing::TestWithParam<SwitchCase> {
  protected:
    ScreenSwitchTest() { program_.show(); }

    template <class T = QWidget>
    T* control(const char* name) const {
        return form_.control<T>(QLatin1String(name));
    }
    void choose(const char* operation, const char* multipleChoice) {
        control<QPushButton>("Command1")->click();
        control<QComboBox>("Combo1")->setCurrentText(operation);
        control<QComboBox>("Combo2")->setCurrentText("Easy");
        control<QComboBox>("Combo3")->setCurrentText(multipleChoice);
    }
    // The question and the four choices, as "7 x 8 : | 10 | 56 | 30 | 40".
    std::string drawn() const {
        QStringList texts{control<QLabel>("Label6")->text()};
        for (const char* name : {"Command5", "Command6", "Command7", "Command8"}) {
            texts << control<QPushButton>(name)->text();
        }
        return texts.join(QStringLiteral(" | ")).toStdString();
    }

    ScriptedRandom script_;
    FixedSeedClock seedClock_;
    ScopedRandomSource useScript_{script_};
    ScopedSeedClock useSeedClock_{seedClock_};
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    StillClock clock_;
    Program program_{[this] {
        ProgramSeams seams;
        seams.buildClock = &clock_;
        return seams;
    }()};
    Form1& form_ = program_.form1();
};

TEST_P(ScreenSwitchTest, DropsTheBuildAndTheNextStartBuildsAfresh) {
    const SwitchCase& c = GetParam();
    if (QLatin1String(c.operation) == QLatin1String("Multiplication")) {
        // 6 x 9: wrong values 10, 20, 30, 40 and 54 into slot 3; the first wrong value drawn
        // to replace it would follow the yield.
        script_.Then(6, 9).Then(9, 9).Then(10, 63).Then(20, 63).Then(30, 63).Then(40, 63);
        script_.Then(3, 4);
    }
    choose(c.operation, c.multipleChoice);
    const std::string before = drawn();
    QMetaObject::invokeMethod(control<QPushButton>(c.switchButton), "click", Qt::QueuedConnection);
    control<QPushButton>("startbutton")->click();

    EXPECT_EQ(drawn(), before) << "the dropped build drew its problem";
    EXPECT_TRUE(control(c.screenAfter)->isVisible());
    for (const char* name :
         {"Label6", "Command5", "Command6", "Command7", "Command8", "Text1", "Command9"}) {
        EXPECT_FALSE(control(name)->isVisible()) << name;
    }
    EXPECT_FALSE(program_.drillMode().isBuilding());
    EXPECT_FALSE(form_.buildGuard().IsRunning());
    EXPECT_TRUE(script_.Exhausted()) << "the dropped build went on drawing";
    EXPECT_NE(form_.drillState().operation, kAddition) << "a multiplication left as addition";
    EXPECT_EQ(form_.drillState().multiplying, kFlagClear);
    EXPECT_EQ(form_.drillState().choicesSettled, kFlagClear);

    // The next Start: a whole problem of the new choice, 7 x 8 with 56 in slot 2.
    script_.Then(7, 9).Then(8, 9).Then(10, 64).Then(20, 64).Then(30, 64).Then(40, 64).Then(2, 4);
    script_.Then(33, 64);
    choose("Multiplication", "Yes");
    control<QPushButton>("startbutton")->click();
    EXPECT_EQ(drawn(), "7 x 8 : | 10 | 56 | 30 | 40");
    for (const char* name : {"Command5", "Command6", "Command7", "Command8"}) {
        EXPECT_TRUE(control(name)->isVisible() && control(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(control("Text1")->isVisible());
    EXPECT_EQ(form_.drillState().operation, kMultiplication);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Switches, ScreenSwitchTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) {
                             return std::string(info.param.operation) +
                                    (info.param.multipleChoice[0] == 'Y' ? "Choices" : "Typed") +
                                    "Then" + info.param.switchButton;
                         });

}  // namespace
}  // namespace tallimo
