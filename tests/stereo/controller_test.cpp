/*
 * Runs the depth map controller on a small rendered scene and checks what it computes, stores,
 * reports and leaves on disk. The fixture writes the photographs into a temporary folder, and each
 * run makes a new controller over the same workspace, so that only the files carry results from
 * one run to the next. A recording progress counts steps and checkpoints, from which the tests
 * tell how many maps were really computed. Later tests cover failure, pausing and stopping, and
 * the last one the progress counter by itself.
 */
#include "stereo/depthmaps/controller.h"
#include "stereo/depthmaps/stereo_engine.h"

#include "core/log.h"
#include "stereo/errors.h"
#include "support/common/damage.h"
#include "support/stereo/recording_progress.h"
#include "support/stereo/rendered_scene.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <filesystem>
#include <future>

namespace stereo {
namespace {

constexpr int kViews = 4;
constexpr int kSweeps = 12;
/// Each part of the first scores and of each sweep counts.
constexpr int kStepsPerMap = kSweeps * cuda::StereoEngine::kPartsPerSweep + cuda::StereoEngine::kPartsOfFirstScores;

// Tests change the options or the workspace before a run, and the next controller works with the
// change.
struct ControllerTest : testing::Test {
    ControllerTest() {
        scene.writePhotographs(folder.path().toStdString());
        // An iteration makes four sweeps, so 3 iterations give the 12 that the step counts rest
        // on.
        options.iterations = kSweeps / 4;
    }

    Eigen::AlignedBox3f run(bool geometric = false) {
        // The count of computed maps is taken from one run's checkpoints, so they start again
        // here: four maps computed give 4 + 4 * 12 = 52, and (52 - 4) / 12 = 4. The stored pairs
        // are not cleared and add up over the runs.
        progress.checkpoints = 0;
        Controller controller(scene.workspace, options);
        controller.mapStored = [this](std::int64_t depthPixels, std::int64_t pixels) {
            stored.emplace_back(depthPixels, pixels);
        };
        EXPECT_TRUE(controller.createWorkingFolder(geometric, &progress));
        Eigen::AlignedBox3f bounds;
        controller.sceneBounds(bounds.min(), bounds.max());
        return bounds;
    }

    /// Each view's map is stored with one checkpoint, and each map computed has one before each of its sweeps.
    int computedMaps() const { return (progress.checkpoints - progress.totalSteps() / kStepsPerMap) / kSweeps; }

    // Asks the files on disk, not the controller, so it also holds after a run that threw.
    std::vector<int> completeViews(bool geometric = false) const {
        std::vector<int> ids;
        for (int id = 0; id < kViews; ++id)
            if (workspace.isComplete(*makeRefView(workspace.views[id]), id, geometric))
                ids.push_back(id);
        return ids;
    }

