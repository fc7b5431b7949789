#include "core/progress/remaining_time.h"

#include "core/progress/approximator.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

/// The share done after `t` seconds of a job whose true end is known.
struct SyntheticJob {
    const char* name;
    std::function<double(double)> progress;
    double end; ///< seconds
    /// When the rate changes unannounced.
    std::optional<double> rateChanged;
    /// When the job names a new stage.
    std::vector<double> stages = {};
    /// How long after an unannounced change the job's end has moved by a quarter.
    double noticed = 1.5;
};

double steadyRate(double t) {
    return t / 40;
}

/// Twenty even steps, one every 2 s, the longest that a bar may stand: the rate holds though the bar moves in jumps.
double inJumps(double t) {
    return std::floor(t / 2) / 20;
}

/// A first half that takes a tenth of the time, as a step whose weight was guessed far too high.
double quickFirstHalf(double t) {
    return t < 4 ? t / 8 : 0.5 + (t - 4) / 72;
}

/// A first half that takes nine tenths of the time, as a step whose weight was guessed far too low.
double slowFirstHalf(double t) {
    return t < 36 ? t / 72 : 0.5 + (t - 36) / 8;
}

/// Four fifths in 30 s, then a last stage that goes at less than half that rate: a texture slower than its weight.
double slowLastStage(double t) {
    return t < 30 ? 0.8 * t / 30 : 0.8 + 0.2 * (t - 30) / 20;
}

/// Half in 40 s, then a last stage that does the other half in 4 s.
double quickLastStage(double t) {
    return t < 40 ? t / 80 : 0.5 + (t - 40) / 8;
}

/// Four fifths in 20 s, then a stage that stands for 10 s before it moves, as a file written in one piece.
double stallingStage(double t) {
    return t < 20 ? 0.04 * t : t < 30 ? 0.8 : 0.8 + 0.1 * (t - 30);
}

/// Four fifths in 100 s, then a stage that does a twentieth in 2 s and the rest at a quarter of the job's rate, as a
/// texture whose labelling is quick to begin with.
double stageThatSlows(double t) {
    return t < 100 ? 0.008 * t : t < 102 ? 0.8 + 0.025 * (t - 100) : 0.85 + 0.002 * (t - 102);
}

/// 88 % in 100 s, then a crawl of 8 s, and a last stage that does the rest in 2 s: a mesh whose export the bar hardly
/// follows, and a quick texture.
double crawlNearTheEnd(double t) {
    return t < 100 ? 0.0088 * t : t < 108 ? 0.88 + 0.0005 * (t - 100) : std::min(1.0, 0.884 + 0.058 * (t - 108));
}

/// In steps of a second up to 97 %, then a last unit of 6 s, with no stage named.
double longLastUnit(double t) {
    return t < 31 ? std::floor(t) * 0.97 / 31 : t < 37 ? 0.97 : 1.0;
}

/// What no rate so far can foresee, a change still to come, is not checked: a named stage is checked from its start,
/// an unannounced change from a moment after it.
double checkedFrom(const SyntheticJob& job) {
    if (job.stages.empty() && !job.rateChanged)
        return 0;
    const double unannounced = job.rateChanged ? *job.rateChanged + job.noticed : job.end;
    return std::min(unannounced, job.stages.empty() ? job.end : job.stages.front());
}

} // namespace

