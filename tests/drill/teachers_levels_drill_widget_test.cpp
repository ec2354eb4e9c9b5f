// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's levels through the real drill window with the tally, missed problems brought back
// and reading aloud all on, in English and German: the question on screen is the one that is
// read aloud, named after a wrong answer and listed in the summary, and a missed question comes
// back exactly as it was asked, a missing number still missing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/program.h"
#include "app/settings_command.h"
#include "drill/drill_mode.h"
#include "language/ui_catalogs.h"
#include "settings/level_settings.h"
#include "settings/settings_store.h"
#include "support/recording_speech.h"
#include "support/scoped_settings.h"
#include "support/scoped_ui_language.h"
#include "support/scripted_random.h"
#include "window/message_box.h"

namespace tallimo {
namespace {

using testing::FixedSeedClock;
using testing::RecordingSpeech;
using testing::ScopedSettings;
using testing::ScopedUiLanguage;
using testing::ScriptedRandom;

const QChar kNoBreakSpace(0x00A0);

// How one language writes, says and names a problem. Index by the drill state's operation code.
struct Language {
    const char* code;
    const char* signs[5];
    const char* spokenWhole[5];    // %1 and %2 the numbers
    const char* spokenMissing[5];  // %1 and %2 the numbers or the missing word, %3 the result
    const char* missingWord;
    const char* spokenWrong;    // %1 the answer
    const char* wrongMessage;   // %1 the answer, %2 the problem solved
    const char* answeredLine;   // %1 answered (more than one), %2 right
    const char* practiseAgain;  // %1 the problems
};

const Language kEnglish{
    "en",
    {"", "+", "-", "/", "x"},
    {"", "%1 plus %2", "%1 minus %2", "%1 divided by %2", "%1 times %2"},
    {"", "%1 plus %2 makes %3", "%1 minus %2 makes %3", "%1 divided by %2 makes %3",
     "%1 times %2 makes %3"},
    "what",
    "Wrong, the correct answer is %1.",
    "Wrong, the correct awnser is %1.",
    "You answered %1 problems and got %2 right.",
    "Practise these again: %1.",
};

const Language kGerman{
    "de",
    {"", "+", "-", ":", "\xc2\xb7"},
    {"", "%1 plus %2", "%1 minus %2", "%1 geteilt durch %2", "%1 mal %2"},
    {"", "%1 plus %2 ist %3", "%1 minus %2 ist %3", "%1 geteilt durch %2 ist %3",
     "%1 mal %2 ist %3"},
    "wie viel",
    "Leider falsch. Richtig ist %1.",
    "Leider falsch. Richtig ist: %2.",
    "Du hast %1 Aufgaben beantwortet, %2 davon richtig.",
    "\xc3\x9c"
    "be diese noch einmal: %1.",
};

const Language* const kLanguages[] = {&kEnglish, &kGerman};

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The question on screen, read back: "6 x 9 :", "6 · 9 = ?", "? x 9 = 54", "96 : 12 = 8".
struct Question {
    QString text;
    int operation = 0;
    long long first = 0;
    long long second = 0;
    long long result = 0;
    int missing = 0;  // 0 the answer, 1 the first number, 2 the second

