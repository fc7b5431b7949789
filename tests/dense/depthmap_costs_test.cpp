#include "dense/depthmaps/depthmap_costs.h"

#include "core/progress/approximator.h"
#include "core/progress/remaining_time.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

constexpr float kHigh = 1;
constexpr float kMedium = 1.5;
constexpr float kLow = 4;
constexpr int kSources = 20;

/// The stage "Computing depth maps" in a walk of the long jobs in the window: its preparation, the stage's time less
/// the times that its maps printed as their own, and the stage's whole time.
struct WalkedStage {
    const char* name;
    int views;
    QSize photograph;
    float levelExponent;
    double preparationSeconds;
    double stageSeconds;
    /// The seconds of the model are those of eight cores, or seven.
    bool onEightCores = true;
};

DepthMapWork workOf(const WalkedStage& stage) {
    return depthMapWork(std::vector<QSize>(std::size_t(stage.views), stage.photograph), stage.levelExponent, kSources);
}

double preparationShare(const DepthMapWork& work) {
    const double preparation = depthMapPreparationSeconds(work);
    return preparation / (preparation + depthMapComputationSeconds(work));
}

const QSize kRanch(2000, 1500);
const QSize kFlight(3600, 2700);
const QSize kBeach(4000, 2250);

// Of the build whose preparation goes on all cores, but for `ranch` at Medium, the flight at Medium (whose preparation
// ended where the bar showed its share, 17.7 s in) and `beach` on eight cores, walked before, when the preparation
// took about a third longer.
const WalkedStage kWalkedStages[] = {
    {"ranch at Low", 75, kRanch, kLow, 1.3, 26.8},
    {"ranch at Medium", 75, kRanch, kMedium, 4.1, 704.6},
    {"the flight at Low", 168, kFlight, kLow, 9.1, 156.2},
    {"the flight at Medium", 168, kFlight, kMedium, 17.7, 4822.6},
    {"beach at High", 18, kBeach, kHigh, 4.2, 477.3},
    // On all fifteen cores the maps go twice as fast and the preparation 1.4 times: its share is twice the model's.
    {"beach at High on fifteen cores", 18, kBeach, kHigh, 3.0, 230.7, false},
};

struct Replay {
    int reports = 0;
    int estimates = 0;
    double firstShown = -1;
    /// The estimate farthest from the time really left, as a ratio of the two, beyond the 2 s that a dialog of whole
    /// seconds cannot tell apart.
    double worstRatio = 1;
    double worstAt = 0;
};

/// The stage replayed as its own job on a fake clock, five reports a second as the dialog receives them: its
/// preparation, then its maps at an even pace, each part moving as its time goes, the bar weighed by `split`.
Replay replay(const WalkedStage& stage, const std::function<void(Approximator::Proxy&)>& split) {
    Approximator::Root root;
    RemainingTime estimate;
    milliseconds now{0};
    QObject::connect(&root, &Approximator::Base::progressChanged,
                     [&](double progress, milliseconds, milliseconds) { estimate.add(now, progress); });
    QObject::connect(&root, &Approximator::Base::barRemapped,
                     [&](double bar, double work) { estimate.remap(bar, work); });
    split(root);
    const auto parts = root.toMain(2);
    Replay result;
    const auto ticks = std::lround(stage.stageSeconds * 5);
    for (long tick = 1; tick < ticks; ++tick) {
        const double t = double(tick) / 5;
        now = milliseconds(tick * 200);
        if (t < stage.preparationSeconds) {
            Q_EMIT parts->part(0).progressChanged(t / stage.preparationSeconds, now, 0ms);
        } else {
            Q_EMIT parts->part(0).progressChanged(1, now, 0ms);
            Q_EMIT parts->part(1).progressChanged(
                (t - stage.preparationSeconds) / (stage.stageSeconds - stage.preparationSeconds), now, 0ms);
        }
        ++result.reports;
        const auto left = estimate.remaining();
        if (!left)
            continue;
        ++result.estimates;
        if (result.firstShown < 0)
            result.firstShown = t;
        const double truth = stage.stageSeconds - t;
        const double shown = double(left->count()) / 1000;
        const double ratio = std::max(shown / truth, truth / shown);
        if (std::abs(shown - truth) > 2 && ratio > result.worstRatio) {
            result.worstRatio = ratio;
            result.worstAt = t;
        }
    }
    return result;
}

} // namespace

// Against what the walks on seven or eight cores timed: the preparation's share of the stage as the fit gives it lies
// within a factor of 1.4 of the walked one, whose figures are a few seconds of minutes or hours on a shared machine; at
// Medium and High it is under one per cent, where the fixed fifth that it once had made the stage's first rate that of
// its maps twenty to fifty times over.
TEST(DepthMapCosts, ThePreparationsShareIsWhatTheWalksTimed) {
    for (const WalkedStage& stage : kWalkedStages) {
        SCOPED_TRACE(stage.name);
        const double fitted = preparationShare(workOf(stage));
        const double walked = stage.preparationSeconds / stage.stageSeconds;
        std::printf("%s: preparation %.4f of the stage, walked %.4f (%.2f times)\n", stage.name, fitted, walked,
                    fitted / walked);
        if (stage.onEightCores) {
            EXPECT_LT(std::max(fitted / walked, walked / fitted), 1.4);
        }
    }
}

