// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/program.h"
#include "window/caption_button.h"
#include "window/form1_controls.h"
#include "window/up_down_control.h"

namespace tallimo {
namespace {

// Names in the table's order whose control exists and is visible. Controls of screens not yet
// built come back null and are left out.
QStringList VisibleControls(const Form1& form) {
    QStringList names;
    for (const ControlSpec& spec : Form1Controls()) {
        const QWidget* widget = form.control<QWidget>(spec.name);
        if (widget != nullptr && widget->isVisible()) {
            names << spec.name;
        }
    }
    return names;
}

// A button's caption, otherwise a label's text. The label is dereferenced without a check, so the
// name must be one of the two kinds.
QString Caption(const Form1& form, const QString& name) {
    if (auto* button = form.control<QAbstractButton>(name)) {
        return button->text();
    }
    return form.control<QLabel>(name)->text();
}

// Every table name in one group, in table order.
QStringList GroupNames(ControlGroup group) {
    QStringList names;
    for (const ControlSpec& spec : Form1Controls()) {
        if (spec.group == group) {
            names << spec.name;
        }
    }
    return names;
}

// Counts every descendant with that object name, so a screen built twice would show 2.
int ChildrenNamed(const Form1& form, const QString& name) {
    return static_cast<int>(form.findChildren<QWidget*>(name).size());
}

// Counts the key presses that reach the window, left alone by the control with the focus.
class KeysReaching final : public QObject {
  public:
    // Key presses seen at the watched object, added up across every press.
    int count = 0;

