#pragma once

#include "multiview/matching/matches.h"
#include "orientation/features/feature_store.h"
#include "orientation/pipeline/bundle_adjustment_options.h"
#include "sfm/scene/sfm_data.h"

#include <functional>

struct SfmContext {
    Approximator::Proxy& progress;
    QDir outputFolder; ///< For the engines' reports and snapshots.
    FeatureStore features;
    const MorBundleAdjustmentOptions& options;
    /// Told whether the adjustment from the remembered focal lengths runs: at once where every camera is locked, as
    /// soon as the global engine's passes or a sample of its landmarks settle it where its result stands alone, and
    /// once the engines are done. From any thread: a sample's verdict comes from its own.
    std::function<void(bool)> adjustsAgain = {};
    /// Told false, from any thread, while a step of the engines outruns the time foreseen for it, and true again as it
    /// ends: meanwhile its bar still moves, but not at a rate that tells the time left.
    std::function<void(bool)> onTime = {};
};

/// The parts of structure from motion's progress with these options, in the order in which they run, weighed by their
/// seconds; an engine that the options do not name weighs nothing. Where it runs, the adjustment again from the
/// remembered focal lengths takes about half as long as the global engine, which is mostly its own adjustment.
struct SfmStepWeights {
    double loading = 1;
    double global = 0;
    double incremental = 0;
    double adjustingAgain = 0;

    double engines() const { return loading + global + incremental; }
};
SfmStepWeights sfmStepWeights(const MorBundleAdjustmentOptions& options);

/// What the adjustment from the remembered focal lengths takes, where it runs, against the rest of structure from
/// motion with these options.
double adjustingAgainShare(const MorBundleAdjustmentOptions& options);
/// How far the time left may lie from the truth for lack of knowing whether the adjustment again runs.
constexpr double kAdjustingAgainTolerance = 0.2;
/// The share of its time that the adjustment again weighs while it is not known whether it runs: the time left is then
/// too long by this share of it where it does not run, and too short by the rest of it where it does, of which the
/// tolerance covers its own share. Half of what the tolerance leaves puts both out by as much, the least doubt either
/// way, so that the time left holds from the most work to come on.
constexpr double kUnknownAdjustingAgain = (1 - kAdjustingAgainTolerance) / 2;

/// How far off, in seconds of the job's own, not knowing whether the adjustment again runs may put a time left and
/// still count for nothing: well within the 2 s by which a time left, told in whole seconds, counts as right.
constexpr double kNegligibleAdjustingAgainDoubt = 1.25;

/// Whether a time left, told while it is not known whether the adjustment again runs, holds within
/// `kAdjustingAgainTolerance` either way: `rest` seconds of other work are left, and the adjustment takes `again`
/// seconds where it runs. Shown as that work and `kUnknownAdjustingAgain` of the adjustment, the time left is too long
/// where it does not run, and too short where it does. Where the job has gone at `pace` seconds of its own to a second
/// of these weights, it also holds while either puts it out by no more than `kNegligibleAdjustingAgainDoubt`: on a
/// short job, as `ranch`'s of 13 s, the adjustment would take under 2 s. No pace is known at 0.
bool holdsWhetherOrNotItAdjustsAgain(double rest, double again, double pace = 0);

/// Gives `scene`, which has views and cameras, its poses and landmarks, by the engines that the options name. A
/// global result that leaves out more than a tenth of the matched views is grown as in the hybrid mode. The
/// cameras are refined unless all are locked. Throws `StopError`, and `std::runtime_error` when an engine fails.
void runSfM(const SfmContext& context, multiview::sfm::SfM_Data& scene,
            const std::set<multiview::Index>& lockedCameraIds, multiview::PairWiseMatches matches);
