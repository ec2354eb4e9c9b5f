// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet screen of the real main window: the grid, the cell rules, the total, the names
// a screen reader uses, and Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <limits>
#include <string>
#include <vector>

#include "app/program.h"
#include "text/number_text.h"
#include "window/form1_controls.h"
#include "window/message_box.h"
#include "window/up_down_control.h"
#include "worksheet/plan_screen.h"

namespace tallimo {
namespace {

class PlanScreenTest : public ::testing::Test {
  protected:
    PlanScreenTest() {
        program.show();
        form.control<QPushButton>("Command2")->click();
    }
    QLineEdit* Cell(int index) {
        return form.control<QLineEdit>(QStringLiteral("Text2(%1)").arg(index));
    }
    UpDownControl* Spin(int index) {
        return form.control<UpDownControl>(QStringLiteral("UpDown1(%1)").arg(index));
    }
    std::string Total() { return form.control<QLabel>("Label9")->text().toStdString(); }
    std::string Text(int index) { return Cell(index)->text().toStdString(); }
    // A control not built yet (the drill's before its first visit) shows nowhere.
    bool Visible(const char* name) {
        const QWidget* widget = form.control<QWidget>(QLatin1String(name));
        return widget != nullptr && widget->isVisible();
    }

    std::vector<std::string> messages;
    ScopedMessageHandler recordMessages{
        [this](const QString& text) { messages.push_back(text.toStdString()); }};
    Program program;
    Form1& form = program.form1();
};

TEST_F(PlanScreenTest, CreateATestShowsTwelveTwosAndTheTotal24) {
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Text(i), "2") << i;
        EXPECT_TRUE(Cell(i)->isVisible()) << i;
        EXPECT_TRUE(Spin(i)->isVisible()) << i;
    }
    EXPECT_EQ(Total(), "24");
    for (const char* name :
         {"Command10", "Label9", "Label10", "Check1", "Check2", "Label8(0)", "Label8(1)",
          "Label8(2)", "Label8(3)", "Label8(4)", "Label8(5)", "Label8(6)"}) {
        EXPECT_TRUE(Visible(name)) << name;
    }
    const char* const hidden[] = {"Label1",      "Label2",   "Label3",   "Label4",
                                  "Label5",      "Combo1",   "Combo2",   "Combo3",
                                  "startbutton", "Label6",   "Command5", "Command6",
                                  "Command7",    "Command8", "Command9", "Text1"};
    for (const char* name : hidden) {
        EXPECT_FALSE(Visible(name)) << name;
    }
    // Also once the drill's controls exist: back from the drill set-up, they are hidden.
    form.control<QPushButton>("Command1")->click();
    form.control<QPushButton>("Command2")->click();
    for (const char* name : hidden) {
        ASSERT_NE(form.control<QWidget>(QLatin1String(name)), nullptr) << name;
        EXPECT_FALSE(Visible(name)) << name;
    }
    EXPECT_EQ(form.control<QLabel>("Label10")->text().toStdString(), "questions");
    EXPECT_EQ(form.control<QPushButton>("Command10")->text().toStdString(), "Generate test");
    EXPECT_TRUE(form.control<QPushButton>("Command10")->isDefault());
    EXPECT_FALSE(form.control<QCheckBox>("Check1")->isChecked());
    EXPECT_TRUE(form.control<QCheckBox>("Check2")->isChecked());
}

