#include "core/progress/approximator.h"
#include "project/project.h"
#include "sfm/adjustment/bundle_adjustment.h"
#include "sfm/bundle/scene_conversion.h"
#include "sfm/engine/reconstruction_engine.h"
#include "sfm/export/scene_export.h"
#include "sfm/report/progress.h"
#include "sfm/scene/filters.h"
#include "support/bench_main/bar_watch.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

namespace {

using namespace multiview;
using namespace multiview::sfm;
using Clock = std::chrono::steady_clock;
using support::BarWatch;

SfM_Data orientedScene(benchmark::State& state) {
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    if (path.isEmpty()) {
        state.SkipWithError("TOLLVIK_BENCH_PROJECT is not set");
        return {};
    }
    const auto project = MorvaneProject::load(path);
    if (!project || !project->imageSet()->bundle()) {
        state.SkipWithError("the project cannot be read");
        return {};
    }
    return MorvaneIfaceSfmCommon::bundleToSfmData(QFileInfo(path).dir(), *project->imageSet()->bundle(),
                                                  {.withLandmarks = true});
}

/// As the global engine filters before its last pass.
constexpr unsigned kFewestObservationsOfPose = 12;
constexpr unsigned kShortestTrack = 3;

/// The poses' centres and rotations, the cameras' parameters and the landmarks, in the order of their ids, as doubles
/// to `TOLLVIK_BENCH_SOLUTION` when it is set, to compare two runs value by value.
void writeSolution(const SfM_Data& scene) {
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_SOLUTION");
    if (path.isEmpty())
        return;
    std::vector<double> values;
    for (const auto& [id, pose] : scene.poses) {
        values.insert(values.end(), pose.center().begin(), pose.center().end());
        values.insert(values.end(), pose.rotation().reshaped().begin(), pose.rotation().reshaped().end());
    }
    for (const auto& [id, camera] : scene.intrinsics)
        std::ranges::copy(camera->parameters(), std::back_inserter(values));
    for (const auto& [id, landmark] : scene.structure)
        values.insert(values.end(), landmark.X.begin(), landmark.X.end());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(values.data()), qint64(values.size() * sizeof(double))) !=
            qint64(values.size() * sizeof(double)))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

/// The global engine's passes over an oriented project (`TOLLVIK_BENCH_PROJECT`), with their progress in the engine's
/// weights: the centres, the poses, the cameras, the outlier filters and the last pass. From an oriented scene each
/// converges in an iteration or two, which are as long as the engine's, and so are the set-up and the solver's
/// preparation. After each pass it saves the snapshot of the poses and landmarks that the engine saves beside its
/// report, which the program always writes. Prints every stand of the bar over 2 s and the solver's own times, reports
/// the longest stand, and writes where the poses, cameras and landmarks ended up, to compare runs value by value.
void AdjustmentOfAnOrientedProject(benchmark::State& state) {
    const SfM_Data oriented = orientedScene(state);
    if (oriented.poses.empty())
        return state.SkipWithError("no oriented scene");
    constexpr std::array<double, 4> kPassWeights = {1.0, 1.0, 2.5, 0.5};
    const std::array<std::pair<int, int>, 4> passes = {
        std::pair{kIntrinsicsFixed, kAdjustCenter}, std::pair{kIntrinsicsFixed, kAdjustPose},
        std::pair{kAdjustAllIntrinsics, kAdjustPose}, std::pair{kAdjustAllIntrinsics, kAdjustPose}};
    const QTemporaryDir snapshots;
    for (auto _ : state) {
        SfM_Data scene = oriented;
        Approximator::Root job;
        BarWatch watch(job);
        const auto parts = job.main(passes.size());
        for (std::size_t pass = 0; pass < passes.size(); ++pass)
            parts->setPart(pass, kPassWeights[pass]);
        for (std::size_t pass = 0; pass < passes.size(); ++pass) {
            const Clock::time_point start = Clock::now();
            if (pass + 1 == passes.size()) {
                removeObservationsWithLargeResidual(scene, kLargestResidual);
                removeTracksWithSmallAngle(scene, kSmallestRayAngle);
                removeUnstablePosesAndObservations(scene, kFewestObservationsOfPose, kShortestTrack);
                std::printf("outlier filters: %.1f s\n", std::chrono::duration<double>(Clock::now() - start).count());
            }
            CeresSolverSettings settings;
            settings.printFullReport = true;
            settings.progress = parts->part(pass).stepper(kSolverSteps);
            if (!Bundle_Adjustment_Ceres(settings).adjust(scene, {passes[pass].first, passes[pass].second}))
                return state.SkipWithError("not adjusted");
            completeSteps(settings.progress);
            const Clock::time_point saving = Clock::now();
            const std::string snapshot = QString("%1/structure_%2.ply").arg(snapshots.path()).arg(pass).toStdString();
            if (!saveScene(scene, snapshot, ScenePart::EXTRINSICS | ScenePart::STRUCTURE))
                return state.SkipWithError("the snapshot was not saved");
            std::printf("pass %zu: %.1f s, its snapshot %.1f s\n", pass,
                        std::chrono::duration<double>(saving - start).count(),
                        std::chrono::duration<double>(Clock::now() - saving).count());
        }
        watch.finish();

        writeSolution(scene);
        state.counters = {{"poses", double(scene.poses.size())},
                          {"tracks", double(scene.structure.size())},
                          {"longest_stand_s", watch.longestSeconds()},
                          {"stand_from_s", watch.longestFromSeconds()},
                          {"reports", double(watch.reports())}};
        reportPeakMemory(state);
    }
}
BENCHMARK(AdjustmentOfAnOrientedProject)->Apply(runOnce);

} // namespace
