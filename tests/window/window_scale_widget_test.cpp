// SPDX-License-Identifier: GPL-3.0-or-later
// The main window drawn larger: the step a window size holds, every control in proportion and
// inside the window at each step, the keys through the real window, the step remembered, the
// drill drawn at the scale in force whichever screen it changed on, the save dialog, the Settings
// dialog, check boxes and message boxes at the window's scale, and the standard size pixel for
// pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "app/program.h"
#include "app/settings_dialog.h"
#include "settings/settings_store.h"
#include "support/temporary_home.h"
#include "window/form1_controls.h"
#include "window/message_box.h"
#include "window/scaled_indicators.h"
#include "window/up_down_control.h"
#include "window/window_font.h"
#include "window/window_scale.h"
#include "worksheet/dialog.h"
#include "worksheet/generate_test.h"

namespace tallimo {
namespace {

const QString kScaleKey = QStringLiteral("Window/Scale");

// Each test starts as a new user does, at the standard scale with nothing remembered.
class WindowScaleTest : public ::testing::Test {
  protected:
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }
    static void Forget() {
        TheSettingsStore().remove(kScaleKey);
        SetWindowScalePercent(kStandardScale);
    }
};

// Resizes the shown window as a window manager would, and waits until it has its new size.
void ResizeTo(Form1& form, QSize size) {
    form.resize(size);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.size() == size; }, 2000));
}

void BuildEveryScreen(Form1& form) {
    form.ensureGroup(ControlGroup::Drill);
    form.ensureGroup(ControlGroup::Worksheet);
    for (const ControlSpec& spec : Form1Controls()) {
        form.control<QWidget>(spec.name)->show();
    }
}

void PressInWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The control's font as the table gives it, at the scale in force.
QFont TableFont(const QString& name) {
    for (const ControlSpec& spec : Form1Controls()) {
        if (spec.name == name) {
            return WindowFont(spec.font.pointSize, spec.font.bold);
        }
    }
    ADD_FAILURE() << "no control " << name.toStdString();
    return {};
}

// Empty when the question and the four answers stand in their own fonts at the scale in force,
// each inside its control; otherwise what is wrong.
std::string DrillTextFaults(Form1& form) {
    for (const QString& name :
         {QStringLiteral("Label6"), QStringLiteral("Command5"), QStringLiteral("Command6"),
          QStringLiteral("Command7"), QStringLiteral("Command8")}) {
        const QWidget* control = form.control<QWidget>(name);
        const QString text = name == QStringLiteral("Label6")
                                 ? form.control<QLabel>(name)->text()
                                 : form.control<QPushButton>(name)->text();
        if (control->font().pointSizeF() != TableFont(name).pointSizeF()) {
            return name.toStdString() + " is drawn at " +
                   std::to_string(control->font().pointSizeF()) + " pt, not at " +
                   std::to_string(TableFont(name).pointSizeF());
        }
        // Across, the text stays inside; down, a label's box may end below its line, but not
        // above the bottom of its digits (the question cut off at half its height).
        const QFontMetrics metrics(control->font());
        if (metrics.horizontalAdvance(text) > control->width() ||
            metrics.ascent() > control->height()) {
            return name.toStdString() + " \"" + text.toStdString() + "\" runs past its control";
        }
    }
    return {};
}

void AnswerRightly(Form1& form) {
    const DrillState& state = form.drillState();
    for (int slot = 1; slot <= 4; ++slot) {
        if (std::to_string(state.choices[slot]) == state.expectedAnswerText) {
            form.control<QPushButton>(QStringLiteral("Command%1").arg(slot + 4))->click();
            return;
        }
    }
    ADD_FAILURE() << "no button holds the answer";
}

TEST(WindowScaleSteps, StepUpAndDownAndStopAtEitherEnd) {
    const struct {
        int from, next, previous;
    } cases[] = {{100, 125, 100}, {125, 150, 100}, {150, 200, 125},
                 {200, 250, 150}, {250, 300, 200}, {300, 300, 250}};
    for (const auto& c : cases) {
        EXPECT_EQ(NextScaleStep(c.from), c.next) << c.from;
        EXPECT_EQ(PreviousScaleStep(c.from), c.previous) << c.from;
    }
    EXPECT_FALSE(IsScaleStep(175));
    SetWindowScalePercent(175);
    EXPECT_EQ(WindowScalePercent(), kStandardScale);
}

