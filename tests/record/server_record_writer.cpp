// SPDX-License-Identifier: GPL-3.0-or-later
// One classroom machine for the school server's tests: records answers for a pupil through its
// own outbox and waits until the server has them all.
//   server_record_writer <outbox file> <connection string> <pupil id> <answers> <tag>
// Each answer's "given" is the tag, so the test can tell the machines' answers apart. Exits 0
// once the outbox is empty, 1 when an answer could not be recorded or sending took too long.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "generation/drill_state.h"
#include "record/server_pupil_record.h"
#include "record_test_answers.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 6) {
        return 2;
    }
    const tallimo::SchoolServer server{QString::fromLocal8Bit(argv[2]), {}};
    tallimo::ServerPupilRecord record(QString::fromLocal8Bit(argv[1]), server,
                                      tallimo::QuickEnough::kSixSeconds);
    const std::string pupilId = argv[3];
    // As "Who is practising?" does: the pupil is chosen from the class list the server gives.
    const std::vector<tallimo::Pupil> pupils = record.Pupils();
    if (std::none_of(pupils.begin(), pupils.end(),
                     [&pupilId](const tallimo::Pupil& pupil) { return pupil.id == pupilId; })) {
        std::fprintf(stderr, "the pupil is not in the class list: %s\n",
                     record.problemText().c_str());
        return 1;
    }
    const int answers = QString::fromLocal8Bit(argv[4]).toInt();
    for (int index = 0; index < answers; ++index) {
        const auto problem = tallimo::testing::Problem(tallimo::kAddition, index % 10, index / 10);
        auto answer = tallimo::testing::Answer(
            QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), pupilId, problem,
            true, 1500, 20000, index % 60);
        answer.given = argv[5];
        if (!record.RecordAnswer(answer, tallimo::testing::Fact(problem, 3, 20000, 1, 0))) {
            std::fprintf(stderr, "answer %d not recorded\n", index);
            return 1;
        }
    }
    QElapsedTimer waited;
    waited.start();
    while (record.WaitingAnswers() > 0) {
        if (waited.elapsed() > 120'000) {
            std::fprintf(stderr, "still waiting: %s\n", record.problemText().c_str());
            return 1;
        }
        QThread::msleep(50);
    }
    return 0;
}
