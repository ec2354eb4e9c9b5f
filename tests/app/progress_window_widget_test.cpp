// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window over a real SQLite record holding a small class's answers: the pupils in
// order, a pupil's grid and the class table read through their accessible names, the CSV file's
// bytes, the PDF pages read back, and saves that fail reported as failures.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "app/class_table.h"
#include "app/fact_grid.h"
#include "app/larger_problems_table.h"
#include "app/progress_csv.h"
#include "app/progress_report.h"
#include "app/progress_texts.h"
#include "app/progress_window.h"
#include "generation/drill_state.h"
#include "practice/local_day.h"
#include "record/sqlite_pupil_record.h"
#include "settings/settings_store.h"
#include "support/file_size_limit.h"
#include "window/message_box.h"
#include "window/window_scale.h"
#include "worksheet/pdf_printing.h"

namespace tallimo {
namespace {

// Noon of a local day, in UTC as the record keeps it.
std::string NoonOf(std::int32_t day) {
    // The day number counts from the first day of 1970 in local time; taking noon rather than
    // midnight keeps the converted UTC timestamp on the same calendar day wherever the offset from
    // UTC is under twelve hours, so a recorded answer never slips into a neighbouring day.
    const QDateTime noon(QDate(1970, 1, 1).addDays(day), QTime(12, 0));
    return noon.toUTC().toString(Qt::ISODate).toStdString();
}

// Reads one cell the way a screen reader would, through the view's accessible table, so the
// assertions check the name spoken for a cell and not the painted text.
QString CellText(QAbstractItemView* view, int row, int column) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    // Returning a marker string rather than asserting lets a missing interface show up as a
    // readable mismatch in the EXPECT that follows, and the test goes on to check the other cells.
    if (table == nullptr || table->tableInterface() == nullptr) {
        return QStringLiteral("(no table)");
    }
    QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
    return cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

// A file that cannot be opened reads as a marker that no expected content equals, so an absent
// file fails the comparison instead of matching an empty array.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(absent)");
}

// A class of three: Ana has practised multiplication and division this week and before, bob once
// last week, and the third, whose name has a quote, a comma and an emoji, never.
class ProgressWindowTest : public ::testing::Test {
  protected:
    // Builds the shared class: three pupils, then five problems answered by Ana or bob at fixed
    // offsets from today, so every expectation below can be traced back to these calls.
    void SetUp() override {
        // A record that opened read-only or unreadable would make every later check meaningless,
        // so the fixture stops here first.
        ASSERT_EQ(record.health(), RecordHealth::kWritable);
        for (const Pupil& pupil :
             {Pupil{"id-ana", "Ana", ""}, Pupil{"id-bob", "bob", ""}, Pupil{"id-zoe", kZoe, ""}}) {
            ASSERT_TRUE(record.AddPupil(pupil));
        }
        // 7 x 8: three right today, two wrong yesterday (in between it fell back to box 2).
        Answer(
            "id-ana", {kMultiplication, 7, 8, 0}, 2,
            {{false, today - 1}, {false, today - 1}, {true, today}, {true, today}, {true, today}},
            3000);
        // 3 x 4 sits in box 5 with two right three days ago; together with 56 / 8 in box 4 and the
        // learners in boxes 1 to 3, these answers show box 4 and above reading as known.
        Answer("id-ana", {kMultiplication, 3, 4, 0}, 5, {{true, today - 3}, {true, today - 3}},
               1500);
        // 15 x 3 lies beyond the 0 to 12 multiplication grid, so it appears only in the table of
        // larger problems.
        Answer("id-ana", {kMultiplication, 15, 3, 0}, 1, {{false, today - 10}}, 2000);
        Answer("id-ana", {kDivision, 56, 8, 0}, 4, {{true, today - 20}, {true, today - 20}}, 2500);
        // bob's only answer is eight days back: outside the last seven days and, for the week
        // tests, before the current week whichever weekday it starts on.
        Answer("id-bob", {kAddition, 2, 2, 0}, 3, {{true, today - 8}}, 1200);
    }

