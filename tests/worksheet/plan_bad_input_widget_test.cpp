// SPDX-License-Identifier: GPL-3.0-or-later
// Odd and hostile texts in a plan cell of the real main window, typed or pasted: what the cell
// shows after its rules, the total, what a spin click makes of it, and the worksheet lines that
// the cell gives when the worksheet is saved through the save dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <limits>
#include <string>

#include "app/program.h"
#include "support/temporary_home.h"
#include "text/number_text.h"
#include "window/message_box.h"
#include "window/up_down_control.h"
#include "worksheet/dialog.h"
#include "worksheet/folder_list.h"
#include "worksheet/generate_test.h"

namespace tallimo {
namespace {

const std::string kLargestReal = DecimalText(std::numeric_limits<double>::max());

// The 10,000-character texts of the cases below.
const std::string kTenThousandNines(10000, '9');
const std::string kTenThousandBlanks(10000, ' ');
const std::string kSevenAndLetters = "7" + std::string(9999, 'x');
const std::string kTinyFraction = "0." + std::string(9997, '0') + "1";

struct CellCase {
    const char* what;
    std::string entered;
    bool pasted;               // pasted at once, or typed key by key
    std::string shown;         // the cell after its rules
    std::string total;         // Label9, with "." for the locale's separator
    int additions;             // lines the cell (Easy addition) gives the worksheet
    std::string shownAfterUp;  // the cell after one click on its up arrow
};

const CellCase kCases[] = {
    {"empty", "", false, "", "0", 0, "1"},
    {"letters", "abc", false, "abc", "0", 0, "1"},
    {"minus zero", "-0", false, "-0", "0", 0, "1"},
    {"exponent", "1e9", false, "1e9", "1", 1, "2"},
    {"beyond 16 bits", "99999999999", false, "99999999999", "99999999999", 32767, "100000000000"},
    {"point first", ".5", false, ".5", "0.5", 0, "1.5"},
    {"10,000 nines", kTenThousandNines, true, kTenThousandNines, kLargestReal, 32767, kLargestReal},
    {"10,000 blanks", kTenThousandBlanks, true, "", "0", 0, "1"},
    {"a count and 9,999 letters", kSevenAndLetters, true, kSevenAndLetters, "7", 7, "8"},
    {"10,000 characters of a tiny fraction", kTinyFraction, true, kTinyFraction, "0", 0, "1"},
};

class PlanBadInput : public ::testing::Test {
  protected:
    PlanBadInput() {
        program_.show();
        control<QPushButton>("Command2")->click();
        for (int i = 1; i < 12; ++i) {
            cell(i)->setText(QStringLiteral("0"));  // only cell 0, Easy addition, counts
        }
        control<QCheckBox>("Check1")->setChecked(true);
        control<QCheckBox>("Check2")->setChecked(false);
    }

    template <class T = QWidget>
    T* control(const char* name) {
        return form_.template control<T>(QLatin1String(name));
    }
    QLineEdit* cell(int index) {
        return form_.control<QLineEdit>(QStringLiteral("Text2(%1)").arg(index));
    }
    void enter(const CellCase& c) {
        QLineEdit* box = cell(0);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        const QString text = QString::fromStdString(c.entered);
        if (c.pasted) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(box, text);
        }
    }
    std::string total() {
        return control<QLabel>("Label9")
            ->text()
            .replace(QLocale().decimalPoint(), ".")
            .toStdString();
    }
    // Saves the worksheet through Generate test and the save dialog; its lines after the heading.
    QStringList saveWorksheet() {
        messages_.clear();
        control<QPushButton>("Command10")->click();
        Dialog* dialog = program_.generateTest().dialog();
        if (dialog == nullptr) {
            return {QStringLiteral("(no save dialog)")};
        }
        dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QFile file(QDir(home_.path()).filePath(QStringLiteral("mathtest.txt")));
        if (messages_ != QStringList{QStringLiteral("File Created!")} ||
            !file.open(QIODevice::ReadOnly)) {
            return {QStringLiteral("(not saved)")};
        }
        QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        if (lines.takeFirst() != QStringLiteral("Math Test") || lines.takeLast() != QString()) {
            return {QStringLiteral("(no heading or no last CR LF)")};
        }
        return lines;
    }

    testing::TemporaryHome home_;
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    Program program_;
    Form1& form_ = program_.form1();
};

TEST_F(PlanBadInput, EachTextGetsItsShownTextTotalAndWorksheetLines) {
    static const QRegularExpression easyAddition(QStringLiteral("^[1-9] \\+ [1-9] =$"));
    for (const CellCase& c : kCases) {
        SCOPED_TRACE(c.what);
        enter(c);
        EXPECT_EQ(cell(0)->text().toStdString(), c.shown);
        EXPECT_EQ(total(), c.total);

        const QStringList lines = saveWorksheet();
        ASSERT_EQ(lines.size(), c.additions) << lines.mid(0, 3).join('|').toStdString();
        for (const QString& line : lines) {
            ASSERT_TRUE(easyAddition.match(line).hasMatch()) << line.toStdString();
        }
        EXPECT_TRUE(form_.isEnabled());
    }
}

TEST_F(PlanBadInput, ASpinClickStartsFromWhatTheTextCounts) {
    for (const CellCase& c : kCases) {
        SCOPED_TRACE(c.what);
        enter(c);
        form_.control<UpDownControl>(QStringLiteral("UpDown1(0)"))->upArrow()->click();
        EXPECT_EQ(cell(0)->text().toStdString(), c.shownAfterUp);
        EXPECT_EQ(total(), c.shownAfterUp);
    }
    // Down from a text that counts 0 or less than 1 ends at "0", never below.
    for (const char* text : {"abc", "-0", ".5"}) {
        cell(0)->setText(QString::fromLatin1(text));
        form_.control<UpDownControl>(QStringLiteral("UpDown1(0)"))->downArrow()->click();
        EXPECT_EQ(cell(0)->text().toStdString(), "0") << text;
    }
}

}  // namespace
}  // namespace tallimo
