// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aloud: what the drill says through the speech seam for each operation and after a
// wrong answer, in English and in German (where the question and the message take the school's
// signs too); the Drill tab's box where nothing can speak, decided before it is offered (no
// sound output) and never left ticked; the module that asks for the sound outputs; and Qt's own
// engine where the machine has one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextToSpeech>
#include <QTimer>

#include "app/drill_settings_page.h"
#include "app/program.h"
#include "app/settings_dialog.h"
#include "drill/drill_mode.h"
#include "language/ui_catalogs.h"
#include "settings/settings_store.h"
#include "speech/qt_speech.h"
#include "speech/sound_outputs.h"
#include "support/recording_speech.h"
#include "support/scoped_ui_language.h"
#include "window/message_box.h"

namespace tallimo {
namespace {

using testing::RecordingSpeech;

struct SpokenOperation {
    const char* operation;  // as the list shows it in English
    const char* english;    // the spoken form, %1 and %2 the numbers
    const char* german;
    const char* germanQuestion;
};

const SpokenOperation kOperations[] = {
    {"Addition", "%1 plus %2", "%1 plus %2", "%1 + %2 = ?"},
    {"Substraction", "%1 minus %2", "%1 minus %2", "%1 - %2 = ?"},
    {"Division", "%1 divided by %2", "%1 geteilt durch %2", "%1 : %2 = ?"},
    {"Multiplication", "%1 times %2", "%1 mal %2", "%1 · %2 = ?"},
};

class ReadAloudTest : public ::testing::Test {
  protected:
    // Starts a typed-answer drill of the operation at the given position of the list.
    void Start(Program& program, int operation) {
        Form1& form = program.form1();
        DrillOptions options;
        options.readAloud = true;
        program.drillMode().setOptions(options);
        form.control<QPushButton>("Command1")->click();
        form.control<QComboBox>("Combo1")->setCurrentIndex(operation);
        form.control<QComboBox>("Combo3")->setCurrentIndex(1);
        form.control<QPushButton>("startbutton")->click();
    }
    // The numbers of the problem on screen, for the spoken form.
    static QString Fill(const char* form, const DrillState& s) {
        const bool division = s.operation == kDivision;
        return QString::fromUtf8(form)
            .arg(division ? QString::number(s.dividend) : QString::number(s.firstOperand))
            .arg(division ? QString::number(s.divisor) : QString::number(s.secondOperand));
    }
    static void AnswerWrongly(Form1& form) {
        const QString wrong =
            QString::number(std::stoll(form.drillState().expectedAnswerText) + 1000);
        form.control<QLineEdit>("Text1")->setText(wrong);
        form.control<QPushButton>("Command9")->click();
    }

    RecordingSpeech speech_;
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
};

ProgramSeams SpeakingInto(Speech& speech) {
    ProgramSeams seams;
    seams.speech = &speech;
    return seams;
}

TEST_F(ReadAloudTest, EachProblemAndTheWrongAnswerMessageAreSaidInEnglish) {
    Program program(SpeakingInto(speech_));
    program.show();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kOperations[i].operation);
        speech_.said.clear();
        Start(program, i);
        const DrillState& state = program.form1().drillState();
        EXPECT_EQ(speech_.said, QStringList{Fill(kOperations[i].english, state)});
        const std::string answer = state.expectedAnswerText;
        AnswerWrongly(program.form1());
        ASSERT_EQ(speech_.said.size(), 3);
        EXPECT_EQ(speech_.said[1],
                  QString::fromStdString("Wrong, the correct answer is " + answer + "."));
        EXPECT_EQ(speech_.said[2], Fill(kOperations[i].english, state));
        // The message on screen keeps its words.
        EXPECT_EQ(messages_.back(),
                  QString::fromStdString("Wrong, the correct awnser is " + answer + "."));
    }
}

TEST_F(ReadAloudTest, InGermanTheWordsTheQuestionAndTheMessageFollowTheSchool) {
    const testing::ScopedUiLanguage german(QStringLiteral("de"));
    const UiCatalogs catalogs;
    ASSERT_TRUE(catalogs.translated());
    Program program(SpeakingInto(speech_));
    program.show();
    Form1& form = program.form1();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(kOperations[i].operation);
        speech_.said.clear();
        Start(program, i);
        const DrillState& state = form.drillState();
        EXPECT_EQ(form.control<QLabel>("Label6")->text(),
                  Fill(kOperations[i].germanQuestion, state));
        EXPECT_EQ(speech_.said, QStringList{Fill(kOperations[i].german, state)});
        const QString answer = QString::fromStdString(state.expectedAnswerText);
        const QString question = form.control<QLabel>("Label6")->text();
        AnswerWrongly(form);
        ASSERT_EQ(speech_.said.size(), 3);
        EXPECT_EQ(speech_.said[1], "Leider falsch. Richtig ist " +
                                       QString(answer).replace('-', QStringLiteral("minus ")) +
                                       ".");
        EXPECT_EQ(messages_.back(),
                  "Leider falsch. Richtig ist: " + question.chopped(4) + " = " + answer + ".");
    }
    // The plan's headings take the same signs; files and printed pages keep theirs.
    form.control<QPushButton>("Command2")->click();
    EXPECT_EQ(form.control<QLabel>("Label8(5)")->text(), ":");
    EXPECT_EQ(form.control<QLabel>("Label8(6)")->text(), "·");
}

TEST_F(ReadAloudTest, NothingIsSaidWhenTheOptionIsOff) {
    Program program(SpeakingInto(speech_));
    program.show();
    Start(program, 0);
    speech_.said.clear();
    program.drillMode().setOptions(DrillOptions{});
    program.form1().control<QPushButton>("Command1")->click();
    program.form1().control<QPushButton>("startbutton")->click();
    AnswerWrongly(program.form1());
    EXPECT_TRUE(speech_.said.isEmpty());
}