    long long expected() const { return missing == 1 ? first : missing == 2 ? second : result; }
};

long long Apply(int operation, long long a, long long b) {
    switch (operation) {
        case 1:
            return a + b;
        case 2:
            return a - b;
        case 3:
            return a / b;
        default:
            return a * b;
    }
}

Question Read(const QString& text, const Language& language) {
    Question q;
    q.text = text;
    const QStringList parts = text.split(QLatin1Char(' '));
    EXPECT_GE(parts.size(), 4) << text.toStdString();
    if (parts.size() < 4) {
        return q;
    }
    for (int op = 1; op <= 4; ++op) {
        if (parts[1] == Utf8(language.signs[op])) {
            q.operation = op;
        }
    }
    EXPECT_NE(q.operation, 0) << "no sign of this language in " << text.toStdString();
    const QString tail = parts.last();
    if (tail == QLatin1String(":") || tail == QLatin1String("?")) {
        q.first = parts[0].toLongLong();
        q.second = parts[2].toLongLong();
        q.result = Apply(q.operation, q.first, q.second);
        return q;
    }
    EXPECT_EQ(parts.size(), 5) << text.toStdString();
    EXPECT_EQ(parts[3], "=") << text.toStdString();
    q.result = tail.toLongLong();
    if (parts[0] == QLatin1String("?")) {
        q.missing = 1;
        q.second = parts[2].toLongLong();
        const long long s = q.second;
        const long long r = q.result;
        q.first = q.operation == 1   ? r - s
                  : q.operation == 2 ? r + s
                  : q.operation == 3 ? r * s
                                     : r / s;
    } else {
        EXPECT_EQ(parts[2], "?") << text.toStdString();
        q.missing = 2;
        q.first = parts[0].toLongLong();
        const long long f = q.first;
        const long long r = q.result;
        q.second = q.operation == 1   ? r - f
                   : q.operation == 2 ? f - r
                   : q.operation == 3 ? f / r
                                      : r / f;
    }
    EXPECT_EQ(Apply(q.operation, q.first, q.second), q.result) << text.toStdString();
    return q;
}

QString Spoken(const Question& q, const Language& language) {
    const QString first = q.missing == 1 ? Utf8(language.missingWord) : QString::number(q.first);
    const QString second = q.missing == 2 ? Utf8(language.missingWord) : QString::number(q.second);
    if (q.missing == 0) {
        return Utf8(language.spokenWhole[q.operation]).arg(first).arg(second);
    }
    return Utf8(language.spokenMissing[q.operation]).arg(first).arg(second).arg(q.result);
}

QString Solved(const Question& q, const Language& language) {
    return QStringLiteral("%1 %2 %3 = %4")
        .arg(q.first)
        .arg(Utf8(language.signs[q.operation]))
        .arg(q.second)
        .arg(q.result);
}

// As the summary lists it: a whole problem without the question's tail, a missing number as
// asked; never broken across lines.
QString Listed(const Question& q, const Language& language) {
    QString text = q.missing == 0 ? QStringLiteral("%1 %2 %3")
                                        .arg(q.first)
                                        .arg(Utf8(language.signs[q.operation]))
                                        .arg(q.second)
                                  : q.text;
    return text.replace(QLatin1Char(' '), kNoBreakSpace);
}

// One level of the teacher's, set in the settings before the program starts.
struct OwnLevel {
    Operation operation;
    Difficulty difficulty;
    const char* first;
    const char* second;
    ProblemForm form;
};

// One program with its own settings, language, speech and random draws, driven through its
// window.
class DrillRun {
  public:
    // beforeStart runs once the program is made, before "Start" is clicked.
    void StartProgram(const Language& language, const OwnLevel& level, bool multipleChoice,
                      const std::function<void(DrillMode&)>& beforeStart = {}) {
        language_ = &language;
        if (QLatin1String(language.code) != QLatin1String("en")) {
            uiLanguage_.emplace(QString::fromLatin1(language.code));
            catalogs_ = std::make_unique<UiCatalogs>();
            ASSERT_TRUE(catalogs_->translated());
        }
        LevelTexts texts = LevelTexts::Standard();
        for (int i = 0; i < kLevelCount; ++i) {
            if (LevelOperation(i) == level.operation && LevelDifficulty(i) == level.difficulty) {
                texts.first[static_cast<std::size_t>(i)] = Utf8(level.first);
                texts.second[static_cast<std::size_t>(i)] = Utf8(level.second);
            }
        }
        texts.form = level.form;
        WriteLevelTexts(TheSettingsStore(), texts);

        ProgramSeams seams;
        seams.speech = &speech_;
        program_ = std::make_unique<Program>(seams);
        program_->show();
        DrillOptions options;
        options.countAnswers = true;
        options.bringBackMissed = true;
        options.readAloud = true;
        program_->drillMode().setOptions(options);
        if (beforeStart) {
            beforeStart(program_->drillMode());
        }

        Form1& form = program_->form1();
        form.control<QPushButton>("Command1")->click();
        // Each list's position is its drill state code less one.
        form.control<QComboBox>("Combo1")->setCurrentIndex(level.operation - 1);
        form.control<QComboBox>("Combo2")->setCurrentIndex(level.difficulty - 1);
        form.control<QComboBox>("Combo3")->setCurrentIndex(multipleChoice ? 0 : 1);
        form.control<QPushButton>("startbutton")->click();
        current_ = ReadAsked();
    }

