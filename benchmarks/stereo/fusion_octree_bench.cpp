// The point fusion's octree as the depth maps of a large flight pass through it, with the limits that the fusion uses:
// each view's points, from a terrain of 400 x 300 m, made and inserted in turn. The fusion's bar moves as a view is
// inserted and after every block of points that the limits make the octree write, read back or hand down to a split
// leaf's children, on the fusion's own steps. This prints every stand over half a second between two moves, the views
// whose blocks outrun their share of the steps, and reports the longest stand.
//
// The arguments are the views and the points of each: 168 of 1273 x 955 are the flight of 3600 x 2700 photographs at
// Medium. The leaves' files go into TMPDIR and take 25 bytes a point.
//
//     bench_stereo --benchmark_filter=fusionOctreeStands
#include "stereo/fusion/fusion.h"
#include "stereo/fusion/out_of_core_octree.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"
#include "support/stereo/fused_flight.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPrintedStand = 0.5;

class StandWatch {
public:
    void moved() {
        const Clock::time_point now = Clock::now();
        const double stand = std::chrono::duration<double>(now - m_last).count();
        if (stand > kPrintedStand)
            std::printf("still for %.2f s from %.2f s, in view %d\n", stand,
                        std::chrono::duration<double>(m_last - m_start).count(), view);
        m_longest = std::max(m_longest, stand);
        m_last = now;
    }
    double longest() const { return m_longest; }

    int view = 0;

private:
    const Clock::time_point m_start = Clock::now();
    Clock::time_point m_last = m_start;
    double m_longest = 0;
};

/// The fusion's steps, each moving the watched bar.
using TellingSteps = support::WatchedSteps<StandWatch>;

void fusionOctreeStands(benchmark::State& state) {
    const QTemporaryDir folder;
    const int views = int(state.range(0));
    const std::int64_t points = state.range(1);
    double longest = 0;
    std::uint64_t files = 0;
    for (auto _ : state) {
        stereo::OutOfCoreOctree tree(folder.filePath("octree").toStdString(), {0, 0, -10}, {400, 300, 10});
        StandWatch watch;
        const int blockSteps = int(std::clamp<std::uint64_t>(tree.maxLeafPoints / tree.kLimitBlockPoints, 1, 64));
        TellingSteps told(watch);
        told.setTotalSteps(stereo::ViewBlockSteps::totalSteps(views, blockSteps));
        stereo::ViewBlockSteps steps(views, blockSteps, &told);
        int blocks = 0;
        tree.afterLimitBlock = [&] {
            ++blocks;
            steps.block();
        };
        for (int view = 0; view < views; ++view) {
            watch.view = view;
            blocks = 0;
            tree.insert(support::pointsOfFlightView(view, points));
            if (blocks > blockSteps)
                std::printf("view %d: %d blocks\n", view, blocks);
            steps.endView();
        }
        if (!tree.flushAll([&](double) { watch.moved(); }))
            state.SkipWithError("a leaf's file could not be written");
        watch.moved();
        longest = watch.longest();
        files = tree.leafFiles().size();
    }
    state.counters["longestStandS"] = longest;
    state.counters["leaves"] = double(files);
    reportPeakMemory(state);
}
BENCHMARK(fusionOctreeStands)->ArgNames({"views", "points"})->Args({168, 1273 * 955})->Apply(runOnce);

} // namespace