    QTemporaryDir folder;
    support::RenderedScene scene{{.views = kViews, .width = 64, .height = 48, .smallestBaseline = 1.5f}};
    // Refers into the scene, so it has to be declared after it.
    Workspace& workspace = *scene.workspace;
    StereoOptions options = support::hostStereoOptions();
    support::RecordingProgress progress;
    /// The pixels of depth and all pixels of each map as it was saved.
    std::vector<std::pair<std::int64_t, std::int64_t>> stored;
};

TEST_F(ControllerTest, ComputesEachMapOnceAndResumesFromWhatIsOnDisk) {
    // The same device listed twice shares the views out between two workers; no map may be
    // computed twice for it.
    options.deviceIds.push_back(options.deviceIds[0]);
    const Eigen::AlignedBox3f bounds = run();
    EXPECT_EQ(computedMaps(), kViews);
    // A step for every part of the first scores and of every sweep of a map but its last, and one when it is stored:
    // a map moves the bar as it goes.
    EXPECT_EQ(progress.currentStep(), kViews * kStepsPerMap);
    EXPECT_EQ(progress.largestIncrement, 1);
    EXPECT_TRUE(bounds.contains(Eigen::AlignedBox3f(Eigen::Vector3f(-3, -3, -1), Eigen::Vector3f(3, 3, 1))));

    // Each map computed tells its pixels of depth as it is saved; those on disk are not told again.
    ASSERT_THAT(stored, testing::SizeIs(kViews));
    for (int id = 0; id < kViews; ++id) {
        const auto view = makeRefView(workspace.views[id]);
        ASSERT_TRUE(workspace.load(id, false, {.depth = true}, *view));
        const auto depths = view->depth.pixels();
        const std::int64_t withDepth = std::ranges::count_if(depths, [](float depth) { return depth != 0; });
        // A depth of 0 means none was found. Exactly one stored pair must match, so a map told
        // twice fails.
        EXPECT_EQ(std::ranges::count(stored, std::pair(withDepth, std::int64_t(64 * 48))), 1) << "view " << id;
        EXPECT_GT(withDepth, 0);
    }
    // A tolerance of 0 asks for the very same bounds, now taken from the maps on disk.
    EXPECT_TRUE(run().isApprox(bounds, 0));
    EXPECT_EQ(computedMaps(), 0);
    EXPECT_THAT(stored, testing::SizeIs(kViews));

    // The file still exists but is cut short, so existence alone must not count as complete. Only
    // view 2 is computed again, and it must come out the same.
    std::filesystem::resize_file(workspace.normalPath(2, false), 1000);
    EXPECT_TRUE(run().isApprox(bounds, 0));
    EXPECT_EQ(computedMaps(), 1);

    run(true);
    // A geometric run goes through each view twice, first without and then with geometric
    // consistency; maps found on disk count their steps in full.
    EXPECT_EQ(progress.currentStep(), 2 * kViews * kStepsPerMap);
    EXPECT_THAT(completeViews(true), testing::SizeIs(kViews));
}

// Without its image view 1 is neither computed nor used as a source. View 0 keeps source 2, while
// view 3 is left with none and is skipped. The steps of skipped views still count, so the bar
// reaches its end.
TEST_F(ControllerTest, DropsSourcesWithoutAnImageAndSkipsViewsWithNothingToCompare) {
    std::filesystem::remove(workspace.imageFilePath(1));
    workspace.views[0].sources = {1, 2};
    workspace.views[3].sources = {1};
    run();
    EXPECT_THAT(completeViews(), testing::ElementsAre(0, 2));
    EXPECT_EQ(progress.currentStep(), kViews * kStepsPerMap);

    const auto view = makeRefView(workspace.views[0]);
    ASSERT_TRUE(workspace.load(0, false, {.depth = true}, *view));
    EXPECT_NEAR(view->depth(24, 32), scene.truth(0)->depth(24, 32), 0.2) << "one source must be support enough";
}

TEST_F(ControllerTest, FailsOnAFullDiskAndLeavesNoHalfOfAMap) {
    const support::FullDisk full(5000);
    EXPECT_THROW(run(), FileError);
    // This throws if the folder does not exist, so it also shows that the run got as far as
    // creating it.
    EXPECT_TRUE(std::filesystem::is_empty(workspace.workingFolder));
}

TEST_F(ControllerTest, StopsAtTheNextSweep) {
    // A map has a checkpoint before each of its 12 sweeps, so the third falls within the first map
    // and none can be complete.
    progress.stopAt = 3;
    EXPECT_THROW(run(), support::Stopped);
    EXPECT_EQ(progress.checkpoints, 3);
    EXPECT_THAT(completeViews(), testing::IsEmpty());
}

TEST_F(ControllerTest, NeedsSourcesADeviceAndAFolder) {
    // No sources is no error: the run succeeds with nothing to do, and the bounds stay empty.
    options.maxSourceViews = 0;
    EXPECT_TRUE(run().isEmpty());

    // There is still nothing to compute, yet a missing device is reported.
    options.deviceIds.clear();
    EXPECT_THAT([&] { run(); }, testing::ThrowsMessage<std::logic_error>(testing::StrEq("no_active_workers")));

    // Only one level of folder is created, and the parent is missing here. This comes back as
    // false with a message, although there is still no device, so the folder is checked before the
    // workers.
    workspace.workingFolder += "/two/levels";
    const StepErrors errors;
    EXPECT_FALSE(Controller(scene.workspace, options).createWorkingFolder(false, nullptr));
    EXPECT_EQ(errors.text(), "Can not create working folder (" + workspace.workingFolder + ").");
}

TEST_F(ControllerTest, TellsOfEachViewOnTheConsole) {
    const LogCapture console;
    // The first run finds nothing on disk and the second finds every map, so each view is told of
    // once either way.
    run();
    run();
    const auto lines = console.lines(LogChannel::Out);
    for (int view = 0; view < kViews; ++view) {
        const std::string name = "view " + std::to_string(view) + " (" + workspace.views[view].imagePath + ") is ";
        EXPECT_THAT(lines, testing::Contains(name + "incomplete"));
        EXPECT_THAT(lines, testing::Contains(name + "complete"));
    }
}

TEST_F(ControllerTest, AJobPausesAndStopsItThroughItsProxy) {
    Approximator::Root job;
    ApproximatorHalter& halter = job.keys().halter();
    std::vector<double> reports;
    QObject::connect(&job, &Approximator::Base::progressChanged,
                     [&](double share, auto, auto) { reports.push_back(share); });
    AbstractProgress adapter(job);
    Controller controller(scene.workspace, options);

    halter.pause();
    // Needs a thread of its own, since the call blocks while the job is paused. The reports are
    // read only after get(), when that thread has finished adding to them.
    auto paused = std::async(std::launch::async, [&] { return controller.createWorkingFolder(false, &adapter); });
    EXPECT_EQ(paused.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    halter.resume();
    EXPECT_TRUE(paused.get());
    EXPECT_EQ(adapter.currentStep(), kViews * kStepsPerMap);
    ASSERT_THAT(reports, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(reports.back(), 1.0);

    // Without this the maps of the first run would still be complete, and the last check would say
    // nothing about the stop.
    std::filesystem::remove_all(workspace.workingFolder);
    halter.stop();
    EXPECT_THROW(AbstractProgress{job}, StopError);
    EXPECT_THROW(Controller(scene.workspace, options).createWorkingFolder(false, &adapter), StopError);
    EXPECT_THAT(completeViews(), testing::IsEmpty());
}

TEST(Progress, StopsAtItsTotalAndCountsAUnitThatThrows) {
    AbstractProgress progress(3);
    // The incrementor counts its 2 units in its destructor, which runs while the exception
    // unwinds. Two more would make 4, and the counter stays at its total of 3.
    EXPECT_THROW((ProgressIncrementor(&progress, 2), throw support::Stopped()), support::Stopped);
    EXPECT_EQ(progress.currentStep(), 2);
    progress.increment(2);
    EXPECT_EQ(progress.currentStep(), 3);

    progress.setTotalSteps(-1);
    EXPECT_THROW(progress.increment(1), std::logic_error);
    EXPECT_THROW(progress.setTotalSteps(5), std::logic_error);
    // Its destructor meets the same error that increment throws above, and has to keep it in: an
    // exception leaving a destructor would end the program.
    EXPECT_NO_THROW(ProgressIncrementor{&progress});
}

} // namespace
} // namespace stereo
