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

    // Six times the weight: the bar stays where it was, and the waiting part is charged 2.4 x 100 s.
    parts->setPart(1, 0.4, [](const Approximator::Keys& keys) { return keys.value(7).toDouble(); });
    root.keys().setValue(7, 6.0);
    EXPECT_DOUBLE_EQ(reports.back().progress, 0.3);
    EXPECT_EQ(reports.back().remaining, 270s);
}

// A job learns what its later stages cost as it goes, as an orientation learns how many pairs it will match. The share
// shown stays, whichever way the weights move, and the rest of the bar goes to the work still to come by its new
// weight, so that the bar is full exactly when the work is done. The job says where it anchored its bar.
TEST_F(Progress, TheBarNeverGoesBackWhenAWeightChanges) {
    std::vector<std::pair<double, double>> remaps;
    QObject::connect(&root, &Approximator::Base::barRemapped,
                     [&](double shown, double work) { remaps.emplace_back(shown, work); });
    const auto parts = root.main(3);
    parts->setPart(1, 1, [](const Approximator::Keys& keys) { return keys.value(1).toDouble(); });
    root.keys().setValue(1, 1.0);
    EXPECT_TRUE(remaps.empty()) << "weights set before the work began";
    Q_EMIT parts->part(0).progressChanged(0.9, 9s, 1s);
    EXPECT_DOUBLE_EQ(reports.back().progress, 0.3);

    root.keys().setValue(1, 7.0);
    EXPECT_DOUBLE_EQ(reports.back().progress, 0.3);
    ASSERT_EQ(remaps.size(), 1u);
    EXPECT_DOUBLE_EQ(remaps[0].first, 0.3);
    EXPECT_DOUBLE_EQ(remaps[0].second, 0.1);
    Q_EMIT parts->part(0).progressChanged(1, 10s, 0s);
    Q_EMIT parts->part(1).progressChanged(0.5, 5s, 5s);
    // By the new weights 1 + 3.5 of 9 is done, 3.6 of them since the change, of the 8.1 then left.
    EXPECT_DOUBLE_EQ(reports.back().progress, 0.3 + 0.7 * 3.6 / 8.1);

    root.keys().setValue(1, 0.5);
    const double shown = reports.back().progress;
    EXPECT_DOUBLE_EQ(shown, 0.3 + 0.7 * 3.6 / 8.1);
    Q_EMIT parts->part(1).progressChanged(1, 10s, 0s);
    EXPECT_LT(reports.back().progress, 1);
    EXPECT_GT(reports.back().progress, shown);
    parts->part(2).finish();
    EXPECT_DOUBLE_EQ(reports.back().progress, 1);

    for (std::size_t report = 1; report < reports.size(); ++report)
        EXPECT_GE(reports[report].progress, reports[report - 1].progress) << "report " << report;
}

// A part with weighted parts of its own anchors its own bar, and the job above it counts the part's work anew by the
// part's new weights: a part that learns it has three times as much to do moves the job's bar less, never back.
TEST_F(Progress, ANestedPartAnchorsItsOwnBarAndTheJobCountsItsWorkAnew) {
    std::vector<std::pair<double, double>> remaps;
    QObject::connect(&root, &Approximator::Base::barRemapped,
                     [&](double shown, double work) { remaps.emplace_back(shown, work); });
    const auto parts = root.main(2);
    const auto inner = parts->part(0).main(2);
    inner->part(0).finish();
    EXPECT_DOUBLE_EQ(reports.back().progress, 0.25);

    inner->setPart(1, 3);
    ASSERT_EQ(remaps.size(), 1u);
    EXPECT_DOUBLE_EQ(remaps[0].first, 0.25);
    EXPECT_DOUBLE_EQ(remaps[0].second, 0.125) << "a quarter of the first part's work, half of the job's weight";
    // The inner part is half done: 2.5 of its 4, and so 0.3125 of the job, of which 0.125 was done at the change.
    Q_EMIT inner->part(1).progressChanged(0.5, 5s, 5s);
    EXPECT_DOUBLE_EQ(reports.back().progress, 0.25 + 0.75 * 0.1875 / 0.875);
    Q_EMIT inner->part(1).progressChanged(1, 10s, 0s);
    EXPECT_DOUBLE_EQ(reports.back().progress, 0.25 + 0.75 * 0.375 / 0.875);
    parts->part(1).finish();
    EXPECT_DOUBLE_EQ(reports.back().progress, 1);
    for (std::size_t report = 1; report < reports.size(); ++report)
        EXPECT_GE(reports[report].progress, reports[report - 1].progress) << "report " << report;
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
