/*
 * Drives the camera path recorder through its buttons over a live view: key frames are added from
 * set camera poses, then the path is recorded, previewed or just shown over a loaded cloud. The
 * fixture sets up scene, view and recorder for each test and answers the recording settings
 * itself, so a click on "Record" runs through without a user. Outcomes are read from the progress
 * bar, the project's camera paths, the written video and the view's camera. Tests that record or
 * preview add two key frames first, because "Record" stays disabled with one.
 */
#include "core/progress/approximator.h"
#include "io/object_files.h"
#include "support/common/environment.h"
#include "support/host/fake_host.h"
#include "support/video/video_files.h"
#include "support/view/desktop.h"
#include "support/view/view_fixture.h"
#include "view/popups/recorder/recorder.h"
#include "view/popups/recorder/recorder_cameras_widget.h"
#include "view/render/renderer_registry.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace support;

namespace {

class Recorder : public ViewFixture {
protected:
    Recorder() {
        project->addMesh(squareMesh(qRgb(200, 180, 120), 0.3f));
        view->renderMeshes(true);
        show(*view);
        lookFrom(30);
        // Stands in for the settings question; returning true lets the recording go on. The frame
        // rate set here enters the frame count that the first test expects.
        recorder->setSettingsAsker([this](RecordingSettings& settings) {
            settings.outputFile = folder.filePath("flight.mp4");
            settings.frameRate = 30;
            settings.watermark = true;
            return true;
        });
        show(*recorder);
    }

    /// Adds the view's camera from `offset`, looking down, as a key frame.
    void addKeyFrameFrom(const Eigen::Vector3d& offset) {
        // The pose has to be set before the click, because "Add" takes the camera as it stands.
        view->rig().setPose(view->rig().poseFromWorld({kSite + offset}));
        clickButton(*recorder, "Add");
    }

    QString progressText() const { return find<QProgressBar>(*recorder).text(); }
    int progressValue() const { return find<QProgressBar>(*recorder).value(); }
    bool runEnabled() const { return findButton(*recorder, "Record").isEnabled(); }

    Desktop desktop;
    QTemporaryDir folder;
    /// The window's stand-in, over the fixture's project.
    struct HostOf : FakeHost {
        // The project is set here rather than in the fixture's body, because the recorder,
        // initialised right after the host, already receives the host.
        explicit HostOf(MorvaneProject::Ptr shown) { currentProject = std::move(shown); }
    } host{project};
    QPointer<QvRenderAreaRecorder> recorder = new QvRenderAreaRecorder(view.get(), host);
};

} // namespace

TEST_F(Recorder, TheFirstKeyFrameMakesAPathAndARecordingHasDurationTimesRateFrames) {
    auto& tabs = find<QTabWidget>(*recorder);
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_TRUE(tabs.isTabEnabled(1));
    EXPECT_FALSE(runEnabled());

    addKeyFrameFrom({-6, -4, 20});
    ASSERT_EQ(project->cameraPaths().size(), 1u);
    EXPECT_EQ(project->cameraPaths()[0]->description(), "New path");
    auto& list = find<QListWidget>(*recorder);
    EXPECT_EQ(list.item(0)->text(), "Camera 1");
    EXPECT_FALSE(runEnabled());
    addKeyFrameFrom({6, 4, 15});
    EXPECT_TRUE(runEnabled());

    // Two seconds at the fixture's 30 frames per second give the 60 frames that are counted in the
    // video below.
    find<QSpinBox>(*recorder).setValue(2);
    EXPECT_EQ(project->cameraPaths()[0]->duration(), 2);
    // Taken before recording, which flies the camera along the path and has to bring it back to
    // this pose.
    const CameraState before = view->camera().state();
    QSignalSpy recording(recorder.data(), &QvRenderAreaRecorder::recordingChanged);
    clickButton(*recorder, "Record");
    EXPECT_EQ(findButton(*recorder, "Stop").text(), "Stop");
    EXPECT_FALSE(findButton(*recorder, "Preview").isEnabled());
    ASSERT_TRUE(waitUntilWhileAdvancing([&] { return progressText() == "Completed"; }, [&] { return progressValue(); }))
        << progressText().toStdString() << " at " << progressValue();
    EXPECT_EQ(recording.size(), 2);
    EXPECT_EQ(view->camera().pose(), before.pose);
    EXPECT_EQ(probeVideo(folder.filePath("flight.mp4")).frames, 60);
    EXPECT_THAT(desktop.opened, testing::ElementsAre(QUrl::fromLocalFile(folder.path())));
    EXPECT_TRUE(findButton(*recorder, "Preview").isEnabled());
}