    // Records the answers of one problem in order; its box after the last is `box`.
    void Answer(const std::string& pupilId, const DrillProblem& problem, int box,
                const std::vector<std::pair<bool, std::int32_t>>& answers,
                std::int64_t milliseconds) {
        // One FactState is carried through the loop and updated after each answer, so every
        // RecordAnswer call receives the running totals; the box is fixed up front, so the final
        // stored state holds `box` and the counts of all answers.
        FactState fact;
        fact.problem = problem;
        fact.box = box;
        for (const auto& [correct, day] : answers) {
            RecordedAnswer answer;
            // The counter is shared across all Answer calls, so answer ids stay unique across
            // pupils and problems.
            answer.id = "answer-" + std::to_string(++answerCount);
            answer.pupilId = pupilId;
            answer.problem = problem;
            answer.given = correct ? "right" : "wrong";
            answer.correct = correct;
            answer.milliseconds = milliseconds;
            answer.answeredAt = NoonOf(day);
            answer.level = "medium";
            answer.answerStyle = "typed";
            (correct ? fact.right : fact.wrong) += 1;
            fact.lastAnsweredDay = day;
            fact.lastAnsweredAt = answer.answeredAt;
            // Each problem is answered in a constant time, so the median of its answers is just
            // that time, which the CSV row then shows.
            fact.medianMilliseconds = milliseconds;
            ASSERT_TRUE(record.RecordAnswer(answer, fact));
            // The fixture keeps its own list of answer days per pupil, independent of the record,
            // so week counts can be computed here without knowing the weekday of today.
            days[pupilId].push_back(day);
        }
    }

    // Counts the pupil's answers on or after firstDay; with Ana's days at today, today-1, today-3,
    // today-10 and today-20, the result depends on where the week starts, which is why the class
    // table test computes it instead of hard-coding it.
    int AnswersSince(const std::string& pupilId, std::int32_t firstDay) {
        int count = 0;
        for (const std::int32_t day : days[pupilId]) {
            count += day >= firstDay ? 1 : 0;
        }
        return count;
    }

    // Every save goes to `savePath`; every message is kept.
    void Prepare(ProgressWindow& window) {
        // The lambda captures `this` and returns savePath when the save happens, so a test can set
        // savePath after Prepare and each later click writes to the new path.
        window.setSaveNameChooser(
            [this](QWidget*, const QString&, const QString&, const QString&) { return savePath; });
        window.show();
    }

    void Choose(ProgressWindow& window, const QString& pupil, const QString& operation) {
        // Matching exactly and asserting a single hit guards against a name that is a prefix of
        // another or appears twice in the list.
        const auto pupils = window.pupils()->findItems(pupil, Qt::MatchExactly);
        ASSERT_EQ(pupils.size(), 1) << pupil.toStdString();
        window.pupils()->setCurrentItem(pupils.front());
        // An empty operation leaves the operation list alone, so a test can see which operation
        // the window chose on its own.
        if (!operation.isEmpty()) {
            const auto operations = window.operations()->findItems(operation, Qt::MatchExactly);
            ASSERT_EQ(operations.size(), 1);
            window.operations()->setCurrentItem(operations.front());
        }
    }

    // The third pupil's name holds a quote, a comma and a character outside the Basic Multilingual
    // Plane, exercising CSV quoting and UTF-8 output in the export tests.
    const std::string kZoe = "Zo\u00eb \"Z\", \U0001F642";
    QTemporaryDir folder;
    // Members are built in declaration order, so the temporary folder exists before the record
    // opens its file inside it, and the record is destroyed before the folder is removed.
    SqlitePupilRecord record{folder.filePath(QStringLiteral("pupils.sqlite"))};
    const std::int32_t today = LocalToday();
    int answerCount = 0;
    std::map<std::string, std::vector<std::int32_t>> days;
    QTemporaryDir saves;
    // savePath depends on saves, which is declared just above it and so is already built.
    QString savePath = saves.filePath(QStringLiteral("saved"));
    QStringList messages;
    // Declared last, so the handler is installed after the list it appends to exists and is
    // removed before that list is destroyed.
    ScopedMessageHandler keepMessages{[this](const QString& text) { messages << text; }};
};

TEST_F(ProgressWindowTest, ListsTheWholeClassThenEveryPupilAlphabeticallyOrOnePupilAlone) {
    // An empty pupil id opens the teacher's view of the whole class.
    ProgressWindow window(record, "", today);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Progress"));
    EXPECT_EQ(window.pupils()->accessibleName(), QStringLiteral("Pupils"));
    QStringList listed;
    for (int row = 0; row < window.pupils()->count(); ++row) {
        listed << window.pupils()->item(row)->text();
    }
    // The class entry comes first, then the pupils in name order ignoring case: bob, lower-case,
    // still sorts between Ana and the third pupil.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Whole class"), QStringLiteral("Ana"),
                                   QStringLiteral("bob"), QString::fromStdString(kZoe)}));
    QStringList operations;
    for (int row = 0; row < window.operations()->count(); ++row) {
        operations << window.operations()->item(row)->text();
    }
    EXPECT_EQ(operations, (QStringList{"Addition", "Subtraction", "Multiplication", "Division"}));
    EXPECT_TRUE(window.showsWholeClass()) << "the class table comes first";

    // A pupil id opens that pupil's own window, which lists only them and shows their grid rather
    // than the class table.
    ProgressWindow mine(record, "id-ana", today);
    ASSERT_EQ(mine.pupils()->count(), 1);
    EXPECT_EQ(mine.pupils()->item(0)->text(), QStringLiteral("Ana"));
    EXPECT_FALSE(mine.showsWholeClass());
    EXPECT_TRUE(mine.grid()->isVisibleTo(&mine));
}

