#include "core/progress/approximator.h"
#include "stereo/depthmaps/controller.h"
#include "stereo/depthmaps/stereo_engine.h"
#include "stereo/fusion/depthmap_filter.h"
#include "stereo/fusion/fusion.h"
#include "support/stereo/rendered_scene.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <hwy/targets.h>
#include <tbb/global_control.h>

#include <chrono>
#include <ctime>

namespace {

/// Seconds on the clock, and those of all cores together.
struct Times {
    double wall;
    double cpu;
};

template <class Work>
Times timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            double(std::clock() - cpuStart) / CLOCKS_PER_SEC};
}

/// One 4:3 view with 20 sources. Its arguments are the width and the noise in grey levels; noise lowers the
/// similarities, and with them the gain of the early exit.
void depthMap(benchmark::State& state, std::int64_t disabledInstructionSets) {
    const int width = int(state.range(0));
    const int height = width * 3 / 4;
    const support::StereoJob job(
        support::RenderedScene({.views = 21, .width = width, .height = height, .noise = float(state.range(1))}));
    hwy::DisableTargets(disabledInstructionSets);
    for (auto _ : state) {
        const Times times = timed([&] { stereo::cuda::StereoEngine(job.workspace(), job.options).run(); });
        const double megapixels = width * height / 1e6;
        state.counters["s_per_Mpx"] = times.wall / megapixels;
        state.counters["core_s_per_Mpx"] = times.cpu / megapixels;
    }
    hwy::DisableTargets(0);
}
BENCHMARK_CAPTURE(depthMap, best, 0)->Args({1152, 2})->Args({1152, 12})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(depthMap, withoutAvx512, HWY_AVX3)->Args({1152, 2})->Iterations(1)->Unit(benchmark::kSecond);

/// From photographs on disk to leaf files, for 21 views.
void filterAndFusion(benchmark::State& state) {
    const QTemporaryDir folder;
    const support::RenderedScene scene({.views = 21, .width = 320, .height = 240});
    scene.writePhotographs(folder.path().toStdString());
    for (auto _ : state) {
        stereo::Controller controller(scene.workspace, support::hostStereoOptions());
        const Times depthMaps = timed([&] { controller.createWorkingFolder(false, nullptr); });
        const Times rest = timed([&] {
            stereo::DepthmapFilter(scene.workspace).run(false, nullptr);
            Eigen::Vector3f min, max;
            controller.sceneBounds(min, max);
            std::vector<std::string> leafFiles;
            stereo::Fusion(scene.workspace, folder.filePath("points").toStdString())
                .run(leafFiles, false, min, max, nullptr);
        });
        state.counters["share_of_depth_maps"] = rest.wall / depthMaps.wall;
        state.counters["core_share_of_depth_maps"] = rest.cpu / depthMaps.cpu;
    }
}
BENCHMARK(filterAndFusion)->Iterations(1)->Unit(benchmark::kSecond);

/// The depth maps' filtering of 21 views of 640 x 480 whose every pixel has a depth, with at most as many sources as
/// its first argument, on as many threads as its second, reporting to a job's bar where the third is 1: the seconds of
/// the whole filtering, and of loading each view once, for a million pixels, and their cores' seconds.
void depthMapFilter(benchmark::State& state) {
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, std::size_t(state.range(1)));
    const QTemporaryDir folder;
    const support::RenderedScene scene({.views = 21, .width = 640, .height = 480});
    scene.writePhotographs(folder.path().toStdString());
    scene.writeTrueMaps();
    const double megapixels = 21 * 640 * 480 / 1e6;
    for (auto _ : state) {
        const Times loading = timed([&] {
            for (int id = 0; id < 21; ++id) {
                stereo::SrcView view(640, 480);
                benchmark::DoNotOptimize(
                    scene.workspace->load(id, false, {.color = true, .depth = true, .normal = true}, view));
            }
        });
        stereo::DepthmapFilter filter(scene.workspace);
        filter.maxSourceViews = int(state.range(0));
        Approximator::Root job;
        stereo::AbstractProgress bar(job);
        const Times filtering = timed([&] { filter.run(false, state.range(2) ? &bar : nullptr); });
        state.counters["load_s_per_Mpx"] = loading.wall / megapixels;
        state.counters["filter_s_per_Mpx"] = filtering.wall / megapixels;
        state.counters["filter_core_s_per_Mpx"] = filtering.cpu / megapixels;
    }
}
BENCHMARK(depthMapFilter)->ArgsProduct({{5, 10, 20}, {1, 7}, {0, 1}})->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
