// SPDX-License-Identifier: GPL-3.0-or-later
// A named pupil's drill through the real window: "Who is practising?" and its keys, the name on
// the drill's screens at every scale, every answer in the record before the next problem, a
// missed problem first when the pupil comes back days later, and what happens without pupils,
// with an unreadable record, with a school's server away and with a disk that will not take an
// answer.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

#include "app/program.h"
#include "drill/drill_mode.h"
#include "drill/who_is_practising.h"
#include "record/record_test_answers.h"
#include "record/server_pupil_record.h"
#include "record/sqlite_pupil_record.h"
#include "settings/settings_store.h"
#include "speech/speech.h"
#include "support/file_size_limit.h"
#include "support/recording_speech.h"
#include "support/scripted_random.h"
#include "window/control_names.h"
#include "window/form1_controls.h"
#include "window/message_box.h"
#include "window/window_scale.h"

namespace tallimo {
namespace {

using testing::FixedSeedClock;
using testing::RecordingSpeech;
using testing::ScriptedRandom;

// Today as a test says it is.
class FakeCalendar final : public Calendar {
  public:
    std::int32_t Today() const override { return day; }
    std::int32_t day = 20'800;
};

// Speech whose reading ends when the test says so.
class SlowSpeech final : public Speech {
  public:
    QString unavailableReason() override { return {}; }
    void say(const QString&) override {}
    void sayThen(const QString&, std::function<void()> done) override {
        readingEnds = std::move(done);
    }
    std::function<void()> readingEnds;
};

class PupilDrillTest : public ::testing::Test {
  protected:
    PupilDrillTest() : program_(Seams()), form_(program_.form1()) { program_.show(); }
    ~PupilDrillTest() override { SetWindowScalePercent(kStandardScale); }

    ProgramSeams Seams() {
        ProgramSeams seams;
        seams.speech = &speech_;
        seams.calendar = &calendar_;
        return seams;
    }

    static QString RecordPath() { return SqlitePupilRecord::DefaultPath(); }

    // The pupils' ids by name.
    std::map<std::string, std::string> AddPupils(std::initializer_list<const char*> names) {
        std::map<std::string, std::string> ids;
        for (const char* name : names) {
            const Pupil pupil{
                QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), name, {}};
            EXPECT_TRUE(program_.pupilRecord().create().AddPupil(pupil));
            ids[name] = pupil.id;
        }
        return ids;
    }

    void Click(const QString& name) { form_.control<QPushButton>(name)->click(); }
    bool Shows(const QString& name) const { return form_.control<QWidget>(name)->isVisible(); }
    WhoIsPractising* Chooser() { return program_.drillMode().whoIsPractising(); }

    // "Exercise", then the pupil's button (or "Someone else").
    void Choose(const QString& name) {
        Click(kExerciseButton);
        ASSERT_NE(Chooser(), nullptr);
        for (QPushButton* button : Chooser()->buttons()) {
            if (button->accessibleName() == name) {
                button->click();
                return;
            }
        }
        FAIL() << "no button for " << name.toStdString();
    }
    void Start(const char* operation, const char* multipleChoice = "Yes") {
        form_.control<QComboBox>(kOperationList)->setCurrentText(operation);
        form_.control<QComboBox>(kDifficultyList)->setCurrentText("Easy");
        form_.control<QComboBox>(kAnswerStyleList)->setCurrentText(multipleChoice);
        Click(kStartButton);
    }
    // Clicks the answer button that is right, or one that is not.
    void Answer(bool right) {
        const DrillState& state = form_.drillState();
        for (int slot = 1; slot <= 4; ++slot) {
            if ((std::to_string(state.choices[slot]) == state.expectedAnswerText) == right) {
                Click(QStringLiteral("Command%1").arg(slot + 4));
                return;
            }
        }
        FAIL() << "no button to click";
    }
    DrillProblem Shown() const { return form_.drillState().question.problem; }

