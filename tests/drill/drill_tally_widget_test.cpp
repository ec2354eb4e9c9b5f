// SPDX-License-Identifier: GPL-3.0-or-later
// The drill with its answers counted and its missed problems brought back: a scripted drill of
// right and wrong answers against the tally, the order in which missed problems return, and the
// summary each way of leaving the drill shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "app/program.h"
#include "app/settings_command.h"
#include "drill/drill_mode.h"
#include "generation/drill_problem.h"
#include "settings/settings_store.h"
#include "support/drill_problem_print.h"
#include "support/recording_speech.h"
#include "support/scripted_random.h"
#include "window/message_box.h"
#include "window/program_end.h"

namespace tallimo {
namespace {

using testing::FixedSeedClock;
using testing::RecordingSpeech;
using testing::ScriptedRandom;

// program_ is declared after the script, seed clock, message handler and speech members, so they
// are all in place when the Program is constructed. Members are initialised in declaration order.
class CountedDrillTest : public ::testing::Test {
  protected:
    CountedDrillTest() : program_(Seams()), form_(program_.form1()) { program_.show(); }

    ProgramSeams Seams() {
        ProgramSeams seams;
        seams.speech = &speech_;
        return seams;
    }

    // Sets the options on the drill mode directly, without the settings store. It must run before
    // Start for the new drill to use them.
    void Use(bool count, bool bringBack) {
        DrillOptions options;
        options.countAnswers = count;
        options.bringBackMissed = bringBack;
        program_.drillMode().setOptions(options);
    }

  public:
    // Public so that the leaving lambdas, which reach the fixture through a CountedDrillTest
    // reference, can call it and use form_.
    void click(const QString& name) { form_.control<QPushButton>(name)->click(); }
    // Every drill is started from the set-up screen at Medium with answer buttons ("Yes"), which
    // Answer needs.
    void Start(const QString& operation) {
        click("Command1");
        form_.control<QComboBox>("Combo1")->setCurrentText(operation);
        form_.control<QComboBox>("Combo2")->setCurrentText("Medium");
        form_.control<QComboBox>("Combo3")->setCurrentText("Yes");
        click("startbutton");
    }
    // Clicks the answer button that is right, or one that is not.
    void Answer(bool right) {
        const DrillState& state = form_.drillState();
        for (int slot = 1; slot <= 4; ++slot) {
            const bool holdsAnswer =
                std::to_string(state.choices[slot]) == state.expectedAnswerText;
            if (holdsAnswer == right) {
                click(QStringLiteral("Command%1").arg(slot + 4));
                return;
            }
        }
        FAIL() << "no button to click";
    }
    DrillProblem shown() const { return form_.drillState().question.problem; }
    QString tally() const { return form_.control<QLabel>("Label13")->text(); }

