// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window opened through the real program: "My progress" on the set-up screen shows
// the pupil practising alone, "Progress..." on the Pupils tab the whole class, both counting the
// days by the program's calendar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <map>
#include <string>

#include "app/program.h"
#include "app/progress_window.h"
#include "app/settings_command.h"
#include "drill/drill_mode.h"
#include "drill/who_is_practising.h"
#include "generation/drill_state.h"
#include "window/control_names.h"
#include "window/message_box.h"

namespace tallimo {
namespace {

class FakeCalendar final : public Calendar {
  public:
    std::int32_t Today() const override { return day; }
    std::int32_t day = 20'800;
};

// Once a modal window other than `outer` is up, hands it to `act`, from the event loop of the
// modal window waiting for it. The watch ends with its owner (the test) if no window comes.
void OnNextModal(QObject& owner, const std::function<void(QWidget*)>& act,
                 QWidget* outer = nullptr) {
    auto* timer = new QTimer(&owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, outer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != outer) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

QStringList Listed(const ProgressWindow& window) {
    QStringList names;
    for (int row = 0; row < window.pupils()->count(); ++row) {
        names << window.pupils()->item(row)->text();
    }
    return names;
}

class ProgressWiringTest : public ::testing::Test {
  protected:
    ProgressWiringTest() : program_(Seams()) {
        program_.show();
        for (const char* name : {"Ben", "Ana"}) {
            const Pupil pupil{
                QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), name, {}};
            EXPECT_TRUE(program_.pupilRecord().create().AddPupil(pupil));
            ids_[name] = pupil.id;
        }
        // Ana answered 3 x 4 yesterday by the program's calendar.
        RecordedAnswer answer;
        answer.id = "answer-1";
        answer.pupilId = ids_["Ana"];
        answer.problem = {kMultiplication, 3, 4, 0};
        answer.given = "12";
        answer.correct = true;
        answer.milliseconds = 2000;
        answer.answeredAt = QDateTime(QDate(1970, 1, 1).addDays(calendar_.day - 1), QTime(12, 0))
                                .toUTC()
                                .toString(Qt::ISODate)
                                .toStdString();
        answer.level = "easy";
        answer.answerStyle = "choices";
        FactState fact;
        fact.problem = answer.problem;
        fact.box = 3;
        fact.right = 1;
        fact.lastAnsweredDay = calendar_.day - 1;
        fact.lastPromotedDay = calendar_.day - 1;
        fact.lastAnsweredAt = answer.answeredAt;
        EXPECT_TRUE(program_.pupilRecord().create().RecordAnswer(answer, fact));
    }

    ProgramSeams Seams() {
        ProgramSeams seams;
        seams.calendar = &calendar_;
        return seams;
    }

    QObject watches_;  // the modal windows the test waits for
    FakeCalendar calendar_;
    std::map<std::string, std::string> ids_;
    QStringList messages_;
    ScopedMessageHandler recordMessages_{[this](const QString& text) { messages_ << text; }};
    Program program_;
};

TEST_F(ProgressWiringTest, MyProgressShowsThePupilPractisingAlone) {
    program_.form1().control<QPushButton>(kExerciseButton)->click();
    WhoIsPractising* chooser = program_.drillMode().whoIsPractising();
    ASSERT_NE(chooser, nullptr);
    for (QPushButton* button : chooser->buttons()) {
        if (button->accessibleName() == QStringLiteral("Ana")) {
            button->click();
        }
    }
    auto* myProgress = program_.form1().control<QPushButton>(kMyProgressButton);
    ASSERT_TRUE(myProgress->isVisible());

    QStringList listed;
    QString summary;
    OnNextModal(watches_, [&](QWidget* modal) {
        if (auto* window = qobject_cast<ProgressWindow*>(modal)) {
            listed = Listed(*window);
            window->operations()->setCurrentRow(2);  // Multiplication
            summary = window->summary()->text();
        }
        modal->close();
    });
    myProgress->click();
    EXPECT_EQ(listed, QStringList{"Ana"});
    EXPECT_EQ(summary,
              QStringLiteral("Known: 0 · Learning: 1 · Answers in the last 7 days: 1 on 1 day"));
}

// "My progress" opens on the operation chosen to practise, not on Addition. The drill's list
// holds addition, subtraction, division, multiplication; the window's list puts division last.
TEST_F(ProgressWiringTest, MyProgressOpensOnTheOperationBeingPractised) {
    program_.form1().control<QPushButton>(kExerciseButton)->click();
    WhoIsPractising* chooser = program_.drillMode().whoIsPractising();
    ASSERT_NE(chooser, nullptr);
    chooser->buttons().front()->click();  // Ana
    const struct {
        int practised;  // in the drill's list
        int shown;      // in the window's list
    } cases[] = {{3, 2}, {2, 3}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.practised);
        program_.form1().control<QComboBox>(kOperationList)->setCurrentIndex(c.practised);
        int shown = -1;
        OnNextModal(watches_, [&](QWidget* modal) {
            if (auto* window = qobject_cast<ProgressWindow*>(modal)) {
                shown = window->operations()->currentRow();
            }
            modal->close();
        });
        program_.form1().control<QPushButton>(kMyProgressButton)->click();
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(ProgressWiringTest, ProgressOnThePupilsTabShowsTheWholeClass) {
    QStringList listed;
    OnNextModal(watches_, [&](QWidget* settings) {
        auto* button = settings->findChild<QPushButton*>(QStringLiteral("progressButton"));
        if (button == nullptr) {
            settings->close();
            return;
        }
        OnNextModal(
            watches_,
            [&](QWidget* modal) {
                if (auto* window = qobject_cast<ProgressWindow*>(modal)) {
                    listed = Listed(*window);
                }
                modal->close();
            },
            settings);
        button->click();
        settings->close();
    });
    program_.settingsCommand().open();
    EXPECT_EQ(listed, (QStringList{"Whole class", "Ana", "Ben"}));
}

}  // namespace
}  // namespace tallimo
