#include "orientation/pipeline/orientation_costs.h"

#include "core/progress/approximator.h"
#include "core/progress/remaining_time.h"
#include "orientation/pipeline/adjusting_again_probe.h"
#include "orientation/pipeline/matches_probe.h"
#include "orientation/pipeline/sfm_stage.h"
#include "sfm/global/global_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

using std::chrono::milliseconds;

namespace {

using multiview::sfm::GlobalSfMReconstructionEngine_RelativeMotions;
using multiview::sfm::PassClock;

/// The steps of structure from motion as the global engine's and the adjustment's own reports took them, in seconds.
struct SfmSteps {
    double loading;
    double relativePoses;
    double triplets;
    /// The adjustment's four passes, each with its setting up and taking down.
    std::array<double, 4> passes;
    double adjustedAgain; ///< none where it did not run
    double rest;          ///< the landmarks' colours and the adjustment to the telemetry
    /// The removal of the working files, where the walk told it apart from the rest.
    double removal = 0;
};

struct ProbedPair {
    std::size_t after;
    double matches;
    /// Of `MatchesProbe::kGroups` groups of as many pairs, where the walk's probe grouped them.
    std::size_t group = 0;
};

/// An orientation walked in the window: its photographs, their features, its pairs and their verified matches, the
/// cores it ran on, and the seconds that each stage took.
struct OrientationWalk {
    const char* name;
    double views;
    double megapixels;
    std::size_t features; ///< of each photograph
    ViewPairs pairs;
    double matches;
    double cores; ///< that its extraction kept busy, as the job measures them
    double extraction;
    double matching;
    SfmSteps sfm;
    /// The probed pairs' matches as the walk logged them, each as the photographs found before it and its matches;
    /// where none are given, each probed pair has as many as the mean of all.
    std::vector<ProbedPair> probed = {};
    /// Whether the block is adjusted to its telemetry: that of `beach` and `ranch` is not precise enough, and the stage
    /// weighs nothing.
    bool adjustsToTelemetry = true;
    /// Whether its probe grouped the pairs by how far apart their photographs lie; before, each probed pair stood for
    /// all.
    bool groupedProbes = false;
    /// The cores that its matching kept busy, where the load changed from the extraction's; none where it did not.
    std::optional<double> matchingCores = {};
    /// The observations of its landmarks, where they are enough for a sample of them to tell whether the cameras are
    /// adjusted again (`AdjustingAgainProbe`), which it then does as the sample's passes end, during the engine's
    /// first; and the passes weigh by them.
    std::size_t observations = 0;
    /// How long the sample's passes took, where the walk told it.
    std::optional<double> sampleSeconds = {};
};

/// The sample's passes against the engine's first pass, where a walk did not tell them: 4.7 s for 10.3-10.4 s in two
/// walks of the rendered flight.
constexpr double kSampleShareOfTheFirstPass = 0.45;

/// The pairs in as many groups as the walk's probe made, each of as many.
std::vector<std::size_t> probedGroupSizes(const OrientationWalk& walk) {
    const std::size_t count = walk.groupedProbes ? MatchesProbe::kGroups : 1;
    std::vector<std::size_t> sizes;
    for (std::size_t group = 0; group < count; ++group)
        sizes.push_back((group + 1) * walk.pairs.size() / count - group * walk.pairs.size() / count);
    return sizes;
}

ViewPairs pairsWithin(std::size_t views, std::size_t distance) {
    ViewPairs pairs;
    for (std::size_t first = 0; first < views; ++first)
        for (std::size_t second = first + 1; second < views && second - first <= distance; ++second)
            pairs.emplace_back(first, second);
    return pairs;
}

/// As many pairs as `count`, of neighbours along the strips.
ViewPairs pairsAlongStrips(std::size_t views, std::size_t count) {
    ViewPairs pairs;
    for (std::size_t distance = 1; pairs.size() < count; ++distance)
        for (std::size_t first = 0; first + distance < views && pairs.size() < count; ++first)
            pairs.emplace_back(first, first + distance);
    return pairs;
}

/// A stage of a walk, from `from` to `to` seconds; `during` runs at each tick with the share of its time done and
/// returns the share of its work done. Its bar moves with its time: how a solver's iterations move it inside a pass is
/// the solver's own.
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
    /// The last estimate shown in the extraction against the time that really remained, where one was shown.
    std::optional<double> atTheFeaturesEnd;
};

/// How the bar goes through an adjustment pass of `seconds`, as the solver moves it: its set-up and preparation,
/// which took about `kSolverStart` on `beach` and `ranch`, move it through `kSolverStartShare` of the pass at once, and
/// its iterations through the rest. At the start of the adjustment again, whose iterations are slow, that burst is
/// what an estimate right after it sees of the pass.
std::function<double(double)> solverPass(double seconds) {
    constexpr double kSolverStart = 0.09;
    constexpr double kSolverStartShare = 0.11;
    const double start = std::min(0.5, kSolverStart / std::max(seconds, kSolverStart));
    return [start](double done) {
        return done < start ? kSolverStartShare * done / start
                            : kSolverStartShare + (1 - kSolverStartShare) * (done - start) / (1 - start);
    };
}

