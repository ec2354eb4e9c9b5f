// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drill_mode.h"
#include "window/control_names.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include "drill/drill_texts.h"
#include "drill/pupil_practice.h"
#include "drill/remembered_choices.h"
#include "drill/who_is_practising.h"
#include "language/school_notation.h"
#include "practice/level_allows.h"
#include "practice/next_problem.h"
#include "practice/spoken_problem.h"
#include "record/pupil_record_holder.h"
#include "speech/speech.h"
#include "speech/spoken_words.h"
#include "text/digit_sets.h"
#include "text/number_text.h"
#include "window/control_acts.h"
#include "window/form1.h"
#include "window/message_box.h"

namespace tallimo {

namespace {

const QString kAnswerButtons[] = {kChoiceButton1, kChoiceButton2, kChoiceButton3, kChoiceButton4};

const QStringList kSetUpControls{kOperationCaption, kDifficultyCaption,  kAnswerStyleCaption,
                                 kOperationList,    kDifficultyList,     kAnswerStyleList,
                                 kStartButton,      kDrillSettingsButton};

// A list's choice as its drill state code: the position plus one.
std::uint8_t ChoiceCode(const QComboBox* list) {
    return static_cast<std::uint8_t>(list->currentIndex() + 1);
}

}  // namespace

DrillMode::DrillMode(Form1& form, SettingsStore& settings)
    : QObject(&form), form_(form), settings_(settings), yield_([this] {
          if (dropBuild_) {
              throw BuildCancelled{};
          }
          form_.buildGuard().ThrowIfOverdue();
      }) {
    OnClick(form_.control<QPushButton>(kExerciseButton), this, [this] { exerciseClicked(); });
    // "Create a test" leaves the problem screen too; the plan screen does the rest.
    OnClick(form_.control<QPushButton>(kCreateTestButton), this, [this] {
        dropRunningBuild();
        leaveDrill();
    });
    // Exit and the close box leave it as well; the summary comes before the program ends.
    OnClick(form_.control<QPushButton>(kExitButton), this, [this] { leaveDrill(); });
    connect(&form_, &Form1::closing, this, &DrillMode::leaveDrill);
    connect(&form_, &Form1::groupBuilt, this, [this](ControlGroup group) {
        if (group == ControlGroup::Drill) {
            connectDrillControls();
        }
    });
    if (form_.isGroupBuilt(ControlGroup::Drill)) {
        connectDrillControls();
    }
    connectAnswerKeys();
}

DrillMode::~DrillMode() = default;

void DrillMode::setPupilRecord(PupilRecordHolder& record, Calendar& calendar) {
    practice_ = std::make_unique<PupilPractice>(record, calendar);
}

void DrillMode::connectDrillControls() {
    KeepDrillChoices(form_.control<QComboBox>(kOperationList),
                     form_.control<QComboBox>(kDifficultyList),
                     form_.control<QComboBox>(kAnswerStyleList), settings_);
    OnClick(form_.control<QPushButton>(kStartButton), this, [this] { startClicked(); });
    for (int slot = 1; slot <= 4; ++slot) {
        OnClick(form_.control<QPushButton>(kAnswerButtons[slot - 1]), this,
                [this, slot] { answerClicked(slot); });
    }
    OnClick(form_.control<QPushButton>(kTypedAnswerOkButton), this, [this] { typedAnswerGiven(); });
    // Enter in the answer box answers, as the OK button beside it does.
    auto* box = form_.control<QLineEdit>(kTypedAnswerBox);
    connect(box, &QLineEdit::returnPressed, this, [this, box] {
        if (ControlActs(*box)) {
            typedAnswerGiven();
        }
    });
    form_.control<QLabel>(kPractisingLabel)->installEventFilter(this);
    box->installEventFilter(this);
    OnClick(form_.control<QPushButton>(kMyProgressButton), this, [this] {
        if (practice_ != nullptr && practice_->pupil()) {
            emit progressAsked(QString::fromStdString(practice_->pupil()->id),
                               ChoiceCode(form_.control<QComboBox>(kOperationList)));
        }
    });
}

void DrillMode::connectAnswerKeys() {
    const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int slot = 1; slot <= 4; ++slot) {
        auto* shortcut = new QShortcut(QKeySequence(keys[slot - 1]), &form_);
        connect(shortcut, &QShortcut::activated, this, [this, slot] {
            QPushButton* button = form_.control<QPushButton>(kAnswerButtons[slot - 1]);
            if (button != nullptr && button->isVisible() && button->isEnabled()) {
                button->click();
            }
        });
    }
}