// Sampled five times a second, as a dialog receives its reports, with a stage begun where the job names one. An
// estimate comes before half of a steady job; none rests on a rate that the job has left, from a moment after an
// unannounced change until the new rate has held, and none at all from the moment a stage begins until its rate
// agrees with the job's; every estimate shown lies within a factor of two of the time that the job really had left, or
// within the 2 s that a dialog of whole seconds, counting down between reports, cannot tell apart.
TEST(RemainingTime, IsShownOnlyWhileTheRatesOfTheJobAndOfItsStageCanBeTrusted) {
    const SyntheticJob jobs[] = {
        {"steady", steadyRate, 40},
        {"in jumps", inJumps, 40},
        {"quick first half", quickFirstHalf, 40, 4.0},
        {"slow first half", slowFirstHalf, 40, 36.0},
        {"last stage slower than its weight", slowLastStage, 50, {}, {30}},
        {"last stage faster than its weight", quickLastStage, 44, {}, {40}},
        {"a stage that stalls", stallingStage, 32, {}, {20}},
        {"a stage that slows", stageThatSlows, 177, {}, {100}},
        {"a crawl near the end", crawlNearTheEnd, 110, 100.0, {108}, 2.5},
        {"a last unit longer than the rest", longLastUnit, 37, 31.0},
    };
    for (const SyntheticJob& job : jobs) {
        SCOPED_TRACE(job.name);
        RemainingTime estimate;
        std::optional<double> firstShown;
        auto stage = job.stages.begin();
        for (double t = 0.2; t <= job.end + 1e-9; t += 0.2) {
            if (stage != job.stages.end() && t >= *stage - 1e-9)
                estimate.beginStage(milliseconds(std::llround(*stage++ * 1000)));
            estimate.add(milliseconds(std::llround(t * 1000)), job.progress(t));
            const auto left = estimate.remaining();
            if (!left || t < checkedFrom(job) || job.progress(t) >= 1)
                continue;
            firstShown = firstShown.value_or(t);
            const double shown = double(left->count()) / 1000;
            const double truth = job.end - t;
            EXPECT_TRUE(std::abs(shown - truth) <= 2 || (shown <= 2 * truth && truth <= 2 * shown))
                << "at " << t << " s: " << shown << " s shown, " << truth << " s left";
        }
        if (!job.rateChanged && job.stages.empty()) {
            ASSERT_TRUE(firstShown);
            EXPECT_LT(*firstShown, 0.5 * job.end);
        }
    }
}

// A stage's rate is known a few seconds after it begins, and then the estimate comes back where it agrees. Where less
// than `kShortRest` is left it is known a second after it begins if it goes at the rate of the job so far: on
// `ranch`'s orientation of 11 s, whose matching went at 0.83-1.02 of the job's rate from its first half second, waiting
// out the few seconds left its stages no time to be estimated in.
TEST(RemainingTime, ComesBackOnceAStageOfTheJobsRateHasRunAWhile) {
    struct Case {
        const char* name;
        double half;           ///< seconds to the stage, at half the work
        double rate;           ///< the stage's, against the job's so far
        milliseconds settling; ///< after which the estimate comes back
    };
    const Case cases[] = {
        {"at the job's rate", 6, 1, RemainingTime::kCloseSettling},
        {"a little faster", 6, 1.2, RemainingTime::kCloseSettling},
        {"faster by more than the close agreement", 6, 1.6, RemainingTime::kStageSettling},
        {"slower by more than the close agreement", 6, 1 / 1.6, RemainingTime::kStageSettling},
        {"at the job's rate, with more than a short rest left", 20, 1, RemainingTime::kStageSettling},
    };
    for (const Case& stage : cases) {
        SCOPED_TRACE(stage.name);
        RemainingTime estimate;
        const int tenths = int(std::lround(stage.half * 10));
        const double perTenth = 0.5 / tenths;
        for (int tenth = 1; tenth <= tenths; ++tenth)
            estimate.add(milliseconds(tenth * 100), tenth * perTenth);
        ASSERT_TRUE(estimate.remaining());
        const milliseconds begun(tenths * 100);
        estimate.beginStage(begun);
        EXPECT_FALSE(estimate.remaining()) << "a stage that has only begun";
        const int settled = int(stage.settling.count() / 100);
        for (int tenth = 1; tenth <= settled; ++tenth) {
            estimate.add(begun + milliseconds(tenth * 100), 0.5 + stage.rate * tenth * perTenth);
            EXPECT_EQ(estimate.remaining().has_value(), tenth == settled) << "at +" << tenth / 10.0 << " s";
        }
    }
    RemainingTime estimate;
    for (int tenth = 1; tenth <= 200; ++tenth)
        estimate.add(milliseconds(tenth * 100), tenth / 400.0);
    estimate.beginStage(20s);
    estimate.add(23s, 230 / 400.0);
    EXPECT_EQ(estimate.remaining(), 17s);
}

// A job whose later stages take a share of its time that no weight foresees says so, and is not estimated meanwhile,
// however steady its rate so far.
TEST(RemainingTime, IsNotShownWhileTheJobCannotForeseeItsRest) {
    RemainingTime estimate;
    estimate.setRestForeseeable(false);
    for (int tenth = 1; tenth <= 200; ++tenth) {
        estimate.add(milliseconds(tenth * 100), tenth / 400.0);
        EXPECT_FALSE(estimate.remaining()) << "at " << tenth / 10.0 << " s";
    }
    estimate.setRestForeseeable(true);
    EXPECT_EQ(estimate.remaining(), 20s);
}