// The class's window opens on the operation a teacher last looked at, in this run or the next;
// nothing is written until one is chosen, and a pupil's own window leaves it as it was.
TEST_F(ProgressWindowTest, TheClassWindowOpensOnTheOperationLastLookedAt) {
    // The settings key under which the class window stores the operation last chosen.
    const QString key = QStringLiteral("Progress/Operation");
    {
        ProgressWindow window(record, "", today);
        // Choosing a pupil without an operation shows what the window opens on before any
        // operation was ever stored.
        Choose(window, QStringLiteral("Ana"), QString());
        EXPECT_EQ(window.operations()->currentItem()->text(), QStringLiteral("Addition"));
        // Only opening a pupil's grid must not write the key; the default passed here is returned
        // only when nothing is stored.
        EXPECT_EQ(TheSettingsStore().readString(key, QStringLiteral("(none)")),
                  QStringLiteral("(none)"));
        // Choosing an operation is what stores it; the scope then ends and destroys the window.
        Choose(window, QStringLiteral("Ana"), QStringLiteral("Multiplication"));
    }
    // Settings are read anew as a fresh process would, so the next window cannot pass by reusing a
    // value held in memory.
    ResetSettingsStore();  // as the next run reads it
    {
        ProgressWindow window(record, "", today);
        Choose(window, QStringLiteral("Ana"), QString());
        EXPECT_EQ(window.operations()->currentItem()->text(), QStringLiteral("Multiplication"));
        // The grid's cell name shows the restored operation also drives the grid's contents, not
        // only the list selection.
        EXPECT_EQ(CellText(window.grid(), 7, 8),
                  QStringLiteral("7 x 8: learning, 3 right, 2 wrong"));
    }
    {
        ProgressWindow mine(record, "id-ana", today);
        // A pupil's own window ignores the stored operation and opens on Addition.
        EXPECT_EQ(mine.operations()->currentItem()->text(), QStringLiteral("Addition"));
        mine.showOperation(kDivision);
        EXPECT_EQ(mine.operations()->currentItem()->text(), QStringLiteral("Division"));
        // Division grids put the divisor in rows from 1, so divisor 8 is row 7 and quotient 7 is
        // column 7.
        EXPECT_EQ(CellText(mine.grid(), 8 - 1, 7),
                  QStringLiteral("56 / 8: known, 2 right, 0 wrong"));
    }
    // After all three windows the stored value is still the class window's choice, showing that
    // showOperation in the pupil's window did not write it.
    EXPECT_EQ(TheSettingsStore().readString(key, {}), QStringLiteral("Multiplication"));
}

