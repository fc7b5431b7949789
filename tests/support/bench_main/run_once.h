#pragma once

#include <benchmark/benchmark.h>

/// For `Apply`: one run, timed by the clock, with the CPU time of all threads beside it.
inline void runOnce(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}