    // The record's answers of a pupil, read from the file as a school would read it.
    struct StoredAnswer {
        QString id;
        QString given;
        int correct = 0;
        qint64 milliseconds = 0;
        QString answeredAt;
        QString level;
        QString operation;
    };
    static std::vector<StoredAnswer> StoredAnswers(const std::string& pupilId) {
        std::vector<StoredAnswer> answers;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                        QStringLiteral("pupil_drill_test"));
            db.setDatabaseName(RecordPath());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            query.prepare(QStringLiteral(
                "SELECT id, given, correct, milliseconds, answered_at, level, operation "
                "FROM answers WHERE pupil_id = ? ORDER BY answered_at, rowid"));
            query.addBindValue(QString::fromStdString(pupilId));
            EXPECT_TRUE(query.exec());
            while (query.next()) {
                answers.push_back({query.value(0).toString(), query.value(1).toString(),
                                   query.value(2).toInt(), query.value(3).toLongLong(),
                                   query.value(4).toString(), query.value(5).toString(),
                                   query.value(6).toString()});
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pupil_drill_test"));
        return answers;
    }

    // The school names a server whose socket folder holds none: it cannot be reached.
    void NameAServerThatCannotBeReached() {
        ASSERT_TRUE(noServer_.isValid());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(SchoolSettingsFile()).path()));
        QFile school(SchoolSettingsFile());
        ASSERT_TRUE(school.open(QIODevice::WriteOnly));
        school.write("[Pupils]\nServer=\"host=" + QFile::encodeName(noServer_.path()) +
                     " dbname=tallimo user=tallimo\"\nClass=3B\n");
    }

    QTemporaryDir noServer_;
    ScriptedRandom script_;  // nothing scripted: a seeded generator, the same every run
    FixedSeedClock seedClock_;
    ScopedRandomSource useScript_{script_};
    ScopedSeedClock useSeedClock_{seedClock_};
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    RecordingSpeech speech_;
    FakeCalendar calendar_;
    Program program_;
    Form1& form_;
};

TEST_F(PupilDrillTest, WithoutPupilsExerciseGoesStraightToTheSetUpAndNoFileIsMade) {
    Click(kExerciseButton);
    EXPECT_EQ(Chooser(), nullptr);
    EXPECT_TRUE(Shows(kStartButton));
    EXPECT_FALSE(Shows(kPractisingLabel));
    EXPECT_FALSE(Shows(kMyProgressButton));
    Start("Addition");
    Answer(true);
    Answer(false);
    Click(kExerciseButton);
    EXPECT_FALSE(QFileInfo::exists(RecordPath()));
    EXPECT_FALSE(program_.pupilRecord().isOpen());

    // A record whose last pupil was removed asks nobody either.
    const auto ids = AddPupils({"Ana"});
    ASSERT_TRUE(program_.pupilRecord().create().RemovePupil(ids.at("Ana")));
    Click(kExerciseButton);
    EXPECT_EQ(Chooser(), nullptr);
    EXPECT_TRUE(Shows(kStartButton));
}

TEST_F(PupilDrillTest, WhoIsPractisingOffersThePupilsInOrderAndItsKeysWork) {
    AddPupils({"bo", "Ana", "Cyril", "Carla"});
    Click(kExerciseButton);
    WhoIsPractising* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(chooser));
    EXPECT_EQ(chooser->windowTitle(), "Who is practising?");
    // The question inside the window as well, large, above the names, and read out first.
    auto* heading = chooser->findChild<QLabel*>(QStringLiteral("whoIsPractisingHeading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->text(), "Who is practising?");
    EXPECT_GT(heading->font().pointSizeF(), chooser->buttons()[0]->font().pointSizeF());
    EXPECT_LT(heading->mapTo(chooser, QPoint(0, heading->height())).y(),
              chooser->buttons()[0]->mapTo(chooser, QPoint(0, 0)).y());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(chooser);
    ASSERT_NE(window, nullptr);
    ASSERT_GT(window->childCount(), 0);
    EXPECT_EQ(window->child(0)->text(QAccessible::Name), "Who is practising?");
    QStringList names;
    for (QPushButton* button : chooser->buttons()) {
        names << button->accessibleName();
    }
    EXPECT_EQ(names, (QStringList{"Ana", "bo", "Carla", "Cyril", "Someone else"}));
    EXPECT_EQ(QApplication::focusWidget(), chooser->buttons()[0]);

    // Letters typed together spell a name's beginning; a letter typed later starts afresh.
    const struct {
        const char* typed;
        const char* focused;
    } keys[] = {
        {"c", "Carla"}, {"cy", "Cyril"}, {"B", "bo"}, {"cx", "Carla"}, {"s", "Someone else"}};
    for (const auto& each : keys) {
        SCOPED_TRACE(each.typed);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(QApplication::focusWidget(), each.typed);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->accessibleName(), each.focused);
    }

    // Escape closes it, and the welcome screen stays as it was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Chooser() == nullptr; }, 2000));
    EXPECT_TRUE(Shows(kWelcomeLabel));
    EXPECT_TRUE(Shows(kProgramNameLabel));
    EXPECT_FALSE(form_.isGroupBuilt(ControlGroup::Drill) && Shows(kStartButton));
}