TEST_F(PlanScreenTest, TheAnswerKeyBoxStartsClearKeepsItsStateAndFollowsPrintTheTest) {
    auto* key = form.control<QCheckBox>("Check3");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text().toStdString(), "Answer key");
    EXPECT_TRUE(key->isVisible());
    EXPECT_FALSE(key->isChecked());
    EXPECT_EQ(form.control<QWidget>("Check2")->nextInFocusChain(), key);
    // In free space: it covers no other control of the screen and stays inside the window.
    EXPECT_TRUE(form.rect().contains(key->geometry()));
    for (QWidget* other : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != key && other->isVisible()) {
            EXPECT_FALSE(other->geometry().intersects(key->geometry()))
                << other->objectName().toStdString();
        }
    }
    // The caption is not cut off.
    EXPECT_GE(key->width(), key->sizeHint().width());

    key->setChecked(true);
    form.control<QCheckBox>("Check1")->setChecked(true);
    form.control<QPushButton>("Command1")->click();
    EXPECT_FALSE(key->isVisible());
    form.control<QPushButton>("Command2")->click();
    EXPECT_TRUE(key->isVisible());
    EXPECT_TRUE(key->isChecked());
    EXPECT_TRUE(form.control<QCheckBox>("Check1")->isChecked());
}

TEST_F(PlanScreenTest, ANegativeCountTypedBecomesZeroAndTheTotalFollows) {
    Cell(5)->setFocus();
    Cell(5)->selectAll();
    QTest::keyClicks(Cell(5), "-3");
    EXPECT_EQ(Text(5), "0");
    EXPECT_EQ(Total(), "22");
    QTest::keyClicks(Cell(5), "7");  // counts typed after it are kept
    EXPECT_EQ(Text(5), "07");
    EXPECT_EQ(Total(), "29");
}

TEST_F(PlanScreenTest, BlanksAroundACountGoWhetherTypedOrSetByTheProgram) {
    Cell(0)->setText(" 5 ");
    EXPECT_EQ(Text(0), "5");
    Cell(1)->selectAll();
    QTest::keyClicks(Cell(1), " 5 ");
    EXPECT_EQ(Text(1), "5");
    EXPECT_EQ(Total(), "30");
    Cell(2)->setText("3 apples");  // free text stays; it counts what its number says
    EXPECT_EQ(Text(2), "3 apples");
    EXPECT_EQ(Total(), "31");
}

TEST_F(PlanScreenTest, TheSpinArrowsStepTheValueAndStopAtZero) {
    Cell(3)->setText("0");
    Spin(3)->downArrow()->click();
    EXPECT_EQ(Text(3), "0");
    Cell(4)->setText("2.5");
    EXPECT_EQ(Total(), "22.5");
    Spin(4)->upArrow()->click();
    EXPECT_EQ(Text(4), "3.5");
    EXPECT_EQ(Total(), "23.5");
    Spin(4)->downArrow()->click();
    Spin(4)->downArrow()->click();
    EXPECT_EQ(Text(4), "1.5");
    Spin(6)->upArrow()->click();
    EXPECT_EQ(Text(6), "3");
    EXPECT_EQ(Total(), "22.5");
}

TEST_F(PlanScreenTest, AnArrowHeldDownKeepsSteppingAndEveryStepIsRuledAndTotalled) {
    // After every change of a cell the total already counts it.
    std::vector<std::string> staleTotals;
    for (int i = 0; i < 12; ++i) {
        QObject::connect(Cell(i), &QLineEdit::textChanged, &form, [&] {
            double sum = 0;
            for (int j = 0; j < 12; ++j) {
                sum += NumericValue(Text(j));
            }
            if (Total() != DecimalText(sum)) {
                staleTotals.push_back(Total());
            }
        });
    }
    QToolButton* up = Spin(0)->upArrow();
    const int interval = up->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate);
    const auto reads = [&](int index, double atLeast) {
        return [&, index, atLeast] { return NumericValue(Text(index)) >= atLeast; };
    };

    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(Text(0), "3");  // a short click is one step

    QTest::mousePress(up, Qt::LeftButton);
    EXPECT_EQ(Text(0), "4");  // the step comes with the press, as in a spin box
    EXPECT_TRUE(QTest::qWaitFor(reads(0, 8), 10000)) << Text(0);
    QTest::mouseRelease(up, Qt::LeftButton);
    const std::string released = Text(0);
    QTest::qWait(4 * interval);
    EXPECT_EQ(Text(0), released);  // and stops when the arrow comes up

    // Down from 2.5, held past 0: every step goes through the cell rules, so the cell stays "0".
    Cell(1)->setText("2.5");
    QToolButton* down = Spin(1)->downArrow();
    QTest::mousePress(down, Qt::LeftButton);
    EXPECT_EQ(Text(1), "1.5");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text(1) == "0"; }, 10000)) << Text(1);
    QSignalSpy stepsAtZero(Cell(1), &QLineEdit::textChanged);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stepsAtZero.count() >= 2; }, 10000));
    EXPECT_EQ(Text(1), "0");
    QTest::mouseRelease(down, Qt::LeftButton);

    EXPECT_EQ(Total(), DecimalText(NumericValue(released) + 20));
    EXPECT_TRUE(staleTotals.empty()) << staleTotals.front();
}