TEST_F(ProgressWindowTest, APupilsGridReadsThroughItsCellsNames) {
    ProgressWindow window(record, "", today);
    Prepare(window);
    Choose(window, QStringLiteral("Ana"), QStringLiteral("Multiplication"));
    FactGrid* grid = window.grid();
    // Multiplication rows are the first number and columns the second, from 0, so 7 x 8 is row 7
    // column 8; it is in box 2, so learning despite three right answers.
    EXPECT_EQ(CellText(grid, 7, 8), QStringLiteral("7 x 8: learning, 3 right, 2 wrong"));
    EXPECT_EQ(CellText(grid, 3, 4), QStringLiteral("3 x 4: known, 2 right, 0 wrong"));
    // Both corners of the 0 to 12 grid exist and read as not yet when unanswered.
    EXPECT_EQ(CellText(grid, 0, 0), QStringLiteral("0 x 0: not yet, 0 right, 0 wrong"));
    EXPECT_EQ(CellText(grid, 12, 12), QStringLiteral("12 x 12: not yet, 0 right, 0 wrong"));
    // 7 answers on 3 of the last 7 days; 15 x 3, beyond the grid, is learning too.
    EXPECT_EQ(window.summary()->text(),
              QStringLiteral("Known: 1 · Learning: 2 · Answers in the last 7 days: 7 on 3 days"));
    // The larger-problems table appears only when the operation has answers outside the grid.
    ASSERT_TRUE(window.largerProblems()->isVisibleTo(&window));
    ASSERT_EQ(window.largerProblems()->rowCount(), 1);
    QStringList row;
    for (int column = 0; column < 5; ++column) {
        row << CellText(window.largerProblems(), 0, column);
    }
    // Columns read problem, box, right, wrong and median time: 15 x 3 was answered once wrongly in
    // 2000 ms, shown as 2.0 s.
    EXPECT_EQ(row, (QStringList{"15 x 3", "1", "0", "1", "2.0 s"}));

    // Division: rows the divisor (from 1), columns the quotient.
    Choose(window, QStringLiteral("Ana"), QStringLiteral("Division"));
    // Divisors run from 1 to 12, so there is no row for zero and twelve rows in all.
    EXPECT_EQ(grid->rowCount(), 12);
    EXPECT_EQ(CellText(grid, 8 - 1, 7), QStringLiteral("56 / 8: known, 2 right, 0 wrong"));
    // The swapped fact 56 / 7 is a separate cell with no answers, so knowing one division fact
    // does not mark its pair.
    EXPECT_EQ(CellText(grid, 7 - 1, 8), QStringLiteral("56 / 7: not yet, 0 right, 0 wrong"));
    EXPECT_FALSE(window.largerProblems()->isVisibleTo(&window)) << "nothing beyond the grid";
    // The answer count ignores the chosen operation: it is still 7 on 3 days, though the division
    // answers themselves are twenty days old.
    EXPECT_EQ(window.summary()->text(),
              QStringLiteral("Known: 1 · Learning: 0 · Answers in the last 7 days: 7 on 3 days"));

    // A pupil who practised on one day of the last seven, and one who never did.
    Choose(window, QStringLiteral("bob"), QStringLiteral("Addition"));
    // Box 3 reads as learning even with no wrong answers.
    EXPECT_EQ(CellText(grid, 2, 2), QStringLiteral("2 + 2: learning, 1 right, 0 wrong"));
    EXPECT_EQ(window.summary()->text(),
              QStringLiteral("Known: 0 · Learning: 1 · Answers in the last 7 days: 0 on 0 days"));
}

// The class table is the first thing shown, so no pupil needs choosing here.
TEST_F(ProgressWindowTest, TheClassTableReadsThroughItsCellsNames) {
    ProgressWindow window(record, "", today);
    Prepare(window);
    ASSERT_TRUE(window.showsWholeClass());
    // The operation list is disabled while the class table shows, since the table counts every
    // operation.
    EXPECT_FALSE(window.operations()->isEnabled()) << "the class table counts every operation";
    ClassTable* table = window.classTable();
    ASSERT_EQ(table->rowCount(), 3);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(access, nullptr);
    // The accessible name of the table matches the list entry that shows it.
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Whole class"));
    QStringList headings;
    for (int column = 0; column < 5; ++column) {
        headings << access->tableInterface()->columnDescription(column);
    }
    EXPECT_EQ(headings,
              (QStringList{"Pupil", "Known", "Learning", "Answers this week", "Last practised"}));
    // The week start follows the current locale, so the expected answer counts are worked out from
    // the fixture's days rather than fixed; today's weekday decides whether Ana's answers from
    // three days ago fall in this week.
    const std::int32_t weekStart = WeekStart(today, int(QLocale().firstDayOfWeek()));
    const QList<QStringList> expected = {
        {"Ana", "2", "2", QString::number(AnswersSince("id-ana", weekStart)), DayText(today)},
        {"bob", "0", "1", QString::number(AnswersSince("id-bob", weekStart)), DayText(today - 8)},
        {QString::fromStdString(kZoe), "0", "0", "0", "never"}};
    // Rows follow the pupil list order, and the counts sum over all operations: Ana is known on 3
    // x 4 and 56 / 8 and learning on 7 x 8 and 15 x 3.
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int column = 0; column < 5; ++column) {
            cells << CellText(table, row, column);
        }
        EXPECT_EQ(cells, expected[row]) << "row " << row;
    }
}

