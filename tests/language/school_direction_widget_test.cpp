// SPDX-License-Identifier: GPL-3.0-or-later
// Arabic, Persian, Hebrew, Chinese and Japanese screens laid out offscreen and checked by where
// things are, not by their texts alone: the first number of a problem stands where its school
// writes it (found by the ink of each number), the answer choices, the plan grid and the dialogs
// read from the right in the right-to-left languages, and answers typed in any digit set count.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <optional>
#include <vector>

#include "app/class_table.h"
#include "app/program.h"
#include "app/progress_window.h"
#include "app/settings_dialog.h"
#include "drill/drill_mode.h"
#include "drill/who_is_practising.h"
#include "language/school_notation.h"
#include "record/sqlite_pupil_record.h"
#include "settings/settings_store.h"
#include "support/recording_speech.h"
#include "support/school_language.h"
#include "support/scoped_settings.h"
#include "window/form1_controls.h"
#include "window/message_box.h"

namespace tallimo {
namespace {

using testing::SchoolLanguage;

// One school to lay out: the catalog language to load, the locale whose notation the drill uses,
// whether the whole window mirrors, whether a sum's first operand is painted to the right of its
// second, and the digit set numbers are shown in. The rows show these vary apart: ar_MA mirrors
// the window yet keeps the first number on the left in Western digits.
struct School {
    const char* language;
    const char* locale;
    bool windowRightToLeft;
    bool firstNumberOnTheRight;
    DigitSet digits;
};

// Three rows share the "ar" catalog but differ in sum direction and digits, so each test checks
// window direction and sum direction separately rather than deriving one from the other.
const School kSchools[] = {
    {"ar", "ar_EG", true, true, DigitSet::kEasternArabic},
    {"ar", "ar_SA", true, true, DigitSet::kEasternArabic},
    {"ar", "ar_MA", true, false, DigitSet::kWestern},
    {"fa", "fa_IR", true, false, DigitSet::kPersian},
    {"he", "he_IL", true, false, DigitSet::kWestern},
    {"zh_CN", "zh_CN", false, false, DigitSet::kWestern},
    {"ja", "ja_JP", false, false, DigitSet::kWestern},
};

// The locale, not the language, names each instantiated test, since "ar" appears in three rows and
// test names must differ.
std::string Name(const School& school) {
    return school.locale;
}

// The horizontal centre of the ink the text's characters [from, from + length) leave when the
// text is laid out as a control of this font and direction lays it out, in pixels from the left.
double InkCentre(const QString& text, const QFont& font, Qt::LayoutDirection direction, int from,
                 int length) {
    // One layout, one line: the chosen characters are painted red, the rest in the default colour,
    // and the mean x of the red pixels is returned.
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    // Colouring the range is what lets its pixels be told apart from the rest of the text once
    // drawn.
    QTextLayout::FormatRange marked;
    marked.start = from;
    marked.length = length;
    marked.format.setForeground(Qt::red);
    layout.setFormats({marked});
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // A line this wide never wraps, so the whole text lies on one line and every x is measured
    // along the same baseline.
    line.setLineWidth(100000);
    layout.endLayout();
    // In a right-to-left option the text sits against the right end of the wide line, so
    // bounds.left() can be large; drawing at 10 - bounds.left() brings it into the image with a
    // 10-pixel margin on each side and 2 above and below.
    const QRectF bounds = line.naturalTextRect();
    QImage image(static_cast<int>(bounds.width()) + 20, static_cast<int>(line.height()) + 4,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        layout.draw(&painter, QPointF(10 - bounds.left(), 2));
    }
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Only strongly red pixels count, so the black text, the white ground and pale
            // anti-aliased edges are left out.
            if (pixel.red() > 150 && pixel.green() < 110 && pixel.blue() < 110) {
                sum += x;
                ++count;
            }
        }
    }
    // -1 when no red pixel was drawn, for instance when indexOf found nothing and the range lies
    // outside the text; callers assert a result of at least 0. Results carry the same 10-pixel
    // margin, so only results for the same text compare.
    return count > 0 ? sum / count : -1;
}

