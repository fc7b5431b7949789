// Whole orientations with the default options, in each mode. Run one at a time to read its peak memory.
#include "core/progress/approximator.h"
#include "orientation/pairs/preemptive_pair_selector.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "sfm/bundle/bundle_operations.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"
#include "support/common/environment.h"
#include "support/photo_set/photo_set.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

// Runs whole orientations of photo sets and reports their quality and peak memory as counters, and
// also times how fast a run obeys a stop. Thin functions pair a photo set with a pair selector and
// pass both to orient, which turns the mode into options. Photographs are loaded before the timed
// loop, and the counters are read from the image set's bundle after it.
enum class Mode { Global, Incremental, Hybrid };

template <class Selector>
void orient(benchmark::State& state, const MorvaneImageSet::Ptr& images, Mode mode) {
    // Hybrid switches on both methods, since each flag is cleared only by the opposite pure mode:
    // Global gives true and false, Incremental false and true.
    const MorBundleAdjustmentOptions options{.useGlobal = mode != Mode::Incremental,
                                             .useIncremental = mode != Mode::Global,
                                             .pairSelector = std::make_shared<Selector>()};
    for (auto _ : state) {
        Approximator::Root progress;
        BundleAdjustment(images).run(options, progress);
    }
    const Bundle& bundle = *images->bundle();
    reportPeakMemory(state);
    state.counters["oriented"] = double(bundle.orientedViewCount());
    state.counters["landmarks"] = double(bundle.landmarks.size());
    state.counters["meanErrorPx"] = meanReprojectionError(bundle).mean;
    // The distance from the priors is reported only for sets with telemetry.
    if (images->hasTelemetry())
        state.counters["gpsRmsM"] = support::rmsFromPriors(bundle);
}

template <class Selector>
void orientReal(benchmark::State& state, const char* name, Mode mode) {
    if (support::testDataPath().isEmpty())
        return state.SkipWithError("TOLLVIK_TEST_DATA is not set");
    // The folder is deleted when this object goes, so it has to outlive the whole run.
    const QTemporaryDir folder;
    orient<Selector>(state, support::loadRealPhotoSet(name, folder.path()), mode);
}

void beach(benchmark::State& state, Mode mode) {
    orientReal<TelemetryPairSelector>(state, "beach", mode);
}

void ranch(benchmark::State& state, Mode mode) {
    orientReal<PreemptivePairSelector>(state, "ranch", mode);
}

void banana(benchmark::State& state, Mode mode) {
    orientReal<PairwisePairSelector>(state, "banana", mode);
}

/// Photographs around one object, with nothing but their look to tell which pairs overlap.
void bananaPreemptive(benchmark::State& state, Mode mode) {
    orientReal<PreemptivePairSelector>(state, "banana", mode);
}

void flight(benchmark::State& state, Mode mode) {
    const QTemporaryDir folder;
    const support::Flight flight;
    const auto images = support::loadPhotoSet(flight.copyPhotographsTo(folder.path()), support::site::kEpsgCode);
    orient<TelemetryPairSelector>(state, images, mode);
    // Dividing by the ground size of a pixel turns the error into pixels: 0.06 over a ground pixel
    // of 0.03 would read 2.
    state.counters["truthRmsGroundPx"] = support::rmsFromTruth(*images->bundle(), flight) / flight.groundPixel();
}

/// The time from a stop to the end of the run. It comes while the first scale spaces are being blurred, which is the
/// longest stretch without a check.
void stopBeach(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    if (support::testDataPath().isEmpty())
        return state.SkipWithError("TOLLVIK_TEST_DATA is not set");
    const QTemporaryDir folder;
    const auto images = support::loadRealPhotoSet("beach", folder.path());
    for (auto _ : state) {
        Approximator::Root progress;
        // Fixed before the thread starts, so the measured delay counts from the planned moment and
        // includes any lateness of the thread in waking.
        const Clock::time_point stopTime = Clock::now() + std::chrono::milliseconds(500);
        // Declared after progress and stopTime, which it uses by reference: it is destroyed first,
        // and its destructor joins the thread. A run that ends within the 500 ms therefore still
        // waits here for the stop.
        const std::jthread user([&] {
            std::this_thread::sleep_until(stopTime);
            progress.keys().halter().stop();
        });
        try {
            BundleAdjustment(images).run({.pairSelector = std::make_shared<TelemetryPairSelector>()}, progress);
        } catch (const StopError&) {
            // Set only when the stop interrupts the run; a run that finishes first leaves no such
            // counter.
            state.counters["stopS"] = std::chrono::duration<double>(Clock::now() - stopTime).count();
        }
    }
}

// Registers one function three times, as beach/global, beach/incremental and beach/hybrid for
// beach. The last statement has no semicolon because the place of use supplies it.
#define IN_EACH_MODE(photographs)                                                                                      \
    BENCHMARK_CAPTURE(photographs, global, Mode::Global)->Apply(runOnce);                                              \
    BENCHMARK_CAPTURE(photographs, incremental, Mode::Incremental)->Apply(runOnce);                                    \
    BENCHMARK_CAPTURE(photographs, hybrid, Mode::Hybrid)->Apply(runOnce)

IN_EACH_MODE(beach);
IN_EACH_MODE(ranch);
IN_EACH_MODE(banana);
IN_EACH_MODE(bananaPreemptive);
IN_EACH_MODE(flight);
BENCHMARK(stopBeach)->Apply(runOnce);

} // namespace
