// Run one at a time to read its peak memory.
#include "core/files/folders.h"
#include "core/progress/approximator.h"
#include "ortho/dsm/dsm_calculation.h"
#include "ortho/mosaic/orthophoto_calculation.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "project/project.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

MorvaneMeshCloud::Ptr calculateDsm(const MorvaneCloud::Ptr& cloud, float cellSize) {
    const MorDsmCalculation::Options options{.cellSize = cellSize, .cloud = cloud};
    Approximator::Root progress;
    return MorDsmCalculation(std::make_shared<MorDsmCalculation::Options>(options)).run(progress);
}

/// 2000 x 2000 cells from 50 million points in random order, around a lake of a given radius in cells. Target: 20 s.
void dsmOf50MillionPoints(benchmark::State& state) {
    constexpr std::size_t kPoints = 50'000'000;
    const float lakeRadius = 0.1f * float(state.range(0));
    const auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setOrigin({500'000, 5'000'000, 300});
    cloud->storedPoints().reserve(kPoints);
    std::minstd_rand random;
    std::uniform_real_distribution<float> coordinate(-100, 100);
    while (cloud->pointCount() < kPoints) {
        const float x = coordinate(random), y = coordinate(random);
        if (x * x + y * y >= lakeRadius * lakeRadius)
            cloud->storedPoints().push_back({.x = x, .y = y, .z = x * y / 1000, .color = QRgb(random())});
    }
    cloud->resetHistory();
    for (auto _ : state)
        state.counters["nodes"] = double(calculateDsm(cloud, 0.1f)->size());
    reportPeakMemory(state);
}
BENCHMARK(dsmOf50MillionPoints)->ArgName("lake")->Arg(0)->Arg(600)->Apply(runOnce);

MorvaneCloud::Ptr tiePoints(const Bundle& bundle) {
    const auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->setOrigin(bundle.poses.begin()->second.center());
    for (const auto& [id, landmark] : bundle.landmarks)
        cloud->storedPoints().emplace_back().setPosition((landmark.position - cloud->origin()).cast<float>());
    cloud->resetHistory();
    return cloud;
}

/// The oriented project that TOLLVIK_BENCH_PROJECT names, with a surface model of 10 cm cells from its first cloud or
/// else its tie points; null, and the benchmark skipped, without one.
std::shared_ptr<MorvaneProject> benchProject(benchmark::State& state, MorDofCalculationOptions& options) {
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    if (path.isEmpty()) {
        state.SkipWithError("TOLLVIK_BENCH_PROJECT is not set");
        return nullptr;
    }
    const auto project = MorvaneProject::load(path);
    const MorvaneImageSet::Ptr& images = project->imageSet();
    const auto cloud = project->pointClouds().empty() ? tiePoints(*images->bundle()) : project->pointClouds().front();
    options = {.dsm = calculateDsm(cloud, 0.1f), .imageSet = images, .resolution = int(state.range(0))};
    return project;
}

/// Of the bench project. The picture goes to the project's results folder. Target for "beach" at resolution 5: 30 s
/// and 4 GB.
void orthophotoOfProject(benchmark::State& state) {
    MorDofCalculationOptions options;
    const auto project = benchProject(state, options);
    if (!project)
        return;
    const MorvaneImageSet::Ptr& images = options.imageSet;
    MorvaneDOF::Ptr orthophoto;
    for (auto _ : state) {
        Approximator::Root progress;
        orthophoto = MorDofCalculation::calculate(options, progress);
    }
    reportPeakMemory(state);
    if (!orthophoto)
        return state.SkipWithError("No image sees the surface");
    state.counters["pixels"] = double(orthophoto->width() * orthophoto->height());
    if (!ensureResultsDirectory(images->baseDirectory()) ||
        !DofManipulation::toImage(*orthophoto)
             .save(resultsDirectory(images->baseDirectory()).filePath("orthophoto.jpg")))
        state.SkipWithError("The picture could not be saved");
}
BENCHMARK(orthophotoOfProject)->ArgName("resolution")->Arg(5)->Arg(20)->Apply(runOnce);

/// The size that the orthophoto dialog shows for the bench project, found in the background. Target: a tenth of a
/// second, so that the label follows the typing.
void orthophotoSizeOfProject(benchmark::State& state) {
    MorDofCalculationOptions options;
    if (!benchProject(state, options))
        return;
    QSize size;
    for (auto _ : state)
        size = MorDofCalculation::imageSize(options);
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    state.counters["nodes"] = double(options.dsm->grid().size());
}
BENCHMARK(orthophotoSizeOfProject)->ArgName("resolution")->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace
