// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the README's pictures of the Progress window: a class of eight in a record of its own (a
// temporary folder), two weeks of practice played through the schedule, and the window saved as
// PNG files, once with a pupil's multiplication grid and once with the class table.
//   progress_shots GRID.png CLASS.png
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "app/fact_grid.h"
#include "app/progress_window.h"
#include "generation/drill_state.h"
#include "language/ui_catalogs.h"
#include "practice/local_day.h"
#include "practice/pupil_schedule.h"
#include "record/sqlite_pupil_record.h"

namespace {

using namespace tallimo;

std::string NoonOf(std::int32_t day, int minute) {
    const QDateTime noon(QDate(1970, 1, 1).addDays(day), QTime(12, minute % 60));
    return noon.toUTC().toString(Qt::ISODate).toStdString();
}

// Days of practice for one pupil: on each, some of the times tables up to `tables`, answered right
// with the pupil's chance and more quickly as a fact is met again.
void Practise(PupilRecord& record, const std::string& pupilId, int tables, double chance, int days,
              std::mt19937& random, int& answers) {
    const std::int32_t today = LocalToday();
    std::map<std::pair<int, int>, FactState> facts;
    for (std::int32_t day = today - days + 1; day <= today; ++day) {
        if (random() % 3 == 0) {
            continue;  // not every day
        }
        for (int minute = 0; minute < 25; ++minute) {
            const int first = 1 + int(random() % tables);
            const int second = int(random() % 11);
            const DrillProblem problem{kMultiplication, first, second, 0};
            auto found = facts.find({first, second});
            const std::optional<FactState> before =
                found == facts.end() ? std::nullopt : std::optional<FactState>(found->second);
            RecordedAnswer answer;
            answer.id = "shot-" + std::to_string(++answers);
            answer.pupilId = pupilId;
            answer.problem = problem;
            answer.correct = std::uniform_real_distribution<>(0, 1)(random) < chance;
            answer.given = answer.correct ? std::to_string(first * second) : "0";
            answer.milliseconds =
                before ? 2500 + int(random() % 2000) : 4000 + int(random() % 5000);
            answer.answeredAt = NoonOf(day, minute);
            answer.level = "medium";
            answer.answerStyle = "typed";
            const FactState after = AfterAnswer(before, answer, QuickEnough::kSixSeconds, day);
            record.RecordAnswer(answer, after);
            facts[{first, second}] = after;
        }
    }
}

bool Save(ProgressWindow& window, const QString& path) {
    QApplication::processEvents();
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (QApplication::arguments().size() != 3) {
        std::fprintf(stderr, "usage: %s GRID.png CLASS.png\n", argv[0]);
        return 1;
    }
    const tallimo::UiCatalogs catalogs;
    QTemporaryDir folder;
    SqlitePupilRecord record(folder.filePath(QStringLiteral("pupils.sqlite")));
    std::mt19937 random(20261213);
    int answers = 0;
    const struct {
        const char* name;
        int tables;
        double chance;
        int days;
    } pupils[] = {{"Ana", 10, 0.85, 14}, {"Ben", 5, 0.7, 10},   {"Chloé", 12, 0.9, 14},
                  {"Dawit", 6, 0.75, 8}, {"Elif", 10, 0.8, 12}, {"Finn", 3, 0.6, 5},
                  {"Grace", 0, 0, 0},    {"Hiro", 8, 0.8, 14}};
    for (const auto& pupil : pupils) {
        const std::string id = std::string("shot-") + pupil.name;
        record.AddPupil({id, pupil.name, {}});
        if (pupil.days > 0) {
            Practise(record, id, pupil.tables, pupil.chance, pupil.days, random, answers);
        }
    }
    ProgressWindow window(record, {}, LocalToday());
    window.show();
    window.pupils()->setCurrentRow(1);      // Ana
    window.operations()->setCurrentRow(2);  // Multiplication
    window.grid()->setFocus();
    window.grid()->setCurrentCell(7, 8);
    if (!Save(window, QApplication::arguments().at(1))) {
        return 3;
    }
    window.pupils()->setCurrentRow(0);
    window.pupils()->setFocus();
    return Save(window, QApplication::arguments().at(2)) ? 0 : 3;
}
