/*
 * Drives the video extraction dialog through its widgets, on clips that ffmpeg writes into a
 * temporary folder, and compares what the fields show with the state left in the extractor handed
 * to the dialog. One test takes a usable video through two modes, swaps in a second video and ends
 * with Ok; the other offers a file that holds no video and expects it to be turned away.
 */
#include "support/common/environment.h"
#include "support/gui/gui.h"
#include "video/image_extractor.h"
#include "view/popups/images/video_extractor_dialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace support;

namespace {

class VideoExtractorDialogTest : public testing::Test {
protected:
    /// A test picture of `frames` frames at `rate` frames a second, made by ffmpeg.
    QString makeClip(const QString& name, int rate, int frames) {
        const QString path = folder.filePath(name);
        // The testsrc picture has no end of its own, so the frame count is what stops ffmpeg.
        // Length follows from both numbers: 900 frames at 30 a second make 30 seconds.
        const auto made = runTool("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                             QString("testsrc=size=160x120:rate=%1").arg(rate), "-frames:v",
                                             QString::number(frames), "-pix_fmt", "yuv420p", path});
        // A failed run is recorded but does not stop the test, since a fatal assertion cannot be
        // used in a function that returns a value.
        EXPECT_EQ(made.exitCode, 0) << made.errors.toStdString();
        return path;
    }

    /// Through the input's Browse button and the file dialog.
    void chooseVideo(VideoExtractorDialog& dialog, const QString& path) {
        // Set up before the click that opens the file dialog, and held in a local so that it lasts
        // until the click has returned.
        const auto files = expectFileDialog({path});
        clickOn(*find<QLineEdit>(dialog, "input").parentWidget()->findChild<QPushButton*>());
    }

    QString expected(VideoExtractorDialog& dialog, int mode) {
        return find<QLabel>(dialog, QString("expected_%1").arg(mode)).text();
    }

    // Declared before the extractor and so destroyed after it: the clips stay on disk for as long
    // as the extractor exists.
    QTemporaryDir folder;
    ImageExtraction::ImageExtractor extractor;
};

TEST_F(VideoExtractorDialogTest, ProposesHalfTheFrameRateAndTwoFramesASecond) {
    const QString clip = makeClip("clip.mp4", 30, 900);
    auto* dialog = new VideoExtractorDialog(extractor, folder.path());
    show(*dialog);
    auto& mode = find<QComboBox>(*dialog, "mode");
    auto& rate = find<QDoubleSpinBox>(*dialog, "fps");
    auto& ok = findButton(*dialog, "Ok");
    EXPECT_EQ(mode.currentText(), "Automatic") << "frames are chosen on the CPU where there is no CUDA device";
    chooseEntry(mode, "Fps");
    EXPECT_EQ(rate.value(), 1000) << "before any video";
    EXPECT_FALSE(ok.isEnabled());

    chooseVideo(*dialog, clip);
    EXPECT_EQ(find<QLineEdit>(*dialog, "output").text(), folder.filePath("clip"));
    EXPECT_TRUE(ok.isEnabled());
    EXPECT_EQ(rate.maximum(), 30);
    EXPECT_EQ(rate.value(), 2);
    // 900 frames at 30 a second last 30 seconds, and two frames from each second make 60.
    EXPECT_EQ(expected(*dialog, VideoExtractorDialog::Fps), "60");
    rate.selectAll();
    typeText(rate, "30");
    EXPECT_EQ(expected(*dialog, VideoExtractorDialog::Fps), "900") << "the video's own rate takes every frame";

    chooseEntry(mode, "N-th frame");
    // Half of 30 is a step of 15, and 900 / 15 gives the same 60 frames as the other mode.
    EXPECT_EQ(find<QSpinBox>(*dialog, "nth_frame").value(), 15);
    EXPECT_EQ(expected(*dialog, VideoExtractorDialog::NthFrame), "60");
    screenshot(*dialog, "video_frame_dialog");
    // Read while the dialog is still open: the choice reaches the extractor without waiting for
    // Ok.
    const auto* strategy = dynamic_cast<const ImageExtraction::NthFrame*>(extractor.strategy().get());
    ASSERT_TRUE(strategy);
    EXPECT_EQ(strategy->step(), 15);

    // At 25 frames a second, half the rate is 12.5, which a whole step cannot hold.
    const QString other = makeClip("other.mp4", 25, 50);
    chooseVideo(*dialog, other);
    EXPECT_EQ(find<QSpinBox>(*dialog, "nth_frame").value(), 13) << "12.5 rounds away from zero";
    EXPECT_EQ(find<QLineEdit>(*dialog, "output").text(), folder.filePath("clip")) << "a chosen folder stays";
    closeWith(
        *dialog, [] {}, "Ok");
    EXPECT_EQ(extractor.videoInfo().path, other);
    EXPECT_EQ(extractor.outputDirectory().path(), folder.filePath("clip"));
}

TEST_F(VideoExtractorDialogTest, AFileThatIsNoVideoIsRefused) {
    const QString junk = folder.filePath("junk.mp4");
    writeBytes(junk, "not a video");
    auto* dialog = new VideoExtractorDialog(extractor, folder.path());
    // The block ends the expectation right after the choice, so the checks below run once the
    // message has been dealt with.
    show(*dialog);
    {
        const auto refusal = expectMessage("Unable to load video");
        chooseVideo(*dialog, junk);
    }
    EXPECT_TRUE(find<QLineEdit>(*dialog, "input").text().isEmpty());
    EXPECT_FALSE(findButton(*dialog, "Ok").isEnabled());
    EXPECT_FALSE(extractor.videoInfo().valid);
    closeWith(
        *dialog, [] {}, "Close");
}

} // namespace