TEST_F(WindowScaleTest, ResizingPicksTheLargestStepThatFitsAndKeepsEveryControlInProportion) {
    Program program;
    Form1& form = program.form1();
    BuildEveryScreen(form);
    program.show();
    std::map<QString, QRect> standard;
    for (const ControlSpec& spec : Form1Controls()) {
        standard[spec.name] = form.control<QWidget>(spec.name)->geometry();
    }
    const auto at = [](int step) { return Form1ClientSize(step); };
    const struct {
        QSize window;
        int step;
    } cases[] = {
        {at(125), 125},
        {at(150) - QSize(1, 0), 125},  // one pixel too narrow for the next step
        {at(150) - QSize(0, 1), 125},  // one pixel too low
        {at(150), 150},
        {QSize(at(300).width(), at(200).height()), 200},  // wide, but only as high as 200 %
        {at(250) + QSize(40, 40), 250},
        {QSize(1920, 1080), 300},  // maximized on a common screen: the background fills the rest
        {at(200), 200},            // smaller again
        {at(100), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1x%2").arg(c.window.width()).arg(c.window.height()).toStdString());
        ResizeTo(form, c.window);
        ASSERT_EQ(form.scalePercent(), c.step);
        EXPECT_EQ(form.minimumSize(), at(100));
        const double factor = c.step / 100.0;
        for (const ControlSpec& spec : Form1Controls()) {
            SCOPED_TRACE(spec.name.toStdString());
            const QWidget* widget = form.control<QWidget>(spec.name);
            const QRect place = widget->geometry();
            const QRect before = standard[spec.name];
            // Each edge where the standard place times the step puts it, give or take the pixel
            // that rounding from twips may add.
            EXPECT_LE(std::abs(place.left() - before.left() * factor), 1 + factor / 2);
            EXPECT_LE(std::abs(place.top() - before.top() * factor), 1 + factor / 2);
            EXPECT_LE(std::abs(place.width() - before.width() * factor), 1 + factor / 2);
            EXPECT_LE(std::abs(place.height() - before.height() * factor), 1 + factor / 2);
            // The font grows with it, to a whole pixel size a little below where lines would
            // grow taller than in proportion.
            const double proportional = spec.font.pointSize * factor;
            EXPECT_LE(widget->font().pointSizeF(), proportional + 1e-9);
            EXPECT_GE(widget->font().pointSizeF(), 0.9 * proportional);
            if (spec.kind != ControlKind::Label) {  // a label's box may run past; its text not
                EXPECT_TRUE(form.rect().contains(place));
            }
        }
    }
}

TEST_F(WindowScaleTest, KeysThroughTheWindowStepItsScaleAndTheStepIsRemembered) {
    testing::TemporaryHome home;
    int largestOnScreen = kStandardScale;
    {
        Program program;
        Form1& form = program.form1();
        program.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int step;
        } presses[] = {
            {Qt::Key_Plus, Qt::ControlModifier, 125},
            {Qt::Key_Equal, Qt::ControlModifier, 150},  // "+" without Shift
            {Qt::Key_Minus, Qt::ControlModifier, 125},
            {Qt::Key_Minus, Qt::ControlModifier, 100},
            {Qt::Key_Minus, Qt::ControlModifier, 100},  // no smaller than the standard
            {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 125},
            {Qt::Key_Equal, Qt::ControlModifier, 150},
            {Qt::Key_0, Qt::ControlModifier, 100},
        };
        for (const auto& press : presses) {
            PressInWindow(press.key, press.modifiers);
            ASSERT_EQ(form.scalePercent(), press.step) << press.key;
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return form.size() == Form1ClientSize(press.step); }, 2000));
        }

        // In a plan cell the keys still scale, and type nothing into it.
        form.control<QPushButton>(QStringLiteral("Command2"))->click();
        auto* cell = form.control<QLineEdit>(QStringLiteral("Text2(0)"));
        cell->setFocus();
        ASSERT_TRUE(cell->hasFocus());
        const QString count = cell->text();
        PressInWindow(Qt::Key_Equal);
        EXPECT_EQ(form.scalePercent(), 125);
        PressInWindow(Qt::Key_Minus);
        EXPECT_EQ(form.scalePercent(), 100);
        EXPECT_EQ(cell->text(), count);

        // Up to the largest step the screen has room for, and no further.
        largestOnScreen = LargestStepThatFits([](int step) { return Form1ClientSize(step); },
                                              form.screen()->availableGeometry().size());
        for (std::size_t i = 0; i < kScaleSteps.size(); ++i) {
            PressInWindow(Qt::Key_Plus);
        }
        EXPECT_EQ(form.scalePercent(), largestOnScreen);
        EXPECT_EQ(TheSettingsStore().readInt(kScaleKey, 0, 0, 1000), largestOnScreen);
    }
    SetWindowScalePercent(kStandardScale);
    Program again;
    EXPECT_EQ(again.form1().scalePercent(), largestOnScreen);
    EXPECT_EQ(again.form1().size(), Form1ClientSize(largestOnScreen));
    EXPECT_EQ(again.form1().minimumSize(), Form1ClientSize(kStandardScale));
}

