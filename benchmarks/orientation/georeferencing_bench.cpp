// What the user waits for while locating ground control points, in a scene of 500 views.
#include "support/gcp_block/gcp_block.h"

#include <benchmark/benchmark.h>

namespace {

// Times two operations of a job on a block of 20 x 25 = 500 views: setting one observation again,
// and identifying marks whose points are not given. Block, job and marks are prepared before the
// timed loops.
const support::BlockOptions kLargeBlock{.strips = 20, .viewsPerStrip = 25, .points = 100000};

void gcpEdit(benchmark::State& state) {
    const support::CapturedConsole console;
    const support::GcpBlock block(30, kLargeBlock);
    const auto job = block.startJob(block.gcps.size());
    const auto& [viewId, pixel] = *block.marks.back().begin();
    for (auto _ : state)
        job->setObservation(block.gcps.size() - 1, viewId, pixel);
}

void gcpIdentifyFourMarksAmongFifty(benchmark::State& state) {
    const support::CapturedConsole console;
    const support::GcpBlock block(50, kLargeBlock);
    const auto job = block.startJob(0);
    // One mark from each of four points, added without saying which point it shows.
    for (const int gcpId : {10, 21, 32, 43})
        job->addUnknownMark(block.marks[gcpId].begin()->first, block.marks[gcpId].begin()->second);
    for (auto _ : state)
        job->identifyMarks();
}

// Process CPU time counts the work of all threads, not just the benchmark's own.
BENCHMARK(gcpEdit)->Unit(benchmark::kMillisecond)->Iterations(50)->MeasureProcessCPUTime();
BENCHMARK(gcpIdentifyFourMarksAmongFifty)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

} // namespace
