#include "orientation/pipeline/orientation_costs.h"

#include "core/progress/approximator.h"
#include "core/progress/remaining_time.h"
#include "orientation/pipeline/sfm_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

using std::chrono::milliseconds;

namespace {

/// An orientation walked in the window: its photographs, their features, its pairs and their verified matches, the
/// cores it ran on, and the seconds that each stage took.
struct OrientationWalk {
    const char* name;
    double views;
    double megapixels;
    std::size_t features; ///< of each photograph
    ViewPairs pairs;
    double matches;
    double cores;
    double extraction;
    double matching;
    double engines;       ///< structure from motion up to the adjustment again from the remembered focal lengths
    double adjustedAgain; ///< none where it did not run
    double rest;          ///< the landmarks' colours and the adjustment to the telemetry
};

ViewPairs pairsWithin(std::size_t views, std::size_t distance) {
    ViewPairs pairs;
    for (std::size_t first = 0; first < views; ++first)
        for (std::size_t second = first + 1; second < views && second - first <= distance; ++second)
            pairs.emplace_back(first, second);
    return pairs;
}

/// A stage of a walk, from `from` to `to` seconds; `during` runs at each tick with the share of its time done and
/// returns the share of its work done.
struct TimedStage {
    double from;
    double to;
    Approximator::Proxy* part;
    std::function<double(double)> during = [](double done) { return done; };
    bool named = false;
};

/// The estimates of a walk's remaining time as the progress dialog makes them from the job's bar, five times a second
/// and at each stage's start: how many were shown after the first tenth of the job, and how many of those lay more
/// than a quarter (and 2 s) from the time that really remained.
struct EstimatesOfAWalk {
    int ticks = 0;
    /// Of those, where the job did not say that its rest goes at a rate that no weight foresees.
    int foreseeable = 0;
    int shown = 0;
    int wrong = 0;
    double least = 1;
    double most = 1;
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
    QObject::connect(&root.keys(), &Approximator::Keys::restForeseeableChanged,
                     [&](bool foreseeable) { estimate.setRestForeseeable(foreseeable); });