TEST(DrillSettingsPage, WithoutAnEngineTheReadAloudBoxIsDisabledAndSaysWhy) {
    RecordingSpeech silent(QStringLiteral("No speech engine is installed."));
    const DrillSettingsPage without(silent);
    auto* box = without.findChild<QCheckBox*>("ReadAloud");
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->toolTip(), "No speech engine is installed.");
    EXPECT_EQ(box->accessibleDescription(), box->toolTip());
    for (const char* other : {"CountAnswers", "BringBackMissed"}) {
        EXPECT_TRUE(without.findChild<QCheckBox*>(other)->isEnabled()) << other;
    }

    RecordingSpeech speaking;
    const DrillSettingsPage with(speaking);
    EXPECT_TRUE(with.findChild<QCheckBox*>("ReadAloud")->isEnabled());
    EXPECT_TRUE(with.findChild<QCheckBox*>("ReadAloud")->toolTip().isEmpty());

    // Qt's speech with an engine that is not installed says so, and says nothing.
    QtSpeech missing(QStringLiteral("no-such-engine"));
    EXPECT_EQ(missing.unavailableReason(),
              "No speech engine is installed (qt6-speech-flite-plugin or "
              "qt6-speech-speechd-plugin).");
    missing.say(QStringLiteral("7 plus 6"));
    EXPECT_EQ(missing.engine(), nullptr);
}

const char kNoSoundOutput[] = "This computer has no sound output to read aloud with.";

// With an engine and a voice but no sound output, the box is disabled, unticked and says why the
// first time it is offered, before any drill tried to speak; where it was asked for, it stays
// asked for in the store. With a sound output the box is offered as stored.
TEST(DrillSettingsPage, WithoutASoundOutputTheBoxIsDisabledUntickedAndSaysWhyBeforeAnyDrill) {
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite"))) {
        GTEST_SKIP() << "the flite voice (qt6-speech-flite-plugin) is not installed";
    }
    const struct {
        SoundOutputs outputs;
        bool offered;
    } cases[] = {{SoundOutputs::kNone, false}, {SoundOutputs::kSome, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offered ? "a sound output" : "no sound output");
        int asked = 0;
        QtSpeech speech(QStringLiteral("flite"), [&] {
            ++asked;
            return c.outputs;
        });
        ProgramSeams seams;
        seams.speech = &speech;
        DrillOptions stored;
        stored.readAloud = true;
        stored.write(TheSettingsStore());
        Program program(seams);
        program.show();
        EXPECT_EQ(asked, 0) << "asked at start-up";
        program.form1().control<QPushButton>("Command1")->click();
        QCheckBox* box = nullptr;
        bool enabled = false;
        bool checked = false;
        QString tip;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            box = dialog->findChild<QCheckBox*>("ReadAloud");
            ASSERT_NE(box, nullptr);
            enabled = box->isEnabled();
            checked = box->isChecked();
            tip = box->toolTip();
            dialog->accept();  // OK keeps what the box cannot change
        });
        program.form1().control<QPushButton>("Command12")->click();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(enabled, c.offered);
        EXPECT_EQ(checked, c.offered);
        EXPECT_EQ(tip, c.offered ? QString() : QString::fromUtf8(kNoSoundOutput));
        EXPECT_TRUE(DrillOptions::Read(TheSettingsStore()).readAloud);
        if (!c.offered) {
            EXPECT_EQ(speech.engine(), nullptr);  // not even made
        }
    }
}

// The module that asks Qt Multimedia is built beside the program and answers there; where it is
// not found nothing is known, and reading aloud is not ruled out.
TEST(SoundOutputs, TheModuleBesideTheProgramAnswersAndAMissingOneKnowsNothing) {
    EXPECT_NE(SystemSoundOutputs({QStringLiteral(TALLIMO_PROGRAM_DIR)}), SoundOutputs::kUnknown);
    EXPECT_EQ(SystemSoundOutputs({QStringLiteral("/nonexistent")}), SoundOutputs::kUnknown);
    if (QTextToSpeech::availableEngines().contains(QStringLiteral("flite"))) {
        QtSpeech unknown(QStringLiteral("flite"), [] { return SoundOutputs::kUnknown; });
        EXPECT_EQ(unknown.unavailableReason(), "");
    }
}

// End to end with the machine's own engine (the flite voice needs no daemon and no network).
TEST(QtSpeechEngine, ReadsAProblemAloudWhereTheMachineHasAVoice) {
    QtSpeech speech;
    const QString unavailable = speech.unavailableReason();
    if (!unavailable.isEmpty()) {
        GTEST_SKIP() << "no speech here: " << unavailable.toStdString();
    }
    QTextToSpeech* engine = speech.engine();
    ASSERT_NE(engine, nullptr);
    QSignalSpy states(engine, &QTextToSpeech::stateChanged);
    speech.say(QStringLiteral("7 plus 6"));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000 &&
           (states.isEmpty() || engine->state() == QTextToSpeech::Speaking)) {
        states.wait(200);
    }
    if (engine->state() == QTextToSpeech::Error) {
        GTEST_SKIP() << "the engine has no sound output here: "
                     << engine->errorString().toStdString();
    }
    ASSERT_FALSE(states.isEmpty()) << "the engine never began";
    EXPECT_EQ(states.first().first().value<QTextToSpeech::State>(), QTextToSpeech::Speaking);
    EXPECT_EQ(engine->state(), QTextToSpeech::Ready);
}

}  // namespace
}  // namespace tallimo