// Members are built in declaration order: settings are scoped and the language set before SetUp
// builds the Program, and the message handler is in place for the program's whole life.
class SchoolDirection : public ::testing::TestWithParam<School> {
  protected:
    void SetUp() override {
        // Without a catalog the program would not run in this language, so none of the checks
        // below would test it.
        if (!language_.translated()) {
            GTEST_SKIP() << "no catalog for " << GetParam().language;
        }
        // Speech goes to a recorder and the pupil record to a fresh file in the temporary folder,
        // so the test runs without a real voice or an existing pupil file.
        seams_.speech = &speech_;
        seams_.pupilRecordPath = data_.filePath(QStringLiteral("pupils.sqlite"));
        program_.emplace(seams_);
        // Shown, so that geometry and text layout are those of a real window.
        program_->show();
    }
    void TearDown() override { program_.reset(); }

    Form1& form() { return program_->form1(); }
    void click(const char* name) { form().control<QPushButton>(QLatin1String(name))->click(); }
    // The answer style must be chosen in Combo3 after Command1 and before startbutton; style 0 is
    // used where the four choice buttons are checked, style 1 where Text1 is typed into.
    void start(int answerStyle) {
        click("Command1");
        form().control<QComboBox>(QStringLiteral("Combo3"))->setCurrentIndex(answerStyle);
        click("startbutton");
    }

    testing::ScopedSettings settings_;
    SchoolLanguage language_{QString::fromLatin1(GetParam().language),
                             QString::fromLatin1(GetParam().locale)};
    QTemporaryDir data_;
    testing::RecordingSpeech speech_{QStringLiteral("-")};
    ProgramSeams seams_;
    QStringList messages_;
    // Every message-box text lands in messages_ instead of a window, so an answer that is refused
    // shows up as a non-empty list.
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    // Optional, so the Program is built only after the skip check and once seams_ is filled, and
    // TearDown destroys it before the language and settings are restored.
    std::optional<Program> program_;
};