void DrillMode::dropRunningBuild() {
    if (building_) {
        dropBuild_ = true;
    }
}

void DrillMode::leaveDrill() {
    if (options_.countAnswers && tally_.answered() > 0) {
        ShowMessage(&form_, SummaryText(tally_, form_.drillState().notation));
    }
    tally_.Reset();
    missed_.Clear();
    if (practice_ != nullptr && practice_->recording()) {
        if (!practice_->end()) {
            //: Message when the drill is left and some of the pupil's answers could not be
            //: written to the record (a full disk, say).
            ShowMessage(&form_, QCoreApplication::translate("DrillMode",
                                                            "Some answers could not be recorded."));
        }
        showPupil();
    }
}

void DrillMode::followClassList() {
    if (practice_ != nullptr && practice_->recording()) {
        practice_->followClassList();
        showPupil();
    }
}

const AskedQuestion& DrillMode::question() const {
    return form_.drillState().question;
}

void DrillMode::exerciseClicked() {
    if (whoIsPractising_ != nullptr) {
        return;
    }
    // Only a record file that exists is opened: with no pupils nothing is asked or made.
    PupilRecord* record = practice_ != nullptr ? practice_->record().existing() : nullptr;
    if (record != nullptr) {
        const RecordHealth health = record->health();
        const std::vector<Pupil> pupils =
            health == RecordHealth::kWritable ? practice_->record().pupils() : std::vector<Pupil>{};
        // A record with a problem says so, even with nobody to offer but "Someone else".
        const QString problem = QString::fromStdString(record->problemText());
        if (health != RecordHealth::kWritable || !pupils.empty() || !problem.isEmpty()) {
            whoIsPractising_ =
                new WhoIsPractising(pupils, problem, form_.backgroundPicture(), &form_);
            whoIsPractising_->setAttribute(Qt::WA_DeleteOnClose);
            if (practice_->recording()) {
                practice_->problemHidden();
            }
            connect(whoIsPractising_, &QDialog::finished, this, [this](int result) {
                const std::optional<Pupil> chosen = whoIsPractising_->chosen();
                whoIsPractising_ = nullptr;
                // Escape leaves everything as it was, the drill going on included.
                if (result != QDialog::Accepted) {
                    practice_->problemBackInSight();
                } else {
                    dropRunningBuild();
                    leaveDrill();
                    practice_->begin(chosen);
                    showSetUp();
                }
            });
            whoIsPractising_->open();
            return;
        }
    }
    dropRunningBuild();
    leaveDrill();
    showSetUp();
}

void DrillMode::showSetUp() {
    form_.ensureGroup(ControlGroup::Drill);
    form_.hideWorksheetControls();
    form_.hideWelcomeLabels();
    form_.hideDrillControls();
    form_.setControlsVisible(kSetUpControls, true);
    showPupil();
}

bool DrillMode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::InputMethod &&
        watched == form_.control<QLineEdit>(kTypedAnswerBox)) {
        // What an input method is still composing is no answer yet; its commit ends it.
        composing_ = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
    }
    const bool refit = event->type() == QEvent::Resize || event->type() == QEvent::FontChange;
    if (refit && watched == form_.control<QLabel>(kPractisingLabel)) {
        fitPupilName();
    }
    return QObject::eventFilter(watched, event);
}

void DrillMode::showPupil() {
    if (!form_.isGroupBuilt(ControlGroup::Drill)) {
        return;
    }
    const bool named = practice_ != nullptr && practice_->pupil().has_value();
    fitPupilName();
    const bool setUp = form_.control<QWidget>(kStartButton)->isVisibleTo(&form_);
    const bool problem = form_.control<QWidget>(kQuestionLabel)->isVisibleTo(&form_);
    form_.control<QLabel>(kPractisingLabel)->setVisible(named && (setUp || problem));
    form_.setControlsVisible({kMyProgressButton}, named && setUp);
}

void DrillMode::fitPupilName() {
    if (practice_ == nullptr || !practice_->pupil()) {
        return;
    }
    auto* label = form_.control<QLabel>(kPractisingLabel);
    //: Stands at the bottom of the drill's screens while a pupil chosen in "Who is
    //: practising?" practises; %1 is the pupil's name.
    const QString text = QCoreApplication::translate("DrillMode", "Practising: %1")
                             .arg(QString::fromStdString(practice_->pupil()->name));
    // A long name is cut short on screen; a screen reader reads it whole.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->width()));
    label->setAccessibleName(text);
}

