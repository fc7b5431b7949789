#include "core/progress/approximator.h"

#include <gmock/gmock.h>
#include <tbb/parallel_for.h>

#include <future>
#include <thread>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

struct Progress : testing::Test {
    struct Report {
        double progress;
        milliseconds elapsed;
        milliseconds remaining;
    };

    Progress() {
        QObject::connect(&root, &Approximator::Base::progressChanged, [this](double p, milliseconds e, milliseconds r) {
            reports.push_back({p, e, r});
        });
    }

    std::vector<Report> reports;
    Approximator::Root root;
    ApproximatorHalter& halter = root.keys().halter();
};

} // namespace

TEST_F(Progress, WaitingPartsAreChargedByTheirWeight) {
    const auto parts = root.main({0.6, 0.4});
    Q_EMIT parts->part(0).progressChanged(0.5, 30s, 30s);
    EXPECT_DOUBLE_EQ(reports.back().progress, 0.3);
    EXPECT_EQ(reports.back().elapsed, 30s);
    EXPECT_EQ(reports.back().remaining, 70s);

    parts->setPart(1, 0.4, [](const Approximator::Keys& keys) { return keys.value(7).toDouble(); });
    root.keys().setValue(7, 6.0);
    EXPECT_DOUBLE_EQ(reports.back().progress, 0.1);
}

TEST_F(Progress, WeightsOfZeroGiveFiniteReports) {
    const auto parts = root.main({0.0, 0.0});
    parts->part(0).finish();
    EXPECT_EQ(reports.back().progress, 0);
    EXPECT_EQ(reports.back().remaining, 0ms);
}

TEST_F(Progress, EightThreadsEndExactlyAtTheTotal) {
    const auto stepper = root.stepper(800'000);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&] {
                for (int step = 0; step < 100'010; ++step)
                    stepper->advance();
            });
    }
    EXPECT_EQ(stepper->current(), 800'000u);
    EXPECT_EQ(reports.back().progress, 1.0);
    EXPECT_TRUE(std::ranges::is_sorted(reports, {}, &Report::progress));
}

TEST_F(Progress, AReleasedStepperCompletesUnlessTheJobWasStopped) {
    const auto parts = root.main(2);
    parts->part(0).stepper(0);
    EXPECT_EQ(reports.back().progress, 0.5);
    halter.stop();
    parts->part(1).stepper(10);
    EXPECT_EQ(reports.back().progress, 0.5);
}

TEST_F(Progress, AStepperThatAnExceptionEndsStaysWhereTheWorkGotTo) {
    try {
        const auto stepper = root.stepper(4);
        stepper->advance();
        stepper->report();
        throw std::runtime_error("the server refused the rest");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(reports.back().progress, 0.25);
}

TEST_F(Progress, AProxyIsCastOnce) {
    EXPECT_EQ(root.toStepper(5)->total(), 5u);
    root.finish();
    EXPECT_EQ(root.toStepper(9)->current(), 1u);
    EXPECT_THROW(root.stepper(3), std::runtime_error);
    EXPECT_THROW(root.toMain(3), std::runtime_error);
}

TEST_F(Progress, AHaltCheckHaltsWithTheJobOfItsNode) {
    const auto parts = root.main(2);
    const Approximator::HaltCheck check(parts->part(1));
    const Approximator::HaltCheck unobserved;
    EXPECT_NO_THROW(check());
    halter.stop();
    EXPECT_THROW(check(), StopError);
    EXPECT_NO_THROW(unobserved());
}

TEST_F(Progress, AStopLeavesTbbLoopsButNotOpenMpRegions) {
    halter.stop();
    EXPECT_THAT([&] { tbb::parallel_for(0, 100, [&](int) { root.checkHalt(); }); },
                testing::ThrowsMessage<StopError>(testing::StrEq("Process stopped by user")));
    for (const int team : {1, 8}) {
        std::atomic<bool> wentOn = false;
#pragma omp parallel num_threads(team)
        if (root.checkHalt())
            wentOn = true;
        EXPECT_FALSE(wentOn);
    }
}

TEST_F(Progress, APauseHoldsWorkersUntilResumeOrStop) {
    const auto pausedWorker = [&] {
        halter.pause();
        auto worker = std::async(std::launch::async, [&] { return root.checkHalt(); });
        EXPECT_EQ(worker.wait_for(50ms), std::future_status::timeout);
        return worker;
    };
    auto resumed = pausedWorker();
    halter.resume();
    EXPECT_TRUE(resumed.get());

    auto stopped = pausedWorker();
    halter.stop();
    halter.resume();
    EXPECT_THROW(stopped.get(), StopError);
}