// The weights follow what the job has to do: the same photographs give the preparation a smaller share at Medium than
// at Low, whose maps have a sixteenth of the pixels, and under one per cent at Medium and High; larger photographs of
// the same maps' size a larger share; a camera of its own counts its own pixels; a set too small for twenty sources
// compares each map with the others only.
TEST(DepthMapCosts, TheWeightsFollowTheJobsSize) {
    const DepthMapWork ranchLow = depthMapWork(std::vector<QSize>(75, kRanch), kLow, kSources);
    const DepthMapWork ranchMedium = depthMapWork(std::vector<QSize>(75, kRanch), kMedium, kSources);
    const DepthMapWork ranchHigh = depthMapWork(std::vector<QSize>(75, kRanch), kHigh, kSources);
    EXPECT_GT(preparationShare(ranchLow), preparationShare(ranchMedium));
    EXPECT_LT(preparationShare(ranchMedium), 0.01);
    EXPECT_LT(preparationShare(ranchHigh), 0.01);
    EXPECT_NEAR(ranchLow.photoMegapixels, 75 * 3.0, 1e-9);
    // 2000 x 1500 at 2^-1.5, truncated as the undistorted camera is: 707 x 530.
    EXPECT_NEAR(ranchMedium.mapMegapixels, 75 * 707 * 530 / 1e6, 1e-9);

    const DepthMapWork twice = depthMapWork(std::vector<QSize>(150, kRanch), kMedium, kSources);
    EXPECT_NEAR(depthMapPreparationSeconds(twice), 2 * depthMapPreparationSeconds(ranchMedium), 1e-9);
    EXPECT_NEAR(depthMapComputationSeconds(twice), 2 * depthMapComputationSeconds(ranchMedium), 1e-9);

    // Photographs of four times the pixels whose maps are as large, at a level coarser by one.
    const DepthMapWork larger = depthMapWork(std::vector<QSize>(75, kRanch * 2), kLow + 1, kSources);
    EXPECT_NEAR(larger.mapMegapixels, ranchLow.mapMegapixels, 0.01 * ranchLow.mapMegapixels);
    EXPECT_GT(depthMapPreparationSeconds(larger), 3 * depthMapPreparationSeconds(ranchLow));

    const DepthMapWork twoCameras = depthMapWork({kRanch, kFlight, kFlight}, kMedium, kSources);
    EXPECT_NEAR(twoCameras.photoMegapixels, 3.0 + 2 * 9.72, 1e-9);
    EXPECT_DOUBLE_EQ(twoCameras.sourcesPerMap, 2);
    EXPECT_DOUBLE_EQ(depthMapWork(std::vector<QSize>(18, kBeach), kHigh, kSources).sourcesPerMap, 17);

    const DepthMapWork none = depthMapWork(std::vector<QSize>{}, kLow, kSources);
    EXPECT_EQ(depthMapPreparationSeconds(none), 0);
    EXPECT_EQ(depthMapComputationSeconds(none), 0);
}

// The walked stages replayed through the dialog's estimator, as a job of their own: weighed by their cost, an
// estimate shows from the stage's first seconds on for nearly all of it, within a quarter of the time that the stage
// really had left. Weighed a fifth and four fifths, as they were, the flight at Low showed a few seconds in a third of
// the time left, and `ranch` at Medium showed nothing for its first two thirds.
TEST(DepthMapCosts, TheWalkedStagesWeighedByTheirCostGiveEstimatesWithinAQuarter) {
    for (const WalkedStage& stage : kWalkedStages) {
        SCOPED_TRACE(stage.name);
        const Replay weighed =
            replay(stage, [&](Approximator::Proxy& progress) { splitDepthMapStage(progress, workOf(stage)); });
        const Replay fixed = replay(stage, [](Approximator::Proxy& progress) {
            const auto parts = progress.toMain(2);
            parts->setPart(0, 0.2);
            parts->setPart(1, 0.8);
        });
        std::printf("%s: %d estimates of %d from %.1f s, worst %.2f times at %.1f s; at a fixed fifth %d from %.1f s, "
                    "worst %.2f times at %.1f s\n",
                    stage.name, weighed.estimates, weighed.reports, weighed.firstShown, weighed.worstRatio,
                    weighed.worstAt, fixed.estimates, fixed.firstShown, fixed.worstRatio, fixed.worstAt);
        EXPECT_LE(weighed.worstRatio, 1.25) << "at " << weighed.worstAt << " s";
        EXPECT_GT(weighed.estimates, 0.8 * weighed.reports);
        EXPECT_TRUE(fixed.worstRatio > 1.25 || fixed.estimates < weighed.estimates / 2);
    }
}