EstimatesOfAWalk estimate(const OrientationWalk& walk) {
    Approximator::Root root;
    RemainingTime estimate;
    milliseconds now{0};
    double bar = 0;
    // As the orientation tells whether its rest is foreseeable while the matches foreseen are in doubt, or it is not
    // known whether it adjusts again.
    bool knowsWhetherItAdjustsAgain = false;
    double total = 0;
    double again = 0;
    double matchesDoubt = 0;
    // Nor while a pass outruns the engine's clock.
    bool onTime = true;
    // The walk's seconds to a second of the weights, as the orientation measures it once a quarter of the bar is shown.
    const auto pace = [&](double progress) {
        return progress >= 0.25 && total > 0 ? double(now.count()) / 1000 / (progress * total) : 0;
    };
    QObject::connect(&root, &Approximator::Base::progressChanged, [&](double progress, milliseconds, milliseconds) {
        bar = progress;
        const double rest = (1 - progress) * total;
        root.keys().setRestForeseeable(
            onTime && holdsWithTheMatchesDoubt(rest, matchesDoubt) &&
            (knowsWhetherItAdjustsAgain ||
             holdsWhetherOrNotItAdjustsAgain(rest - kUnknownAdjustingAgain * again, again, pace(progress))));
        estimate.add(now, progress);
    });
    QObject::connect(&root, &Approximator::Base::barRemapped,
                     [&](double shown, double work) { estimate.remap(shown, work); });
    QObject::connect(&root.keys(), &Approximator::Keys::restForeseeableChanged,
                     [&](bool foreseeable) { estimate.setRestForeseeable(foreseeable); });

    // As the orientation weighs its stages: extraction and matching on the job's cores, the matching by the features
    // found, structure from motion by the matches found, the adjustment from the remembered focal lengths at a share
    // of its time until it is known to run, and the adjustment to the telemetry by the photographs' pixels.
    const MorBundleAdjustmentOptions options;
    const double againShare = adjustingAgainShare(options);
    MatchingForecast matching(std::size_t(walk.views), 20'000);
    matching.setPairs(walk.pairs);
    std::optional<double> matches;
    // As the job measures them: those of the extraction until the matching has run a while.
    double matchingCores = walk.cores;
    double adjustingAgain = kUnknownAdjustingAgain;
    const auto stages = root.main(5);
    // The stages' seconds by the present weights, and those of the adjustment again where it runs.
    const auto weigh = [&] {
        const double engines =
            structureFromMotionSeconds(walk.views, walk.megapixels, matching.foreseenFeatures(), matches);
        again = engines * againShare;
        // The removal's part is taken from structure from motion's.
        const double removal = workingFilesRemovalSeconds(matching.foreseenFeatures());
        const std::array<double, 5> seconds = {
            onCores(featureExtractionSeconds(walk.views * walk.megapixels, matching.foreseenFeatures()), walk.cores),
            onCores(matching.seconds(), matchingCores), std::max(engines + adjustingAgain * again - removal, 0.0),
            walk.adjustsToTelemetry ? telemetryAdjustmentSeconds(walk.views * walk.megapixels) : 0, removal};
        total = 0;
        for (std::size_t index = 0; index < seconds.size(); ++index) {
            stages->setPart(index, seconds[index]);
            total += seconds[index];
        }
    };
    weigh();

    // Structure from motion's steps, weighed as the code weighs them.
    const double oneCore = landmarkColouringSeconds(walk.views * walk.megapixels);
    const double removal = workingFilesRemovalSeconds(double(walk.features) * walk.views);
    const double colouringSeconds = std::max(oneCore - removal, 0.25 * oneCore);
    const auto colouring = stages->part(2).main(2);
    colouring->setPart(
        0, structureFromMotionSeconds(walk.views, walk.megapixels, double(walk.features) * walk.views, walk.matches) *
                   (1 + kUnknownAdjustingAgain * againShare) -
               removal - colouringSeconds);
    colouring->setPart(1, colouringSeconds);
    const SfmStepWeights weights = sfmStepWeights(options);
    const auto steps = colouring->part(0).main(3);
    steps->setPart(0, weights.loading);
    steps->setPart(1, weights.global);
    steps->setPart(2, weights.adjustingAgain * kUnknownAdjustingAgain);
    const GlobalSfMReconstructionEngine_RelativeMotions engine({}, {});
    const std::vector<double> engineWeights = engine.stageWeights();
    const auto engineStages = steps->part(1).main(engineWeights.size());
    for (std::size_t index = 0; index < engineWeights.size(); ++index)
        engineStages->setPart(index, engineWeights[index]);
    const auto passWeights = GlobalSfMReconstructionEngine_RelativeMotions::passWeights(walk.observations);
    const auto passes = engineStages->part(5).main(passWeights.size());
    for (std::size_t index = 0; index < passWeights.size(); ++index)
        passes->setPart(index, passWeights[index]);

    const SfmSteps& sfm = walk.sfm;
    constexpr double kInstant = 0.01;
    std::vector<TimedStage> timeline;
    double t = 0;
    const auto add = [&](double seconds, Approximator::Proxy& part, std::function<double(double)> during = {},
                         bool named = false) {
        const double length = std::max(seconds, kInstant);
        timeline.push_back({t, t + length, &part, during ? during : [](double done) { return done; }, named});
        t += length;
    };
    std::size_t found = 0;
    std::size_t pairsMatched = 0;
    std::vector<ProbedPair> probed = walk.probed;
    if (probed.empty()) {
        // As many as the probe takes, spread over the list.
        const std::size_t count = std::max<std::size_t>(
            1, std::min(MatchesProbe::kProbedPairs, walk.pairs.size() / MatchesProbe::kPairsPerProbe));
        for (std::size_t index = 0; index < count; ++index) {
            const auto& [first, second] = walk.pairs[index * walk.pairs.size() / count];
            probed.push_back({std::max(first, second) + 1, walk.matches / double(walk.pairs.size())});
        }
    }
    GroupedMatchesSample probedMatches(probedGroupSizes(walk));
    add(
        walk.extraction, stages->part(0),
        [&](double done) {
            for (; found < std::size_t(done * walk.views); ++found)
                matching.setFeatures(found, walk.features);
            // The probed pairs, spread over all, are matched as soon as both photographs have their features.
            for (auto pair = probed.begin(); pair != probed.end();) {
                if (pair->after > found) {
                    ++pair;
                    continue;
                }
                probedMatches.add(walk.groupedProbes ? pair->group : 0, pair->matches);
                matches = probedMatches.foreseen();
                matchesDoubt = probedMatches.doubt();
                pair = probed.erase(pair);
            }
            weigh();
            return done;
        },
        true);
    add(
        walk.matching, stages->part(1),
        [&](double done) {
            constexpr double kLeastSeconds = 2;
            if (done * walk.matching >= kLeastSeconds)
                matchingCores = walk.matchingCores.value_or(walk.cores);
            const auto pairs = double(walk.pairs.size());
            for (; pairsMatched < std::size_t(done * pairs); ++pairsMatched)
                matching.addMatched(std::size_t(walk.matches / pairs));
            matches = matching.foreseenMatches();
            matchesDoubt = matching.foreseenMatchesDoubt();
            weigh();
            return done;
        },
        true);
    add(sfm.loading, steps->part(0), {}, true);
    add(kInstant, engineStages->part(0));
    add(sfm.relativePoses, engineStages->part(1));
    add(kInstant, engineStages->part(2));
    add(sfm.triplets, engineStages->part(3));
    add(kInstant, engineStages->part(4));
    // Whether it adjusts again is told as the cameras' pass ends: the views of all these sets look one way within 20°,
    // which leaves it in doubt until then, and the focal length lay clear of the limit by then.
    const auto decide = [&](double done) {
        if (!std::exchange(knowsWhetherItAdjustsAgain, true)) {
            adjustingAgain = sfm.adjustedAgain > 0 ? 1 : 0;
            steps->setPart(2, weights.adjustingAgain * adjustingAgain);
            weigh();
        }
        return done;
    };
    constexpr std::size_t kCamerasPass = 2;
    const bool sampled =
        walk.observations >= AdjustingAgainProbe::kLeastSampling * AdjustingAgainProbe::kSampleObservations;
    using Engine = GlobalSfMReconstructionEngine_RelativeMotions;
    // From the second pass on, the engine's clock moves most of a pass's bar through the time foreseen from the seconds
    // per weight of the passes before it, and its solver the rest. The clock tells that the rate says nothing of the
    // time left once the pass outruns that time, or once the doubt of its end exceeds a quarter of the time left, its
    // own and that of the passes after it; the last pass tells it to the end.
    std::vector<std::shared_ptr<Approximator::Main>> clockedPasses;
    const std::size_t lastPass = sfm.passes.size() - 1;
    const auto foreseenBy = [&](std::size_t pass, std::size_t later) {
        double seconds = 0;
        double weight = 0;
        for (std::size_t earlier = 0; earlier < pass; ++earlier) {
            seconds += sfm.passes[earlier];
            weight += passWeights[earlier];
        }
        return seconds / weight * passWeights[later] * (later == lastPass ? Engine::kLastPassAllowance : 1);
    };
    double lastMiss = 0;
    bool lastPassOutran = false;
    for (std::size_t pass = 0; pass < sfm.passes.size(); ++pass) {
        const double seconds = sfm.passes[pass];
        const bool decides = pass > (sampled ? 0 : kCamerasPass);
        const auto solver = solverPass(seconds);
        const auto during = [&decide, solver, decides](double done) { return solver(decides ? decide(done) : done); };
        if (pass == 0) {
            // The sample's verdict comes as its passes end, during the engine's first.
            const double told =
                sampled ? std::min(1.0, walk.sampleSeconds.value_or(kSampleShareOfTheFirstPass * seconds) / seconds)
                        : 2;
            add(seconds, passes->part(pass), [&decide, solver, told](double done) {
                if (done >= told)
                    decide(done);
                return solver(done);
            });
        } else {
            const double foreseen = foreseenBy(pass, pass);
            double after = 0;
            for (std::size_t later = pass + 1; later < sfm.passes.size(); ++later)
                after += foreseenBy(pass, later);
            // As much as the pass before with a clock missed its own, and at least the engine's least doubt.
            const double doubt =
                std::max(pass == lastPass ? Engine::kLeastLastPassDoubt : Engine::kLeastPassDoubt, lastMiss) * foreseen;
            const bool last = pass == lastPass;
            const double share = Engine::kClockShare;
            const auto& parts = clockedPasses.emplace_back(passes->part(pass).main({share, 1 - share}));
            timeline.push_back(
                {t, t + std::max(seconds, kInstant), &parts->part(0),
                 [&onTime, &lastPassOutran, last, ratio = seconds / foreseen, foreseen, after, doubt](double done) {
                     const double foreseenDone = done * ratio;
                     const bool holds =
                         foreseenDone <= 1 &&
                         PassClock::timeLeftHolds(PassClock::Seconds(doubt),
                                                  PassClock::Seconds((1 - foreseenDone) * foreseen + after));
                     if (last && !holds)
                         lastPassOutran = true;
                     onTime = (done >= 1 && !lastPassOutran) || (holds && onTime);
                     return done >= 1 ? 1 : std::min(1 - 1e-4, foreseenDone);
                 }});
            add(seconds, parts->part(1), during);
            lastMiss = std::abs(seconds / foreseen - 1);
        }
    }
    add(sfm.adjustedAgain, steps->part(2),
        [&decide, solver = solverPass(sfm.adjustedAgain)](double done) { return solver(decide(done)); });
    // Without the telemetry's stage, the rest is the colouring and what little follows it. Where the walk did not tell
    // the working files' removal apart, its rest held it, and its part ends with the rest.
    const double telemetry = walk.adjustsToTelemetry ? 0.5 * sfm.rest : 0;
    add(sfm.rest - telemetry, colouring->part(1));
    if (walk.adjustsToTelemetry)
        add(telemetry, stages->part(3));
    add(sfm.removal, stages->part(4));
    const double end = t;

    EstimatesOfAWalk figures;
    std::vector<char> begun(timeline.size(), 0);
    for (int tick = 1; tick <= std::lround(end * 5) + 1; ++tick) {
        const double at = tick * 0.2;
        now = milliseconds(tick * 200);
        for (std::size_t index = 0; index < timeline.size(); ++index) {
            const TimedStage& stage = timeline[index];
            if (at <= stage.from + 1e-9 || at > stage.to + 0.2 - 1e-9)
                continue;
            if (!std::exchange(begun[index], 1) && stage.named)
                estimate.beginStage(milliseconds(std::llround(stage.from * 1000)));
            const double done = stage.during(std::min(1.0, (at - stage.from) / (stage.to - stage.from)));
            Q_EMIT stage.part->progressChanged(done, now, milliseconds(0));
        }
        // The dialog looks again every second, for a bar that stands.
        if (tick % 5 == 0)
            estimate.add(now, bar);
        if (at <= end / 10 || at >= end - 1e-9)
            continue;
        ++figures.ticks;
        figures.foreseeable += root.keys().isRestForeseeable() ? 1 : 0;
        const auto left = estimate.remaining();
        if (!left)
            continue;
        ++figures.shown;
        const double truth = end - at;
        const double seconds = double(left->count()) / 1000;
        if (at <= timeline.front().to + 1e-9)
            figures.atTheFeaturesEnd = seconds / truth;
        figures.least = std::min(figures.least, seconds / truth);
        figures.most = std::max(figures.most, seconds / truth);
        if (std::abs(seconds - truth) > 2 && std::abs(seconds - truth) > 0.25 * truth && figures.wrong++ == 0)
            figures.firstWrong = "at " + std::to_string(at) + " s: " + std::to_string(seconds) + " s shown, " +
                                 std::to_string(truth) + " s left";
    }
    return figures;
}

} // namespace

