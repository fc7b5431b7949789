/*
 * Flies the view's camera along a path through FlightPlayback, as a preview or a recording, and
 * checks the frames, the reported outcome and what remains afterwards. The fixture supplies the
 * scene, a straight path with uneven key frames and valid settings; a test spoils one of these or
 * swaps the encoder through the factory before it starts. A run reports its end through `ended`,
 * with the outcome first and a text second. A start that fails reports it within the call, a
 * running flight later, so the signal spies are set up to match.
 */
#include "support/common/damage.h"
#include "support/video/header_encoder.h"
#include "support/video/video_files.h"
#include "support/view/view_fixture.h"
#include "view/render/recorder/flight_recording.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace support;
using testing::IsEmpty;

namespace {

/// Looks along `forward` and 40 degrees down, with a level horizon.
Eigen::Matrix3d lookingDownAlong(const Eigen::Vector3d& forward) {
    const double down = 40 * EIGEN_PI / 180;
    // `forward` must not be vertical, for its horizontal part gives the heading and would have no
    // direction.
    const Eigen::Vector3d horizontal = Eigen::Vector3d(forward.x(), forward.y(), 0).normalized();
    const Eigen::Vector3d ahead = std::cos(down) * horizontal - std::sin(down) * Eigen::Vector3d::UnitZ();
    const Eigen::Vector3d right = ahead.cross(Eigen::Vector3d::UnitZ()).normalized();
    Eigen::Matrix3d rotation;
    // The columns are the camera's right, up and backward axes, since it looks along its negative
    // z. For a forward of (0, 1, 0), ahead is (0, 0.77, -0.64), right (1, 0, 0) and up (0, 0.64,
    // 0.77).
    rotation << right, right.cross(ahead), -ahead;
    return rotation;
}

/// Records the view's camera at every frame that it encodes.
class PoseLoggingEncoder : public MorVideoRecorder::Encoder {
public:
    PoseLoggingEncoder(QvRenderArea& view, std::vector<WorldPose>& poses) : m_view(view), m_poses(poses) {}
    bool open(int fps, qint64 bitRate, QSize size) override { return m_encoder.open(fps, bitRate, size); }
    bool start(QIODevice* device) override { return m_encoder.start(device); }
    bool encodeFrame(const QImage& image) override {
        // Taken before the image is passed on, while the view still stands where this frame was
        // drawn. The view and the list are held by reference and must outlive the encoder.
        m_poses.push_back(m_view.rig().worldPoseOf(m_view.camera().state()));
        return m_encoder.encodeFrame(image);
    }
    bool finish() override { return m_encoder.finish(); }

private:
    MorVideoRecorderAvcodecInterface m_encoder;
    QvRenderArea& m_view;
    std::vector<WorldPose>& m_poses;
};

class FlightRecording : public ViewFixture {
protected:
    // The mesh, the path and the settings are valid together, so a test that changes one setting
    // knows what caused the failure.
    FlightRecording() {
        project->addMesh(siteSquare());
        view->renderMeshes(true);
        lookFrom(30);
        // Key frames on one sloping line, unevenly spaced: the camera must still move at one speed.
        for (const double along : {0.0, 5.0, kLength})
            path.addPosition({kSite + kStart + along * kDirection, lookingDownAlong(kDirection)});
        settings.outputFile = folder.filePath("flight.mp4");
        settings.frameRate = 25;
        settings.watermark = false;
    }