TEST_F(ProgressWindowTest, TheKeyboardReachesEveryControl) {
    ProgressWindow window(record, "", today);
    Prepare(window);
    // Key events go to the focus widget only when its window is active, so the window is activated
    // before any key is sent.
    QApplication::setActiveWindow(&window);
    Choose(window, QStringLiteral("Ana"), QStringLiteral("Multiplication"));
    window.pupils()->setFocus();
    // Up and Down choose in a list; Tab goes on to the next control.
    QTest::keyClick(window.pupils(), Qt::Key_Down);
    EXPECT_EQ(window.pupils()->currentItem()->text(), QStringLiteral("bob"));
    // Moving back up restores Ana so the grid and larger problems, which depend on her answers,
    // are present during the Tab walk.
    QTest::keyClick(window.pupils(), Qt::Key_Up);

    QStringList reached;
    // Twelve presses exceed the number of controls, so the focus goes round the whole chain at
    // least once; each named widget is recorded the first time it gets focus.
    for (int tab = 0; tab < 12; ++tab) {
        QWidget* focus = window.focusWidget();
        ASSERT_NE(focus, nullptr);
        if (!focus->objectName().isEmpty() && !reached.contains(focus->objectName())) {
            reached << focus->objectName();
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const char* control : {"Operations", "Pupils", "FactGrid", "LargerProblems",
                                "SavePdfButton", "ExportCsvButton"}) {
        EXPECT_TRUE(reached.contains(QLatin1String(control)))
            << control << " not in " << reached.join(' ').toStdString();
    }
    // In the grid the arrow keys move from fact to fact.
    window.grid()->setFocus();
    // Starting at 7 x 8 puts the cursor in the middle of the grid, so a step right lands on column
    // 9 without reaching an edge.
    window.grid()->setCurrentCell(7, 8);
    QTest::keyClick(window.grid(), Qt::Key_Right);
    EXPECT_EQ(window.grid()->currentColumn(), 9);
    // Escape is sent to the grid, so the check also shows that the grid lets Escape reach the
    // window rather than consuming it.
    QTest::keyClick(window.grid(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible()) << "Escape closes the window";
}

TEST_F(ProgressWindowTest, GrowsWithTheMainWindowsScale) {
    // Each call builds a window at the given scale, measures it, and restores the standard scale
    // before returning so no later window inherits the enlarged size.
    const auto gridWidthAt = [this](int percent) {
        SetWindowScalePercent(percent);
        ProgressWindow window(record, "id-ana", today);
        const int width = window.grid()->width();
        const int text = window.pupils()->font().pointSize();
        SetWindowScalePercent(kStandardScale);
        return std::make_pair(width, text);
    };
    const auto standard = gridWidthAt(kStandardScale);
    const auto doubled = gridWidthAt(200);
    // Requiring more than 1.7 times the standard size rather than exactly double leaves room for
    // rounding in fonts and margins while still failing if the scale is ignored.
    EXPECT_GT(doubled.first, standard.first * 17 / 10);
    EXPECT_GT(doubled.second, standard.second * 17 / 10);
}

TEST(ProgressWindowRecord, AnUnreadableRecordIsSaidSoAndShowsNobody) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pupils.sqlite"));
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A file of a single repeated byte is not an SQLite database, so the record opens as
    // unreadable rather than as an empty class.
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();
    SqlitePupilRecord record(path);
    ASSERT_EQ(record.health(), RecordHealth::kUnreadable);
    ProgressWindow window(record, "", LocalToday());
    auto* problem = window.findChild<QLabel*>(QStringLiteral("RecordProblem"));
    ASSERT_NE(problem, nullptr);
    // The window's own sentence: nothing is recorded here anyway.
    EXPECT_EQ(
        problem->text(),
        QStringLiteral("The pupils' record cannot be read, so there is no progress to show."));
    // The list keeps its Whole class entry even when no pupil can be read.
    EXPECT_EQ(window.pupils()->count(), 1) << "Whole class alone";
    EXPECT_EQ(window.classTable()->rowCount(), 0);
    // No export of an empty table.
    EXPECT_FALSE(window.savePdfButton()->isEnabled());
    EXPECT_FALSE(window.exportCsvButton()->isEnabled());
    // The file's bytes are unchanged afterwards, so opening the window did not repair, recreate or
    // truncate the damaged record.
    EXPECT_EQ(ReadBytes(path), QByteArray(4096, '\x5a'));
}

TEST(ProgressWeek, BeginsOnTheLocalesFirstDay) {
    // Converts a calendar date to the same day number the window uses, counted from the first day
    // of 1970.
    const auto day = [](int year, int month, int date) {
        return static_cast<std::int32_t>(QDate(1970, 1, 1).daysTo(QDate(year, month, date)));
    };
    struct Case {
        std::int32_t day;
        int firstDayOfWeek;  // 1 Monday ... 7 Sunday
        std::int32_t start;
    };
    // Each case gives a day, the first weekday, and the expected start; for example day 0 is a
    // Thursday, so with Monday first the week begins three days earlier, at day -3.
    const Case cases[] = {
        {day(2026, 12, 13), 1, day(2026, 12, 7)},   // a Sunday, weeks from Monday
        {day(2026, 12, 7), 1, day(2026, 12, 7)},    // the Monday itself
        {day(2026, 12, 13), 7, day(2026, 12, 13)},  // weeks from Sunday
        {day(2026, 12, 12), 7, day(2026, 12, 6)},
        {day(1970, 1, 1), 1, day(1969, 12, 29)},    // day 0, a Thursday
        {day(1969, 12, 28), 6, day(1969, 12, 27)},  // before day 0, weeks from Saturday
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeekStart(c.day, c.firstDayOfWeek), c.start)
            << QDate(1970, 1, 1).addDays(c.day).toString(Qt::ISODate).toStdString() << " from "
            << c.firstDayOfWeek;
    }
}

