#include "core/progress/remaining_time.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

/// The share done after `t` seconds of a job whose true end is known.
struct SyntheticJob {
    const char* name;
    std::function<double(double)> progress;
    double end; ///< seconds
    /// When the rate changes, after which no estimate may rest on the old rate once the change has shown.
    std::optional<double> rateChanged;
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

} // namespace

// Sampled five times a second, as a dialog receives its reports. An estimate comes before half of a steady job;
// none rests on a rate that the job has left, from a moment after the change (when the job's end has moved by a
// quarter) until the new rate has held; and every estimate shown lies within a factor of two of the time that the job
// really had left, or within the 2 s that a dialog of whole seconds, counting down between reports, cannot tell apart.
// What no rate so far can foresee, a change still to come, is left out.
TEST(RemainingTime, IsShownOnlyOnceTheWholeJobsRateCanBeTrusted) {
    const SyntheticJob jobs[] = {
        {"steady", steadyRate, 40},
        {"in jumps", inJumps, 40},
        {"quick first half", quickFirstHalf, 40, 4.0},
        {"slow first half", slowFirstHalf, 40, 36.0},
    };
    for (const SyntheticJob& job : jobs) {
        SCOPED_TRACE(job.name);
        RemainingTime estimate;
        std::optional<double> firstShown;
        for (double t = 0.2; t <= job.end; t += 0.2) {
            estimate.add(milliseconds(std::llround(t * 1000)), job.progress(t));
            const auto left = estimate.remaining();
            constexpr double kNoticed = 1.5;
            if (!left || t < job.rateChanged.value_or(0) + kNoticed)
                continue;
            firstShown = firstShown.value_or(t);
            const double shown = double(left->count()) / 1000;
            const double truth = job.end - t;
            EXPECT_TRUE(std::abs(shown - truth) <= 2 || (shown <= 2 * truth && truth <= 2 * shown))
                << "at " << t << " s: " << shown << " s shown, " << truth << " s left";
        }
        if (!job.rateChanged) {
            ASSERT_TRUE(firstShown);
            EXPECT_LT(*firstShown, 0.5 * job.end);
        }
    }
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