TEST_F(WindowScaleTest, AMaximizedWindowKeepsItsSizeAndItsContentsStepWithinIt) {
    Program program;
    Form1& form = program.form1();
    form.showMaximized();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMaximized(); }, 2000));
    const QSize maximized = form.size();
    const auto fitting = [&] {
        return LargestStepThatFits([](int step) { return Form1ClientSize(step); }, maximized);
    };
    EXPECT_EQ(form.scalePercent(), fitting());
    PressInWindow(Qt::Key_Minus);
    EXPECT_EQ(form.scalePercent(), PreviousScaleStep(fitting()));
    PressInWindow(Qt::Key_Plus);
    PressInWindow(Qt::Key_Plus);  // one step more than the window holds is refused
    EXPECT_EQ(form.scalePercent(), fitting());
    PressInWindow(Qt::Key_0);
    EXPECT_EQ(form.scalePercent(), kStandardScale);
    EXPECT_EQ(form.size(), maximized);
}

TEST_F(WindowScaleTest, ARememberedStepThatIsNoStepOrTooLargeForTheScreenIsNotTaken) {
    const int roomFor =
        LargestStepThatFits([](int step) { return Form1ClientSize(step); },
                            QApplication::primaryScreen()->availableGeometry().size());
    const struct {
        QString stored;
        int step;
    } cases[] = {{"150", std::min(150, roomFor)}, {"175", 100}, {"big", 100}, {"300", roomFor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        TheSettingsStore().write(kScaleKey, c.stored);
        SetWindowScalePercent(kStandardScale);
        Program program;
        EXPECT_EQ(program.form1().scalePercent(), c.step);
        EXPECT_EQ(program.form1().size(), Form1ClientSize(c.step));
    }
}

// The drill is drawn at the scale in force when it is shown, whichever screen the scale changed
// on: after the plan screen went down from 300 % by the keys or up from 200 % by a larger
// window, and on the problem on screen when the scale changes under it.
TEST_F(WindowScaleTest, TheDrillIsDrawnAtTheScaleInForceWhicheverScreenItChangedOn) {
    testing::TemporaryHome home;
    const struct {
        const char* what;
        int from;
        // The button that shows the screen the scale changes on; null: the drill's screen, left
        // for a new drill afterwards; "startbutton": the problem on screen, kept.
        const char* changedOn;
        int keyPresses;  // Ctrl+- this often; none: the window is resized to the step
        int to;
    } cases[] = {
        {"down by the keys on the plan screen", 300, "Command2", 3, 150},
        {"up by a larger window on the plan screen", 200, "Command2", 0, 300},
        {"down by a smaller window during a drill, then a new drill", 250, nullptr, 0, 125},
        {"up under the problem on screen", 100, "startbutton", 0, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        ScopedMessageHandler noBoxes([](const QString&) {});
        Program program;
        Form1& form = program.form1();
        program.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        ResizeTo(form, Form1ClientSize(c.from));
        ASSERT_EQ(form.scalePercent(), c.from);
        // A drill at the first scale.
        form.control<QPushButton>(QStringLiteral("Command1"))->click();
        form.control<QComboBox>(QStringLiteral("Combo3"))->setCurrentIndex(0);
        form.control<QPushButton>(QStringLiteral("startbutton"))->click();
        AnswerRightly(form);
        ASSERT_EQ(DrillTextFaults(form), "");
        if (c.changedOn != nullptr && std::string(c.changedOn) != "startbutton") {
            form.control<QPushButton>(QLatin1String(c.changedOn))->click();
        }
        if (c.keyPresses > 0) {
            form.control<QLineEdit>(QStringLiteral("Text2(0)"))->setFocus();
            for (int i = 0; i < c.keyPresses; ++i) {
                PressInWindow(Qt::Key_Minus);
            }
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return form.size() == Form1ClientSize(c.to); }, 2000));
        } else {
            ResizeTo(form, Form1ClientSize(c.to));
        }
        ASSERT_EQ(form.scalePercent(), c.to);
        if (std::string(c.changedOn == nullptr ? "" : c.changedOn) == "startbutton") {
            EXPECT_EQ(DrillTextFaults(form), "") << "the problem on screen";
        } else {
            form.control<QPushButton>(QStringLiteral("Command1"))->click();
            form.control<QPushButton>(QStringLiteral("startbutton"))->click();
        }
        for (int problem = 1; problem <= 3; ++problem) {
            EXPECT_EQ(DrillTextFaults(form), "") << "problem " << problem;
            AnswerRightly(form);
        }
    }
}