  protected:
    // Returns the base result, so the press goes on as before. Only presses are counted, not
    // releases.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            ++count;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Builds the screens shown later, as their first visit does.
void BuildEveryScreen(Form1& form) {
    form.ensureGroup(ControlGroup::Drill);
    form.ensureGroup(ControlGroup::Worksheet);
}

TEST(Form1, StartsWithTheWelcomeScreenOnly) {
    Program program;
    program.show();
    Form1& form = program.form1();
    EXPECT_EQ(form.windowTitle(), "Tallimo");
    const QStringList visible = VisibleControls(form);
    EXPECT_EQ(visible,
              (QStringList{"Command1", "Command2", "Command4", "Label1", "Label2", "Command11"}));
    QStringList captions;
    for (const QString& name : visible) {
        captions << Caption(form, name);
    }
    EXPECT_EQ(captions,
              (QStringList{"Exercise", "Create a test", "Help", "Welcome To", "Tallimo", "Exit"}));
    // The welcome group is exactly what shows, so no control of another screen is visible at
    // start.
    EXPECT_EQ(GroupNames(ControlGroup::Welcome), visible);
    // The other screens' controls wait for their first visit.
    for (const ControlGroup group : {ControlGroup::Drill, ControlGroup::Worksheet}) {
        EXPECT_FALSE(form.isGroupBuilt(group));
        for (const QString& name : GroupNames(group)) {
            // An unbuilt control is looked up as null, not as a hidden widget.
            EXPECT_EQ(form.control<QWidget>(name), nullptr) << name.toStdString();
        }
    }
}

TEST(Form1, BuildsEachScreenWholeOnItsFirstVisitAndOnlyOnce) {
    Program program;
    program.show();
    Form1& form = program.form1();
    // Opening the drill builds its own group and leaves the worksheet group unbuilt.
    form.control<QPushButton>("Command1")->click();
    EXPECT_TRUE(form.isGroupBuilt(ControlGroup::Drill));
    EXPECT_FALSE(form.isGroupBuilt(ControlGroup::Worksheet));
    for (const QString& name : GroupNames(ControlGroup::Drill)) {
        EXPECT_EQ(ChildrenNamed(form, name), 1) << name.toStdString();
    }
    // The plan cells belong to the worksheet screen and do not exist yet.
    EXPECT_EQ(form.control<QWidget>("Text2(0)"), nullptr);

    // Going back and forth must not build anything again. Each name stays a single child, and the
    // operation list keeps its four items instead of getting them a second time.
    form.control<QPushButton>("Command2")->click();
    form.control<QPushButton>("Command1")->click();
    form.control<QPushButton>("Command2")->click();
    for (const ControlGroup group :
         {ControlGroup::Welcome, ControlGroup::Drill, ControlGroup::Worksheet}) {
        for (const QString& name : GroupNames(group)) {
            EXPECT_EQ(ChildrenNamed(form, name), 1) << name.toStdString();
        }
    }
    EXPECT_EQ(ChildrenNamed(form, "Text2(0)"), 1);
    // Once a group is built, asking again reports that nothing was built.
    EXPECT_FALSE(form.ensureGroup(ControlGroup::Worksheet));
    EXPECT_EQ(form.control<QComboBox>("Combo1")->count(), 4);
}

TEST(Form1, TabsThroughTheControlsInTheirPlacesOrderWhicheverScreenCameFirst) {
    Program program;
    Form1& form = program.form1();
    // The plan screen is built before the drill, so the expected order must not depend on which
    // group was built first.
    form.control<QPushButton>("Command2")->click();
    form.control<QPushButton>("Command1")->click();
    // The top row, the drill set-up, its answers, the plan's options ("Answer key" after "Print
    // the test") and cells row by row,
    // Generate test, Preview, "A sheet for each pupil", Exit. Labels and the spin arrows take no
    // focus.
    // The Settings buttons follow the last control of their screen.
    const QStringList expected{
        "Command1",    "Command2",  "Command4",         "Combo1",    "Combo2",    "Combo3",
        "startbutton", "Command12", "myProgressButton", "Command5",  "Command6",  "Command7",
        "Command8",    "Text1",     "Command9",         "Check1",    "Check2",    "Check3",
        "Text2(0)",    "Text2(1)",  "Text2(2)",         "Text2(3)",  "Text2(4)",  "Text2(5)",
        "Text2(6)",    "Text2(7)",  "Text2(8)",         "Text2(9)",  "Text2(10)", "Text2(11)",
        "Command10",   "Command14", "Check4",           "Command13", "Command11",
    };
    QStringList order;
    // Walks the focus chain from Command1 until it returns there or ends, keeping only widgets
    // that take Tab focus. Visibility is not checked, so controls of the screen not shown are
    // listed too.
    QWidget* widget = form.control<QWidget>("Command1");
    do {
        if (widget->focusPolicy() & Qt::TabFocus) {
            order << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != nullptr && widget != form.control<QWidget>("Command1"));
    // Both lists are joined into one string, so a failure prints the whole order at once.
    EXPECT_EQ(order.join(" ").toStdString(), expected.join(" ").toStdString());
}

// Enter and Return click a push button that has the focus, wherever it stands, and go no
// further: the window's default button never sees them.
TEST(Form1, AFocusedPushButtonTakesEnterAndReturn) {
    // The window is built alone with a clock of its own, without a Program around it.
    SteadyMonotonicClock clock;
    Form1 form(clock);
    BuildEveryScreen(form);
    form.show();
    // Key clicks go to the focus widget only once the window is active.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    KeysReaching keysAtTheWindow;
    // A key the focused button leaves alone passes up to its parent and would be counted here.
    form.installEventFilter(&keysAtTheWindow);
    for (const ControlSpec& spec : Form1Controls()) {
        if (spec.kind != ControlKind::Button) {
            continue;
        }
        SCOPED_TRACE(spec.name.toStdString());
        auto* button = form.control<QPushButton>(spec.name);
        // A control on a hidden screen cannot take focus until it is shown.
        button->show();
        button->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(button->hasFocus());
        QSignalSpy clicks(button, &QPushButton::clicked);
        // Return and the keypad's Enter must each click once, so two clicks are expected.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        EXPECT_EQ(clicks.count(), 2);
        // The count is never reset, so a key that leaked from one button also fails every button
        // after it.
        EXPECT_EQ(keysAtTheWindow.count, 0);
    }
}

TEST(Form1, BuildsEveryNamedControlOfTheRightKindAtItsPlace) {
    Program program;
    Form1& form = program.form1();
    BuildEveryScreen(form);
    // Twelve plan cells, each with its spin control, and seven operator labels numbered 0 to 6.
    for (int i = 0; i < 12; ++i) {
        EXPECT_NE(form.control<QLineEdit>(QStringLiteral("Text2(%1)").arg(i)), nullptr) << i;
        EXPECT_NE(form.control<UpDownControl>(QStringLiteral("UpDown1(%1)").arg(i)), nullptr) << i;
    }
    for (int i = 0; i <= 6; ++i) {
        EXPECT_NE(form.control<QLabel>(QStringLiteral("Label8(%1)").arg(i)), nullptr) << i;
    }
    EXPECT_NE(form.control<QCheckBox>("Check1"), nullptr);
    EXPECT_FALSE(form.control<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(form.control<QCheckBox>("Check2")->isChecked());
    // Enter goes to Generate test only when no push button has the focus.
    EXPECT_TRUE(form.control<QPushButton>("Command10")->isDefault());
    EXPECT_FALSE(form.control<QComboBox>("Combo1")->isEditable());

    // Twips at 15 a pixel: Command5 at 960, 2160, 735 x 615; cell 6 in row 1, column 2.
    EXPECT_EQ(form.control<QWidget>("Command5")->geometry(), QRect(64, 144, 49, 41));
    EXPECT_EQ(form.control<QWidget>("Text2(6)")->geometry(), QRect(160, 144, 25, 19));
    EXPECT_EQ(form.control<QWidget>("UpDown1(11)")->geometry(), QRect(232, 184, 10, 17));
    // "x" over column 2 (cells at 160 px), "/" over column 3 (cells at 208 px).
    EXPECT_EQ(form.control<QLabel>("Label8(6)")->text(), "x");
    // Label8(6) sits 16 px right of its column's cells at 160. Label8(5) sits 24 px right of its
    // column at 208.
    EXPECT_EQ(form.control<QWidget>("Label8(6)")->x(), 176);
    EXPECT_EQ(form.control<QLabel>("Label8(5)")->text(), "/");
    EXPECT_EQ(form.control<QWidget>("Label8(5)")->x(), 232);
}

// The standard size is where a new user starts and the smallest the window gets; it may be made
// larger (its contents then grow by steps, window_scale_widget_test.cpp).
TEST(Form1, StartsAtItsStandardSizeNeverSmallerAndCutsNoControlOff) {
    Program program;
    Form1& form = program.form1();
    BuildEveryScreen(form);
    // 374 x 245 is both the starting size and the minimum.
    EXPECT_EQ(form.size(), QSize(374, 245));
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    for (const ControlSpec& spec : Form1Controls()) {
        if (spec.kind == ControlKind::Label) {
            continue;  // a label's box may run past the edge; its text does not
        }
        // Every control is looked up without a null check, which holds because every screen was
        // built above.
        EXPECT_TRUE(form.rect().contains(form.control<QWidget>(spec.name)->geometry()))
            << spec.name.toStdString();
    }
}

TEST(Form1, CaptionsFitTheirButtonsAndSetUpLabelsEndBeforeTheirLists) {
    Program program;
    Form1& form = program.form1();
    BuildEveryScreen(form);
    for (const ControlSpec& spec : Form1Controls()) {
        // Only buttons with a caption are measured.
        if (spec.kind != ControlKind::Button || spec.caption.isEmpty()) {
            continue;
        }
        auto* button = form.control<CaptionButton>(spec.name);
        ASSERT_NE(button, nullptr) << spec.name.toStdString();
        // One line, or word-wrapped lines that stay inside the button.
        const QRect inside = button->rect().adjusted(2, 2, -2, -2);
        // With word wrap, the bounding box grows past the inside rectangle whenever the wrapped
        // lines need more room than it has.
        const QRect needed = button->fontMetrics().boundingRect(
            inside, Qt::AlignCenter | Qt::TextWordWrap, spec.caption);
        EXPECT_TRUE(inside.contains(needed)) << spec.name.toStdString();
    }
    // "Generate test" takes two lines in its narrow button and still reads as one caption.
    EXPECT_TRUE(form.control<CaptionButton>("Command10")->captionWraps());
    EXPECT_EQ(form.control<QPushButton>("Command10")->text(), "Generate test");
    EXPECT_FALSE(form.control<CaptionButton>("Command1")->captionWraps());
    // Each set-up label's text must end left of the lists' shared left edge.
    const int listsLeft = form.control<QWidget>("Combo1")->x();
    for (const char* name : {"Label3", "Label4", "Label5"}) {
        auto* label = form.control<QLabel>(name);
        EXPECT_LT(label->x() + label->fontMetrics().horizontalAdvance(label->text()), listsLeft)
            << name;
    }
}

TEST(Form1, ListsStartWithTheirFirstChoicesAndNamedForScreenReaders) {
    Program program;
    Form1& form = program.form1();
    // The lists only exist once the drill screen is built.
    form.control<QPushButton>("Command1")->click();
    auto* operations = form.control<QComboBox>("Combo1");
    ASSERT_EQ(operations->count(), 4);
    EXPECT_EQ(operations->itemText(1), "Substraction");
    EXPECT_EQ(operations->currentText(), "Addition");
    EXPECT_EQ(form.control<QComboBox>("Combo2")->currentText(), "Medium");
    EXPECT_EQ(form.control<QComboBox>("Combo3")->currentText(), "Yes");
    EXPECT_EQ(operations->accessibleName(), "Operation");
    EXPECT_EQ(form.control<QComboBox>("Combo2")->accessibleName(), "Difficulty");
    EXPECT_EQ(form.control<QComboBox>("Combo3")->accessibleName(), "Multiple choice");
    EXPECT_EQ(form.control<QLineEdit>("Text1")->accessibleName(), "Answer");
}

}  // namespace
}  // namespace tallimo