    ScriptedRandom script_;  // nothing scripted: a seeded generator, the same every run
    FixedSeedClock seedClock_;
    ScopedRandomSource useScript_{script_};
    ScopedSeedClock useSeedClock_{seedClock_};
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    RecordingSpeech speech_;
    Program program_;
    Form1& form_;
};

// One fixture serves all three operations in turn; each round ends by leaving through Exercise,
// and the next Start must show the tally at zero again.
TEST_F(CountedDrillTest, TheTallyCountsAndMissedProblemsComeBackAfterThreeOthers) {
    for (const char* operation : {"Addition", "Division", "Multiplication"}) {
        SCOPED_TRACE(operation);
        Use(true, true);
        Start(operation);
        auto* label = form_.control<QLabel>("Label13");
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(tally(), "Right: 0 of 0");

        // Each step: which problem is expected ('A', 'B', or '-' for a fresh one) and whether
        // it is answered right. A missed problem comes back once three others went by.
        struct Step {
            char problem;
            bool right;
        };
        // Traced: A is missed at index 1 and returns at index 5 after 2, 3 and 4. It is missed
        // again there and returns at index 9. B is missed at index 3 and returns at index 7. Three
        // wrong answers out of fourteen give 11 of 14 and three messages.
        const Step script[] = {{'-', true},  {'A', false}, {'-', true}, {'B', false}, {'-', true},
                               {'A', false}, {'-', true},  {'B', true}, {'-', true},  {'A', true},
                               {'-', true},  {'-', true},  {'-', true}, {'-', true}};
        DrillProblem a;
        DrillProblem b;
        int step = 0;
        for (const Step& s : script) {
            // step is incremented inside SCOPED_TRACE, so it is 1-based in the body: step 2 is the
            // first 'A' and step 4 the first 'B'. These record the problem, since there is nothing
            // yet to compare with.
            SCOPED_TRACE(step++);
            const DrillProblem now = shown();
            if (step == 2) {
                a = now;
            } else if (step == 4) {
                b = now;
            } else if (s.problem == 'A') {
                EXPECT_EQ(now, a);
            } else if (s.problem == 'B') {
                EXPECT_EQ(now, b);
            } else {
                // a and b are still default-constructed on the first step.
                EXPECT_NE(now, a);
                EXPECT_NE(now, b);
            }
            Answer(s.right);
        }
        EXPECT_EQ(tally(), "Right: 11 of 14");
        EXPECT_EQ(label->accessibleName(), tally());
        // Empty because every missed problem was later answered right; the summary still lists
        // both.
        EXPECT_EQ(program_.drillMode().missedProblems().size(), 0u);
        EXPECT_EQ(messages_.size(), 3);  // the wrong-answer messages

        messages_.clear();
        click("Command1");
        // Each problem is held together by no-break spaces, never split across lines.
        const ProblemNotation english;
        const auto listed = [&](const DrillProblem& p) {
            return QString::fromStdString(ProblemText(p, english))
                .replace(QLatin1Char(' '), QChar(0x00A0));
        };
        // a and b are each listed once, in the order they were first missed, though A was missed
        // twice.
        EXPECT_EQ(messages_, QStringList{"You answered 14 problems and got 11 right.\n"
                                         "Practise these again: " +
                                         listed(a) + ", " + listed(b) + "."});
        EXPECT_FALSE(label->isVisible());
        messages_.clear();
    }
}

TEST_F(CountedDrillTest, EachWayOfLeavingShowsTheSummaryOnceAfterAnAnswer) {
    struct Leaving {
        const char* name;
        std::function<void(CountedDrillTest&)> leave;
    };
    // Four ways of leaving: Exercise, Create a test, Exit and closing the window.
    const Leaving ways[] = {
        {"Exercise", [](CountedDrillTest& t) { t.click("Command1"); }},
        {"Create a test", [](CountedDrillTest& t) { t.click("Command2"); }},
        {"Exit", [](CountedDrillTest& t) { t.click("Command11"); }},
        {"the close box", [](CountedDrillTest& t) { t.form_.close(); }},
    };
    for (const Leaving& way : ways) {
        SCOPED_TRACE(way.name);
        // Exit and the close box closed the window last time round.
        ResetProgramEnd();
        program_.show();
        // Only counting is on; the second Start in the same round keeps these options.
        Use(true, false);
        Start("Addition");
        way.leave(*this);
        EXPECT_TRUE(messages_.isEmpty()) << "no answer, no summary";

        ResetProgramEnd();
        program_.show();
        Start("Addition");
        Answer(false);
        messages_.clear();
        way.leave(*this);
        // The wrong-answer message was cleared just before, so this one message is the summary,
        // worded "1 problem" for a single answer.
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_TRUE(
            messages_[0].startsWith("You answered 1 problem and got 0 right.\n"
                                    "Practise these again: "))
            << messages_[0].toStdString();
        // Leaving once more (the set-up screen, or the program ending) says nothing again.
        messages_.clear();
        program_.drillMode().leaveDrill();
        EXPECT_TRUE(messages_.isEmpty());
    }
}

// Use is never called here, so this depends on the drill mode's options starting off.
TEST_F(CountedDrillTest, WithTheOptionsOffNothingIsCountedOrBroughtBack) {
    Start("Addition");
    EXPECT_FALSE(form_.control<QLabel>("Label13")->isVisible());
    Answer(false);
    for (int i = 0; i < 8; ++i) {
        Answer(true);
    }
    // Only the single wrong-answer message: no tally and no summary are added.
    EXPECT_EQ(messages_.size(), 1);
    click("Command1");
    EXPECT_EQ(messages_.size(), 1) << "no summary";
}

TEST_F(CountedDrillTest, TheDrillTabsSettingsApplyAfterOk) {
    SettingsStore& store = TheSettingsStore();
    store.write(DrillOptions::kCountAnswersKey, true);
    store.write(DrillOptions::kBringBackMissedKey, true);
    // Emitting settingsChanged makes the drill mode read its options from the store, as it does
    // after OK in the Settings dialog.
    emit program_.settingsCommand().settingsChanged();
    EXPECT_TRUE(program_.drillMode().options().countAnswers);
    EXPECT_TRUE(program_.drillMode().options().bringBackMissed);
    // readAloud stays off because its key was never written.
    EXPECT_FALSE(program_.drillMode().options().readAloud);
    Start("Addition");
    Answer(true);
    EXPECT_EQ(tally(), "Right: 1 of 1");
    // The keys are removed so later tests do not read them; the EXPECTs above never stop the test
    // early.
    store.remove(DrillOptions::kCountAnswersKey);
    store.remove(DrillOptions::kBringBackMissedKey);
}

}  // namespace
}  // namespace tallimo