// The box's side as the control's style draws it.
int IndicatorSize(const QWidget& box) {
    return box.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box);
}

// The Settings dialog as drawn: its font, the size it asks for, and the box of its check boxes
// (the smallest).
struct SettingsLook {
    double points = 0;
    QSize size;
    int smallestBox = 1 << 20;
    int checkBoxes = 0;
};

SettingsLook LookAt(const QWidget& dialog) {
    SettingsLook look;
    look.points = dialog.font().pointSizeF();
    look.size = dialog.sizeHint();
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        look.smallestBox = std::min(look.smallestBox, IndicatorSize(*box));
        ++look.checkBoxes;
    }
    return look;
}

// The dialog opened by its button on the drill set-up, looked at, and closed with Escape.
SettingsLook OpenSettingsAndLook(Form1& form) {
    SettingsLook look;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no Settings dialog";
            return;
        }
        look = LookAt(*dialog);
        // However large the window, the dialog is no larger than its screen holds.
        EXPECT_TRUE(dialog->screen()->availableGeometry().size().expandedTo(dialog->size()) ==
                    dialog->screen()->availableGeometry().size());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    form.control<QPushButton>(QStringLiteral("Command12"))->click();
    return look;
}

TEST_F(WindowScaleTest, TheSettingsDialogAndCheckBoxesFollowTheWindowsScale) {
    testing::TemporaryHome home;
    Program program;
    Form1& form = program.form1();
    program.show();
    form.control<QPushButton>(QStringLiteral("Command2"))->click();
    auto* planBox = form.control<QCheckBox>(QStringLiteral("Check1"));
    const int standardPlanBox = IndicatorSize(*planBox);
    form.control<QPushButton>(QStringLiteral("Command1"))->click();
    const SettingsLook standard = OpenSettingsAndLook(form);
    ASSERT_GT(standard.checkBoxes, 0);
    ASSERT_GT(standardPlanBox, 0);

    const QSize roomForAll(1 << 14, 1 << 14);
    for (const int step : {200, 300}) {
        SCOPED_TRACE(step);
        ResizeTo(form, Form1ClientSize(step));
        ASSERT_EQ(form.scalePercent(), step);
        const double factor = step / 100.0;
        EXPECT_NEAR(IndicatorSize(*planBox), factor * standardPlanBox, factor);
        OpenSettingsAndLook(form);

        // Where the room holds it, the dialog takes the window's step: print, room between the
        // controls and boxes grown with it.
        SettingsDialog dialog(TheSettingsStore(), &form);
        ASSERT_EQ(DrawAtWindowScale(dialog, roomForAll), step);
        const SettingsLook larger = LookAt(dialog);
        EXPECT_GE(larger.points, 0.9 * factor * standard.points);
        EXPECT_LE(larger.points, factor * standard.points);
        EXPECT_GE(larger.size.width(), 0.85 * factor * standard.size.width());
        EXPECT_GE(larger.size.height(), 0.85 * factor * standard.size.height());
        EXPECT_NEAR(larger.smallestBox, factor * standard.smallestBox, factor);
        // Where it holds only a smaller step, that step; where it holds none, the standard look.
        const QSize forHalf = standard.size * step / 200;
        const int smaller = DrawAtWindowScale(dialog, forHalf * 10 / 9);
        EXPECT_LT(smaller, step);
        EXPECT_GE(smaller, step / 2);
        EXPECT_EQ(DrawAtWindowScale(dialog, QSize(100, 100)), kStandardScale);
        const SettingsLook back = LookAt(dialog);
        EXPECT_EQ(back.points, standard.points);
        EXPECT_EQ(back.size, standard.size);
        EXPECT_EQ(back.smallestBox, standard.smallestBox);
    }
    // Back at the standard size, the boxes are the style's own again.
    ResizeTo(form, Form1ClientSize(kStandardScale));
    EXPECT_EQ(IndicatorSize(*planBox), standardPlanBox);
    const SettingsLook again = OpenSettingsAndLook(form);
    EXPECT_EQ(again.smallestBox, standard.smallestBox);
    EXPECT_EQ(again.size, standard.size);
}

