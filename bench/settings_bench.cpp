// SPDX-License-Identifier: GPL-3.0-or-later
// What a user's settings file costs, in the program's own code and offscreen: building the main
// window (welcome screen, and every screen) with and without the file, each start reading it
// afresh, and storing one committed value. compare.sh measures start-up under an X server, whole
// program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "app/program.h"
#include "run_benchmarks.h"
#include "settings/settings_store.h"

namespace {

using namespace tallimo;

// As the program writes it for a teacher who changed the plan, the drill and the save dialog.
const char kUserFile[] =
    "[Drill]\nLevel=Easy\nMultipleChoice=false\nOperation=Multiplication\n\n"
    "[Plan]\nAnswerKey=true\nDifficultAddition=0\nDifficultDivision=0\n"
    "DifficultMultiplication=0\nDifficultSubtraction=0\nEasyAddition=10\nEasyDivision=5\n"
    "EasyMultiplication=12\nEasySubtraction=10\nMediumAddition=4\nMediumDivision=2\n"
    "MediumMultiplication=4\nMediumSubtraction=4\nPrint=false\nSaveTextFile=true\n\n"
    "[SaveDialog]\nFileType=pdf\nFolder=/tmp\n";

// Settings folders of the benchmark's own, with the user's file or without it.
class Settings {
  public:
    explicit Settings(bool withFile) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(user_.path()));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(school_.path()));
        if (withFile) {
            QDir(user_.path()).mkpath(QStringLiteral("Tallimo"));
            QFile file(file_);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(kUserFile);
            }
        }
    }
    ~Settings() { ResetSettingsStore(); }
    // The next start reads the file as a new process would, not from Qt's cache of it.
    void freshStart() {
        ResetSettingsStore();
        QFile file(file_);
        if (file.open(QIODevice::ReadWrite)) {
            file.setFileTime(QDateTime::currentDateTime().addSecs(++touches_),
                             QFileDevice::FileModificationTime);
        }
    }

  private:
    QTemporaryDir user_;
    QTemporaryDir school_;
    QString file_ = user_.filePath(QStringLiteral("Tallimo/Tallimo.conf"));
    int touches_ = 0;
};

void BuildWindow(benchmark::State& state, bool withFile, bool everyScreen) {
    Settings settings(withFile);
    for (auto _ : state) {
        state.PauseTiming();
        settings.freshStart();
        state.ResumeTiming();
        Program program;
        if (everyScreen) {
            program.form1().ensureGroup(ControlGroup::Drill);
            program.form1().ensureGroup(ControlGroup::Worksheet);
        }
        benchmark::DoNotOptimize(&program);
    }
}

// One value committed (a count left, a box ticked): the whole file is written and put in place.
void StoreOneValue(benchmark::State& state) {
    Settings settings(true);
    settings.freshStart();
    SettingsStore& store = TheSettingsStore();
    int count = 0;
    for (auto _ : state) {
        store.write(QStringLiteral("Plan/EasyAddition"), QString::number(++count % 50));
    }
}

BENCHMARK_CAPTURE(BuildWindow, WelcomeWithoutSettings, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, WelcomeWithSettings, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, EveryScreenWithoutSettings, false, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, EveryScreenWithSettings, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreOneValue)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    tallimo::bench::DrawOffscreenUnlessChosen();
    QApplication application(argc, argv);
    // The first window of a process loads the fonts and the pictures; neither case pays that.
    std::make_unique<Program>().reset();
    ResetSettingsStore();
    return tallimo::bench::RunBenchmarks(argc, argv);
}