    // As the orientation weighs its stages: extraction and matching on the job's cores, the matching by the features
    // found, structure from motion by the matches found, the adjustment from the remembered focal lengths at a share
    // of its time until it is known to run, and the adjustment to the telemetry by the photographs' pixels.
    const double againShare = adjustingAgainShare(MorBundleAdjustmentOptions{});
    MatchingForecast matching(std::size_t(walk.views), 20'000);
    matching.setPairs(walk.pairs);
    std::optional<double> matches;
    double adjustingAgain = kUnknownAdjustingAgain;
    const auto stages = root.main(4);
    const auto weigh = [&] {
        const double sfm =
            structureFromMotionSeconds(walk.views, walk.megapixels, matching.foreseenFeatures(), matches) *
            (1 + adjustingAgain * againShare);
        stages->setPart(0, onCores(featureExtractionSeconds(walk.views * walk.megapixels, matching.foreseenFeatures()),
                                   walk.cores));
        stages->setPart(1, onCores(matching.seconds(), walk.cores));
        stages->setPart(2, sfm);
        stages->setPart(3, telemetryAdjustmentSeconds(walk.views * walk.megapixels));
    };
    weigh();
    const auto colouring = stages->part(2).main({0.95, 0.05});
    const double again = 24;
    const auto sfm = colouring->part(0).main({1, 45, again * kUnknownAdjustingAgain});

    const double matched = walk.extraction + walk.matching;
    const double engines = matched + walk.engines;
    const double adjusted = engines + walk.adjustedAgain;
    const double end = adjusted + walk.rest;
    std::size_t found = 0;
    std::size_t pairsMatched = 0;
    const std::vector<TimedStage> timeline = {
        {0, walk.extraction, &stages->part(0),
         [&](double done) {
             for (; found < std::size_t(done * walk.views); ++found)
                 matching.setFeatures(found, walk.features);
             weigh();
             return done;
         },
         true},
        {walk.extraction, matched, &stages->part(1),
         [&](double done) {
             const auto pairs = double(walk.pairs.size());
             for (; pairsMatched < std::size_t(done * pairs); ++pairsMatched)
                 matching.addMatched(std::size_t(walk.matches / pairs));
             matches = matching.foreseenMatches();
             weigh();
             return done;
         },
         true},
        {matched, matched + 0.01, &sfm->part(0),
         [&](double done) {
             // Until the engines are done it is not known whether the cameras are adjusted again.
             root.keys().setRestForeseeable(false);
             return done;
         },
         true},
        {matched + 0.01, engines, &sfm->part(1), [](double done) { return done; }},
        {engines, std::max(adjusted, engines + 0.01), &sfm->part(2),
         [&](double done) {
             adjustingAgain = walk.adjustedAgain > 0 ? 1 : 0;
             sfm->setPart(2, again * adjustingAgain);
             weigh();
             root.keys().setRestForeseeable(true);
             return done;
         }},
        {adjusted, adjusted + 0.5 * walk.rest, &colouring->part(1)},
        {adjusted + 0.5 * walk.rest, end, &stages->part(3)},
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
            if (!std::exchange(begun[index], 1) && stage.named)
                estimate.beginStage(milliseconds(std::llround(stage.from * 1000)));
            const double done = stage.during(std::min(1.0, (t - stage.from) / (stage.to - stage.from)));
            Q_EMIT stage.part->progressChanged(done, now, milliseconds(0));
        }
        // The dialog looks again every second, for a bar that stands.
        if (tick % 5 == 0)
            estimate.add(now, bar);
        if (t <= end / 10 || t >= end - 1e-9)
            continue;
        ++figures.ticks;
        figures.foreseeable += root.keys().isRestForeseeable() ? 1 : 0;
        const auto left = estimate.remaining();
        if (!left)
            continue;
        ++figures.shown;
        const double truth = end - t;
        const double seconds = double(left->count()) / 1000;
        figures.least = std::min(figures.least, seconds / truth);
        figures.most = std::max(figures.most, seconds / truth);
        if (std::abs(seconds - truth) > 2 && std::abs(seconds - truth) > 0.25 * truth && figures.wrong++ == 0)
            figures.firstWrong = "at " + std::to_string(t) + " s: " + std::to_string(seconds) + " s shown, " +
                                 std::to_string(truth) + " s left";
    }
    return figures;
}

} // namespace

// The orientations of `ranch` (75 photographs of 3 megapixels with few features, all pairs), `beach` (18 of 12
// megapixels with 20,000 features each, pairs by their telemetry, adjusted again from the remembered focal length) on
// eight cores and on fifteen shared with other tests, as their stages took in the window: weighed as the job weighs
// them, every estimate lies within a quarter of the time that really remained, and one shows for most of the job
// where the job can foresee its rest (not while the engines run, as it is not known whether the cameras are adjusted
// again).
TEST(OrientationCosts, WeighTheStagesOfRealWalksSoThatTheEstimatesHold) {
    const OrientationWalk walks[] = {
        {"ranch", 75, 3.0, 930, pairsWithin(75, 75), 100'000, 8, 14.9, 9.2, 8.6, 0, 0.5},
        {"beach", 18, 12.0, 20'000, pairsWithin(18, 8), 55'000, 8, 19.0, 2.1, 10.2, 5.3, 0.2},
        {"beach on a shared machine", 18, 12.0, 20'000, pairsWithin(18, 8), 55'000, 15, 12.2, 1.1, 9.0, 4.5, 0.2},
    };
    for (const OrientationWalk& walk : walks) {
        SCOPED_TRACE(walk.name);
        const EstimatesOfAWalk figures = estimate(walk);
        std::cout << walk.name << ": estimates at " << figures.shown << " of " << figures.ticks << " ticks ("
                  << figures.foreseeable << " foreseeable), at " << figures.least << " to " << figures.most
                  << " of the time left\n";
        EXPECT_EQ(figures.wrong, 0) << figures.firstWrong;
        EXPECT_GE(figures.shown, 0.75 * figures.foreseeable)
            << figures.shown << " estimates of " << figures.foreseeable;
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
