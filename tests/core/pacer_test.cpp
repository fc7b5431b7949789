#include "core/progress/pacer.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Approximator::Pacer;

namespace {

/// A stepper of a job of its own.
struct PacedStepper : testing::Test {
    static constexpr std::uint64_t kTotal = 1'000'000;
    static constexpr std::chrono::milliseconds kTick{10};

    /// Waits, for a few seconds at most, until the stepper has come to `step`, noting where it stood at every tick.
    bool reaches(std::uint64_t step) {
        for (int wait = 0; wait < 500 && stepper->current() < step; ++wait)
            watch(kTick);
        return stepper->current() >= step;
    }

    /// Notes where the stepper stands at every tick for `time`.
    void watch(std::chrono::milliseconds time) {
        for (auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(kTick);
            seen.push_back(stepper->current());
        }
    }

    Approximator::Root job;
    ApproximatorHalter& halter = job.keys().halter();
    std::shared_ptr<Approximator::Stepper> stepper = job.stepper(kTotal);
    std::vector<std::uint64_t> seen;
};

} // namespace

TEST(Pacer, ShowsItsStretchByTheForeseenTimeThenEverMoreSlowlyTowardsItsBound) {
    for (const auto& [done, share] : {std::pair{-1.0, 0.0}, {0.0, 0.0}, {0.25, 0.25}, {0.5, 0.5}})
        EXPECT_DOUBLE_EQ(Pacer::shownShare(done), share) << done;
    double before = Pacer::shownShare(0.5);
    for (const double done : {0.5001, 0.75, 1.0, 2.0, 10.0, 1e6, 1e300, double(INFINITY)}) {
        const double share = Pacer::shownShare(done);
        EXPECT_GE(share, before) << done;
        EXPECT_LE(share, Pacer::kBound) << done;
        before = share;
    }
    EXPECT_GT(Pacer::shownShare(1), 0.7) << "on time it shows most of its stretch";
    EXPECT_NEAR(Pacer::shownShare(0.5001) - Pacer::shownShare(0.5), 0.0001, 1e-6) << "no kink at the knee";
}

// The pacer moves a stepper that nothing else moves through its stretch, towards its bound; the call's own report
// takes over and the bar never goes back; once stopped it moves nothing more.
TEST_F(PacedStepper, MovesThroughItsStretchNeverBackAndStandsOnceStopped) {
    Pacer pacer(*stepper, kTick);
    stepper->advance(1000);
    pacer.beginStretch(0.5, 50ms);
    const std::uint64_t stretchEnd = 1000 + (kTotal - 1000) / 2;
    EXPECT_EQ(pacer.stretchEnd(), stretchEnd);
    const auto bound = std::uint64_t(1000 + Pacer::kBound * double(stretchEnd - 1000));
    ASSERT_TRUE(reaches(1000 + (stretchEnd - 1000) / 2)) << "half its stretch within its foreseen time and a bit";
    watch(100ms);
    EXPECT_LT(stepper->current(), bound) << "at three times its foreseen time";
    EXPECT_GT(std::set(seen.begin(), seen.end()).size(), seen.size() / 2) << "moves at every tick";

    pacer.moveTo(stretchEnd);
    EXPECT_EQ(stepper->current(), stretchEnd) << "the call's report";
    pacer.moveTo(1000);
    EXPECT_EQ(stepper->current(), stretchEnd) << "never back";
    pacer.beginStretch(1.0, 0s);
    const auto nextBound = std::uint64_t(stretchEnd + Pacer::kBound * double(kTotal - stretchEnd));
    ASSERT_TRUE(reaches(nextBound)) << "a stretch foreseen to take no time goes to its bound";
    watch(100ms);
    EXPECT_LT(stepper->current(), kTotal - 1) << "and on from there, short of the end";
    pacer.beginStretch(1.0, 100ms);
    pacer.stop();
    const std::uint64_t stopped = stepper->current();
    watch(5 * kTick);
    EXPECT_EQ(stepper->current(), stopped) << "stopped";
    pacer.moveTo(kTotal);
    EXPECT_EQ(stepper->current(), kTotal - 1) << "its end is the caller's";
    EXPECT_TRUE(std::ranges::is_sorted(seen)) << "never back";
}

// A call far slower than foreseen, as on a busy machine, leaves the bar neither standing at its stretch's bound nor
// racing: the pacer goes on at a part of its stretch's pace, past the stretch if need be, ever more slowly as the
// stepper's end nears, and never to it.
TEST_F(PacedStepper, KeepsMovingEverMoreSlowlyWhileTheCallIsFarLate) {
    Pacer pacer(*stepper, kTick);
    pacer.beginStretch(1.0 / 32, 20ms);
    const std::uint64_t stretchSteps = kTotal / 32;
    ASSERT_TRUE(reaches(std::uint64_t(Pacer::kBound * double(stretchSteps)))) << "past the bound at a creep";
    std::vector<std::uint64_t> moves;
    for (int window = 0; window < 8; ++window) {
        const std::uint64_t before = stepper->current();
        watch(100ms);
        moves.push_back(stepper->current() - before);
    }
    for (std::size_t window = 0; window < moves.size(); ++window)
        EXPECT_GT(moves[window], 0u) << "stood in window " << window;
    const double onTimePace = double(stretchSteps) / 0.02;
    EXPECT_LT(double(moves.back()) / 0.1, onTimePace / 4) << "slowly";
    EXPECT_LT(stepper->current(), kTotal - 1);

    pacer.moveTo(kTotal - kTotal / 1000);
    pacer.beginStretch(1.0 / 32, 20ms);
    watch(300ms);
    EXPECT_LT(stepper->current(), kTotal - 1) << "never to the end";
    EXPECT_TRUE(std::ranges::is_sorted(seen)) << "never back";
}

// A paused job's bar stands, and its stretch's time with it: on resuming the pacer goes on from where it was. Once the
// job is stopped it moves nothing, and it is joined even while the job is paused.
TEST_F(PacedStepper, StandsWhileTheJobIsPausedAndOnceItIsStopped) {
    auto pacer = std::make_unique<Pacer>(*stepper, kTick);
    halter.pause();
    pacer->beginStretch(0.5, 1s);
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(stepper->current(), 0u) << "paused";
    halter.resume();
    ASSERT_TRUE(reaches(1));
    EXPECT_LT(stepper->current(), kTotal / 4) << "its time stood in the pause";

    halter.pause();
    std::this_thread::sleep_for(3 * kTick);
    const std::uint64_t paused = stepper->current();
    std::thread stopper([this] {
        std::this_thread::sleep_for(50ms);
        halter.stop();
    });
    pacer.reset();
    stopper.join();
    EXPECT_EQ(stepper->current(), paused);
}

// Reports that move the bar on by a part of what is left go through the pacer too, so that none of them, nor the
// pacer's own, reach the end of the stepper from two threads at once.
TEST_F(PacedStepper, MovesOnByPartsOfTheRestShortOfTheEnd) {
    Pacer pacer(*stepper, kTick);
    pacer.moveOnBy(0.5);
    EXPECT_EQ(stepper->current(), kTotal / 2);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([&] {
            for (int move = 0; move < 1000; ++move)
                pacer.moveOnBy(0.25);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(stepper->current(), kTotal - 1);
}