TEST_F(PupilDrillTest, EveryAnswerIsInTheRecordBeforeTheNextProblemShows) {
    const auto ids = AddPupils({"Ana"});
    Choose("Ana");
    ASSERT_TRUE(Shows(kStartButton));
    auto* label = form_.control<QLabel>(kPractisingLabel);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), "Practising: Ana");
    EXPECT_EQ(label->accessibleName(), "Practising: Ana");
    EXPECT_TRUE(Shows(kMyProgressButton));

    QStringList asked;
    QSignalSpy progress(&program_.drillMode(), &DrillMode::progressAsked);
    // The Progress window it opens is closed as soon as it shows.
    QTimer closeProgress;
    QObject::connect(&closeProgress, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    closeProgress.start(10);
    Click(kMyProgressButton);
    closeProgress.stop();
    EXPECT_EQ(progress.size(), 1);
    EXPECT_EQ(progress.value(0).value(0).toString().toStdString(), ids.at("Ana"));

    Start("Multiplication");
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(Shows(kMyProgressButton));
    const bool rights[] = {true, false, true, true};
    for (std::size_t i = 0; i < std::size(rights); ++i) {
        const DrillProblem problem = Shown();
        Answer(rights[i]);
        // Already there while the next problem shows.
        const std::vector<StoredAnswer> stored = StoredAnswers(ids.at("Ana"));
        ASSERT_EQ(stored.size(), i + 1);
        const StoredAnswer& last = stored.back();
        EXPECT_EQ(last.correct, rights[i] ? 1 : 0);
        EXPECT_EQ(last.operation, "multiplication");
        EXPECT_EQ(last.level, "easy");
        EXPECT_EQ(last.given.toInt() == problem.first * problem.second, rights[i]);
        EXPECT_FALSE(QUuid::fromString(last.id).isNull());
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$)"))
                        .match(last.answeredAt)
                        .hasMatch())
            << last.answeredAt.toStdString();
        EXPECT_GE(last.milliseconds, 0);
    }
    EXPECT_TRUE(messages_.size() == 1);  // the wrong answer's message, nothing else

    // Leaving ends Ana's practice: the next "Exercise" asks again, and someone else's answers
    // are nobody's.
    Choose("Someone else");
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(Shows(kMyProgressButton));
    Start("Multiplication");
    Answer(true);
    Answer(false);
    Click(kCreateTestButton);
    EXPECT_EQ(StoredAnswers(ids.at("Ana")).size(), std::size(rights));
}

