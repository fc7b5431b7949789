#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

/// The largest resident size that this process has had, in bytes; with `RUSAGE_CHILDREN`, that of its largest ended
/// child. It never falls, so a benchmark that reports it is run on its own.
inline double peakMemoryBytes(int who = RUSAGE_SELF) {
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_maxrss) * 1024;
}

inline void reportPeakMemory(benchmark::State& state, const char* counter = "peakMB", int who = RUSAGE_SELF) {
    state.counters[counter] = peakMemoryBytes(who) / (1 << 20);
}
