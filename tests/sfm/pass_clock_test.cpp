#include "sfm/global/pass_clock.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <set>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using multiview::sfm::PassClock;

namespace {

constexpr std::uint64_t kTotal = 1'000'000;
constexpr std::chrono::milliseconds kTick{10};

/// Notes where `stepper` stands at every tick for `time`.
void watch(const Approximator::Stepper& stepper, std::chrono::milliseconds time, std::vector<std::uint64_t>& seen) {
    for (auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(kTick);
        seen.push_back(stepper.current());
    }
}

double shareOf(const Approximator::Stepper& stepper) {
    return double(stepper.current()) / double(stepper.total());
}

} // namespace

// The clock moves its stepper evenly through the time foreseen, at every tick, then stands one step short of the end,
// which is the pass's; past its time it tells so once and moves the pass's own steps on, never to their end; once
// stopped it moves nothing more, and its time stands.
TEST(PassClock, MovesItsStepperEvenlyThroughTheForeseenTimeShortOfTheEndThenThePasssOwnSteps) {
    Approximator::Root job;
    const auto parts = job.main(2);
    const auto stepper = parts->part(0).stepper(kTotal);
    const auto own = parts->part(1).stepper(kTotal);
    std::vector<std::uint64_t> seen;
    std::atomic<int> outran = 0;
    PassClock clock(
        job.keys().halter(), stepper.get(), 400ms, own.get(), [&outran] { ++outran; }, kTick);
    watch(*stepper, 150ms, seen);
    const double share = shareOf(*stepper);
    const double worked = clock.worked().count() / 0.4;
    EXPECT_GT(share, 0.1);
    EXPECT_LE(share, worked + 0.01) << "never ahead of its time";
    EXPECT_GT(std::set(seen.begin(), seen.end()).size(), seen.size() / 2) << "moves at every tick";
    EXPECT_EQ(outran, 0);
    EXPECT_EQ(own->current(), 0u) << "the pass's own, while it is on time";
    watch(*stepper, 400ms, seen);
    EXPECT_EQ(stepper->current(), kTotal - 1) << "its time is up";
    EXPECT_TRUE(std::ranges::is_sorted(seen)) << "never back";
    EXPECT_EQ(outran, 1);
    const std::uint64_t late = own->current();
    EXPECT_GT(late, 0u);
    std::this_thread::sleep_for(100ms);
    EXPECT_GT(own->current(), late) << "moves on past its time";
    EXPECT_LT(own->current(), kTotal / 2);
    EXPECT_EQ(outran, 1) << "told once";

    clock.stop();
    const PassClock::Seconds stopped = clock.worked();
    const std::uint64_t ownStopped = own->current();
    EXPECT_GE(stopped, 650ms);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(clock.worked(), stopped);
    EXPECT_EQ(own->current(), ownStopped);
}

// A pass that outruns its clock, on a clock of the test's own, while its solver reports nothing: the pass's bar, as a
// progress dialog of 100,000 steps shows it, moves at least every 2 s of that time up to five times the time foreseen,
// never back, and never to the end, which is the pass's. A clock that stood at its end once its time was up left the
// bar to the solver's tenth, whose own moves showed once in more than 2 s on the rendered flight (its poses' pass,
// foreseen at 24.6 s, took 30.7 s). The cases: that pass, with about a tenth of the bar, its solver two thirds done
// when the time ran out, and a pass of a second with a fiftieth, its solver nine tenths done.
TEST(PassClock, APassThatOutrunsItsClockStillMovesTheBar) {
    struct Case {
        const char* name;
        PassClock::Seconds foreseen;
        double barShare;
        double solverDone;
    };
    for (const auto& [name, foreseen, barShare, solverDone] :
         {Case{"the flight's poses' pass", 24.6s, 0.1, 2.0 / 3}, Case{"a pass of a second", 1s, 0.02, 0.9}}) {
        SCOPED_TRACE(name);
        constexpr double kClockShare = 0.9;
        Approximator::Root job;
        const auto parts = job.main({kClockShare, 1 - kClockShare});
        const auto stepper = parts->part(0).stepper(kTotal);
        const auto solver = parts->part(1).stepper(kTotal);
        solver->advance(std::uint64_t(solverDone * double(kTotal)));
        std::atomic<PassClock::Clock::time_point> now = PassClock::Clock::time_point{};
        bool outran = false;
        // Its own thread does not tick within the test.
        PassClock clock(
            job.keys().halter(), stepper.get(), foreseen, solver.get(), [&outran] { outran = true; }, 1h,
            [&now] { return now.load(); });
        constexpr double kBarSteps = 100'000;
        const auto shown = [&] {
            return std::floor((kClockShare * shareOf(*stepper) + (1 - kClockShare) * shareOf(*solver)) * barShare *
                              kBarSteps);
        };
        constexpr auto kStep = 100ms;
        double last = shown();
        PassClock::Seconds lastMoved{0};
        PassClock::Seconds longestStand{0};
        for (PassClock::Seconds at{0}; at < 5 * foreseen; at += kStep) {
            now = now.load() + kStep;
            clock.moveAt(now);
            const double bar = shown();
            EXPECT_GE(bar, last) << "back at " << at.count() << " s";
            if (bar > last) {
                longestStand = std::max(longestStand, at - lastMoved);
                lastMoved = at;
                last = bar;
            }
            if (std::abs((at + kStep - foreseen).count()) > 1e-6) {
                EXPECT_EQ(outran, at + kStep > foreseen) << at.count() << " s";
            }
        }
        longestStand = std::max(longestStand, 5 * foreseen - lastMoved);
        EXPECT_LE(longestStand, 2s) << longestStand.count() << " s";
        EXPECT_EQ(stepper->current(), kTotal - 1);
        EXPECT_LT(solver->current(), kTotal - 1) << "the end is the pass's";
        EXPECT_NEAR(clock.worked().count(), 5 * foreseen.count(), 0.2);
        clock.stop();
        stepper->complete();
        solver->complete();
    }
}