void DrillMode::startClicked() {
    if (building_) {
        return;
    }
    DrillState& state = form_.drillState();
    state.operation = ChoiceCode(form_.control<QComboBox>(kOperationList));
    state.difficulty = ChoiceCode(form_.control<QComboBox>(kDifficultyList));
    state.answerStyle = ChoiceCode(form_.control<QComboBox>(kAnswerStyleList));
    state.notation = SchoolNotation();
    state.repeatProblem.reset();
    tally_.Reset();
    missed_.Clear();

    holdFocusWhileHiding(kSetUpControls + QStringList{kMyProgressButton});
    form_.setControlsVisible(kSetUpControls, false);
    form_.setControlsVisible({kMyProgressButton}, false);
    form_.setControlsVisible({kQuestionLabel}, true);
    if (state.answerStyle == kMultipleChoice) {
        form_.setControlsVisible(
            {kAnswerButtons[0], kAnswerButtons[1], kAnswerButtons[2], kAnswerButtons[3]}, true);
    }
    if (options_.countAnswers) {
        showTally();
        form_.setControlsVisible({kTallyLabel}, true);
    }
    buildNextProblem();
}

void DrillMode::answerClicked(int slot) {
    if (building_) {
        return;
    }
    const std::int32_t given = form_.drillState().choices[slot];
    checkAnswer(given, QString::number(given));
    buildNextProblem();
}

void DrillMode::typedAnswerGiven() {
    // The OK button stays enabled while a problem is built; an answer then has no problem yet.
    // Text an input method is still composing is not the pupil's answer until it is committed.
    if (building_ || composing_) {
        return;
    }
    auto* box = form_.control<QLineEdit>(kTypedAnswerBox);
    const std::string typed = TrimBlanks(box->text().toStdString());
    // Read as the pupil's keyboard or input method wrote it: ٤٢, ۴۲ and ４２ are all 42.
    checkAnswer(NumericValue(AsciiDigits(typed)), QString::fromStdString(typed));
    box->clear();
    buildNextProblem();
}

void DrillMode::checkAnswer(double given, const QString& givenText) {
    const DrillState& state = form_.drillState();
    const std::string& expected = state.expectedAnswerText;
    const bool right = given == NumericValue(expected);
    // In the record before anything else happens: a program ended at the message keeps it.
    recordAnswer(givenText, right);
    countAnswer(right);
    emit answerGiven(GivenAnswer{state.question, givenText.toStdString(), right});
    if (!right) {
        if (options_.readAloud) {
            TheSpeech().say(SpokenWrongAnswer(static_cast<std::int64_t>(NumericValue(expected))));
        }
        ShowMessage(&form_, WrongAnswerText(QString::fromStdString(expected),
                                            state.question.problem, state.notation));
    }
}

std::string DrillMode::levelName(const DrillState& state) const {
    if (levels_ != nullptr && IsLevelCode(state.operation, state.difficulty) &&
        levels_->DrawsOwn(static_cast<Operation>(state.operation),
                          static_cast<Difficulty>(state.difficulty))) {
        return "own";
    }
    switch (state.difficulty) {
        case kEasy:
            return "easy";
        case kMedium:
            return "medium";
        default:
            return "difficult";
    }
}

void DrillMode::recordAnswer(const QString& given, bool right) {
    if (practice_ == nullptr || !practice_->recording()) {
        return;
    }
    const DrillState& state = form_.drillState();
    PupilPractice::Answer answer;
    answer.problem = state.question.problem;
    answer.given = given.toStdString();
    answer.correct = right;
    answer.level = levelName(state);
    answer.answerStyle = state.answerStyle == kMultipleChoice ? "choices" : "typed";
    practice_->answered(answer, options_.quickEnough);
}

bool DrillMode::scheduleNextProblem(DrillState& state,
                                    const std::optional<DrillProblem>& justShown) {
    if (practice_ == nullptr || !practice_->recording() || !options_.practiseWhatEachNeeds ||
        !IsLevelCode(state.operation, state.difficulty)) {
        return false;
    }
    const auto operation = static_cast<Operation>(state.operation);
    const auto difficulty = static_cast<Difficulty>(state.difficulty);
    LevelBook* levels = levels_.get();
    state.repeatProblem = practice_->nextDue(
        [&](const DrillProblem& problem) {
            return LevelAllows(problem, operation, difficulty, levels);
        },
        justShown);
    return true;
}

