// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill/drill_mode.h"
#include "window/control_names.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "drill/drill_texts.h"
#include "drill/remembered_choices.h"
#include "language/school_notation.h"
#include "practice/next_problem.h"
#include "practice/spoken_problem.h"
#include "speech/speech.h"
#include "speech/spoken_words.h"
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
}

const AskedQuestion& DrillMode::question() const {
    return form_.drillState().question;
}

void DrillMode::exerciseClicked() {
    dropRunningBuild();
    leaveDrill();
    form_.ensureGroup(ControlGroup::Drill);
    form_.hideWorksheetControls();
    form_.hideWelcomeLabels();
    form_.hideDrillControls();
    form_.setControlsVisible(kSetUpControls, true);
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

    holdFocusWhileHiding(kSetUpControls);
    form_.setControlsVisible(kSetUpControls, false);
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
    if (building_) {
        return;
    }
    auto* box = form_.control<QLineEdit>(kTypedAnswerBox);
    const std::string typed = TrimBlanks(box->text().toStdString());
    checkAnswer(NumericValue(typed), QString::fromStdString(typed));
    box->clear();
    buildNextProblem();
}

void DrillMode::checkAnswer(double given, const QString& givenText) {
    const DrillState& state = form_.drillState();
    const std::string& expected = state.expectedAnswerText;
    const bool right = given == NumericValue(expected);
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
    TheSpeech().say(QString::fromStdString(
        SpokenProblem(form_.drillState().question.problem, SpokenWordsOfLanguage())));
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
    if (options_.bringBackMissed && !firstOfDrill) {
        state.repeatProblem = missed_.Due(state.question.problem);
    }
    if (!state.repeatProblem && chooser_) {
        state.repeatProblem =
            chooser_(firstOfDrill ? std::nullopt : std::optional<AskedQuestion>(state.question));
    }
    bool shown = true;
    try {
        BuildNextProblem(state, levels_.get(), form_, yield_);
    } catch (const BuildCancelled&) {
        // The program is ending or the problem screen was left; the build has unwound and
        // nothing more is wanted of it.
        shown = false;
    }
    state.repeatProblem.reset();
    building_ = false;
    dropBuild_ = false;
    if (shown) {
        focusAnswer();
        emit questionAsked(state.question);
        if (options_.readAloud) {
            sayProblem();
        }
    }
    return shown;
}

}  // namespace tallimo
