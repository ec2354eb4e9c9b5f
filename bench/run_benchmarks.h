// SPDX-License-Identifier: GPL-3.0-or-later
// What every bench's main does around its own set-up: widget benches draw offscreen unless a
// platform is chosen, and the benchmarks named by Google Benchmark's flags run.
#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

namespace tallimo::bench {

inline void DrawOffscreenUnlessChosen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// 1 for an argument the benchmark library does not know; 0 otherwise.
inline int RunBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace tallimo::bench
