/*
 * Runs three adjustment passes on a thinned copy of a scene in a background task and keeps what
 * the guard concludes from it. `start` decides whether a sample is worth taking and copies it on
 * the caller's thread, the constructor launches the task, and the accessors poll its future
 * through `outcome`, which stores the result once it is ready. The cancel flag is the member that
 * both threads use: the destructor sets it and waits.
 */
#include "orientation/pipeline/adjusting_again_probe.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <system_error>
#include <utility>

using namespace multiview;
using namespace multiview::sfm;

namespace {

std::size_t observationsOf(const SfM_Data& scene) {
    std::size_t count = 0;
    for (const auto& [id, landmark] : scene.structure)
        count += landmark.observations.size();
    return count;
}

/// A view of its own: an adjustment moves the priors with the scene's origin.
std::shared_ptr<View> copyOf(const View& view) {
    // Copying through the base type would drop the priors, so the derived type is tried first.
    if (const auto* priors = dynamic_cast<const ViewPriors*>(&view))
        return std::make_shared<ViewPriors>(*priors);
    return std::make_shared<View>(view);
}

/// The scene with every `sampling`th landmark, and views and cameras of its own.
SfM_Data sampleOf(const SfM_Data& scene, std::size_t sampling) {
    SfM_Data sample;
    for (const auto& [id, view] : scene.views)
        sample.views.emplace(id, copyOf(*view));
    sample.poses = scene.poses;
    for (const auto& [id, camera] : scene.intrinsics)
        sample.intrinsics.emplace(id, camera->clone());
    sample.control_points = scene.control_points;
    sample.root_path = scene.root_path;
    std::size_t index = 0;
    // With a sampling of 4 the landmarks at positions 0, 4, 8 and so on are kept, with all their
    // observations.
    for (const auto& [id, landmark] : scene.structure)
        if (index++ % sampling == 0)
            sample.structure.emplace(id, landmark);
    return sample;
}

} // namespace

std::size_t AdjustingAgainProbe::sampling(const SfM_Data& structure) {
    // The division rounds down: 2.5 million observations give 16. Below 150000 it gives 0, raised
    // to 1 because `sampleOf` takes a remainder by it.
    return std::max<std::size_t>(1, observationsOf(structure) / kSampleObservations);
}

std::unique_ptr<AdjustingAgainProbe> AdjustingAgainProbe::start(const SfM_Data& structure,
                                                                const FocalLengthGuard& guard, int intrinsicMode,
                                                                HaltCheck halt, std::size_t every, Ended ended) {
    // 0 asks for the default. At 599999 observations that is 3 and no probe starts, at 600000 it
    // is 4 and one does; a sampling given by the caller skips this test.
    if (every == 0) {
        every = sampling(structure);
        if (every < kLeastSampling)
            return nullptr;
    }
    try {
        return std::unique_ptr<AdjustingAgainProbe>(new AdjustingAgainProbe(
            sampleOf(structure, every), guard, intrinsicMode, std::move(halt), std::move(ended)));
    } catch (const std::system_error&) {
        // No thread to be had: the cameras' pass tells it, as without a sample.
        return nullptr;
    }
}

AdjustingAgainProbe::AdjustingAgainProbe(SfM_Data sample, const FocalLengthGuard& guard, int intrinsicMode,
                                         HaltCheck halt, Ended ended)
    : m_landmarks(sample.structure.size()) {
    // The task holds `this` and a reference to `guard`, so both must live until it ends. The
    // sample is moved into it, so its landmarks are counted before, in the initialiser.
    m_running = std::async(std::launch::async, [this, sample = std::move(sample), &guard, intrinsicMode,
                                                halt = std::move(halt), ended = std::move(ended)]() mutable {
        Outcome outcome = run(std::move(sample), guard, intrinsicMode, std::move(halt));
        // Called before the task returns, while the future is not ready: `verdict` asked from
        // within it still gives none, so the callback must use its argument.
        if (ended && !m_cancelled)
            ended(outcome.verdict);
        return outcome;
    });
}

AdjustingAgainProbe::~AdjustingAgainProbe() {
    // Set before waiting, so that no further pass begins; one under way is waited for.
    m_cancelled = true;
    if (m_running.valid())
        m_running.wait();
}

AdjustingAgainProbe::Outcome AdjustingAgainProbe::run(SfM_Data sample, const FocalLengthGuard& guard, int intrinsicMode,
                                                      HaltCheck halt) const {
    // The global engine's passes before its last, which only drops outliers and refines what the cameras' pass left.
    const RefinementOptions passes[] = {{.intrinsicMode = kIntrinsicsFixed, .extrinsicMode = kAdjustCenter},
                                        {.intrinsicMode = kIntrinsicsFixed, .extrinsicMode = kAdjustPose},
                                        {.intrinsicMode = intrinsicMode, .extrinsicMode = kAdjustPose}};
    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    CeresSolverSettings settings(false);
    settings.haltCheck = std::move(halt);
    try {
        for (const RefinementOptions& pass : passes) {
            // A run given up reports its duration without a verdict or drift.
            if (m_cancelled || !Bundle_Adjustment_Ceres(settings).adjust(sample, pass))
                return {.seconds = seconds()};
        }
    } catch (const std::exception&) {
        // Stopped with the job, or failed where the engine's own passes will tell why.
        return {.seconds = seconds()};
    }
    return {guard.foreseeAdjustingAgain(sample, true), guard.largestDrift(sample), seconds()};
}

const AdjustingAgainProbe::Outcome* AdjustingAgainProbe::outcome() {
    // The zero wait makes this a poll. A future's `get` may be called once, so the result moves to
    // `m_outcome` and later calls answer from there; nothing locks it, so the accessors belong on
    // one thread.
    if (!m_outcome && m_running.valid() && m_running.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        m_outcome = m_running.get();
    return m_outcome ? &*m_outcome : nullptr;
}

std::optional<bool> AdjustingAgainProbe::verdict() {
    const Outcome* ended = outcome();
    // None can mean a run not yet ended or one ended without a verdict; `seconds` tells them
    // apart.
    return ended ? ended->verdict : std::nullopt;
}

std::optional<double> AdjustingAgainProbe::drift() {
    const Outcome* ended = outcome();
    return ended ? ended->drift : std::nullopt;
}

std::optional<double> AdjustingAgainProbe::seconds() {
    const Outcome* ended = outcome();
    return ended ? std::optional(ended->seconds) : std::nullopt;
}
