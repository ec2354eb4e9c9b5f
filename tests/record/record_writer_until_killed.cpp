// SPDX-License-Identifier: GPL-3.0-or-later
// Records answers for a pupil and is then killed outright, as a program is when the machine's
// user ends it mid-drill: `record_writer_until_killed <record file> <answers>`. Says "recorded"
// on its standard output after the last answer, then sends itself SIGKILL.
#include <QCoreApplication>
#include <QUuid>
#include <csignal>
#include <cstdio>

#include "generation/drill_state.h"
#include "record/sqlite_pupil_record.h"
#include "record_test_answers.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        return 2;
    }
    tallimo::SqlitePupilRecord record(QString::fromLocal8Bit(argv[1]));
    if (!record.AddPupil({"pupil-1", "Ana", ""})) {
        return 1;
    }
    const int answers = QString::fromLocal8Bit(argv[2]).toInt();
    for (int index = 0; index < answers; ++index) {
        const auto problem = tallimo::testing::Problem(tallimo::kMultiplication, 7, index);
        const auto answer = tallimo::testing::Answer(
            QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(), "pupil-1", problem,
            true, 1500, 20000);
        if (!record.RecordAnswer(answer, tallimo::testing::Fact(problem, 3, 20000, 1, 0))) {
            return 1;
        }
    }
    std::puts("recorded");
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 1;
}
