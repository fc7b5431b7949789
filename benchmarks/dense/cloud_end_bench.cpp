// What the dense cloud's fusion does after its views are sorted into leaf files, at the scale of a flight of 168
// photographs at Medium (about 5 GB of leaves):
//
//     bench_dense --benchmark_filter=CloudEndAtFlightScale
//
// The leaves are made first, out of the watch. Then the leaves are filtered into the cloud's file, that file is read
// into a cloud and removed, the cloud's history and classes are set and the working folder is emptied, as the
// reconstruction does.
// It reports each of these steps' seconds and the longest time that the bar stood still in it, the moves of the bar
// counting as they come from the steps' progress.
#include "core/files/working_folder.h"
#include "dense/cloud/fused_points.h"
#include "project/cloud/point_cloud.h"
#include "stereo/fusion/out_of_core_octree.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"
#include "support/stereo/fused_flight.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

/// The longest time between two moves of the bar within each step, a step's start counting as a move.
class StepWatch {
public:
    void start(const char* step) {
        m_step = step;
        m_stepStart = m_last = Clock::now();
        m_longest = 0;
    }
    void moved() {
        const Clock::time_point now = Clock::now();
        m_longest = std::max(m_longest, std::chrono::duration<double>(now - m_last).count());
        m_last = now;
    }
    /// The step's end moves the bar, as the next step's start would.
    void finish(benchmark::State& state) {
        moved();
        const double seconds = std::chrono::duration<double>(m_last - m_stepStart).count();
        std::printf("%-22s %7.2f s, longest stand %.2f s\n", m_step, seconds, m_longest);
        state.counters[std::string(m_step) + "S"] = seconds;
        state.counters[std::string(m_step) + "StandS"] = m_longest;
        m_overall = std::max(m_overall, m_longest);
    }
    double overall() const { return m_overall; }

private:
    const char* m_step = "";
    Clock::time_point m_stepStart;
    Clock::time_point m_last;
    double m_longest = 0;
    double m_overall = 0;
};

using WatchedSteps = support::WatchedSteps<StepWatch>;

void CloudEndAtFlightScale(benchmark::State& state) {
    const QTemporaryDir base;
    const QString folder = QDir(base.path()).filePath("pc");
    const int views = int(state.range(0));
    const std::int64_t pointsPerView = state.range(1);
    double longest = 0;
    for (auto _ : state) {
        std::vector<std::string> leaves;
        {
            stereo::OutOfCoreOctree tree(folder.toStdString(), {0, 0, -10}, {400, 300, 10});
            for (int view = 0; view < views; ++view)
                tree.insert(support::pointsOfFlightView(view, pointsPerView));
            if (!tree.flushAll())
                return state.SkipWithError("a leaf's file could not be written");
            leaves = tree.leafFiles();
        }
        std::printf("%zu leaves\n", leaves.size());
        StepWatch watch;
        const std::string fused = QDir(folder).filePath("fused.bin").toStdString();
        {
            watch.start("filter");
            WatchedSteps steps(watch);
            dense::writeFusedPoints(leaves, fused, &steps);
            watch.finish(state);
        }
        MorvanePointCloud cloud;
        {
            watch.start("read");
            WatchedSteps steps(watch);
            cloud.storedPoints() = dense::readFusedPoints(fused, &steps);
            watch.finish(state);
        }
        {
            watch.start("removal");
            WatchedSteps steps(watch);
            dense::removeFusedPoints(fused, &steps);
            watch.finish(state);
        }
        watch.start("history");
        cloud.resetHistory();
        watch.finish(state);
        watch.start("classes");
        cloud.rebuildPointClasses();
        watch.finish(state);
        watch.start("emptying");
        if (!emptyWorkingFolder(folder))
            state.SkipWithError("the working folder could not be emptied");
        watch.finish(state);
        longest = watch.overall();
        state.counters["points"] = double(cloud.size());
    }
    state.counters["longestStandS"] = longest;
    reportPeakMemory(state);
}
BENCHMARK(CloudEndAtFlightScale)->ArgNames({"views", "points"})->Args({168, 1273 * 955})->Apply(runOnce);

} // namespace
