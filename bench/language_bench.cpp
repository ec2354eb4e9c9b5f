// SPDX-License-Identifier: GPL-3.0-or-later
// What speaking German, Arabic, Persian, Hebrew, Chinese or Japanese costs beside English, in the
// program's own code and offscreen: loading the catalogs (Tallimo's and Qt's) and building the main
// window with its welcome screen, and with every screen, in each language. compare.sh measures the
// same under an X server, whole program.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/program.h"
#include "language/ui_catalogs.h"
#include "language/ui_language.h"
#include "run_benchmarks.h"

namespace {

using namespace tallimo;

void LoadCatalogs(benchmark::State& state) {
    for (auto _ : state) {
        SetUiLanguage(QStringLiteral("de"));
        const UiCatalogs catalogs;
        benchmark::DoNotOptimize(catalogs.translated());
    }
    SetUiLanguage(QStringLiteral("en"));
}

// The main window in a language: its welcome screen, or every screen built.
void BuildWindow(benchmark::State& state, const char* language, bool everyScreen) {
    SetUiLanguage(QString::fromLatin1(language));
    const UiCatalogs catalogs;
    for (auto _ : state) {
        Program program;
        if (everyScreen) {
            program.form1().ensureGroup(ControlGroup::Drill);
            program.form1().ensureGroup(ControlGroup::Worksheet);
        }
        benchmark::DoNotOptimize(&program);
    }
    SetUiLanguage(QStringLiteral("en"));
}

// The welcome screen built and drawn once: what the first sight of the window costs, fonts
// included (each script's font is loaded when its first glyph is drawn).
void DrawWelcome(benchmark::State& state, const char* language) {
    SetUiLanguage(QString::fromLatin1(language));
    const UiCatalogs catalogs;
    for (auto _ : state) {
        Program program;
        benchmark::DoNotOptimize(program.form1().grab());
    }
    SetUiLanguage(QStringLiteral("en"));
}

BENCHMARK(LoadCatalogs)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, WelcomeEnglish, "en", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, WelcomeGerman, "de", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, EveryScreenEnglish, "en", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, EveryScreenGerman, "de", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, WelcomeArabic, "ar", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, WelcomePersian, "fa", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, WelcomeHebrew, "he", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, WelcomeChinese, "zh_CN", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, WelcomeJapanese, "ja", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, EveryScreenArabic, "ar", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BuildWindow, EveryScreenJapanese, "ja", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawWelcome, English, "en")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawWelcome, Arabic, "ar")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawWelcome, Japanese, "ja")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    tallimo::bench::DrawOffscreenUnlessChosen();
    QApplication application(argc, argv);
    // The first window of a process loads the fonts and the pictures; neither language pays that.
    std::make_unique<Program>().reset();
    return tallimo::bench::RunBenchmarks(argc, argv);
}