TEST(RemainingTime, NeedsAShareOfTheWorkAndTimeAndStartsOverWhenTheWorkGoesBack) {
    RemainingTime estimate;
    estimate.add(1s, 0.01);
    estimate.add(10s, 0.04);
    EXPECT_FALSE(estimate.remaining()) << "less than a twentieth of the work";

    RemainingTime early;
    early.add(100ms, 0.02);
    early.add(1s, 0.2);
    early.add(2s, 0.4);
    EXPECT_FALSE(early.remaining()) << "less than 3 s of work";
    early.add(3s, 0.6);
    EXPECT_EQ(early.remaining(), 2s);

    // A job whose weights were made anew goes back, and its rate so far says nothing.
    early.add(3200ms, 0.3);
    EXPECT_FALSE(early.remaining());
    early.add(3400ms, 0.0);
    EXPECT_FALSE(early.remaining());
    early.add(4s, 1.0);
    EXPECT_EQ(early.remaining(), 0s) << "nothing is left of complete work";
}

namespace {

/// The bar of a job through points of time and share, in straight lines between them.
using BarPoints = std::vector<std::pair<double, double>>;

double barAt(const BarPoints& points, double t) {
    const auto next = std::ranges::upper_bound(points, t, {}, &std::pair<double, double>::first);
    if (next == points.begin())
        return points.front().second;
    if (next == points.end())
        return points.back().second;
    const auto& [t0, p0] = *std::prev(next);
    const auto& [t1, p1] = *next;
    return p0 + (p1 - p0) * (t - t0) / (t1 - t0);
}

/// A stage that begins after `from` seconds and ends where the bar shows `end`, as the job tells.
struct ToldStage {
    double from;
    double end;
};

/// The job's weights change after `at` seconds: from `shown`, the rest of the bar stands for the work still to come,
/// and by the new weights `work` was done; then the job tells the running stage's end anew, at `end`.
struct Reweighing {
    double at;
    double shown;
    double work;
    double end;
};

struct StageEndCase {
    const char* name;
    BarPoints bar;
    double end;
    std::vector<ToldStage> stages;
    std::vector<Reweighing> reweighings = {};
    /// Whether the stages' ends told leave every estimate as it is without them.
    bool asWithoutTheEnds = false;
    /// Whether an estimate without them lies out by more than a factor of two.
    bool failsWithoutTheEnds = false;
    /// From when the estimates are checked: a change that no rate so far foresees is not.
    double checkedFrom = 0;
};

/// The reconstruction on `beach` at High in a clean clone's tests: its texture went slowly in its later half, stood
/// at 98.7 %, raced to its end at 99.34 %, and the mesh's copy and the true orthophoto that followed went at about the
/// job's rate, their weights changed as the orthophoto's surface and the mesh's atlases became known.
const BarPoints kBeachAtHigh = {
    {0, 0},          {234.3, 0.6127}, {240.9, 0.6339}, {241.3, 0.6372}, {278.8, 0.7692}, {322.6, 0.8981},
    {328.4, 0.9125}, {329.4, 0.9138}, {339.2, 0.9378}, {342.4, 0.9442}, {344.2, 0.9590}, {345.0, 0.9678},
    {350.2, 0.9690}, {351.5, 0.9764}, {352.3, 0.9790}, {355.0, 0.9819}, {356.4, 0.9845}, {357.4, 0.9845},
    {358.2, 0.9870}, {359.8, 0.9873}, {360.4, 0.9934}, {360.6, 0.9952}, {361.7, 0.9967}, {362.1, 1.0},
};

} // namespace

