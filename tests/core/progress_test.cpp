#include "core/progress/approximator.h"

#include <gmock/gmock.h>
#include <tbb/parallel_for.h>

#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

namespace {

/// What the root told of the stage's span and of its bar, in the order told.
struct StageSpans {
    explicit StageSpans(Approximator::Root& root) {
        QObject::connect(&root, &Approximator::Base::stageSpanChanged, [this](double begin, double end) {
            spans.emplace_back(begin, end);
            told.push_back('s');
        });
        QObject::connect(&root, &Approximator::Base::barRemapped, [this](double, double) { told.push_back('r'); });
        QObject::connect(&root, &Approximator::Base::progressChanged,
                         [this](double progress, milliseconds, milliseconds) { bar = progress; });
    }

    std::vector<std::pair<double, double>> spans;
    std::string told;
    double bar = 0;
};

using Nodes = std::vector<std::shared_ptr<Approximator::Main>>;

struct StageSpanCase {
    const char* name;
    /// Builds the job, names a stage, changes weights as the job goes, and returns what completes the stage.
    std::function<std::function<void()>(Approximator::Root&, Nodes&)> run;
    /// The span last told, by the weights at the end; a stage begun before the bar was remapped begins there.
    double begin;
    double end;
};

} // namespace

// The root tells where on its bar the stage that a status names lies: the part of the node that set it, placed among
// its parent's parts by their present weights. When weights change, the stage's own or those of a part above or below
// it, the span is told again right after the bar's remap, and the stage's end is where the bar stands once it is done.
TEST(Approximator, TheRootTellsTheBarsSpanOfTheStageThatAStatusNames) {
    const StageSpanCase cases[] = {
        {"a part of a part",
         [](Approximator::Root& root, Nodes& nodes) -> std::function<void()> {
             nodes.push_back(root.main({2, 1, 1}));
             nodes.push_back(nodes[0]->part(1).main(2));
             nodes[0]->part(0).finish();
             nodes[1]->part(0).finish();
             nodes[1]->part(1).setStatus("Texture");
             return [&nodes] { nodes[1]->part(1).finish(); };
         },
         0.625, 0.75},
        {"a stage after it found heavier while the stage runs",
         [](Approximator::Root& root, Nodes& nodes) -> std::function<void()> {
             nodes.push_back(root.main(3));
             nodes[0]->part(0).finish();
             nodes[0]->part(1).setStatus("Texture");
             Q_EMIT nodes[0]->part(1).progressChanged(0.5, 1s, 1s);
             // At half of the bar 1.5 of 6 is done: the rest of the bar stands for 4.5, of which the stage has 0.5.
             nodes[0]->setPart(2, 4);
             return [&nodes] { nodes[0]->part(1).finish(); };
         },
         0.5, 0.5 + 0.5 * 0.5 / 4.5},
        {"the stage's own part found heavier, by a weight of the keys",
         [](Approximator::Root& root, Nodes& nodes) -> std::function<void()> {
             nodes.push_back(root.main(2));
             nodes.push_back(nodes[0]->part(0).toMain(2));
             nodes[1]->setPart(1, 1, [](const Approximator::Keys& keys) { return keys.value(3).toDouble(); });
             root.keys().setValue(3, 1.0);
             nodes[0]->part(0).setStatus("Depth maps");
             nodes[1]->part(0).finish();
             // A quarter shown; the stage has done 1 of its 4, so the job 0.125 of its work, and the rest of the bar
             // stands for 0.875, of which the stage has 0.375.
             root.keys().setValue(3, 3.0);
             return [&nodes] { nodes[1]->part(1).finish(); };
         },
         0.25, 0.25 + 0.75 * 0.375 / 0.875},
        {"a stage named within a part whose proxy then names the whole part",
         [](Approximator::Root& root, Nodes& nodes) -> std::function<void()> {
             nodes.push_back(root.main(2));
             Approximator::Proxy& mesh = nodes[0]->part(0);
             nodes.push_back(mesh.toMain(2));
             nodes[1]->part(0).setStatus("Surface");
             nodes[1]->part(0).finish();
             mesh.setStatus("Saving");
             // The weights within the part change after its proxy named the stage: the stage is still the whole part.
             nodes[1]->setPart(1, 3);
             return [&nodes] { nodes[1]->part(1).finish(); };
         },
         0.25, 0.25 + 0.75 * 0.375 / 0.875},
        {"the job itself",
         [](Approximator::Root& root, Nodes& nodes) -> std::function<void()> {
             nodes.push_back(root.main(2));
             nodes[0]->part(0).finish();
             root.setStatus("Working");
             nodes[0]->setPart(1, 2);
             return [&nodes] { nodes[0]->part(1).finish(); };
         },
         0, 1},
    };
    for (const StageSpanCase& job : cases) {
        SCOPED_TRACE(job.name);
        Approximator::Root root;
        StageSpans spans(root);
        Nodes nodes;
        const std::function<void()> completeStage = job.run(root, nodes);
        ASSERT_FALSE(spans.spans.empty());
        EXPECT_NEAR(spans.spans.back().first, job.begin, 1e-12);
        EXPECT_NEAR(spans.spans.back().second, job.end, 1e-12);
        for (std::size_t at = spans.told.find('r'); at != std::string::npos; at = spans.told.find('r', at + 1))
            EXPECT_EQ(spans.told.substr(at + 1, 1), "s") << "a remap not followed by the span: " << spans.told;
        completeStage();
        EXPECT_NEAR(spans.bar, job.end, 1e-12) << "the bar once the stage is done";
    }
}