// The orientations of `ranch` (75 photographs of 3 megapixels with few features, all pairs) on seven cores, quiet and
// busy, and on eight, `beach` (18 of 9 megapixels with 19,157 features each, pairs by their telemetry, adjusted again
// from the remembered focal length) on fifteen, twice, on eight, three times on seven cores shared with 20 to 50 other
// jobs and once with 13 to 17, its later passes on the engine's clock, and the rendered flight (168 of 9.7 megapixels,
// 3,961 pairs, 15 million matches) on eight, three times, and on seven shared with 13 to 18 other jobs, its later
// passes on the engine's clock, as their stages and the steps of their structure from motion took them in the window;
// one walk of `ranch` with the matches of its probed pairs as they came, the first of them a pair of neighbours with
// five times the matches of most. A walk's cores are those that the job measured its extraction kept busy, which weigh
// its extraction and matching: on the loaded machine 1.35 by the job's own measure and 1.82 by the processor seconds
// that the extraction takes, where structure from motion still had most of its one core. The first adjustment pass
// moves the bar as the solver does, with a burst at its set-up; each later one moves most of it by the engine's clock,
// through the time foreseen from the passes before it, and the rest as the solver does; while a pass outruns that time,
// or the doubt of its end exceeds a quarter of the time left, no time left is shown, and once the last pass's does, not
// again before the job's end. Whether the cameras are adjusted again is told after the cameras' pass on all three sets,
// whose views look one way within 20° (`ranch`'s too, as its walks log it). The flight's last walk on eight cores,
// beside a load of 18, told its passes' solves and set-ups apart, with a second for the taking down and the statistics
// of each. The telemetry's stage weighs nothing where
// the block is not adjusted to it, as on `beach` and `ranch`, and on the flight: none of its walks on the machine of
// the last ones showed that stage. Its older walks are replayed with it as before: their rest of 7.9 s held the
// colouring on one core, which now takes about a quarter of that, and without the stage their last seconds come out 2
// to 4 s short. The last part of the bar is the removal of the working files, which the last walk of the flight told
// apart (0.6 s, after 2.1 s of the colouring on all cores and the rest); in the others' rest it ends with it. Weighed
// as the job weighs them, every estimate lies within a quarter of the time that really remained, and one shows for most
// of the time that the job can foresee its rest (not while the matches foreseen, or whether the cameras are adjusted
// again, could put it out by more than their tolerances). At the extraction's end, where structure from motion weighed
// less than its time on `beach` (by the pixels alone, where it grows with the features too) and more on `ranch` and the
// flight, `beach` on eight cores and on the loaded machine showed 0.73 of the time left and the flight 1.26 in its
// extraction. The flight's last two rows take the matches of the pairs that its probe, in groups by how far apart the
// photographs lie, found on a walk beside a load that grew as it ran (its matching had 1.82 cores, its extraction
// 2.8): once with that walk's times, and once with those of the walk beside a load of 18, where 24 pairs spread over
// the list foresaw 22 million matches at the first estimate, which read 1.31 times the time left in the window (1.29
// replayed with those pairs' matches, against 1.20 with the groups'). On the flight's 2.5 million observations a
// sample of the landmarks tells whether the cameras are adjusted again as soon as its passes end, during the block's
// first, where the cameras' pass told it before (in its walks beside a load of 13 to 22 and on eight cores of the third
// kind of machine the sample's passes took 4.7 s, the block's first 10.3-10.4 s), and the passes weigh as on a large
// block, whose centres' pass ends soon: replayed so, the flight's walks show an estimate at 0.77 to 0.80 of their
// ticks, where they showed one at 0.35 to 0.62, and at 0.73 to 0.80 with the sample's verdict read at the first pass's
// end; the walk on the third kind of machine at 0.69 (0.66 so).
TEST(OrientationCosts, WeighTheStagesOfRealWalksSoThatTheEstimatesHold) {
    const ViewPairs ranchPairs = pairsWithin(75, 75);
    const ViewPairs beachPairs = pairsWithin(18, 8);
    const ViewPairs flightPairs = pairsAlongStrips(168, 3961);
    // As the flight's adjustment counted them.
    constexpr std::size_t kFlightObservations = 2'534'152;
    // clang-format off
    const OrientationWalk walks[] = {
        {"ranch", 75, 3.0, 930, ranchPairs, 100'000, 7, 14.7, 8.7, {0.1, 0.24, 0.16, {1.38, 1.51, 3.07, 0.71}, 0, 0.8}, {}, false},
        {"ranch on a busy machine",
         75, 3.0, 930, ranchPairs, 100'000, 7, 17.0, 10.2, {0.1, 0.28, 0.19, {1.62, 1.76, 3.57, 0.82}, 0, 1.0}, {}, false},
        {"beach",
         18, 9.0, 19'157, beachPairs, 55'000, 15, 10.9, 0.8, {0.1, 0.03, 0.02, {1.14, 1.33, 3.28, 0.64}, 3.8, 0.9},
         {}, false},
        {"ranch on eight cores",
         75, 3.0, 930, ranchPairs, 100'000, 8, 12.7, 7.6, {0.1, 0.21, 0.15, {1.3, 1.45, 3.0, 0.7}, 0, 0.9}, {}, false},
        {"beach on eight cores",
         18, 9.0, 19'157, beachPairs, 55'000, 8, 16.3, 1.2, {0.1, 0.04, 0.02, {1.2, 1.4, 3.45, 0.7}, 3.9, 0.8},
         {}, false},
        {"beach on fifteen quiet cores",
         18, 9.0, 19'157, beachPairs, 55'000, 15, 10.7, 0.7, {0.1, 0.03, 0.02, {1.14, 1.32, 3.36, 0.61}, 3.92, 0.9},
         {}, false},
        {"the rendered flight again",
         168, 9.72, 20'000, flightPairs, 15e6, 8, 159.0, 45.7, {1.5, 5.9, 4.5, {33.4, 54.6, 108.5, 48.8}, 0, 7.9}, {}, true, false, std::nullopt, kFlightObservations},
        {"ranch walked with its probe",
         75, 3.0, 930, ranchPairs, 137'234, 6, 16.1, 10.0, {0.1, 0.25, 0.16, {1.45, 1.6, 3.25, 0.75}, 0, 0.7},
         {{2, 242}, {16, 0}, {24, 0}, {31, 0}, {42, 0}, {43, 95}, {46, 81}, {47, 0},
          {48, 67.5}, {48, 67.5}, {51, 0}, {53, 98}, {53, 98}, {54, 0}, {56, 0}, {57, 0},
          {58, 176}, {62, 0}, {63, 0}, {65, 0}, {67, 0}, {70, 0}, {74, 0}, {75, 0}},
         false},
        {"the rendered flight",
         168, 9.72, 20'000, flightPairs, 15e6, 8, 159.0, 53.6, {1.5, 6.1, 4.5, {33.5, 53.8, 111.1, 47.2}, 0, 7.9}, {}, true, false, std::nullopt, kFlightObservations},
        {"the rendered flight with the cameras' fate told early",
         168, 9.72, 20'000, flightPairs, 15e6, 8, 157.0, 49.4, {1.5, 5.95, 4.46, {27.8, 48.4, 107.0, 41.7}, 0, 7.9}, {}, true, false, std::nullopt, kFlightObservations},
        {"beach on seven cores under a load of 20 to 50",
         18, 9.0, 19'157, beachPairs, 55'000, 1.82, 72.4, 7.5, {0.1, 0.19, 0.06, {1.12, 1.32, 3.46, 0.64}, 4.08, 1.23},
         {}, false},
        {"beach on seven cores under a load of 25 to 30",
         18, 9.0, 19'157, beachPairs, 55'000, 2.40, 51.8, 5.1, {0.1, 0.15, 0.06, {1.16, 1.29, 3.34, 0.9}, 3.96, 1.25},
         {}, false},
        {"beach on seven cores under a load of 30 to 40",
         18, 9.0, 19'157, beachPairs, 55'000, 1.35, 98.1, 9.8, {0.1, 0.22, 0.07, {1.17, 1.44, 3.74, 0.63}, 4.19, 1.35},
         {}, false},
        {"beach on seven cores under a load of 13 to 17, its later passes on the engine's clock",
         18, 9.0, 19'157, beachPairs, 55'000, 6.46, 11.9, 1.1, {0.1, 0.03, 0.02, {0.76, 0.89, 2.08, 0.39}, 2.63, 0.54},
         {}, false},
        {"the rendered flight on seven cores shared with 9 to 15 other jobs, its landmarks coloured on all of them",
         168, 9.72, 20'000, flightPairs, 15e6, 6.26, 131.6, 53.5, {1.5, 7.9, 7.0, {21.5, 34.5, 73.8, 32.2}, 0, 2.1, 0.6},
         {}, false, false, std::nullopt, kFlightObservations},
        {"the rendered flight on eight cores beside a load of 18",
         168, 9.72, 20'000, flightPairs, 15e6, 7.7, 100.7, 36.9, {1.0, 5.0, 3.9, {19.3, 32.9, 69.1, 27.5}, 0, 1.5, 0.3},
         {}, false, false, std::nullopt, kFlightObservations},
        {"the rendered flight on seven cores beside a load of 14 to 26, 64 pairs probed in groups by how far apart",
         168, 9.72, 20'000, flightPairs, 15.7e6, 2.8, 171.2, 113.8, {1.0, 10.2, 6.9, {12.7, 20.1, 44.4, 18.8}, 0, 1.5, 0.1},
         {{5, 1917, 1}, {5, 9886, 0}, {25, 7303, 0}, {26, 1789, 2}, {27, 4839, 1}, {34, 4383, 2}, {34, 577, 3}, {40, 4998, 4}, {44, 9651, 0}, {44, 4922, 5}, {47, 8999, 1}, {48, 1387, 3}, {49, 202, 6}, {54, 7629, 2}, {56, 2616, 4}, {59, 5142, 5}, {61, 2329, 3}, {65, 9542, 0}, {67, 9632, 1}, {71, 1321, 6}, {73, 4584, 4}, {73, 342, 2}, {73, 826, 7}, {76, 2472, 5}, {80, 5728, 3}, {81, 1038, 7}, {85, 7533, 0}, {89, 2544, 6}, {89, 4891, 1}, {89, 2071, 4}, {91, 4762, 5}, {93, 6592, 2}, {96, 1466, 6}, {98, 8158, 3}, {101, 273, 7}, {103, 5008, 4}, {106, 5510, 0}, {107, 4722, 1}, {107, 3450, 5}, {113, 7453, 2}, {114, 2241, 6}, {116, 880, 3}, {117, 1469, 4}, {118, 0, 7}, {122, 5245, 5}, {122, 1598, 7}, {124, 5069, 3}, {127, 10767, 0}, {128, 7652, 1}, {131, 2372, 6}, {134, 4718, 2}, {137, 252, 6}, {138, 5004, 4}, {138, 2187, 5}, {138, 2556, 7}, {144, 2718, 7}, {145, 4888, 3}, {146, 8504, 0}, {149, 1161, 1}, {153, 1834, 4}, {153, 5378, 5}, {154, 8890, 2}, {154, 1456, 6}, {162, 0, 7}},
         false, true, 1.82, kFlightObservations},
        {"the rendered flight on eight cores beside a load of 18, with the matches that 64 pairs probed in groups had",
         168, 9.72, 20'000, flightPairs, 15.7e6, 7.7, 100.7, 36.9, {1.0, 5.0, 3.9, {19.3, 32.9, 69.1, 27.5}, 0, 1.5, 0.3},
         {{5, 1917, 1}, {5, 9886, 0}, {25, 7303, 0}, {26, 1789, 2}, {27, 4839, 1}, {34, 4383, 2}, {34, 577, 3}, {40, 4998, 4}, {44, 9651, 0}, {44, 4922, 5}, {47, 8999, 1}, {48, 1387, 3}, {49, 202, 6}, {54, 7629, 2}, {56, 2616, 4}, {59, 5142, 5}, {61, 2329, 3}, {65, 9542, 0}, {67, 9632, 1}, {71, 1321, 6}, {73, 4584, 4}, {73, 342, 2}, {73, 826, 7}, {76, 2472, 5}, {80, 5728, 3}, {81, 1038, 7}, {85, 7533, 0}, {89, 2544, 6}, {89, 4891, 1}, {89, 2071, 4}, {91, 4762, 5}, {93, 6592, 2}, {96, 1466, 6}, {98, 8158, 3}, {101, 273, 7}, {103, 5008, 4}, {106, 5510, 0}, {107, 4722, 1}, {107, 3450, 5}, {113, 7453, 2}, {114, 2241, 6}, {116, 880, 3}, {117, 1469, 4}, {118, 0, 7}, {122, 5245, 5}, {122, 1598, 7}, {124, 5069, 3}, {127, 10767, 0}, {128, 7652, 1}, {131, 2372, 6}, {134, 4718, 2}, {137, 252, 6}, {138, 5004, 4}, {138, 2187, 5}, {138, 2556, 7}, {144, 2718, 7}, {145, 4888, 3}, {146, 8504, 0}, {149, 1161, 1}, {153, 1834, 4}, {153, 5378, 5}, {154, 8890, 2}, {154, 1456, 6}, {162, 0, 7}},
         false, true, std::nullopt, kFlightObservations},
        {"the rendered flight on seven cores beside a load of 10 to 16, 64 pairs probed in groups by how far apart",
         168, 9.72, 20'000, flightPairs, 15.7e6, 6.78, 65.3, 27.0, {1.0, 3.3, 3.0, {12.3, 19.0, 42.1, 17.2}, 0, 1.2, 0.1},
         {{5, 9886, 0}, {5, 1917, 1}, {24, 7303, 0}, {26, 1789, 2}, {27, 4839, 1}, {33, 577, 3}, {34, 4383, 2}, {40, 4998, 4}, {44, 9651, 0}, {44, 4922, 5}, {48, 1387, 3}, {48, 8999, 1}, {50, 202, 6}, {54, 7629, 2}, {56, 2616, 4}, {60, 5142, 5}, {61, 2329, 3}, {65, 9542, 0}, {67, 9632, 1}, {71, 1321, 6}, {72, 4584, 4}, {73, 342, 2}, {73, 826, 7}, {76, 2472, 5}, {79, 5728, 3}, {81, 1038, 7}, {85, 7533, 0}, {87, 4891, 1}, {87, 2071, 4}, {90, 2544, 6}, {92, 4762, 5}, {94, 6592, 2}, {96, 1466, 6}, {100, 8158, 3}, {100, 273, 7}, {103, 5008, 4}, {107, 4722, 1}, {107, 3450, 5}, {107, 5510, 0}, {113, 2241, 6}, {114, 7453, 2}, {116, 880, 3}, {117, 0, 7}, {118, 1469, 4}, {122, 5245, 5}, {122, 1598, 7}, {125, 5069, 3}, {126, 10767, 0}, {128, 7652, 1}, {131, 2372, 6}, {135, 4718, 2}, {137, 252, 6}, {138, 5004, 4}, {138, 2187, 5}, {138, 2556, 7}, {144, 2718, 7}, {145, 4888, 3}, {147, 8504, 0}, {149, 1161, 1}, {154, 1834, 4}, {154, 5378, 5}, {154, 8890, 2}, {154, 1456, 6}, {162, 0, 7}},
         false, true, 6.95, kFlightObservations},
        {"the rendered flight on eight cores of the third kind of machine",
         168, 9.72, 20'000, flightPairs, 15e6, 7.8, 57.2, 23.0, {1.0, 7.5, 5.0, {10.33, 17.2, 39.22, 15.18}, 0, 0.8, 0.12},
         {}, false, false, 7.9, kFlightObservations, 4.7},
    };
    // clang-format on
    for (const OrientationWalk& walk : walks) {
        SCOPED_TRACE(walk.name);
        const EstimatesOfAWalk figures = estimate(walk);
        std::cout << walk.name << ": estimates at " << figures.shown << " of " << figures.ticks << " ticks ("
                  << figures.foreseeable << " foreseeable), at " << figures.least << " to " << figures.most
                  << " of the time left";
        if (figures.atTheFeaturesEnd)
            std::cout << ", " << *figures.atTheFeaturesEnd << " at the features' end";
        std::cout << '\n';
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

// `ranch`'s first probed pair, two neighbours, had 242 matches, where its 2,775 pairs have 49 each: from it alone all
// would have had 671,550. Its spread is known only from a second pair on, and a sample that is the whole list leaves
// no doubt.
TEST(OrientationCosts, TheMatchesForeseenFromAFewPairsAreInDoubtUntilTheirSpreadIsKnown) {
    constexpr std::size_t kPairs = 2775;
    struct Case {
        const char* name;
        std::vector<double> matches;
        std::size_t pairs;
        std::optional<double> foreseen;
        double doubt;
    };
    const double onePair = kPairs * 242 * std::sqrt(1 - 1.0 / kPairs);
    const double twoPairs = kPairs * std::sqrt(242.0 * 242 / 2 / 2 * (1 - 2.0 / kPairs));
    const Case cases[] = {
        {"none yet", {}, kPairs, std::nullopt, 0},
        {"one pair", {242}, kPairs, 671'550, onePair},
        {"two that differ", {242, 0}, kPairs, 335'775, twoPairs},
        {"three alike", {100, 100, 100}, kPairs, 277'500, 0},
        {"every pair", {242, 0, 10}, 3, 252, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        MatchesSample sample;
        for (const double matches : test.matches)
            sample.add(matches);
        EXPECT_EQ(sample.foreseen(test.pairs).has_value(), test.foreseen.has_value());
        if (test.foreseen) {
            EXPECT_NEAR(*sample.foreseen(test.pairs), *test.foreseen, 1e-6);
        }
        EXPECT_NEAR(sample.doubt(test.pairs), test.doubt, 1e-6);
    }
    // The rest of `ranch`'s orientation, some 30 s, at its first probed pair and after all 24.
    EXPECT_FALSE(holdsWithTheMatchesDoubt(30, 671'550));
    EXPECT_TRUE(holdsWithTheMatchesDoubt(30, 37'000));
}

// The rendered flight's first pairs complete, of neighbours along its first strip, had 6,000 to 9,000 matches each,
// where its 3,961 pairs have 4,000 on average: alike, they left the plain sample no doubt. Grouped by how far apart the
// photographs lie, the pairs not yet told stand in doubt by all that their share of the forecast could be.
TEST(OrientationCosts, TheMatchesOfNearPairsDoNotStandForThoseOfFarOnes) {
    constexpr std::size_t kPairs = 200;
    MatchesSample plain;
    GroupedMatchesSample grouped({kPairs / 2, kPairs / 2});
    EXPECT_FALSE(grouped.foreseen());
    EXPECT_EQ(grouped.doubt(), 0);
    for (const double near : {8000, 8000, 8000}) {
        plain.add(near);
        grouped.add(0, near);
    }
    EXPECT_EQ(plain.doubt(kPairs), 0);
    ASSERT_TRUE(grouped.foreseen());
    EXPECT_DOUBLE_EQ(*grouped.foreseen(), 8000.0 * kPairs) << "the far pairs as many as the near ones told";
    EXPECT_DOUBLE_EQ(grouped.doubt(), 8000.0 * kPairs / 2);
    // The rest of a minute that structure from motion foresees by these matches is then not told.
    EXPECT_FALSE(holdsWithTheMatchesDoubt(60, grouped.doubt()));
    for (const double far : {1000, 1200, 800}) {
        grouped.add(1, far);
    }
    EXPECT_DOUBLE_EQ(*grouped.foreseen(), 8000.0 * kPairs / 2 + 1000.0 * kPairs / 2);
    EXPECT_NEAR(grouped.doubt(), double(kPairs / 2) * std::sqrt(40'000.0 / 3 * (1 - 3.0 / (kPairs / 2))), 1e-6);
    EXPECT_TRUE(holdsWithTheMatchesDoubt(60, grouped.doubt()));
}

// `ranch` in the window on quiet cores: 12.8 s in all, 0.38 s of its own to a second of the weights, and an
// adjustment again that would weigh 4.5 s, which it does not run. With 5 s of other work left, not knowing whether it
// runs puts the time left out by at most 0.6 of those 1.7 s, which the whole seconds shown cannot tell; on a machine
// at 0.6 s to a second, by 1.6 s.
TEST(OrientationCosts, NotKnowingWhetherTheCamerasAreAdjustedAgainCountsForNothingWhereItCostsLittle) {
    struct Case {
        double rest;
        double pace;
        bool holds;
    };
    constexpr double kAgain = 4.5;
    const Case cases[] = {{20, 0, true}, {5, 0, false}, {5, 0.38, true}, {5, 0.6, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.rest << " s left at " << test.pace);
        EXPECT_EQ(holdsWhetherOrNotItAdjustsAgain(test.rest, kAgain, test.pace), test.holds);
    }
}

// The matching's first pairs, of its first photographs, are no even sample of all: those matched count as they came,
// and the forecast of the pairs probed in groups, of every distance, stands for the rest.
TEST(OrientationCosts, WhileThePairsAreMatchedTheProbeStandsForThoseToCome) {
    MatchingForecast forecast(4, 20'000);
    EXPECT_FALSE(forecast.foreseenMatchesBeside(400, 40)) << "no pairs yet";
    forecast.setPairs({{0, 1}, {1, 2}, {2, 3}, {0, 3}});
    forecast.addMatched(160);
    EXPECT_EQ(*forecast.foreseenMatches(), 640) << "alone, the first pair stands for all";
    const auto once = forecast.foreseenMatchesBeside(400, 40);
    ASSERT_TRUE(once);
    EXPECT_DOUBLE_EQ(once->first, 160 + 300);
    EXPECT_DOUBLE_EQ(once->second, 30);
    for (const std::size_t matches : {100, 60, 20})
        forecast.addMatched(matches);
    const auto all = forecast.foreseenMatchesBeside(400, 40);
    EXPECT_DOUBLE_EQ(all->first, 340);
    EXPECT_DOUBLE_EQ(all->second, 0);
}
