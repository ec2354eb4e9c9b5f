// SPDX-License-Identifier: GPL-3.0-or-later
// Controls a user cannot reach do nothing, however they are pressed: a screen reader's "Press" on
// a hidden answer control, on one behind the Settings dialog or another modal window, answers no
// problem and counts nothing, and a hidden plan arrow steps no count; the same press on what a
// user sees does act.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>

#include "app/program.h"
#include "app/settings_dialog.h"
#include "drill/drill_mode.h"
#include "support/recording_speech.h"
#include "support/scripted_random.h"
#include "window/message_box.h"
#include "window/up_down_control.h"

namespace tallimo {
namespace {

using testing::RecordingSpeech;

// A screen reader's "Press" on the control, and the time its click takes to land.
void PressAsAScreenReader(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(300);  // a pressed button clicks a moment later
}

class HiddenControlsTest : public ::testing::Test {
  protected:
    HiddenControlsTest() : program_(Seams()), form_(program_.form1()) {
        DrillOptions options;
        options.countAnswers = true;
        options.readAloud = true;
        program_.drillMode().setOptions(options);
        program_.show();
    }
    ProgramSeams Seams() {
        ProgramSeams seams;
        seams.speech = &speech_;
        return seams;
    }
    QPushButton* button(const char* name) {
        return form_.control<QPushButton>(QLatin1String(name));
    }
    // The drill set-up, then a drill with four answer buttons or a typed answer.
    void StartDrill(bool multipleChoice) {
        button("Command1")->click();
        form_.control<QComboBox>(QStringLiteral("Combo3"))->setCurrentIndex(multipleChoice ? 0 : 1);
        button("startbutton")->click();
    }
    // Everything a press could have changed: the tally, the messages, what was said, the problem.
    std::string Seen() {
        return form_.control<QLabel>(QStringLiteral("Label13"))->text().toStdString() + " | " +
               messages_.join(QLatin1Char('/')).toStdString() + " | " +
               speech_.said.join(QLatin1Char('/')).toStdString() + " | " +
               form_.control<QLabel>(QStringLiteral("Label6"))->text().toStdString();
    }
    // Runs `whileOpen` with a modal window open over the main window, then closes it.
    void WithModalWindow(const std::function<void()>& whileOpen) {
        QDialog dialog(&form_);
        QTimer::singleShot(0, [&] {
            ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
            whileOpen();
            dialog.reject();
        });
        dialog.exec();
    }

    testing::ScriptedRandom script_;
    testing::FixedSeedClock seedClock_;
    ScopedRandomSource useScript_{script_};
    ScopedSeedClock useSeedClock_{seedClock_};
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    RecordingSpeech speech_;
    Program program_;
    Form1& form_;
};

TEST_F(HiddenControlsTest, AHiddenOrUnreachableAnswerControlAnswersNothing) {
    const struct {
        const char* what;
        bool multipleChoice;
        const char* pressed;
        bool behindModalWindow;
    } cases[] = {
        {"the typed answer's OK while the answers are buttons", true, "Command9", false},
        {"an answer button while the answer is typed", false, "Command5", false},
        {"a shown answer button behind a modal window", true, "Command5", true},
        {"the typed answer's shown OK behind a modal window", false, "Command9", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages_.clear();
        StartDrill(c.multipleChoice);
        ASSERT_EQ(button(c.pressed)->isVisible(), c.behindModalWindow);
        speech_.said.clear();
        const std::string before = Seen();
        if (c.behindModalWindow) {
            WithModalWindow([&] { PressAsAScreenReader(button(c.pressed)); });
        } else {
            PressAsAScreenReader(button(c.pressed));
        }
        EXPECT_EQ(Seen(), before);
    }
}

TEST_F(HiddenControlsTest, BehindTheSettingsDialogNeitherTheHiddenOkNorStartDoesAnything) {
    button("Command1")->click();
    ASSERT_FALSE(button("Command9")->isVisible());
    ASSERT_TRUE(button("startbutton")->isVisible());
    const std::string before = Seen();
    bool open = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        open = dialog != nullptr;
        PressAsAScreenReader(button("Command9"));
        PressAsAScreenReader(button("startbutton"));
        if (dialog != nullptr) {
            dialog->reject();
        }
    });
    button("Command12")->click();
    ASSERT_TRUE(open);
    EXPECT_EQ(Seen(), before);
    EXPECT_FALSE(form_.control<QLabel>(QStringLiteral("Label6"))->isVisible());
    EXPECT_TRUE(button("startbutton")->isVisible());
}

// The plan's arrows, hidden behind the drill, step no count; shown, they do.
TEST_F(HiddenControlsTest, AHiddenPlanArrowStepsNoCount) {
    button("Command2")->click();
    auto* cell = form_.control<QLineEdit>(QStringLiteral("Text2(0)"));
    auto* up = form_.control<UpDownControl>(QStringLiteral("UpDown1(0)"))->upArrow();
    const QString count = cell->text();
    StartDrill(true);
    ASSERT_FALSE(up->isVisible());
    PressAsAScreenReader(up);
    EXPECT_EQ(cell->text(), count);
    button("Command2")->click();
    PressAsAScreenReader(up);
    EXPECT_EQ(cell->text(), QString::number(count.toInt() + 1));
}

// The same press on what the pupil sees does answer, so the presses above reached the buttons.
TEST_F(HiddenControlsTest, APressOnAShownAnswerAnswers) {
    StartDrill(true);
    const QString tally = form_.control<QLabel>(QStringLiteral("Label13"))->text();
    PressAsAScreenReader(button("Command5"));
    EXPECT_NE(form_.control<QLabel>(QStringLiteral("Label13"))->text(), tally);
}

}  // namespace
}  // namespace tallimo