// Where the job tells where its running stage ends, the stage's rate of late counts for the rest of that stage only,
// and the bar after it goes at the job's rate: a texture that went slowly is not taken for the pace of the orthophoto
// after it, which showed "5 s" with 1.9 s left. Where the stage's end is the job's, or the stage goes at least at the
// job's rate, the estimate is what it is without the end, as it is once the bar has passed the end told. Every
// estimate lies within a factor of two of the time that was really left, or within the 2 s that a dialog of whole
// seconds, counting down between reports, cannot tell apart.
TEST(RemainingTime, TakesAStagesOwnRateForTheRestOfThatStageOnly) {
    const StageEndCase cases[] = {
        {"a slow texture, then the mesh's copy and the orthophoto at the job's rate",
         kBeachAtHigh,
         362.4,
         {{0, 0.6127}, {234.3, 0.6339}, {240.9, 0.6372}, {241.3, 0.9590}, {344.3, 0.9934}, {360.8, 1}},
         {{328.45, 0.9125, 1 - 1.04 * (1 - 0.9125), 0.9590}, {360.4, 0.9934, 1 - 1.375 * (1 - 0.9934), 0.9934}},
         false,
         true},
        {"a slow last stage", {{0, 0}, {30, 0.8}, {40, 1}}, 40, {{30, 1}}, {}, true, false, 30},
        {"a stage faster than the job, then one at its rate",
         {{0, 0}, {40, 0.5}, {46, 0.6}, {78, 1}},
         78,
         {{40, 0.6}, {46, 1}},
         {},
         true},
        {"a slow stage that ends before the stage after it is named",
         {{0, 0}, {30, 0.6}, {40, 0.75}, {52.5, 1}},
         52.5,
         {{30, 0.75}}},
    };
    for (const StageEndCase& job : cases) {
        SCOPED_TRACE(job.name);
        RemainingTime told;
        RemainingTime untold;
        auto stage = job.stages.begin();
        auto reweighing = job.reweighings.begin();
        double stageEnd = 1;
        double worstUntold = 1;
        int estimates = 0;
        int lower = 0;
        for (double t = 0.2; t <= job.end + 1e-9; t += 0.2) {
            if (stage != job.stages.end() && t >= stage->from - 1e-9) {
                for (RemainingTime* estimate : {&told, &untold})
                    estimate->beginStage(milliseconds(std::llround(stage->from * 1000)));
                told.setStageEnd(stageEnd = stage->end);
                ++stage;
            }
            if (reweighing != job.reweighings.end() && t >= reweighing->at - 1e-9) {
                for (RemainingTime* estimate : {&told, &untold})
                    estimate->remap(reweighing->shown, reweighing->work);
                told.setStageEnd(stageEnd = reweighing->end);
                ++reweighing;
            }
            const double progress = barAt(job.bar, t);
            for (RemainingTime* estimate : {&told, &untold})
                estimate->add(milliseconds(std::llround(t * 1000)), progress);
            const auto left = told.remaining();
            const auto today = untold.remaining();
            const double truth = job.end - t;
            const auto offBy = [truth](milliseconds shown) {
                const double seconds = double(shown.count()) / 1000;
                return std::abs(seconds - truth) <= 2 ? 1 : std::max(seconds / truth, truth / seconds);
            };
            if (t < job.checkedFrom)
                continue;
            if (today && progress < 1)
                worstUntold = std::max(worstUntold, offBy(*today));
            if (job.asWithoutTheEnds || progress > stageEnd + 1e-6) {
                EXPECT_EQ(left, today) << "at " << t << " s";
            }
            if (!left || progress >= 1)
                continue;
            ++estimates;
            ASSERT_TRUE(today) << "at " << t << " s";
            lower += *left < *today ? 1 : 0;
            EXPECT_LE(*left, *today) << "at " << t << " s";
            EXPECT_LE(offBy(*left), 2) << "at " << t << " s: " << left->count() << " ms shown, " << truth << " s left";
        }
        EXPECT_GT(estimates, 0);
        if (!job.asWithoutTheEnds) {
            EXPECT_GT(lower, 0) << "no estimate is lower for the stage's end";
        }
        if (job.failsWithoutTheEnds) {
            EXPECT_GT(worstUntold, 2) << "the failure's shape: out by more than a factor of two without the end";
        }
    }
}