    // The question on screen, and what was said for it.
    Question ReadAsked() {
        const Question q = Read(program_->form1().control<QLabel>("Label6")->text(), *language_);
        EXPECT_FALSE(speech_.said.isEmpty());
        if (!speech_.said.isEmpty()) {
            EXPECT_EQ(speech_.said.back().toStdString(), Spoken(q, *language_).toStdString())
                << q.text.toStdString();
        }
        return q;
    }

    // Answers the question on screen, then reads the next one. A wrong answer is told on screen
    // and aloud, and names the question that was asked.
    void Answer(bool right) {
        SCOPED_TRACE(current_.text.toStdString());
        Form1& form = program_->form1();
        const QString expected = QString::number(current_.expected());
        messages_.clear();
        speech_.said.clear();
        if (form.control<QPushButton>("Command5")->isVisible()) {
            bool clicked = false;
            for (const char* name : {"Command5", "Command6", "Command7", "Command8"}) {
                auto* button = form.control<QPushButton>(name);
                if (!clicked && (button->text() == expected) == right) {
                    button->click();
                    clicked = true;
                }
            }
            ASSERT_TRUE(clicked) << "no choice to click";
        } else {
            const long long typed = right ? current_.expected() : current_.expected() + 1000;
            form.control<QLineEdit>("Text1")->setText(QString::number(typed));
            form.control<QPushButton>("Command9")->click();
        }
        if (right) {
            EXPECT_TRUE(messages_.isEmpty()) << messages_.join('|').toStdString();
            EXPECT_EQ(speech_.said.size(), 1);
        } else {
            ASSERT_EQ(messages_.size(), 1);
            EXPECT_EQ(messages_[0].toStdString(),
                      Utf8(language_->wrongMessage)
                          .replace(QStringLiteral("%2"), Solved(current_, *language_))
                          .replace(QStringLiteral("%1"), expected)
                          .toStdString());
            ASSERT_EQ(speech_.said.size(), 2);
            EXPECT_EQ(speech_.said[0].toStdString(),
                      Utf8(language_->spokenWrong).arg(expected).toStdString());
        }
        current_ = ReadAsked();
    }

    // Leaves the drill with "Exercise"; the summary it showed.
    std::string Leave() {
        messages_.clear();
        program_->form1().control<QPushButton>("Command1")->click();
        EXPECT_EQ(messages_.size(), 1);
        return messages_.value(0).toStdString();
    }

    std::string Summary(int answered, int right, const QStringList& missed) const {
        return (Utf8(language_->answeredLine).arg(answered).arg(right) + QLatin1Char('\n') +
                Utf8(language_->practiseAgain).arg(missed.join(QStringLiteral(", "))))
            .toStdString();
    }