TEST_F(PupilDrillTest, APupilRenamedOrRemovedWhileChosenIsFollowed) {
    const auto ids = AddPupils({"Ana", "Bo"});
    PupilRecord& record = program_.pupilRecord().create();
    Choose("Ana");
    auto* label = form_.control<QLabel>(kPractisingLabel);
    ASSERT_TRUE(record.RenamePupil(ids.at("Ana"), "Anna"));
    program_.drillMode().followClassList();  // as when the Settings dialog closes
    EXPECT_EQ(label->accessibleName(), "Practising: Anna");
    EXPECT_TRUE(label->isVisible());

    Choose("Bo");
    Start("Addition");
    Answer(true);
    ASSERT_TRUE(record.RemovePupil(ids.at("Bo")));
    program_.drillMode().followClassList();
    EXPECT_FALSE(label->isVisible());
    messages_.clear();
    Answer(true);  // nobody's now
    Click(kCreateTestButton);
    EXPECT_TRUE(messages_.isEmpty());
    EXPECT_TRUE(StoredAnswers(ids.at("Bo")).empty());
}

TEST_F(PupilDrillTest, TheNameOverlapsNothingOnEitherScreenAtAnyScale) {
    AddPupils({"Maximiliana-Josephina Wolkenstein-Rodeneck"});  // 40 characters
    DrillOptions options;
    options.countAnswers = true;  // the tally's row is in use too
    program_.drillMode().setOptions(options);
    Choose("Maximiliana-Josephina Wolkenstein-Rodeneck");
    auto* label = form_.control<QLabel>(kPractisingLabel);
    EXPECT_EQ(label->accessibleName(), "Practising: Maximiliana-Josephina Wolkenstein-Rodeneck");

    const auto checkScreen = [&](const char* screen) {
        SCOPED_TRACE(screen);
        ASSERT_TRUE(label->isVisible());
        // The text shown fits the label, however long the name.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_TRUE(form_.rect().contains(label->geometry()));
        for (const ControlSpec& spec : Form1Controls()) {
            const QWidget* other = form_.control<QWidget>(spec.name);
            if (other == nullptr || other == label || !other->isVisible()) {
                continue;
            }
            EXPECT_FALSE(other->geometry().intersects(label->geometry()))
                << spec.name.toStdString();
        }
    };
    for (const int step : kScaleSteps) {
        SCOPED_TRACE(step);
        form_.resize(Form1ClientSize(step));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form_.scalePercent() == step; }, 2000));
        Choose("Maximiliana-Josephina Wolkenstein-Rodeneck");
        checkScreen("set-up");
        EXPECT_TRUE(Shows(kMyProgressButton));
        Start("Addition", "Yes");
        checkScreen("multiple choice");
        Choose("Maximiliana-Josephina Wolkenstein-Rodeneck");
        Start("Addition", "No");
        checkScreen("typed answer");
    }
}

TEST_F(PupilDrillTest, AProblemMissedComesFirstWhenThePupilComesBackTwoDaysLater) {
    const auto ids = AddPupils({"Ana"});
    Choose("Ana");
    Start("Multiplication");
    Answer(true);
    const DrillProblem missed = Shown();
    Answer(false);
    DrillProblem before = missed;
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(Shown(), before) << "the same problem twice running";
        before = Shown();
        Answer(true);
    }
    Click(kCreateTestButton);

    calendar_.day += 2;
    Choose("Ana");
    Start("Multiplication");
    EXPECT_EQ(Shown(), missed);
    Answer(true);
    EXPECT_NE(Shown(), missed);

    // Unchecked, the drill draws as it always has: what was due no longer leads.
    Click(kCreateTestButton);
    calendar_.day += 2;
    DrillOptions options;
    options.practiseWhatEachNeeds = false;
    program_.drillMode().setOptions(options);
    ScriptedRandom fresh;
    ScopedRandomSource useFresh(fresh);
    Choose("Ana");
    Start("Multiplication");
    const DrillProblem unscheduled = Shown();
    Answer(true);
    // The same drill for someone else, with the same draws, asks the same first problem.
    Click(kCreateTestButton);
    ScriptedRandom again;
    ScopedRandomSource useAgain(again);
    Choose("Someone else");
    Start("Multiplication");
    EXPECT_EQ(Shown(), unscheduled);
    Click(kCreateTestButton);
    EXPECT_EQ(StoredAnswers(ids.at("Ana")).size(), 10u);  // recorded all the same
}

