#include "sfm/global/pass_clock.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using multiview::sfm::PassClock;

namespace {

constexpr std::uint64_t kTotal = 10'000;
constexpr std::chrono::milliseconds kTick{10};

/// Notes where `stepper` stands at every tick for `time`.
void watch(const Approximator::Stepper& stepper, std::chrono::milliseconds time, std::vector<std::uint64_t>& seen) {
    for (auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(kTick);
        seen.push_back(stepper.current());
    }
}

} // namespace

// The clock moves its stepper evenly through the time foreseen, at every tick, then stands one step short of the end,
// which is the pass's; once stopped it moves nothing more, and its time stands.
TEST(PassClock, MovesItsStepperEvenlyThroughTheForeseenTimeShortOfTheEnd) {
    Approximator::Root job;
    const auto stepper = job.stepper(kTotal);
    std::vector<std::uint64_t> seen;
    PassClock clock(job.keys().halter(), stepper.get(), 400ms, kTick);
    watch(*stepper, 150ms, seen);
    const double share = double(stepper->current()) / double(kTotal);
    const double worked = clock.worked().count() / 0.4;
    EXPECT_GT(share, 0.1);
    EXPECT_LE(share, worked + 0.01) << "never ahead of its time";
    EXPECT_GT(std::set(seen.begin(), seen.end()).size(), seen.size() / 2) << "moves at every tick";
    watch(*stepper, 400ms, seen);
    EXPECT_EQ(stepper->current(), kTotal - 1) << "its time is up";
    EXPECT_TRUE(std::ranges::is_sorted(seen)) << "never back";

    clock.stop();
    const PassClock::Seconds stopped = clock.worked();
    EXPECT_GE(stopped, 550ms);
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(clock.worked(), stopped);
}

// A paused job's bar stands, and the pass's time with it; without a stepper the clock only measures; it is joined even
// while the job is paused, once it is stopped.
TEST(PassClock, StandsWhileTheJobIsPausedAndMeasuresTheTimeWorked) {
    Approximator::Root job;
    ApproximatorHalter& halter = job.keys().halter();
    const auto stepper = job.stepper(kTotal);
    PassClock clock(halter, stepper.get(), 1s, kTick);
    PassClock stopwatch(halter, nullptr, 0s, kTick);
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