    ScopedSettings settings_;
    ScriptedRandom random_{23};
    FixedSeedClock clock_;
    ScopedRandomSource useRandom_{random_};
    ScopedSeedClock useClock_{clock_};
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    RecordingSpeech speech_;
    std::optional<ScopedUiLanguage> uiLanguage_;
    std::unique_ptr<UiCatalogs> catalogs_;
    std::unique_ptr<Program> program_;
    const Language* language_ = nullptr;
    Question current_;
};

// Division Easy set to 84, 96 and 12: every division asked is one of the two, said, told and
// listed as itself, and the drill keeps each missed one apart.
TEST(TeachersLevelsDrill, ADivisionLevelIsTheSameProblemOnScreenAloudAndInTheSummary) {
    for (const Language* language : kLanguages) {
        SCOPED_TRACE(language->code);
        DrillRun run;
        ASSERT_NO_FATAL_FAILURE(run.StartProgram(
            *language, {kDivision, kEasy, "84, 96", "12", ProblemForm::kFindTheAnswer}, false));
        QStringList missed;
        for (int i = 0; i < 4; ++i) {
            const Question q = run.current_;
            EXPECT_EQ(q.operation, kDivision);
            EXPECT_TRUE(q.first == 84 || q.first == 96) << q.text.toStdString();
            EXPECT_EQ(q.second, 12);
            EXPECT_EQ(q.missing, 0);
            if (!missed.contains(Listed(q, *language))) {
                missed << Listed(q, *language);
            }
            run.Answer(false);
        }
        EXPECT_EQ(missed.size(), 2);
        EXPECT_EQ(run.program_->drillMode().missedProblems().size(), 2u);
        EXPECT_EQ(run.Leave(), run.Summary(4, 0, missed));
    }
}

// A question answered wrongly comes back after three others exactly as it was asked: the same
// numbers, the same part missing, division too; said, told and listed as it was shown. The
// question missed is the first that asks for a missing number where the form has them.
TEST(TeachersLevelsDrill, AMissedQuestionComesBackAsItWasAsked) {
    struct Case {
        const char* name;
        OwnLevel level;
        bool multipleChoice;
    };
    const Case cases[] = {
        {"division", {kDivision, kEasy, "12-600", "12", ProblemForm::kFindTheAnswer}, false},
        {"find a missing number",
         {kMultiplication, kEasy, "1-9", "1-9", ProblemForm::kFindAMissingNumber},
         true},
        {"mixed", {kAddition, kMedium, "10-99", "1-9", ProblemForm::kMixed}, false},
    };
    for (const Language* language : kLanguages) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language->code) + ", " + c.name);
            DrillRun run;
            ASSERT_NO_FATAL_FAILURE(run.StartProgram(*language, c.level, c.multipleChoice));
            const bool wantsMissing = c.level.form != ProblemForm::kFindTheAnswer;
            int answered = 0;
            while (wantsMissing && run.current_.missing == 0 && answered < 10) {
                run.Answer(true);
                ++answered;
            }
            const Question missed = run.current_;
            ASSERT_EQ(missed.missing != 0, wantsMissing) << missed.text.toStdString();
            run.Answer(false);
            for (int other = 0; other < 3; ++other) {
                ASSERT_NE(run.current_.text.toStdString(), missed.text.toStdString())
                    << "drawn afresh before its turn: choose another seed";
                run.Answer(true);
            }
            EXPECT_EQ(run.current_.text.toStdString(), missed.text.toStdString());
            EXPECT_EQ(run.current_.missing, missed.missing);
            run.Answer(true);
            answered += 5;
            EXPECT_EQ(run.program_->drillMode().missedProblems().size(), 0u);
            EXPECT_EQ(run.Leave(),
                      run.Summary(answered, answered - 1, QStringList{Listed(missed, *language)}));
        }
    }
}

// What the pupils' schedule builds on: a chooser picks the next problem (the first of a drill too),
// and the drill tells which question it asked and what answer it heard, right or not.
TEST(TeachersLevelsDrill, TheDrillTellsWhatItAskedAndHeardAndAsksWhatIsChosen) {
    DrillRun run;
    std::vector<std::optional<AskedQuestion>> chooserSaw;
    std::vector<AskedQuestion> asked;
    std::vector<GivenAnswer> heard;
    const DrillProblem chosen{kMultiplication, 6, 9, kMissingFirst};
    ASSERT_NO_FATAL_FAILURE(run.StartProgram(
        kEnglish, {kMultiplication, kEasy, "1-9", "1-9", ProblemForm::kFindTheAnswer}, false,
        [&](DrillMode& drill) {
            drill.setProblemChooser([&](const std::optional<AskedQuestion>& justAsked) {
                chooserSaw.push_back(justAsked);
                return chooserSaw.size() == 1 ? std::optional<DrillProblem>(chosen) : std::nullopt;
            });
            QObject::connect(&drill, &DrillMode::questionAsked,
                             [&](const AskedQuestion& q) { asked.push_back(q); });
            QObject::connect(&drill, &DrillMode::answerGiven,
                             [&](const GivenAnswer& a) { heard.push_back(a); });
        }));
    const AskedQuestion first{chosen, 6, "? x 9 = 54"};
    EXPECT_EQ(run.current_.text.toStdString(), first.text);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], first);
    EXPECT_EQ(run.program_->drillMode().question(), first);

    run.Answer(true);
    run.Answer(false);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].question, first);
    EXPECT_EQ(heard[0].given, "6");
    EXPECT_TRUE(heard[0].right);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(heard[1].question, asked[1]);
    EXPECT_EQ(heard[1].given, std::to_string(asked[1].answer + 1000));
    EXPECT_FALSE(heard[1].right);
    // A fresh standard problem followed the chosen one; the chooser saw each question just asked.
    EXPECT_EQ(asked[1].problem.missing, kMissingAnswer);
    ASSERT_EQ(chooserSaw.size(), 3u);
    EXPECT_FALSE(chooserSaw[0].has_value());
    EXPECT_EQ(chooserSaw[1], std::optional<AskedQuestion>(asked[0]));
    EXPECT_EQ(chooserSaw[2], std::optional<AskedQuestion>(asked[1]));
}

}  // namespace
}  // namespace tallimo
