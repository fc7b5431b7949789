// From oriented photographs to a cloud. Run one at a time to read its peak memory.
#include "dense/mve/dense_reconstruction_mve.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"
#include "support/common/environment.h"
#include "support/dense/oriented_flight.h"
#include "support/photo_set/photo_set.h"

#include <benchmark/benchmark.h>

namespace {

using BackEnd = MorvanePointCloud::Ptr (*)(const MorvaneImageSet::Ptr&, int level);
using Level = DenseReconstructionOptions::Level;

// Gives the MVE reconstruction the signature of BackEnd, so that measure can time it like the
// stereo one; each call gets its own progress root.
MorvanePointCloud::Ptr reconstructWithMve(const MorvaneImageSet::Ptr& images, int level) {
    Approximator::Root progress;
    return DenseReconstructionMVE(images, std::make_shared<DenseReconstructionOptionsMVE>(level)).run(progress);
}

// Only the back end's call is inside the timed loop. The cloud of the last iteration is returned,
// and its size is read without a null check, so the loop has to run at least once and the back end
// has to return a cloud.
MorvanePointCloud::Ptr measure(benchmark::State& state, BackEnd backEnd, const MorvaneImageSet::Ptr& images,
                               int level) {
    MorvanePointCloud::Ptr cloud;
    for (auto _ : state)
        cloud = backEnd(images, level);
    reportPeakMemory(state);
    state.counters["points"] = double(cloud->size());
    return cloud;
}

/// Distances are in footprints of a depth-map pixel, which is `reduction` pixels of a photograph wide.
void flight(benchmark::State& state, BackEnd backEnd, int level, double reduction) {
    const QTemporaryDir folder;
    const support::Flight flight({.width = 1280, .height = 960, .distortion = {.k1 = -0.1}});
    // The flight is oriented while the arguments are evaluated, before measure starts its loop, so
    // that work is not in the time.
    const auto cloud = measure(state, backEnd, support::orientedFlight(flight, folder.filePath("project")), level);
    // With a reduction of 4 and a ground pixel of 2 cm, the footprint is 8 cm, and a point 4 cm
    // off the site counts as 0.5.
    const support::SurfaceErrors errors = support::compareWithSite(*cloud, flight, reduction * flight.groundPixel());
    state.counters["median"] = errors.median;
    state.counters["percentile95"] = errors.percentile95;
    state.counters["meanSigned"] = errors.meanSigned;
    state.counters["cover"] = errors.cover;
}

/// The orientation is not timed, but the peak memory includes it.
void beach(benchmark::State& state, BackEnd backEnd, int level) {
    if (support::testDataPath().isEmpty())
        return state.SkipWithError("TOLLVIK_TEST_DATA is not set");
    const QTemporaryDir folder;
    const auto images = support::loadRealPhotoSet("beach", folder.path());
    Approximator::Root progress;
    // The back ends work from oriented images, so this has to come before measure.
    BundleAdjustment(images).run({.pairSelector = std::make_shared<TelemetryPairSelector>()}, progress);
    measure(state, backEnd, images, level);
}

// The last argument has to fit the level, since it only scales the errors: 2 to the power 1.5 is
// about 2.83 photograph pixels for a depth-map pixel here, against 4 for MVE below.
BENCHMARK_CAPTURE(flight, stereo, support::reconstructWithStereo, Level::Medium, std::exp2(1.5))->Apply(runOnce);
BENCHMARK_CAPTURE(flight, mve, reconstructWithMve, Level::Extreme, 4)->Apply(runOnce);
BENCHMARK_CAPTURE(beach, stereo, support::reconstructWithStereo, Level::Medium)->Apply(runOnce);
BENCHMARK_CAPTURE(beach, mve, reconstructWithMve, Level::High)->Apply(runOnce);

} // namespace
