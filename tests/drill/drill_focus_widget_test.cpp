// SPDX-License-Identifier: GPL-3.0-or-later
// The drill from the keyboard alone, through the real window and real message boxes: after Start,
// after every problem and after the wrong-answer message is closed with Enter, the focus is on
// the first answer button or in the answer box, so Enter answers the problem on screen and never
// ends the program. Exit takes Enter once the user has moved the focus there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/program.h"
#include "window/form1.h"
#include "window/program_end.h"

namespace tallimo {
namespace {

const char* const kDigits = "1234";

class DrillFocus : public ::testing::TestWithParam<bool> {
  protected:
    DrillFocus() {
        program_.show();
        QApplication::setActiveWindow(&form_);
        // A wrong answer's message waits for Enter, as a pupil at the keyboard gives it.
        QObject::connect(&messageCloser_, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++messagesClosed_;
                QTest::keyClick(box, Qt::Key_Return);
                // A window manager makes the main window the active one again; the offscreen
                // platform leaves that to the test.
                QApplication::setActiveWindow(&form_);
            }
        });
        messageCloser_.start(10);
    }

    bool multipleChoice() const { return GetParam(); }
    QWidget* focus() const { return form_.focusWidget(); }
    std::string focusName() const {
        return focus() == nullptr ? "nothing" : focus()->objectName().toStdString();
    }
    const char* answerControl() const { return multipleChoice() ? "Command5" : "Text1"; }

    // Keys go where the user's keys go: to the control with the focus, or to the window.
    void press(Qt::Key key) { QTest::keyClick(focus() != nullptr ? focus() : &form_, key); }

    // Answers the problem on screen from the keyboard, rightly or not.
    void answer(bool right) {
        const DrillState& state = form_.drillState();
        if (multipleChoice()) {
            // Enter takes the focused first button; a digit any other.
            const int slot = right ? state.correctSlot : (state.correctSlot == 1 ? 2 : 1);
            if (slot == 1) {
                press(Qt::Key_Return);
            } else {
                QTest::keyClick(focus(), kDigits[slot - 1]);
            }
            return;
        }
        QTest::keyClicks(focus(), right ? QString::fromStdString(state.expectedAnswerText)
                                        : QStringLiteral("100000"));
        press(Qt::Key_Return);
    }

    Program program_;
    Form1& form_ = program_.form1();
    QTimer messageCloser_;
    int messagesClosed_ = 0;
};

TEST_P(DrillFocus, EnterAlwaysAnswersAndNeverEndsTheProgram) {
    form_.control<QPushButton>("Command1")->click();
    form_.control<QComboBox>("Combo3")->setCurrentIndex(multipleChoice() ? 0 : 1);
    form_.control<QPushButton>("startbutton")->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), answerControl()) << "after Start";

    for (int i = 0; i < 8; ++i) {
        const bool right = i % 2 == 0;
        SCOPED_TRACE(right ? "a right answer" : "a wrong answer");
        const int closedBefore = messagesClosed_;
        answer(right);
        EXPECT_EQ(messagesClosed_ - closedBefore, right ? 0 : 1);
        ASSERT_FALSE(IsProgramEnding());
        EXPECT_TRUE(form_.isVisible());
        EXPECT_EQ(focusName(), answerControl());
    }

    // Moved there by the user, Exit takes Enter.
    for (int tabs = 0; tabs < 40 && focusName() != "Command11"; ++tabs) {
        press(Qt::Key_Tab);
    }
    ASSERT_EQ(focusName(), "Command11");
    press(Qt::Key_Return);
    EXPECT_TRUE(IsProgramEnding());
}

INSTANTIATE_TEST_SUITE_P(AnswerStyles, DrillFocus, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "MultipleChoice" : "TypedAnswer");
                         });

}  // namespace
}  // namespace tallimo
