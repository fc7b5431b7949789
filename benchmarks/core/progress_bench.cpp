#include "core/progress/approximator.h"

#include <benchmark/benchmark.h>

// The CPU column is the cost of one call, while eight threads call at once.
namespace {

void haltCheck(benchmark::State& state) {
    static const Approximator::Root progress;
    for (auto _ : state)
        benchmark::DoNotOptimize(progress.checkHalt());
}
BENCHMARK(haltCheck)->Threads(8);

void stepperAdvance(benchmark::State& state) {
    static Approximator::Root progress;
    static const auto stepper = progress.stepper(std::uint64_t(1) << 60);
    for (auto _ : state)
        stepper->advance();
}
BENCHMARK(stepperAdvance)->Threads(8);

} // namespace
