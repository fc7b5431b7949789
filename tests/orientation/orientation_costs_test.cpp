#include "orientation/pipeline/orientation_costs.h"

#include "core/progress/approximator.h"
#include "core/progress/remaining_time.h"
#include "orientation/pipeline/sfm_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using std::chrono::milliseconds;

namespace {

/// An orientation walked in the window on eight cores: its photographs, their features, its pairs and their verified
/// matches, and the seconds that each stage took.
struct OrientationWalk {
    const char* name;
    double views;
    double megapixels;
    std::size_t features; ///< of each photograph
    ViewPairs pairs;
    double matches;
    double extraction;
    double matching;
    double sfm; ///< but the adjustment from the remembered focal lengths
    std::optional<double> adjustedAgain = {};
    /// From when the job could know what its stages cost: a cost that it finds later, no rate can foresee.
    double known = 0;
};

ViewPairs pairsWithin(std::size_t views, std::size_t distance) {
    ViewPairs pairs;
    for (std::size_t first = 0; first < views; ++first)
        for (std::size_t second = first + 1; second < views && second - first <= distance; ++second)
            pairs.emplace_back(first, second);
    return pairs;
}

/// A stage of a walk, from `from` to `to` seconds at a steady rate; `during` runs at each tick with the share done.
struct TimedStage {
    double from;
    double to;
    Approximator::Proxy* part;
    std::function<void(double)> during = {};
};

/// The estimates of a walk's remaining time as the progress dialog makes them from the job's bar, five times a second
/// and at each stage's start: how many were shown after the first tenth of the job, and how many of those lay more
/// than a quarter (and 2 s) from the time that really remained.
struct EstimatesOfAWalk {
    int ticks = 0;
    int shown = 0;
    int wrong = 0;
    std::string firstWrong;
};

EstimatesOfAWalk estimate(const OrientationWalk& walk) {
    Approximator::Root root;
    RemainingTime estimate;
    milliseconds now{0};
    double bar = 0;
    QObject::connect(&root, &Approximator::Base::progressChanged, [&](double progress, milliseconds, milliseconds) {
        bar = progress;
        estimate.add(now, progress);
    });
    QObject::connect(&root, &Approximator::Base::barRemapped,
                     [&](double shown, double work) { estimate.remap(shown, work); });

    // As the orientation weighs its stages: the matching by the features found, structure from motion by the matches
    // found, and the adjustment from the remembered focal lengths at a share of its time until it is known to run.
    const double againShare = adjustingAgainShare(MorBundleAdjustmentOptions{});
    MatchingForecast matching(std::size_t(walk.views), 20'000);
    matching.setPairs(walk.pairs);
    std::optional<double> matches;
    double adjustingAgain = kUnknownAdjustingAgain;
    const auto stages = root.main(3);
    const auto weigh = [&] {
        stages->setPart(0, featureExtractionSeconds(walk.views * walk.megapixels, matching.foreseenFeatures()));
        stages->setPart(1, matching.seconds());
        stages->setPart(2, structureFromMotionSeconds(walk.views, walk.megapixels, matches) *
                               (1 + adjustingAgain * againShare));
    };
    weigh();
    const auto colouring = stages->part(2).main({0.95, 0.05});
    const auto sfm = colouring->part(0).main({1, 45, 20 * kUnknownAdjustingAgain});

    const double matched = walk.extraction + walk.matching;
    const double engines = matched + 0.95 * walk.sfm;
    const double adjusted = engines + walk.adjustedAgain.value_or(0);
    const double end = adjusted + 0.05 * walk.sfm;
    std::size_t found = 0;
    std::size_t pairsMatched = 0;
    const std::vector<TimedStage> timeline = {
        {0, walk.extraction, &stages->part(0),
         [&](double done) {
             for (; found < std::size_t(done * walk.views); ++found)
                 matching.setFeatures(found, walk.features);
             weigh();
         }},
        {walk.extraction, matched, &stages->part(1),
         [&](double done) {
             const auto pairs = double(walk.pairs.size());
             for (; pairsMatched < std::size_t(done * pairs); ++pairsMatched)
                 matching.addMatched(std::size_t(walk.matches / pairs));
             matches = matching.foreseenMatches();
             weigh();
         }},
        {matched, matched + 0.01, &sfm->part(0)},
        {matched + 0.01, engines, &sfm->part(1)},
        {engines, adjusted, &sfm->part(2),
         [&](double) {
             adjustingAgain = walk.adjustedAgain ? 1 : 0;
             sfm->setPart(2, 20 * adjustingAgain);
             weigh();
         }},
        {adjusted, end, &colouring->part(1)},
    };

    EstimatesOfAWalk figures;
    std::vector<char> begun(timeline.size(), 0);
    for (int tick = 1; tick <= std::lround(end * 5) + 1; ++tick) {
        const double t = tick * 0.2;
        now = milliseconds(tick * 200);
        for (std::size_t index = 0; index < timeline.size(); ++index) {
            const TimedStage& stage = timeline[index];
            if (t <= stage.from + 1e-9 || t > stage.to + 0.2 - 1e-9)
                continue;
            if (!std::exchange(begun[index], 1) && index < 2)
                estimate.beginStage(milliseconds(std::llround(stage.from * 1000)));
            const double done = std::min(1.0, (t - stage.from) / (stage.to - stage.from));
            if (stage.during)
                stage.during(done);
            Q_EMIT stage.part->progressChanged(done, now, milliseconds(0));
        }
        // The dialog looks again every second, for a bar that stands.
        if (tick % 5 == 0)
            estimate.add(now, bar);
        if (t <= std::max(end / 10, walk.known) || t >= end - 1e-9)
            continue;
        ++figures.ticks;
        const auto left = estimate.remaining();
        if (!left)
            continue;
        ++figures.shown;
        const double truth = end - t;
        const double seconds = double(left->count()) / 1000;
        if (std::abs(seconds - truth) > 2 && std::abs(seconds - truth) > 0.25 * truth && figures.wrong++ == 0)
            figures.firstWrong = "at " + std::to_string(t) + " s: " + std::to_string(seconds) + " s shown, " +
                                 std::to_string(truth) + " s left";
    }
    return figures;
}

} // namespace

// The orientations of `ranch` (75 photographs of 3 megapixels with few features, all pairs) and `beach` (18 of 12
// megapixels with 20,000 features each, pairs by their telemetry, adjusted again from the remembered focal length), as
// their stages took in the window: weighed as the job weighs them, every estimate lies within a quarter of the time
// that really remained, and one shows for most of the job, from when the job knows what its stages cost. No rate
// foresees the adjustment again on `beach` before its engines are done.
TEST(OrientationCosts, WeighTheStagesOfRealWalksSoThatTheEstimatesHold) {
    const OrientationWalk walks[] = {
        {"ranch", 75, 3.0, 930, pairsWithin(75, 75), 100'000, 14.9, 9.2, 9.1},
        {"beach", 18, 12.0, 20'000, pairsWithin(18, 8), 55'000, 17.6, 1.5, 8.8, 4.0, 27.5},
    };
    for (const OrientationWalk& walk : walks) {
        SCOPED_TRACE(walk.name);
        const EstimatesOfAWalk figures = estimate(walk);
        EXPECT_EQ(figures.wrong, 0) << figures.firstWrong;
        EXPECT_GE(figures.shown, 0.75 * figures.ticks) << figures.shown << " estimates of " << figures.ticks;
    }
}

TEST(OrientationCosts, MatchingIsForeseenFromTheFeaturesFoundSoFar) {
    MatchingForecast forecast(3, 20'000);
    const double usual = forecast.seconds();
    EXPECT_DOUBLE_EQ(usual, 3 * matchingSeconds(20'000, 20'000)) << "all three pairs, while none is selected";
    forecast.setPairs({{0, 1}, {1, 2}});
    EXPECT_DOUBLE_EQ(forecast.seconds(), 2 * matchingSeconds(20'000, 20'000));
    forecast.setFeatures(0, 1000);
    EXPECT_DOUBLE_EQ(forecast.seconds(), 2 * matchingSeconds(1000, 1000)) << "the others as many as the one found";
    forecast.setFeatures(2, 3000);
    EXPECT_DOUBLE_EQ(forecast.seconds(), matchingSeconds(1000, 2000) + matchingSeconds(2000, 3000));
    forecast.setFeatures(2, 5000);
    EXPECT_DOUBLE_EQ(forecast.seconds(), matchingSeconds(1000, 3000) + matchingSeconds(3000, 5000));
}