TEST_F(PlanScreenTest, TheTotalShowsNoRoundingNoiseAndAlwaysANumber) {
    for (int i = 0; i < 12; ++i) {
        Cell(i)->setText("0");
    }
    Cell(0)->setText("2.3");
    Spin(0)->downArrow()->click();
    EXPECT_EQ(Text(0), "1.3");
    EXPECT_EQ(Total(), "1.3");

    Cell(0)->setText("0.1");
    Cell(1)->setText("0.2");
    EXPECT_EQ(Total(), "0.3");

    // Two cells too large for a real each read as the largest; their sum stays that number.
    const QString overlong(400, QLatin1Char('9'));
    Cell(0)->setText(overlong);
    Cell(1)->setText(overlong);
    EXPECT_EQ(Total(), DecimalText(std::numeric_limits<double>::max()));
    Cell(2)->setText(overlong);
    EXPECT_EQ(Total(), DecimalText(std::numeric_limits<double>::max()));
}

TEST(PlanScreenLocale, TheTotalUsesTheLocalesSeparatorAndTheCellsKeepThePoint) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Program program;
        Form1& form = program.form1();
        form.control<QPushButton>("Command2")->click();
        auto* cell = form.control<QLineEdit>("Text2(0)");
        cell->setText("2.5");
        form.control<UpDownControl>("UpDown1(0)")->upArrow()->click();
        EXPECT_EQ(cell->text().toStdString(), "3.5");  // the point the count is read with
        EXPECT_EQ(form.control<QLabel>("Label9")->text().toStdString(), "25,5");
        cell->setText("0.1");
        form.control<QLineEdit>("Text2(1)")->setText("0.2");
        EXPECT_EQ(form.control<QLabel>("Label9")->text().toStdString(), "20,3");
    }
    QLocale::setDefault(saved);
}

// A click on "Create a test" shows the plan as it was left: a teacher's counts are not lost to it.
TEST_F(PlanScreenTest, EveryVisitShowsThePlanAsItWasLeft) {
    Cell(0)->setText("9");
    form.control<QCheckBox>("Check1")->setChecked(true);
    form.control<QCheckBox>("Check2")->setChecked(false);
    form.control<QPushButton>("Command1")->click();  // Exercise
    EXPECT_FALSE(Visible("Text2(0)"));
    form.control<QPushButton>("Command2")->click();
    EXPECT_EQ(Text(0), "9");
    EXPECT_EQ(Total(), "31");
    form.control<QPushButton>("Command2")->click();
    EXPECT_EQ(Text(0), "9");
    EXPECT_TRUE(form.control<QCheckBox>("Check1")->isChecked());
    EXPECT_FALSE(form.control<QCheckBox>("Check2")->isChecked());
}

TEST_F(PlanScreenTest, CellsAndArrowsAreNamedByRowAndColumn) {
    EXPECT_EQ(Cell(0)->accessibleName().toStdString(), "Easy addition");
    EXPECT_EQ(Cell(5)->accessibleName().toStdString(), "Medium subtraction");
    EXPECT_EQ(Cell(10)->accessibleName().toStdString(), "Difficult multiplication");
    EXPECT_EQ(Cell(11)->accessibleName().toStdString(), "Difficult division");
    EXPECT_EQ(Spin(7)->upArrow()->accessibleName().toStdString(), "Medium division up");
    EXPECT_EQ(Spin(7)->downArrow()->accessibleName().toStdString(), "Medium division down");
}

