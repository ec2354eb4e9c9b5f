// SPDX-License-Identifier: GPL-3.0-or-later
// The drill: "Exercise" opens the set-up, "Start" begins endless problems of the chosen kind,
// and each answer (a button, a key 1-4, or a typed number) is checked before the next problem.
// The three lists show the choices the user last left them at, in this run or an earlier one.
// A build still running when the user switches screens ("Exercise", "Create a test") is dropped
// at its next yield point, so nothing of it is drawn on the hidden controls and the next Start
// builds afresh.
// The Settings dialog's Drill tab may add a tally (and a summary when the drill is left), bring
// missed problems back, and have problems read aloud.
// What the drill asks and hears is told to whoever listens: questionAsked when a question is on
// screen, answerGiven for each answer; a problem chooser may pick the next problem to ask.
// With pupils in the record, "Exercise" first asks who is practising (drill/who_is_practising.h);
// a named pupil's answers go into the record as they are given, and their schedule may choose the
// next problem (drill/pupil_practice.h). Leaving the drill ends the pupil's practice.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "drill/drill_options.h"
#include "generation/asked_question.h"
#include "generation/level_book.h"
#include "practice/drill_tally.h"
#include "practice/given_answer.h"
#include "practice/missed_problem_queue.h"
#include "window/event_loop_yield.h"

namespace tallimo {

class Calendar;
class Form1;
class PupilPractice;
class PupilRecordHolder;
class SettingsStore;
class WhoIsPractising;

class DrillMode final : public QObject {
    Q_OBJECT
  public:
    DrillMode(Form1& form, SettingsStore& settings);
    ~DrillMode() override;

    // The pupils' record and the calendar their schedules count days by; without them nobody is
    // asked who is practising and nothing is recorded.
    void setPupilRecord(PupilRecordHolder& record, Calendar& calendar);
    // The practice of the pupil chosen, null without a record.
    PupilPractice* pupilPractice() const { return practice_.get(); }
    // "Who is practising?" while it is open, else null.
    WhoIsPractising* whoIsPractising() const { return whoIsPractising_; }

    // True while a problem is being built (the builders yield to the event loop meanwhile).
    bool isBuilding() const { return building_; }
    // The levels the next problems are drawn from; none means the standard levels.
    void setLevels(std::shared_ptr<LevelBook> levels) { levels_ = std::move(levels); }

    // The Drill tab's settings; they take effect from the next Start.
    void setOptions(const DrillOptions& options) { options_ = options; }
    const DrillOptions& options() const { return options_; }
    const DrillTally& tally() const { return tally_; }
    const MissedProblemQueue& missedProblems() const { return missed_; }

    // The question on screen (the last one built).
    const AskedQuestion& question() const;

    // Picks the problem to ask next in place of a fresh draw, or nothing. Asked before every
    // problem of a drill, the first one too (justAsked is empty then); a missed problem that is
    // due comes back first, and the chooser is not asked then.
    using ProblemChooser =
        std::function<std::optional<DrillProblem>(const std::optional<AskedQuestion>& justAsked)>;
    void setProblemChooser(ProblemChooser chooser) { chooser_ = std::move(chooser); }

    // The drill is being left (another screen, Exit, the close box): after at least one answer
    // counted, the summary says how it went. Then the count starts afresh.
    void leaveDrill();

    // The Settings dialog closed: the pupil practising may have been renamed or removed.
    void followClassList();

  protected:
    // Fits "Practising: Ana" to its label again whenever the label changes size or font.
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // A question is on screen, ready to be answered (before it is read aloud).
    void questionAsked(const tallimo::AskedQuestion& question);
    // The pupil answered the question on screen: before the wrong-answer message, and before the
    // next problem is chosen and built.
    void answerGiven(const tallimo::GivenAnswer& answer);
    // "My progress" was clicked for the pupil practising; operation: the drill state's code of
    // the operation chosen on the set-up screen, the one the pupil practises.
    void progressAsked(const QString& pupilId, int operation);

  private:
    void exerciseClicked();
    // The set-up screen, for the pupil chosen (none: nothing recorded).
    void showSetUp();
    // Shows or hides "Practising: Ana" and "My progress" for the pupil practising.
    void showPupil();
    // "Practising: Ana", cut short to the label's width.
    void fitPupilName();
    // The answer just given, for the pupil's record.
    void recordAnswer(const QString& given, bool right);
    // The pupil's schedule may choose the problem to build next; true when it did.
    bool scheduleNextProblem(DrillState& state, const std::optional<DrillProblem>& justShown);
    // A fresh draw the pupil knows already, or the one just asked, is drawn again a few times.
    void drawAgainWhileKnown(DrillState& state, const std::optional<DrillProblem>& justShown);
    // The level's name as the record keeps it.
    std::string levelName(const DrillState& state) const;
    void startClicked();
    void answerClicked(int slot);
    void typedAnswerGiven();
    // Wires the drill's controls once Form1 has built them.
    void connectDrillControls();
    void connectAnswerKeys();
    // Says so when the answer is wrong; the next problem follows either way. givenText is the
    // answer as the pupil gave it.
    void checkAnswer(double given, const QString& givenText);
    // False when no problem was shown: another build was running, or this one was dropped.
    bool buildNextProblem();
    // Keeps the focus off Exit while the named controls, one of which may have it, go away.
    void holdFocusWhileHiding(const QStringList& names);
    // The first answer button, or the answer box, takes the focus.
    void focusAnswer();
    // The problem screen is being left: a build in progress is no longer wanted.
    void dropRunningBuild();

    // What comes after an answer: the tally, the queue of missed problems.
    void countAnswer(bool right);
    void showTally();
    void sayProblem();

    Form1& form_;
    SettingsStore& settings_;
    EventLoopYield yield_;
    DrillOptions options_;
    DrillTally tally_;
    MissedProblemQueue missed_;
    int problemsShown_ = 0;  // tells a reading's end which problem it belongs to
    bool building_ = false;
    bool dropBuild_ = false;
    bool composing_ = false;  // an input method is composing in the answer box
    std::shared_ptr<LevelBook> levels_;
    ProblemChooser chooser_;
    std::unique_ptr<PupilPractice> practice_;
    WhoIsPractising* whoIsPractising_ = nullptr;
};

}  // namespace tallimo