QImage Screen(Program& program, const char* button) {
    if (button != nullptr) {
        program.form1().control<QPushButton>(QLatin1String(button))->click();
    }
    return program.form1().grab().toImage();
}

TEST_F(WindowScaleTest, BackAtTheStandardStepEveryScreenIsPixelForPixelAsBefore) {
    Program program;
    Form1& form = program.form1();
    program.show();
    const QImage welcome = Screen(program, nullptr);
    const QImage setUp = Screen(program, "Command1");
    const QImage plan = Screen(program, "Command2");
    EXPECT_EQ(welcome.size(), Form1ClientSize(kStandardScale));

    ResizeTo(form, Form1ClientSize(300));
    ASSERT_EQ(form.scalePercent(), 300);
    const QImage large = Screen(program, nullptr);
    EXPECT_EQ(large.size(), Form1ClientSize(300));
    EXPECT_NE(large.scaled(plan.size()), plan);
    ResizeTo(form, Form1ClientSize(kStandardScale));
    ASSERT_EQ(form.scalePercent(), kStandardScale);

    EXPECT_TRUE(Screen(program, nullptr) == plan);
    EXPECT_TRUE(Screen(program, "Command1") == setUp);
    form.hideDrillControls();
    form.setControlsVisible({"Label1", "Label2"}, true);
    EXPECT_TRUE(Screen(program, nullptr) == welcome);
}

// Pixels of the arrow's colour: how much arrow the spin control's up button shows.
int DarkPixels(QWidget& arrow) {
    const QImage image = arrow.grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        }
    }
    return dark;
}

TEST_F(WindowScaleTest, TheSpinArrowsGrowWithTheWindow) {
    Program program;
    Form1& form = program.form1();
    program.show();
    form.control<QPushButton>(QStringLiteral("Command2"))->click();
    auto* spin = form.control<UpDownControl>(QStringLiteral("UpDown1(0)"));
    const int standard = DarkPixels(*spin->upArrow());
    ASSERT_GT(standard, 0);
    ResizeTo(form, Form1ClientSize(300));
    // Three times as wide and high: about nine times the ink, at least several times.
    EXPECT_GT(DarkPixels(*spin->upArrow()), 4 * standard);
}

TEST_F(WindowScaleTest, MessageBoxesAndTheSaveDialogFollowTheWindowsScale) {
    testing::TemporaryHome home;
    Program program;
    Form1& form = program.form1();
    program.show();
    const double standardPoints = MakeMessageBox(&form, "File Created!")->font().pointSizeF();
    form.control<QPushButton>(QStringLiteral("Command2"))->click();
    form.control<QCheckBox>(QStringLiteral("Check1"))->setChecked(true);
    form.control<QCheckBox>(QStringLiteral("Check2"))->setChecked(false);
    const auto dialogSize = [&] {
        form.control<QPushButton>(QStringLiteral("Command10"))->click();
        Dialog* dialog = program.generateTest().dialog();
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr) {
            return QSize();
        }
        const QSize size = dialog->size();
        // Larger, it moves back from the screen's edges rather than reach past them.
        EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->geometry()))
            << dialog->geometry().x() << "," << dialog->geometry().y() << " " << size.width() << "x"
            << size.height() << " in " << dialog->screen()->availableGeometry().width() << "x"
            << dialog->screen()->availableGeometry().height();
        const QFont font = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->font();
        EXPECT_EQ(font.pointSizeF(), WindowFont(8.25).pointSizeF());
        dialog->CancelButton_Click();
        return size;
    };
    const QSize standard = dialogSize();

    ResizeTo(form, Form1ClientSize(200));
    ASSERT_EQ(form.scalePercent(), 200);
    const QSize doubled = dialogSize();
    EXPECT_NEAR(doubled.width(), 2 * standard.width(), 1);
    EXPECT_NEAR(doubled.height(), 2 * standard.height(), 1);
    const double doubledPoints = MakeMessageBox(&form, "File Created!")->font().pointSizeF();
    EXPECT_LE(doubledPoints, 2 * standardPoints);
    EXPECT_GE(doubledPoints, 0.9 * 2 * standardPoints);
}

}  // namespace
}  // namespace tallimo