void DrillMode::drawAgainWhileKnown(DrillState& state,
                                    const std::optional<DrillProblem>& justShown) {
    for (int tries = 0;
         tries < kMostRedrawsOfKnown && practice_->drawAgain(state.question.problem, justShown);
         ++tries) {
        BuildNextProblem(state, levels_.get(), form_, yield_);
    }
}

void DrillMode::holdFocusWhileHiding(const QStringList& names) {
    // Qt hands the focus of a control that is hidden or disabled on to the next one in the Tab
    // order, and in the drill that is Exit, where one Enter would end the program. The window
    // itself holds the focus meanwhile (Enter there does nothing) until an answer control takes
    // it.
    const QWidget* focus = form_.focusWidget();
    if (focus != nullptr && names.contains(focus->objectName())) {
        form_.setFocus();
    }
}

void DrillMode::focusAnswer() {
    // Enter or a digit then answers the problem on screen, whatever had the focus before.
    const bool multipleChoice = form_.drillState().answerStyle == kMultipleChoice;
    form_.control<QWidget>(multipleChoice ? kAnswerButtons[0] : kTypedAnswerBox)->setFocus();
}

void DrillMode::countAnswer(bool right) {
    const DrillProblem& problem = form_.drillState().question.problem;
    tally_.Count(problem, right);
    if (options_.bringBackMissed) {
        missed_.Answered(problem, right);
    }
    if (options_.countAnswers) {
        showTally();
    }
}

void DrillMode::showTally() {
    const QString text = TallyText(tally_);
    auto* label = form_.control<QLabel>(kTallyLabel);
    label->setText(text);
    // A screen reader reads the tally as it stands.
    label->setAccessibleName(text);
}

void DrillMode::sayProblem() {
    const QString text = QString::fromStdString(
        SpokenProblem(form_.drillState().question.problem, SpokenWordsOfLanguage()));
    if (practice_ == nullptr || !practice_->recording()) {
        TheSpeech().say(text);
        return;
    }
    // A pupil's time starts once the problem has been read to them.
    TheSpeech().sayThen(text, [self = QPointer<DrillMode>(this), problem = problemsShown_] {
        if (self != nullptr && self->problemsShown_ == problem && self->practice_ != nullptr) {
            self->practice_->problemShown();
        }
    });
}

bool DrillMode::buildNextProblem() {
    // The builders yield to the event loop; a click that lands there must not start a second
    // build inside this one.
    if (building_) {
        return false;
    }
    // The answer buttons are disabled while the problem is built.
    holdFocusWhileHiding(
        {kAnswerButtons[0], kAnswerButtons[1], kAnswerButtons[2], kAnswerButtons[3]});
    building_ = true;
    dropBuild_ = false;
    DrillState& state = form_.drillState();
    // A missed problem that is due comes back in place of a fresh one (never as the first
    // problem of a drill); otherwise the chooser, if there is one, may pick the problem.
    const bool firstOfDrill = tally_.answered() == 0;
    state.repeatProblem.reset();
    const std::optional<DrillProblem> justShown =
        firstOfDrill ? std::nullopt : std::optional<DrillProblem>(state.question.problem);
    if (options_.bringBackMissed && justShown) {
        state.repeatProblem = missed_.Due(*justShown);
    }
    if (!state.repeatProblem && chooser_) {
        state.repeatProblem =
            chooser_(firstOfDrill ? std::nullopt : std::optional<AskedQuestion>(state.question));
    }
    // A named pupil's due problems come after the missed ones of this drill.
    const bool scheduled = !state.repeatProblem && scheduleNextProblem(state, justShown);
    bool shown = true;
    try {
        const bool fresh = !state.repeatProblem;
        BuildNextProblem(state, levels_.get(), form_, yield_);
        if (scheduled && fresh) {
            drawAgainWhileKnown(state, justShown);
        }
    } catch (const BuildCancelled&) {
        // The program is ending or the problem screen was left; the build has unwound and
        // nothing more is wanted of it.
        shown = false;
    }
    state.repeatProblem.reset();
    building_ = false;
    dropBuild_ = false;
    if (shown) {
        ++problemsShown_;
        focusAnswer();
        emit questionAsked(state.question);
        if (practice_ != nullptr && practice_->recording()) {
            practice_->asked(state.question.problem);
            practice_->problemShown();
        }
        if (options_.readAloud) {
            sayProblem();
        }
    }
    return shown;
}

}  // namespace tallimo