TEST_F(Recorder, StopEndsAPreviewAndPutsTheCameraBack) {
    addKeyFrameFrom({-6, -4, 20});
    addKeyFrameFrom({6, 4, 15});
    const CameraState before = view->camera().state();
    clickButton(*recorder, "Preview");
    EXPECT_EQ(progressText(), "Previewing...");
    // Without this wait the checks after "Stop" would also pass if the preview had never moved the
    // camera.
    ASSERT_TRUE(waitUntil([&] { return view->camera().pose() != before.pose; }));
    clickButton(*recorder, "Stop");
    EXPECT_EQ(progressText(), "Stopped");
    EXPECT_EQ(view->camera().pose(), before.pose);
    EXPECT_EQ(view->camera().worldMatrix(), before.worldMatrix);
}

TEST_F(Recorder, AFullRecordingTargetShowsTheErrorAndNeverCompleted) {
    addKeyFrameFrom({-6, -4, 20});
    addKeyFrameFrom({6, 4, 15});
    // Replaces the fixture's answer. The subfolder "missing" is never created, so the video file
    // cannot be opened, and the error has to show as soon as the click returns, without waiting.
    recorder->setSettingsAsker([this](RecordingSettings& settings) {
        settings.outputFile = folder.filePath("missing/flight.mp4");
        return true;
    });
    clickButton(*recorder, "Record");
    EXPECT_EQ(progressText(), "File opening fail: " + folder.filePath("missing/flight.mp4") +
                                  " could not be written: the file or its folder does not exist");
    EXPECT_EQ(findButton(*recorder, "Record").text(), "Record");
    EXPECT_TRUE(findButton(*recorder, "Preview").isEnabled());
}

TEST_F(Recorder, ShowsAPathOverTheBeach) {
    SKIP_WITHOUT_TEST_DATA();
    const QString path = testDataPath("beach/reference.laz");
    Approximator::Root progress;
    const auto cloud = loadPointCloud(*pointCloudFormatForExtension(path), path, progress, csHandler);
    project->addPointCloud(cloud);
    view->pointCloudRenderer(cloud.get())->setMaxPoints(200'000);
    view->setPointRenderSize(2);
    view->renderPointClouds(true);
    waitUntilStill();
    const CameraState overview = view->camera().state();
    const Eigen::AlignedBox3d site = view->sceneBox(false);
    // Half the box, so that a share counts from the centre: in a box 200 m wide, -0.3 puts the
    // camera 30 m to the low side in x.
    const Eigen::Vector3d reach = site.sizes() / 2;
    CameraRig& rig = view->rig();
    for (const Eigen::Vector2d& share : {Eigen::Vector2d(-0.3, -0.25), Eigen::Vector2d(-0.05, -0.1),
                                         Eigen::Vector2d(0.2, 0.05), Eigen::Vector2d(0.1, 0.3)}) {
        // Ten units above the highest point of the scene, so that no key frame lies inside the
        // cloud.
        const Eigen::Vector3d place(site.center().x() + share.x() * reach.x(),
                                    site.center().y() + share.y() * reach.y(), site.max().z() + 10);
        rig.setPose(rig.poseFromWorld({place, Eigen::Matrix3d::Identity()}));
        clickButton(*recorder, "Add");
    }
    // Back to the first view; otherwise the picture of the path would be taken from the last key
    // frame.
    rig.place(overview.pose, overview.worldMatrix);
    view->requestFrame();
    ASSERT_FALSE(steadyPicture([&] { return view->capture(); }).isNull());
    EXPECT_EQ(find<QListWidget>(*recorder).count(), 4);
    screenshot(*recorder, "recorder_dialog_beach");
    screenshot(*view, "recorder_path_beach");
}
