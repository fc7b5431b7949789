#include "sfm/global/global_engine.h"
#include "sfm/scene/statistics.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"
#include "support/sfm/synthetic_block.h"

#include <benchmark/benchmark.h>

namespace {

using namespace multiview::sfm;

/// 500 views and over 200,000 tracks, a fifth of the matches false, and a focal length that starts 3 % off.
void GlobalEngine500Views(benchmark::State& state) {
    support::SyntheticBlock block(
        {.strips = 20, .viewsPerStrip = 25, .points = 315000, .relief = 15, .detection = 0.4, .falseShare = 0.2});
    for (auto _ : state) {
        SfM_Data start = block.unoriented();
        start.intrinsics[0]->setParameters(std::array<double, 6>{3090, 2000, 1500});
        GlobalSfMReconstructionEngine_RelativeMotions engine(start, {});
        engine.setTranslationAveragingMethod(TranslationAveragingMethod::SoftL1);
        if (!block.orient(engine))
            return state.SkipWithError("not oriented");

        const SfM_Data& scene = engine.scene();
        state.counters = {{"poses", scene.poses.size()},
                          {"tracks", scene.structure.size()},
                          {"rms_px", sumReprojectionErrors(scene).stats().rms},
                          {"centres_m", support::comparePoses(scene, block.truth).metres}};
        reportPeakMemory(state);
    }
}
BENCHMARK(GlobalEngine500Views)->Apply(runOnce);

} // namespace
