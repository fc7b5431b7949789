/*
 * Runs the global reconstruction engine on a synthetic block whose true poses are known, and
 * reports its accuracy, speed, memory and the longest stand of its progress bar. The block
 * supplies the starting scene and feeds the engine, the engine moves the bar through its weighted
 * stages, and the watch observes that bar from outside. The result is then compared with the
 * block's truth.
 */
#include "sfm/global/global_engine.h"
#include "sfm/report/progress.h"
#include "sfm/scene/statistics.h"
#include "support/bench_main/bar_watch.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"
#include "support/sfm/synthetic_block.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace multiview::sfm;

/// 500 views and over 200,000 tracks, a fifth of the matches false, and a focal length that starts 3 % off. It
/// writes its report and snapshots, as the program does, and reports the longest stand of its bar.
void GlobalEngine500Views(benchmark::State& state) {
    // 20 strips of 25 views make the 500.
    support::SyntheticBlock block(
        {.strips = 20, .viewsPerStrip = 25, .points = 315000, .relief = 15, .detection = 0.4, .falseShare = 0.2});
    for (auto _ : state) {
        SfM_Data start = block.unoriented();
        // The array has six values and three are given, so the last three are zero. 3090 is 3 %
        // above 3000.
        start.intrinsics[0]->setParameters(std::array<double, 6>{3090, 2000, 1500});
        const QTemporaryDir folder;
        const std::string report = folder.filePath("report.html").toStdString();
        GlobalSfMReconstructionEngine_RelativeMotions engine(start, folder.path().toStdString(), report);
        engine.setTranslationAveragingMethod(TranslationAveragingMethod::SoftL1);
        Approximator::Root job;
        support::BarWatch watch(job);
        {
            // The inner braces end the stages' progress before the watch is finished and read.
            C_Progress stages(job, engine.stageWeights());
            if (!block.orient(engine, &stages))
                return state.SkipWithError("not oriented");
        }
        watch.finish();

        const SfM_Data& scene = engine.scene();
        // This replaces the whole set of counters, so the peak memory is reported after it.
        state.counters = {{"poses", scene.poses.size()},
                          {"tracks", scene.structure.size()},
                          {"rms_px", sumReprojectionErrors(scene).stats().rms},
                          {"centres_m", support::comparePoses(scene, block.truth).metres},
                          {"longest_stand_s", watch.longestSeconds()},
                          {"stand_from_s", watch.longestFromSeconds()}};
        reportPeakMemory(state);
    }
}
BENCHMARK(GlobalEngine500Views)->Apply(runOnce);

} // namespace