// A paused job's bar stands, and the pass's time with it; without a stepper the clock only measures; it is joined even
// while the job is paused, once it is stopped.
TEST(PassClock, StandsWhileTheJobIsPausedAndMeasuresTheTimeWorked) {
    Approximator::Root job;
    ApproximatorHalter& halter = job.keys().halter();
    const auto stepper = job.stepper(kTotal);
    PassClock clock(halter, stepper.get(), 1s, nullptr, {}, kTick);
    PassClock stopwatch(halter, nullptr, 0s, nullptr, {}, kTick);
    std::this_thread::sleep_for(100ms);
    halter.pause();
    std::this_thread::sleep_for(3 * kTick);
    const std::uint64_t paused = stepper->current();
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(stepper->current(), paused) << "paused";
    halter.resume();
    std::this_thread::sleep_for(100ms);
    EXPECT_GT(stepper->current(), paused);
    EXPECT_LT(stepper->current(), kTotal / 2) << "its time stood in the pause";
    stopwatch.stop();
    // It worked 100 ms before the pause and 100 ms after it, less the time that its thread took to wake after the
    // resume, which counts with the pause.
    EXPECT_GE(stopwatch.worked(), 150ms);
    EXPECT_LT(stopwatch.worked(), 600ms) << "the pause is not work";

    halter.pause();
    std::thread stopper([&halter] {
        std::this_thread::sleep_for(50ms);
        halter.stop();
    });
    const std::uint64_t stopped = stepper->current();
    clock.stop();
    stopper.join();
    EXPECT_EQ(stepper->current(), stopped);
}

// The rendered flight's last pass ended 2.5 s before its clock, with "5 s" shown where 2.6 s were left. The clock tells
// that the bar's rate no longer holds once the pass's doubt exceeds a quarter of the time left, its own and the work's
// after it, and tells it once, whether its time then runs out or not.
TEST(PassClock, TellsOnceTheDoubtOfThePasssEndExceedsAQuarterOfTheTimeLeft) {
    struct Rule {
        PassClock::Seconds doubt;
        PassClock::Seconds left;
        bool holds;
    };
    for (const auto& [doubt, left, holds] : {Rule{2.5s, 10s, true}, Rule{2.5s, 9.9s, false}, Rule{0s, 0s, true},
                                             Rule{0.1s, 0s, false}, Rule{3s, 40s, true}})
        EXPECT_EQ(PassClock::timeLeftHolds(doubt, left), holds) << doubt.count() << " s, " << left.count() << " s";

    struct Case {
        const char* name;
        PassClock::Seconds doubt;
        PassClock::Seconds after;
        /// When the clock tells.
        PassClock::Seconds told;
    };
    for (const auto& [name, doubt, after, told] :
         {Case{"the last pass", 2.4s, 0s, 40s}, Case{"before 4 s more", 2.4s, 4s, 44s},
          Case{"before a long pass", 2.4s, 20s, 50s}, Case{"no doubt", 0s, 0s, 50s}}) {
        SCOPED_TRACE(name);
        Approximator::Root job;
        const auto stepper = job.stepper(kTotal);
        std::atomic<PassClock::Clock::time_point> now = PassClock::Clock::time_point{};
        int outran = 0;
        // Its own thread does not tick within the test.
        PassClock clock(
            job.keys().halter(), stepper.get(), 50s, nullptr, [&outran] { ++outran; }, 1h,
            [&now] { return now.load(); });
        clock.setDoubt(doubt, after);
        for (PassClock::Seconds at{0}; at < 60s; at += 1s) {
            now = PassClock::Clock::time_point{} + std::chrono::duration_cast<PassClock::Clock::duration>(at);
            clock.moveAt(now);
            EXPECT_EQ(outran, at > told ? 1 : 0) << at.count() << " s";
        }
        EXPECT_EQ(stepper->current(), kTotal - 1);
        clock.stop();
        stepper->complete();
    }
}

// A pass that first had work to do whose time no pass before it tells, as the last pass's removal of the outliers, is
// foreseen to take that time besides, once it is known: the clock's stepper stands until the clock comes back to
// where it stood, never goes back, and the clock tells that its time is out only past the longer time.
TEST(PassClock, ALengthenedPassIsForeseenToTakeTheWorkBeforeItsSolveBesides) {
    Approximator::Root job;
    const auto stepper = job.stepper(kTotal);
    std::atomic<PassClock::Clock::time_point> now = PassClock::Clock::time_point{};
    int outran = 0;
    PassClock clock(
        job.keys().halter(), stepper.get(), 40s, nullptr, [&outran] { ++outran; }, 1h, [&now] { return now.load(); });
    const auto moveTo = [&](PassClock::Seconds at) {
        now = PassClock::Clock::time_point{} + std::chrono::duration_cast<PassClock::Clock::duration>(at);
        clock.moveAt(now);
    };
    moveTo(10s);
    EXPECT_EQ(stepper->current(), kTotal / 4);
    clock.lengthen(10s);
    moveTo(11s);
    EXPECT_EQ(stepper->current(), kTotal / 4) << "stands, and never goes back";
    moveTo(20s);
    EXPECT_EQ(stepper->current(), 2 * kTotal / 5);
    moveTo(45s);
    EXPECT_EQ(outran, 0) << "within the longer time";
    moveTo(51s);
    EXPECT_EQ(outran, 1);
    clock.stop();
    stepper->complete();
}