TEST_F(PupilDrillTest, WithReadingAloudAnAnswersTimeStartsWhenTheReadingEnds) {
    const auto ids = AddPupils({"Ana"});
    SlowSpeech slow;
    ProgramSeams seams = Seams();
    seams.speech = &slow;
    Program reading(seams);
    reading.show();
    DrillOptions options;
    options.readAloud = true;
    reading.drillMode().setOptions(options);
    Form1& form = reading.form1();
    form.control<QPushButton>(kExerciseButton)->click();
    ASSERT_NE(reading.drillMode().whoIsPractising(), nullptr);
    reading.drillMode().whoIsPractising()->buttons().front()->click();
    form.control<QPushButton>(kStartButton)->click();
    const auto answerRight = [&] {
        const DrillState& state = form.drillState();
        for (int slot = 1; slot <= 4; ++slot) {
            if (std::to_string(state.choices[slot]) == state.expectedAnswerText) {
                form.control<QPushButton>(QStringLiteral("Command%1").arg(slot + 4))->click();
                return;
            }
        }
    };
    // Read for a while, then answered at once: the reading's time is not the pupil's.
    QTest::qWait(400);
    ASSERT_TRUE(slow.readingEnds);
    std::exchange(slow.readingEnds, nullptr)();
    answerRight();
    // An engine that never tells of the end: the time runs from the problem's showing.
    QTest::qWait(400);
    answerRight();
    const std::vector<StoredAnswer> stored = StoredAnswers(ids.at("Ana"));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_LT(stored[0].milliseconds, 300);
    EXPECT_GE(stored[1].milliseconds, 400);
}