namespace {

/// A part of a job that goes from `from` to `to` seconds at a steady rate. `atStart` runs as it begins: a job that
/// learns there what a part costs.
struct TimedPart {
    double from;
    double to;
    Approximator::Proxy* part;
    std::function<void()> atStart = {};
};

/// The parts of a job and the nodes that hold them.
struct TimedParts {
    std::vector<std::shared_ptr<Approximator::Main>> nodes;
    std::vector<TimedPart> parts;
};

struct EstimatedJob {
    const char* name;
    std::function<TimedParts(Approximator::Root&)> parts;
    double end;
    /// When the job knows what its parts cost: no rate can foresee a cost that it finds later.
    double known = 0;
};

TimedParts weighedByTheirCost(Approximator::Root& root) {
    const auto main = root.main({0.2, 0.5, 0.3});
    return {{main}, {{0, 20, &main->part(0)}, {20, 70, &main->part(1)}, {70, 100, &main->part(2)}}};
}

TimedParts lastSlowerThanItsWeight(Approximator::Root& root) {
    const auto main = root.main({0.7, 0.3});
    return {{main}, {{0, 28, &main->part(0)}, {28, 45, &main->part(1)}}};
}

TimedParts secondFoundLonger(Approximator::Root& root) {
    const auto main = root.main({1, 1});
    return {{main}, {{0, 20, &main->part(0)}, {20, 80, &main->part(1), [main] { main->setPart(1, 3); }}}};
}

TimedParts nestedSecondFoundLonger(Approximator::Root& root) {
    const auto main = root.main({1, 1});
    const auto inner = main->part(0).main({1, 1});
    return {{main, inner},
            {{0, 10, &inner->part(0)},
             {10, 40, &inner->part(1), [inner] { inner->setPart(1, 3); }},
             {40, 80, &main->part(1)}}};
}

} // namespace

// Jobs of parts weighed by their true costs, or whose costs the job learns as it goes or never, estimated as the dialog
// does, from the bar that the job shows, five times a second. Each part names a stage. Wherever an estimate shows it
// lies within a quarter of the time that was really left, or within the 2 s that a dialog of whole seconds cannot tell
// apart, and it shows for most of the job once a tenth of it is done and its costs are known; the bar never goes back,
// and ends full.
TEST(RemainingTime, FollowsTheBarOfAJobWhoseWeightsChangeAsItGoes) {
    const EstimatedJob jobs[] = {
        {"parts of different lengths, weighed by their cost", weighedByTheirCost, 100},
        {"a last part two fifths slower than its weight", lastSlowerThanItsWeight, 45, 28},
        {"a second part that the job finds three times its weight as it begins", secondFoundLonger, 80, 20},
        {"a part of two whose second the part finds three times its weight", nestedSecondFoundLonger, 80, 10},
    };
    for (const EstimatedJob& job : jobs) {
        SCOPED_TRACE(job.name);
        Approximator::Root root;
        RemainingTime estimate;
        milliseconds now{0};
        std::vector<double> shown;
        QObject::connect(&root, &Approximator::Base::progressChanged, [&](double progress, milliseconds, milliseconds) {
            shown.push_back(progress);
            estimate.add(now, progress);
        });
        QObject::connect(&root, &Approximator::Base::barRemapped,
                         [&](double bar, double work) { estimate.remap(bar, work); });
        const TimedParts parts = job.parts(root);
        std::vector<char> begun(parts.parts.size(), 0);
        int counted = 0;
        int estimated = 0;
        for (int tick = 1; tick <= std::lround(job.end * 5) + 1; ++tick) {
            const double t = tick * 0.2;
            now = milliseconds(tick * 200);
            for (std::size_t index = 0; index < parts.parts.size(); ++index) {
                const TimedPart& part = parts.parts[index];
                if (t <= part.from + 1e-9 || t > part.to + 0.2 - 1e-9)
                    continue;
                if (!std::exchange(begun[index], 1)) {
                    estimate.beginStage(milliseconds(std::llround(part.from * 1000)));
                    if (part.atStart)
                        part.atStart();
                }
                const double done = std::min(1.0, (t - part.from) / (part.to - part.from));
                Q_EMIT part.part->progressChanged(done, now, 0ms);
            }
            if (t <= std::max(job.end / 10, job.known) || t >= job.end - 1e-9)
                continue;
            ++counted;
            const auto left = estimate.remaining();
            if (!left)
                continue;
            ++estimated;
            const double truth = job.end - t;
            const double seconds = double(left->count()) / 1000;
            EXPECT_TRUE(std::abs(seconds - truth) <= 2 || std::abs(seconds - truth) <= 0.25 * truth)
                << "at " << t << " s: " << seconds << " s shown, " << truth << " s left";
        }
        EXPECT_GE(estimated, 0.75 * counted) << estimated << " estimates of " << counted;
        EXPECT_TRUE(std::ranges::is_sorted(shown));
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), 1);
    }
}

