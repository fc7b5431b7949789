#include "support/program/program.h"

#include <benchmark/benchmark.h>

namespace {

/// The whole process, from loading its libraries to its exit.
void emptyScript(benchmark::State& state) {
    const QTemporaryDir folder;
    support::writeBytes(folder.filePath("empty.js"), "");
    for (auto _ : state)
        if (support::runProgram(folder.path(), {"--script", "empty.js"}).exitCode != 0)
            state.SkipWithError("The program failed");
}
BENCHMARK(emptyScript)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