    FlightPlayback::Outcome waitForEnd() {
        // The spy is made after the start, so this serves only runs that end in a later turn.
        // After 120 s without a signal the expectation fails and Stopped is returned, which keeps
        // ended[0] from being read when empty.
        QSignalSpy ended(&playback, &FlightPlayback::ended);
        EXPECT_TRUE(ended.wait(120'000));
        return ended.isEmpty() ? FlightPlayback::Outcome::Stopped : ended[0][0].value<FlightPlayback::Outcome>();
    }

    // Compared exactly: the saved state has to be put back, not reached again by calculation.
    void expectCameraRestored(const CameraState& before) {
        EXPECT_EQ(view->camera().pose(), before.pose);
        EXPECT_EQ(view->camera().worldMatrix(), before.worldMatrix);
    }

    static constexpr double kLength = 18;
    const Eigen::Vector3d kStart{-9, -6, 12};
    // Unit length, so that `along` counts metres: over 18 m the camera sinks by about 1.6 m.
    const Eigen::Vector3d kDirection = Eigen::Vector3d(1, 0.5, -0.1).normalized();
    CameraPath path;
    QTemporaryDir folder;
    RecordingSettings settings;
    FlightPlayback& playback = view->flightPlayback();
};

} // namespace

TEST_F(FlightRecording, RecordsOneFramePerStepOfTheFlightWhateverTheDrawingSpeed) {
    std::vector<WorldPose> poses;
    playback.setEncoderFactory([&] { return std::make_unique<PoseLoggingEncoder>(*view, poses); });
    const CameraState before = view->camera().state();
    QSignalSpy recording(&playback, &FlightPlayback::recordingChanged);
    ASSERT_TRUE(playback.startRecording(path, 10, settings));
    EXPECT_EQ(waitForEnd(), FlightPlayback::Outcome::Completed);
    // Once for the start and once for the end of the recording.
    EXPECT_EQ(recording.size(), 2);
    expectCameraRestored(before);

    // 10 s at 25 frames a second.
    ASSERT_EQ(poses.size(), 250u);
    for (std::size_t frame = 0; frame < poses.size(); ++frame) {
        // Each frame advances 18 / 250 = 0.072 m; the last, 249, is at 17.928 m, one step short of
        // the end. Equal time for each pair of key frames would put frame 125 at 5 m instead of 9
        // m.
        const Eigen::Vector3d expected = kSite + kStart + kLength * (double(frame) / 250) * kDirection;
        EXPECT_LT((poses[frame].position - expected).norm(), 1e-6 * kLength) << "frame " << frame;
        EXPECT_LT((poses[frame].orientation - lookingDownAlong(kDirection)).norm(), 1e-5) << "frame " << frame;
    }
    const VideoProbe video = probeVideo(settings.outputFile);
    EXPECT_EQ(video.codec, "mpeg4");
    EXPECT_EQ(video.frames, 250);
    EXPECT_EQ(QSize(video.width, video.height), view->capture().size());
}

TEST_F(FlightRecording, AFullDiskEndsTheRunWithAnErrorAndNoFile) {
    const CameraState before = view->camera().state();
    QSignalSpy ended(&playback, &FlightPlayback::ended);
    {
        // The limit ends with this block, before the outcome and the folder are looked at.
        const FullDisk full(50'000);
        ASSERT_TRUE(playback.startRecording(path, 10, settings));
        ASSERT_TRUE(ended.wait(120'000));
    }
    EXPECT_EQ(ended[0][0].value<FlightPlayback::Outcome>(), FlightPlayback::Outcome::WriteFailed);
    EXPECT_THAT(ended[0][1].toString().toStdString(),
                testing::HasSubstr(settings.outputFile.toStdString() + " could not be written: "));
    EXPECT_FALSE(playback.isRunning());
    expectCameraRestored(before);
    // Hidden files are listed too, so that a partial file under a temporary name would be noticed.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}

TEST_F(FlightRecording, AStoppedPreviewPutsTheCameraBack) {
    const CameraState before = view->camera().state();
    QSignalSpy progress(&playback, &FlightPlayback::progressChanged);
    playback.startPreview(path, 10);
    ASSERT_TRUE(progress.wait(5000));
    // Without a camera that has moved, finding it at its old place below would prove nothing.
    EXPECT_NE(view->camera().pose(), before.pose);
    QSignalSpy ended(&playback, &FlightPlayback::ended);
    playback.stop();
    // No events are handled after stop(), so the signal has to come from within that call.
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0][0].value<FlightPlayback::Outcome>(), FlightPlayback::Outcome::Stopped);
    expectCameraRestored(before);
}

TEST_F(FlightRecording, AnUnwritableTargetOrABadRateDoesNotStart) {
    QSignalSpy ended(&playback, &FlightPlayback::ended);
    settings.outputFile = folder.filePath("missing/flight.mp4");
    EXPECT_FALSE(playback.startRecording(path, 10, settings));
    // The file's folder is still missing here, yet the outcome expected is InitializationFailed:
    // the rate is judged ahead of the file.
    settings.frameRate = 0;
    EXPECT_FALSE(playback.startRecording(path, 10, settings));
    ASSERT_EQ(ended.size(), 2);
    EXPECT_EQ(ended[0][0].value<FlightPlayback::Outcome>(), FlightPlayback::Outcome::FileOpenFailed);
    EXPECT_THAT(ended[0][1].toString().toStdString(), testing::HasSubstr(settings.outputFile.toStdString()));
    EXPECT_EQ(ended[1][0].value<FlightPlayback::Outcome>(), FlightPlayback::Outcome::InitializationFailed);
    EXPECT_FALSE(playback.isRunning());

    // A file that opens but does not take the video's header is a failed write, not a failed opening.
    ended.clear();
    settings.outputFile = folder.filePath("flight.mp4");
    settings.frameRate = 25;
    playback.setEncoderFactory([] { return std::make_unique<support::LargeHeaderEncoder>(); });
    {
        const FullDisk full(20'000);
        // Here the start itself fails, as the header is written within it; in the full-disk test
        // above the start succeeds and the run fails later.
        EXPECT_FALSE(playback.startRecording(path, 10, settings));
    }
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended[0][0].value<FlightPlayback::Outcome>(), FlightPlayback::Outcome::WriteFailed);
    EXPECT_THAT(ended[0][1].toString().toStdString(),
                testing::HasSubstr(settings.outputFile.toStdString() + " could not be written: "));
    EXPECT_FALSE(playback.isRunning());
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), IsEmpty());
}
