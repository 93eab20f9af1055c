#pragma once
// What the benchmarks that register their cases at run time share: the main function and the
// clock of the counters that time two steps side by side.
#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Registers the cases, then runs those the command line selects.
inline int runBenchmarks(int argc, char** argv, void (*registerAll)()) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