TEST_P(SchoolDirection, TheFirstNumberOfAProblemStandsWhereItsSchoolWritesIt) {
    const School& school = GetParam();
    EXPECT_EQ(QApplication::layoutDirection(),
              school.windowRightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    start(0);
    const DrillState& state = form().drillState();
    EXPECT_EQ(state.notation.digits, school.digits);
    auto* label = form().control<QLabel>(QStringLiteral("Label6"));
    const QString shown = label->text();
    const QString first =
        QString::fromStdString(state.notation.number(state.question.problem.first));
    const QString second =
        QString::fromStdString(state.notation.number(state.question.problem.second));
    // The second operand is searched for after the first, so in a problem such as 5 + 5 the second
    // "5" is found and not the first again.
    const int firstAt = shown.indexOf(first);
    const int secondAt = shown.indexOf(second, firstAt + first.size());
    ASSERT_GE(firstAt, 0) << shown.toStdString();
    ASSERT_GT(secondAt, firstAt) << shown.toStdString();
    const double firstInk =
        InkCentre(shown, label->font(), label->layoutDirection(), firstAt, first.size());
    const double secondInk =
        InkCentre(shown, label->font(), label->layoutDirection(), secondAt, second.size());
    ASSERT_GE(firstInk, 0);
    ASSERT_GE(secondInk, 0);
    // A larger ink centre means further right: in ar_EG the first operand must lie right of the
    // second, in fa_IR left of it.
    EXPECT_EQ(firstInk > secondInk, school.firstNumberOnTheRight)
        << shown.toStdString() << ": first at " << firstInk << ", second at " << secondInk;

    // A number of two digits reads left to right inside any sum: its tens on the left.
    DrillProblem twelve{kAddition, 12, 34, kMissingAnswer};
    // A fixed problem, 12 + 34, written in the school's notation, so the digit order does not
    // depend on the random problem.
    const QString twelvePlus = QString::fromStdString(QuestionText(twelve, state.notation));
    const QString one = QString::fromStdString(WithDigits("1", school.digits));
    const QString two = QString::fromStdString(WithDigits("2", school.digits));
    // The "2" is searched for after the "1", so it is the units digit of 12 that is compared with
    // its tens digit.
    const int oneAt = twelvePlus.indexOf(one);
    EXPECT_LT(InkCentre(twelvePlus, label->font(), label->layoutDirection(), oneAt, 1),
              InkCentre(twelvePlus, label->font(), label->layoutDirection(),
                        twelvePlus.indexOf(two, oneAt), 1))
        << twelvePlus.toStdString();
    // The same expression on paper, where the painter has the page's direction and not the
    // window's: the same order.
    const double firstOnPaper =
        InkCentre(twelvePlus, label->font(), QApplication::layoutDirection(), oneAt, 2);
    // The ranges here are two characters long, so the whole of 12 and of 34 are measured, laid out
    // with the application's direction instead of the label's.
    const QString thirtyFour = QString::fromStdString(WithDigits("34", school.digits));
    const double secondOnPaper =
        InkCentre(twelvePlus, label->font(), QApplication::layoutDirection(),
                  twelvePlus.indexOf(thirtyFour), 2);
    // The same rule as for the window's label: 12 right of 34 exactly where the school writes the
    // first number on the right.
    EXPECT_EQ(firstOnPaper > secondOnPaper, school.firstNumberOnTheRight)
        << twelvePlus.toStdString();
}

TEST_P(SchoolDirection, ChoicesAndThePlanGridReadFromTheRightInRightToLeftLanguages) {
    const School& school = GetParam();
    start(0);
    click("Command2");  // the plan, so every group of controls is built
    // Each control's twips rectangle is converted to pixels and, in a mirrored window, reflected:
    // with a width of 600, a control at x 20 and 100 wide is expected at 600 - 20 - 100 = 480, its
    // y and size unchanged.
    const int windowWidth = Form1ClientSize().width();
    int compared = 0;
    for (const ControlSpec& spec : Form1Controls()) {
        auto* control = form().findChild<QWidget*>(spec.name);
        // Controls not built are skipped; the count check after the loop keeps the test from
        // passing on a handful of comparisons.
        if (control == nullptr) {
            continue;
        }
        const QRect leftToRight = TwipsToPixels(spec.twips);
        const int expectedX = school.windowRightToLeft
                                  ? windowWidth - leftToRight.x() - leftToRight.width()
                                  : leftToRight.x();
        EXPECT_EQ(control->geometry(),
                  QRect(QPoint(expectedX, leftToRight.y()), leftToRight.size()))
            << spec.name.toStdString();
        ++compared;
    }
    EXPECT_GT(compared, 40);
    // Slot 1 is read first: on the right of slot 2 where the window reads from the right.
    const QRect slot1 = form().control<QWidget>(QStringLiteral("Command5"))->geometry();
    const QRect slot2 = form().control<QWidget>(QStringLiteral("Command6"))->geometry();
    // Only buttons on the same row have a horizontal order to compare; if they wrap, the check is
    // left out.
    if (slot1.top() == slot2.top()) {
        EXPECT_EQ(slot1.x() > slot2.x(), school.windowRightToLeft);
    }
    // The addition column of the plan stands first in reading order.
    const QRect addition = form().control<QWidget>(QStringLiteral("Label8(3)"))->geometry();
    const QRect subtraction = form().control<QWidget>(QStringLiteral("Label8(4)"))->geometry();
    EXPECT_EQ(addition.x() > subtraction.x(), school.windowRightToLeft);
    // Each choice is shown in the school's digits.
    const DrillState& state = form().drillState();
    // Slots 1 to 4 are buttons Command5 to Command8 and state.choices[1] to [4]; each label must
    // be the choice written in the school's digits.
    for (int slot = 1; slot <= 4; ++slot) {
        const auto* button = form().control<QPushButton>(QStringLiteral("Command%1").arg(slot + 4));
        EXPECT_EQ(button->text(),
                  QString::fromStdString(state.notation.number(state.choices[slot])));
    }
}

TEST_P(SchoolDirection, TheDialogsAreLaidOutInTheLanguagesDirection) {
    const School& school = GetParam();
    // The dialog is built over the running program's pupil record and the shared settings store,
    // as a child of the main form.
    SettingsDialog dialog(TheSettingsStore(), PupilsServices{&program_->pupilRecord(), {}},
                          &form());
    dialog.show();
    QTabBar* tabs = dialog.tabs()->tabBar();
    ASSERT_GE(tabs->count(), 2);
    // In a mirrored dialog the first tab is painted to the right of the second.
    EXPECT_EQ(tabs->tabRect(0).x() > tabs->tabRect(1).x(), school.windowRightToLeft);
    // The Drill tab offers the school's digits and direction, set to the language's usual ones.
    auto* digits = dialog.findChild<QComboBox*>(QStringLiteral("Digits"));
    auto* direction = dialog.findChild<QComboBox*>(QStringLiteral("SumDirection"));
    ASSERT_NE(digits, nullptr);
    ASSERT_NE(direction, nullptr);
    // The Digits combo's index must equal the DigitSet value, so its entries follow the enum's
    // order; SumDirection index 1 means first number on the right, 0 on the left.
    EXPECT_EQ(digits->currentIndex(), static_cast<int>(school.digits));
    EXPECT_EQ(direction->currentIndex(), school.firstNumberOnTheRight ? 1 : 0);

    const std::vector<Pupil> pupils{{"a", "Ana", ""}, {"b", "Ben", ""}};
    WhoIsPractising who(pupils, {}, QImage(), &form());
    who.show();
    const std::vector<QPushButton*>& buttons = who.buttons();
    ASSERT_GE(buttons.size(), 2);
    // Both positions are mapped into the dialog's coordinates, so buttons with different parents
    // still compare.
    const QPoint anaAt = buttons[0]->mapTo(&who, QPoint(0, 0));
    const QPoint benAt = buttons[1]->mapTo(&who, QPoint(0, 0));
    if (anaAt.y() == benAt.y()) {
        EXPECT_EQ(anaAt.x() > benAt.x(), school.windowRightToLeft);
    }

    // A record of its own in another file, with one pupil, for the progress window's class table.
    SqlitePupilRecord record(data_.filePath(QStringLiteral("progress.sqlite")));
    ASSERT_TRUE(record.AddPupil({"a", "Ana", ""}));
    ProgressWindow progress(record, "", 20000);
    progress.show();
    QHeaderView* header = progress.classTable()->horizontalHeader();
    // Column 0's section starts further right than column 1's in a mirrored table.
    EXPECT_EQ(header->sectionViewportPosition(0) > header->sectionViewportPosition(1),
              school.windowRightToLeft);
}

TEST_P(SchoolDirection, AnswersTypedInAnyDigitSetCount) {
    start(1);
    auto* box = form().control<QLineEdit>(QStringLiteral("Text1"));
    // The expected answer rewritten in a given digit set; it reads drillState() when called, so
    // each round uses the problem then showing.
    const auto answerWith = [&](DigitSet digits) {
        return QString::fromStdString(WithDigits(form().drillState().expectedAnswerText, digits));
    };
    // Each ASCII digit becomes U+FF10 plus its value and '-' becomes U+30FC: "42" gives U+FF14
    // U+FF12. The answer text must hold only digits and '-', since any other character would map
    // to a wrong code point.
    const auto fullWidth = [&] {
        QString text;
        for (const char c : form().drillState().expectedAnswerText) {
            text += c == '-' ? QChar(0x30FC) : QChar(0xFF10 + (c - '0'));
        }
        return text;
    };
    // Eastern Arabic, Persian and full-width digits in turn, whatever the school's own set.
    for (int round = 0; round < 3; ++round) {
        const QString typed = round == 0   ? answerWith(DigitSet::kEasternArabic)
                              : round == 1 ? answerWith(DigitSet::kPersian)
                                           : fullWidth();
        box->setText(typed);
        click("Command9");
        // Any message counts as the answer being refused.
        EXPECT_TRUE(messages_.isEmpty())
            << typed.toStdString() << ": " << messages_.join(' ').toStdString();
        messages_.clear();
    }
    // What an input method is still composing is no answer: OK waits for it to be committed.
    const std::string before = form().drillState().question.text;
    // A pre-edit string with no attributes: the input method is still composing it, so nothing is
    // committed to the box's text yet.
    QInputMethodEvent composing(fullWidth(), {});
    QApplication::sendEvent(box, &composing);
    click("Command9");
    EXPECT_TRUE(messages_.isEmpty());
    // The same question means OK went no further with an uncommitted answer.
    EXPECT_EQ(form().drillState().question.text, before);
    QInputMethodEvent committed;
    committed.setCommitString(fullWidth());
    QApplication::sendEvent(box, &committed);
    // Committing puts the full-width answer into the box, which OK must then accept.
    EXPECT_EQ(box->text(), fullWidth());
    click("Command9");
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EverySchool, SchoolDirection, ::testing::ValuesIn(kSchools),
                         [](const ::testing::TestParamInfo<School>& info) {
                             return Name(info.param);
                         });

}  // namespace
}  // namespace tallimo