TEST_F(PupilDrillTest, TheTimeTheChooserIsOpenOverAProblemIsNotTheAnswersTime) {
    const auto ids = AddPupils({"Ana"});
    Choose("Ana");
    Start("Multiplication");
    // "Exercise" in the middle of a problem, then Escape: the same problem, its time going on
    // from where it stopped.
    QTest::qWait(200);
    Click(kExerciseButton);
    ASSERT_NE(Chooser(), nullptr);
    QTest::qWait(1500);
    Chooser()->reject();
    ASSERT_EQ(Chooser(), nullptr);
    Answer(true);
    const std::vector<StoredAnswer> stored = StoredAnswers(ids.at("Ana"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_GE(stored[0].milliseconds, 200);
    EXPECT_LT(stored[0].milliseconds, 1500);
}

TEST_F(PupilDrillTest, AnUnreadableRecordOffersSomeoneElseAloneAndIsLeftAsItWas) {
    AddPupils({"Ana"});
    QFile::remove(RecordPath());
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile::remove(RecordPath() + suffix);
    }
    const QByteArray damaged(4096, 'x');
    {
        QFile file(RecordPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    // A program that finds the file so at its first "Exercise".
    ProgramSeams seams = Seams();
    Program later(seams);
    later.show();
    later.form1().control<QPushButton>(kExerciseButton)->click();
    WhoIsPractising* chooser = later.drillMode().whoIsPractising();
    ASSERT_NE(chooser, nullptr);
    auto* line = chooser->findChild<QLabel*>(QStringLiteral("recordProblem"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(),
              "The pupils' record cannot be read, so nothing is recorded. The file " +
                  RecordPath() +
                  " is damaged. Keep it for a technician: once it is moved elsewhere, Tallimo "
                  "starts a new record there.");
    ASSERT_EQ(chooser->buttons().size(), 1u);
    EXPECT_EQ(chooser->buttons()[0]->accessibleName(), "Someone else");
    chooser->buttons()[0]->click();
    EXPECT_TRUE(later.form1().control<QWidget>(kStartButton)->isVisible());

    QFile file(RecordPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(PupilDrillTest, ASchoolsServerAwayIsTriedAtStartAndItsPupilsAsLastReadPractiseOnIt) {
    NameAServerThatCannotBeReached();
    // The class list as this machine last read it from the server, and an answer an earlier run
    // could not send.
    {
        SqlitePupilRecord earlierRun(ServerPupilRecord::DefaultOutboxPath(), KeepsOutbox::kYes);
        std::map<std::string, std::string> ids;
        for (const auto& [name, schoolClass] :
             {std::pair{"Bo", "3B"}, std::pair{"Ana", "3B"}, std::pair{"Eero", "4A"}}) {
            ids[name] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
            ASSERT_TRUE(earlierRun.AddPupil({ids[name], name, schoolClass}));
        }
        const DrillProblem problem = testing::Problem(kAddition, 2, 3);
        ASSERT_TRUE(earlierRun.RecordAnswer(
            testing::Answer(QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(),
                            ids.at("Bo"), problem, true, 1500, calendar_.day - 1),
            testing::Fact(problem, 3, calendar_.day - 1, 1, 0)));
    }

    // The program has been shown and no event has run yet: this is its start. It tries to send
    // what waits before anyone presses "Exercise".
    const auto record = [this] {
        return dynamic_cast<ServerPupilRecord*>(program_.pupilRecord().existing());
    };
    ASSERT_TRUE(QTest::qWaitFor([this] { return program_.pupilRecord().isOpen(); }, 2000));
    ASSERT_NE(record(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !record()->problemText().empty(); }, 10'000));
    const std::string away =
        "The school's server cannot be reached. Answers will be sent when it can.";
    EXPECT_EQ(record()->problemText(), away);
    EXPECT_EQ(record()->WaitingAnswers(), 1u);

    Click(kExerciseButton);
    WhoIsPractising* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    auto* line = chooser->findChild<QLabel*>(QStringLiteral("recordProblem"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text().toStdString(), away);
    QStringList names;
    for (const QPushButton* button : chooser->buttons()) {
        names << button->accessibleName();
    }
    ASSERT_EQ(names, (QStringList{"Ana", "Bo", "Someone else"}));
    chooser->buttons()[0]->click();
    EXPECT_EQ(form_.control<QLabel>(kPractisingLabel)->text(), "Practising: Ana");
    Start("Addition");
    Answer(true);
    Answer(false);
    EXPECT_EQ(record()->WaitingAnswers(), 3u);
}

TEST_F(PupilDrillTest, AServerNeverReachedSaysSoAndOffersSomeoneElse) {
    // No class list was ever read on this machine: nobody to offer but "Someone else", and the
    // line says why rather than the drill starting as if the school had no server.
    NameAServerThatCannotBeReached();
    Click(kExerciseButton);
    WhoIsPractising* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    auto* line = chooser->findChild<QLabel*>(QStringLiteral("recordProblem"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(),
              "The school's server cannot be reached. Answers will be sent when it can.");
    ASSERT_EQ(chooser->buttons().size(), 1);
    EXPECT_EQ(chooser->buttons()[0]->accessibleName(), "Someone else");
    chooser->buttons()[0]->click();
    EXPECT_TRUE(Shows(kStartButton));
    EXPECT_FALSE(Shows(kPractisingLabel));
}

TEST_F(PupilDrillTest, AnAnswerTheDiskRefusesIsWrittenWithTheNextOrSaidToBeLost) {
    const auto ids = AddPupils({"Ana"});
    Choose("Ana");
    Start("Addition");
    Answer(true);
    {
        // Every write fails, as on a full disk.
        testing::FileSizeLimit full(1);
        Answer(false);
        Answer(true);
    }
    EXPECT_EQ(StoredAnswers(ids.at("Ana")).size(), 1u);
    Answer(true);  // room again: the two kept go in with it
    EXPECT_EQ(StoredAnswers(ids.at("Ana")).size(), 4u);
    messages_.clear();
    Click(kCreateTestButton);
    EXPECT_TRUE(messages_.isEmpty());

    Choose("Ana");
    Start("Addition");
    {
        testing::FileSizeLimit full(1);
        Answer(true);
        Click(kCreateTestButton);
    }
    EXPECT_EQ(messages_, QStringList{"Some answers could not be recorded."});
    EXPECT_EQ(StoredAnswers(ids.at("Ana")).size(), 4u);
}

}  // namespace
}  // namespace tallimo
