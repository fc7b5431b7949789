#include "js/engine.h"
#include "project/project.h"

#include <benchmark/benchmark.h>

// The cost of one call from a script into the program, loop included.
namespace {

constexpr int kCalls = 10'000;

void scriptCalls(benchmark::State& state, const char* call) {
    const MorvaneProject::Ptr project = MorvaneProject::create();
    Morvane::js::Engine engine(project);
    // For `text` this gives "for (let i = 0; i < 10000; ++i) fs.basename('a/b' + i)". The `let`
    // belongs to the loop, so the one engine can evaluate the program again and again without a
    // clash of names.
    const QString program = QString("for (let i = 0; i < %1; ++i) %2").arg(kCalls).arg(call);
    for (auto _ : state)
        if (!engine.evaluate(program))
            state.SkipWithError("The script failed");
    // Counts calls, not programs; parsing the program is spread over its 10,000 calls.
    state.SetItemsProcessed(state.iterations() * kCalls);
}
BENCHMARK_CAPTURE(scriptCalls, text, "fs.basename('a/b' + i)")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scriptCalls, array, "fs.join(['a', 'b', i])")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(scriptCalls, wrapper, "Vector3(i, 2, 3)")->Unit(benchmark::kMillisecond);

} // namespace