TEST_F(PlanScreenTest, TheMultiplicationAndDivisionHeadingsStandOverTheirColumns) {
    const auto spans = [&](const char* heading, int column) {
        const QRect label = form.control<QLabel>(QLatin1String(heading))->geometry();
        return label.left() >= Cell(column)->geometry().left() &&
               label.left() <= Spin(column)->geometry().right();
    };
    EXPECT_EQ(form.control<QLabel>("Label8(6)")->text().toStdString(), "x");
    EXPECT_TRUE(spans("Label8(6)", 2));  // the composer reads column 2 as multiplication
    EXPECT_EQ(form.control<QLabel>("Label8(5)")->text().toStdString(), "/");
    EXPECT_TRUE(spans("Label8(5)", 3));
}

TEST_F(PlanScreenTest, EnterGeneratesTheTestOnlyWhileGenerateTestShows) {
    form.control<QCheckBox>("Check2")->setChecked(false);  // so Generate test only says so
    QTest::keyClick(Cell(4), Qt::Key_Return);
    EXPECT_EQ(messages, std::vector<std::string>{"You must atleast select one option"});
    QTest::keyClick(form.control<QCheckBox>("Check1"), Qt::Key_Enter);
    EXPECT_EQ(messages.size(), 2u);

    form.control<QPushButton>("Command1")->click();  // the drill set-up: no Generate test
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(messages.size(), 2u);
}

// "Generate test" is the default button: it gives way to a push button with the focus, and takes
// Enter from any other control.
TEST_F(PlanScreenTest, EnterClicksTheFocusedPushButtonAndOtherwiseGeneratesTheTest) {
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.control<QCheckBox>("Check2")->setChecked(false);  // so Generate test only says so
    QStringList clicked;
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        QObject::connect(button, &QPushButton::clicked, &form,
                         [&clicked, button] { clicked << button->objectName(); });
    }
    struct Case {
        const char* focused;  // null: where a click on "Create a test" leaves the focus
        Qt::Key key;
        const char* clicked;
    };
    const Case cases[] = {
        {nullptr, Qt::Key_Return, "Command2"},     {nullptr, Qt::Key_Enter, "Command2"},
        {"Command1", Qt::Key_Return, "Command1"},  {"Command10", Qt::Key_Return, "Command10"},
        {"Command10", Qt::Key_Enter, "Command10"}, {"Text2(4)", Qt::Key_Return, "Command10"},
        {"Check1", Qt::Key_Enter, "Command10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.focused != nullptr ? c.focused : "after a click on Command2") +
                     (c.key == Qt::Key_Enter ? " Enter" : " Return"));
        QTest::mouseClick(form.control<QPushButton>("Command2"), Qt::LeftButton);
        ASSERT_TRUE(Cell(0)->isVisible());
        if (c.focused != nullptr) {
            form.control<QWidget>(QLatin1String(c.focused))->setFocus(Qt::TabFocusReason);
        }
        ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(),
                  c.focused != nullptr ? c.focused : "Command2");
        clicked.clear();
        messages.clear();

        QTest::keyClick(QApplication::focusWidget(), c.key);

        EXPECT_EQ(clicked.join(' ').toStdString(), c.clicked);
        EXPECT_EQ(messages.size(), QLatin1String(c.clicked) == "Command10" ? 1u : 0u);
    }
    // What the focused buttons did: "Create a test" showed the plan again, "Exercise" left it.
    QTest::mouseClick(form.control<QPushButton>("Command2"), Qt::LeftButton);
    Cell(0)->setText("5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(Cell(0)->isVisible());
    EXPECT_EQ(Text(0), "5");
    form.control<QWidget>("Command1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Cell(0)->isVisible());
    EXPECT_TRUE(Visible("startbutton"));
}

}  // namespace
}  // namespace tallimo
