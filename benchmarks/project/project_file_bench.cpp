/*
 * Measures the time and peak memory of saving and loading a project that holds one cloud of 50
 * million points. Both benchmarks build the same computed cloud before the timed loop, write to a
 * temporary folder that goes away with them, and report the peak in multiples of the points' own
 * size. The peak therefore includes the building of the cloud and, when loading, the save that
 * comes first.
 */
#include "core/progress/approximator.h"
#include "project/project.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kPoints = 50'000'000;

MorvaneProject::Ptr projectWithLargeCloud() {
    const auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->storedPoints().reserve(kPoints);
    for (std::size_t i = 0; i < kPoints; ++i) {
        // Fills rows of 7001 points. The division is of integers and comes before the scaling, so
        // point 7002 gets x = 0.05 and y = 0.05. The heights repeat through 13 steps from 0 to
        // 1.2.
        PointXYZRGBL point{.x = i % 7001 * 0.05f, .y = i / 7001 * 0.05f, .z = i % 13 * 0.1f, .nz = 1};
        point.setClassCode(i % 7);
        cloud->storedPoints().push_back(point);
    }
    cloud->setHasNormals(true);
    cloud->resetHistory();
    const auto project = MorvaneProject::create();
    project->insertPointCloud(cloud);
    return project;
}

void reportPeakOverPoints(benchmark::State& state) {
    state.counters["peakOverPoints"] = peakMemoryBytes() / (kPoints * sizeof(PointXYZRGBL));
}

void SaveLargeCloud(benchmark::State& state) {
    const QTemporaryDir folder;
    const MorvaneProject::Ptr project = projectWithLargeCloud();
    for (auto _ : state) {
        Approximator::Root progress;
        project->saveAs(folder.filePath("site.qvx"), &progress);
    }
    reportPeakOverPoints(state);
}

void LoadLargeCloud(benchmark::State& state) {
    const QTemporaryDir folder;
    // The temporary project is released by this statement, before the timed load.
    projectWithLargeCloud()->saveAs(folder.filePath("site.qvx"));
    MorvaneProject::Ptr project;
    for (auto _ : state) {
        Approximator::Root progress;
        project = MorvaneProject::load(folder.filePath("site.qvx"), &progress);
    }
    reportPeakOverPoints(state);
}

} // namespace

BENCHMARK(SaveLargeCloud)->Apply(runOnce);
BENCHMARK(LoadLargeCloud)->Apply(runOnce);