// A job weighed anew at its last report, whose next report comes at the same bar: the work done then is the work that
// the new weights count, and the estimate goes on. Rounding put the last report a hair beyond it in about one remap in
// fifteen, and the estimate started over, hidden for as long again as the job had run.
TEST(RemainingTime, KeepsItsEstimateWhenTheJobIsWeighedAnewAtItsLastReport) {
    for (int remap = 1; remap < 200; ++remap) {
        SCOPED_TRACE(remap);
        RemainingTime estimate;
        const double rate = 0.001 * (1 + 0.37 * remap / 200.0);
        double bar = 0;
        int tick = 1;
        for (; tick <= 300; ++tick)
            estimate.add(milliseconds(tick * 100), bar = rate * tick);
        ASSERT_TRUE(estimate.remaining());
        estimate.remap(bar, bar * (0.8 + 0.3 * remap / 200.0));
        estimate.add(milliseconds(tick * 100 + 50), bar);
        EXPECT_TRUE(estimate.remaining());
    }
}

namespace {

/// A job whose stages begin at the times of `stages`, its bar through `bar`.
struct LaterStagesCase {
    const char* name;
    BarPoints bar;
    std::vector<double> stages;
    /// From when the rate of its later stages is known: once the first of them to go at a rate of its own has ended
    /// and the next has run for `kStageSettling`.
    double known;
    /// The least share of the reports from then on that have an estimate.
    double leastShown;
};

} // namespace

// A job whose first stage went at its weight and whose later stages go at another rate than their weights foresee, as
// the stages after the depth maps on a machine whose cores run the maps faster against the rest than the machine that
// the weights were fitted on: the stages after the first that went at a rate of its own are foreseen at their rate,
// not at the whole job's, which the first stage holds. Where the next stage goes at neither rate nothing is shown.
// From the moment the later stages' rate is known, every estimate lies within a quarter of the time that was really
// left, or within the 2 s that a dialog of whole seconds cannot tell apart.
TEST(RemainingTime, ForeseesTheStagesAfterOneOfARateOfItsOwnAtTheirRate) {
    const LaterStagesCase cases[] = {
        // The flight's reconstruction at Low as walked: its maps, cloud, saving, mesh, texture and orthophoto took
        // 78.1 %, 1.3 %, 0.1 %, 10.2 %, 7.3 % and 3.0 % of the bar and 1.0, 1.6, 1.0, 1.6, 1.8 and 1.7 times as long
        // for each share as the maps.
        {"later stages of a common rate",
         {{0, 0}, {78.0, 0.781}, {80.1, 0.794}, {80.2, 0.795}, {96.7, 0.897}, {110.1, 0.970}, {115.2, 1}},
         {78.0, 80.1, 80.2, 96.7, 110.1},
         99.7,
         0.75},
        {"a stage after them at another rate again", {{0, 0}, {80, 0.8}, {95, 0.9}, {135, 1}}, {80, 95}, 98, 0},
    };
    for (const LaterStagesCase& job : cases) {
        SCOPED_TRACE(job.name);
        RemainingTime estimate;
        auto stage = job.stages.begin();
        const double end = job.bar.back().first;
        int counted = 0;
        int shown = 0;
        for (double t = 0.2; t < end - 1e-9; t += 0.2) {
            if (stage != job.stages.end() && t >= *stage - 1e-9)
                estimate.beginStage(milliseconds(std::llround(*stage++ * 1000)));
            estimate.add(milliseconds(std::llround(t * 1000)), barAt(job.bar, t));
            if (t < job.known)
                continue;
            ++counted;
            const auto left = estimate.remaining();
            if (!left)
                continue;
            ++shown;
            const double seconds = double(left->count()) / 1000;
            const double truth = end - t;
            EXPECT_TRUE(std::abs(seconds - truth) <= 2 || std::abs(seconds - truth) <= 0.25 * truth)
                << "at " << t << " s: " << seconds << " s shown, " << truth << " s left";
        }
        EXPECT_GE(shown, job.leastShown * counted) << shown << " estimates of " << counted;
        if (job.leastShown == 0) {
            EXPECT_EQ(shown, 0);
        }
    }
}