TEST(ProgressCsv, QuotesOnlyWhatMustBeQuotedAndKeepsFormulasText) {
    const struct {
        QString name;
        QByteArray field;
    } cases[] = {
        {QStringLiteral("Ana"), "Ana"},
        {QStringLiteral("Smith, Jo"), "\"Smith, Jo\""},
        {QStringLiteral("Jo \"JJ\" Lee"), "\"Jo \"\"JJ\"\" Lee\""},
        {QStringLiteral("two\nlines"), "\"two\nlines\""},
        {QStringLiteral("cr\rhere"), "\"cr\rhere\""},
        {QStringLiteral("semi;colon"), "semi;colon"},
        {QString::fromUtf8("Zo\u00eb \U0001F642"), "Zo\xc3\xab \xf0\x9f\x99\x82"},
        // What a spreadsheet would run as a formula stays text.
        {QStringLiteral("=HYPERLINK(\"x\")"), "\"'=HYPERLINK(\"\"x\"\")\""},
        {QStringLiteral("+1"), "'+1"},
        {QStringLiteral("-2+3"), "'-2+3"},
        {QStringLiteral("@SUM(A1,A2)"), "\"'@SUM(A1,A2)\""},
        {QStringLiteral("Ana-Maria =1"), "Ana-Maria =1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.name), c.field) << c.name.toStdString();
    }
}

TEST_F(ProgressWindowTest, ExportCsvWritesEveryPupilsProblemsByteForByte) {
    ProgressWindow window(record, "", today);
    Prepare(window);
    // Set after Prepare; the chooser reads savePath when the button is clicked, so the export goes
    // to this name.
    savePath = saves.filePath(QStringLiteral("progress.csv"));
    QTest::mouseClick(window.exportCsvButton(), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{QStringLiteral("File Created!")});
    // Within Ana the rows are ordered by operation, then by first number, whatever order they were
    // recorded in; each row gives box, right, wrong and median time, and its timestamp is the last
    // answer, such as today's noon for 7 x 8.
    const QByteArray ana =
        "Ana,multiplication,3,4,0,5,2,0,1500," + QByteArray::fromStdString(NoonOf(today - 3)) +
        "\r\n" + "Ana,multiplication,7,8,0,2,3,2,3000," + QByteArray::fromStdString(NoonOf(today)) +
        "\r\n" + "Ana,multiplication,15,3,0,1,0,1,2000," +
        QByteArray::fromStdString(NoonOf(today - 10)) + "\r\n" + "Ana,division,56,8,0,4,2,0,2500," +
        QByteArray::fromStdString(NoonOf(today - 20)) + "\r\n";
    const QByteArray bob =
        "bob,addition,2,2,0,3,1,0,1200," + QByteArray::fromStdString(NoonOf(today - 8)) + "\r\n";
    // Lines end in CR LF, including the header and the last row, and bob follows Ana in list
    // order.
    EXPECT_EQ(ReadBytes(savePath).toStdString(),
              ("pupil,operation,first_number,second_number,missing,box,right,wrong,"
               "median_milliseconds,last_answered\r\n" +
               ana + bob)
                  .toStdString())
        << "the pupil who never practised has no row";

    // The forms of a fact and a name that must be quoted, as ProgressCsv writes them.
    FactState form;
    // The fourth number of a problem is written in the missing column, here 2.
    form.problem = {kSubtraction, 9, 4, 2};
    form.box = 1;
    form.wrong = 1;
    form.medianMilliseconds = 4200;
    form.lastAnsweredAt = "2026-12-13T09:41:07Z";
    // Splitting on line feed leaves the header at index 0 and this pupil's only row at index 1,
    // still ending in the carriage return of its CR LF.
    EXPECT_EQ(ProgressCsv({{QString::fromStdString(kZoe), {form}}}).split('\n').at(1),
              "\"Zo\xc3\xab \"\"Z\"\", \xf0\x9f\x99\x82\",subtraction,9,4,2,1,0,1,4200,"
              "2026-12-13T09:41:07Z\r");
}

TEST_F(ProgressWindowTest, SaveAsPdfWritesWhatIsShown) {
    ProgressWindow window(record, "", today);
    Prepare(window);

    savePath = saves.filePath(QStringLiteral("class.pdf"));
    QTest::mouseClick(window.savePdfButton(), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{QStringLiteral("File Created!")});
    // Lines are read back from the written PDF as text, so the check covers what a reader of the
    // file would see.
    const QStringList classLines = testing::PrintedLines(savePath);
    ASSERT_GE(classLines.size(), 2);
    EXPECT_EQ(classLines.front(), QStringLiteral("Whole class"));
    // The day it was made, as the locale writes it; no class where the pupils have none.
    const QString date = QLocale().toString(QDate(1970, 1, 1).addDays(today), QLocale::LongFormat);
    // The second line is only the date, with no class suffix, because every pupil was added with
    // an empty class.
    EXPECT_EQ(classLines[1], date);
    const QString classText = classLines.join(QLatin1Char('\n'));
    for (const QString& expected : {QStringLiteral("Pupil"), QStringLiteral("Answers this week"),
                                    QStringLiteral("Last practised"), QStringLiteral("Ana"),
                                    QStringLiteral("bob"), QStringLiteral("never")}) {
        EXPECT_TRUE(classText.contains(expected)) << expected.toStdString();
    }
    // The name is matched only up to its comma, so the check does not depend on how the PDF text
    // extraction renders the character after it.
    EXPECT_TRUE(classText.contains(QString::fromUtf8("Zo\u00eb \"Z\",")))
        << classText.toStdString();

    // The earlier success message is cleared so the next check sees only the message from this
    // save.
    messages.clear();
    Choose(window, QStringLiteral("Ana"), QStringLiteral("Multiplication"));
    savePath = saves.filePath(QStringLiteral("ana.pdf"));
    QTest::mouseClick(window.savePdfButton(), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{QStringLiteral("File Created!")});
    const QList<QStringList> pages = testing::PrintedPages(savePath);
    // Every operation on a page of its own, whichever is shown.
    ASSERT_EQ(pages.size(), 4);
    const QStringList operations = {"Addition", "Subtraction", "Multiplication", "Division"};
    for (int page = 0; page < 4; ++page) {
        ASSERT_GE(pages[page].size(), 4);
        EXPECT_EQ(pages[page][0], QStringLiteral("Ana"));
        EXPECT_EQ(pages[page][1], date);
        EXPECT_EQ(pages[page][2], operations[page]);
        EXPECT_TRUE(pages[page][3].startsWith(QStringLiteral("Known: ")));
        EXPECT_TRUE(pages[page].join(' ').contains("Not yet")) << "a legend on every page";
    }
    // The multiplication page repeats the summary the window shows for it: 1 known, 2 learning, 7
    // answers on 3 days.
    EXPECT_EQ(pages[2][3],
              QStringLiteral("Known: 1 · Learning: 2 · Answers in the last 7 days: 7 on 3 days"));
    const QString multiplication = pages[2].join(QLatin1Char('\n'));
    EXPECT_TRUE(multiplication.contains(QStringLiteral("Problems with larger numbers")));
    EXPECT_TRUE(multiplication.contains(QStringLiteral("15 x 3"))) << multiplication.toStdString();
    // Only operations with answers beyond the grid carry the larger-problems section, so the
    // division page has none.
    EXPECT_FALSE(pages[3].join(' ').contains("larger numbers"));
}

// Pupils of one class (a school's server with a class names it for each) have it under the date.
TEST(ProgressPdfHeading, NamesTheClassThePupilsShare) {
    QTemporaryDir folder;
    SqlitePupilRecord record(folder.filePath(QStringLiteral("pupils.sqlite")));
    ASSERT_TRUE(record.AddPupil({"id-ana", "Ana", "3B"}));
    ASSERT_TRUE(record.AddPupil({"id-ben", "Ben", "3B"}));
    const std::int32_t day = 20800;  // Sunday, 13 December 2026
    // The fixed day keeps the expected date independent of when the test runs.
    ProgressWindow window(record, "", day);
    const QString path = folder.filePath(QStringLiteral("class.pdf"));
    window.setSaveNameChooser(
        [&](QWidget*, const QString&, const QString&, const QString&) { return path; });
    // The messages are swallowed, so no dialog or output interrupts the test.
    ScopedMessageHandler quiet{[](const QString&) {}};
    window.savePdfButton()->click();
    const QString date = QLocale().toString(QDate(2026, 12, 13), QLocale::LongFormat);
    QStringList lines = testing::PrintedLines(path);
    ASSERT_GE(lines.size(), 2);
    // When all pupils share one class, its name follows the date after a middle dot.
    EXPECT_EQ(lines[1], date + QStringLiteral(" · Class 3B"));

    // Row 0 is Whole class and row 1 is Ana, so row 2 is the second pupil.
    window.pupils()->setCurrentRow(2);  // Ben
    window.savePdfButton()->click();
    // The second save goes to the same path and replaces the class PDF, so these lines come from
    // the pupil's report.
    lines = testing::PrintedLines(path);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Ben"));
    EXPECT_EQ(lines[1], date + QStringLiteral(" · Class 3B"));
}

TEST_F(ProgressWindowTest, ASaveThatFailsSaysSoAndLeavesTheEarlierFile) {
    ProgressWindow window(record, "", today);
    Prepare(window);
    // A regular file used as a parent directory below, so writing beneath it must fail.
    QFile regular(saves.filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.write("not a folder");
    regular.close();

    for (QPushButton* button : {window.savePdfButton(), window.exportCsvButton()}) {
        for (const QString& path :
             {QStringLiteral("/dev/full"), saves.filePath(QStringLiteral("a-file/progress"))}) {
            SCOPED_TRACE((button->text() + QLatin1Char(' ') + path).toStdString());
            messages.clear();
            savePath = path;
            QTest::mouseClick(button, Qt::LeftButton);
            // Each failure yields exactly one failure message and no success message.
            EXPECT_EQ(messages, QStringList{QStringLiteral("Could not create the file.")});
        }
    }
    // The failed writes below the file left its contents as they were.
    EXPECT_EQ(ReadBytes(regular.fileName()), QByteArray("not a folder"));
}

TEST_F(ProgressWindowTest, ASaveThatRunsOutOfRoomAtItsLastByteFailsWhole) {
    ProgressWindow window(record, "", today);
    Prepare(window);
    for (QPushButton* button : {window.savePdfButton(), window.exportCsvButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        // A first, unlimited save measures how big the whole file is for this button.
        savePath = saves.filePath(QStringLiteral("whole"));
        messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(messages, QStringList{QStringLiteral("File Created!")});
        const qint64 wholeSize = QFileInfo(savePath).size();
        // A file well over 100 bytes means the limit set below still leaves room for most of the
        // file, so the failure comes late in the write.
        ASSERT_GT(wholeSize, 100);

        savePath = saves.filePath(QStringLiteral("earlier"));
        QFile earlier(savePath);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier file");
        earlier.close();
        messages.clear();
        {
            // The limit stays in force only within this block, so it is lifted again before the
            // file is read and the folder listed.
            const testing::FileSizeLimit limit(wholeSize - 1);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        EXPECT_EQ(messages, QStringList{QStringLiteral("Could not create the file.")});
        // The earlier file at the same path survives the failed save untouched, so a save that
        // cannot finish does not replace it with part of a file.
        EXPECT_EQ(ReadBytes(savePath), QByteArray("an earlier file"));
        // Hidden files are listed too, so a leftover temporary file whose name begins with a dot
        // would still be caught.
        const QStringList left = QDir(saves.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, (QStringList{"earlier", "whole"})) << "no temporary file left";
    }
}

}  // namespace
}  // namespace tallimo
