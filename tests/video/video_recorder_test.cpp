/*
 * Records videos of flat coloured frames and reads them back with separate probing and decoding
 * helpers to check size, order and colour. A recorder needs an encoder in its holder before
 * start(), then takes frames, and finish() completes the file. The remaining tests break off this
 * sequence through a full disk, a missing folder or a recorder destroyed early, and check the
 * error's text and that the folder is left empty.
 */
#include "core/files/working_folder.h"
#include "core/settings/languages.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/video/header_encoder.h"
#include "support/video/video_files.h"
#include "video/video_recorder.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr int kFps = 30;
constexpr qint64 kBitRate = 40'000'000;

/// Far enough apart from one frame to the next that a frame out of order shows.
QColor flatColor(int index) {
    // Neighbouring frames differ by at least 53 in each channel, far more than the 6 allowed after
    // compression. The factors are odd, so no colour recurs within 256 frames.
    return QColor((index * 71) % 256, (index * 53 + 40) % 256, (index * 101 + 90) % 256);
}

QImage flatFrame(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

/// An encoder of `size` writing into `path`.
std::unique_ptr<MorVideoRecorder> startedRecorder(const QString& path, QSize size) {
    auto recorder = std::make_unique<MorVideoRecorder>();
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(MorVideoRecorderAvcodecInterface::create(recorder->encoder(), kFps, kBitRate, size));
    EXPECT_TRUE(recorder->start(path));
    return recorder;
}

/// The largest difference of a channel from `color`, over all pixels.
int largestDeviation(const QImage& frame, QColor color) {
    // The worst pixel counts and not a mean, so a single spoilt block or edge is enough to fail.
    int largest = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb pixel = frame.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(pixel) - color.red()), std::abs(qGreen(pixel) - color.green()),
                                std::abs(qBlue(pixel) - color.blue())});
        }
    return largest;
}

QStringList filesIn(const QTemporaryDir& folder) {
    // Hidden and system files are included so that a temporary file left behind shows up as well.
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST(VideoRecorder, WritesEveryFrameInOrderAtASizeOfMultiplesOfFour) {
    QTemporaryDir folder;
    const QString path = folder.filePath("flight.mp4");
    // Both sides are rounded down to a multiple of four: 322 becomes 320 and 243 becomes 240. The
    // frames themselves keep the full size.
    auto recorder = startedRecorder(path, {322, 243});
    for (int index = 0; index < 90; ++index)
        ASSERT_TRUE(recorder->encodeFrame(flatFrame({322, 243}, flatColor(index))));
    ASSERT_TRUE(recorder->finish());

    const support::VideoProbe found = support::probeVideo(path);
    EXPECT_EQ(found.codec, "mpeg4");
    EXPECT_EQ(found.width, 320);
    EXPECT_EQ(found.height, 240);
    EXPECT_EQ(found.frames, 90);
    const auto frames = support::decodeVideo(path, {320, 240});
    ASSERT_EQ(frames.size(), 90u);
    for (int index = 0; index < 90; ++index)
        EXPECT_LE(largestDeviation(frames[index], flatColor(index)), 6) << "frame " << index;
}

TEST(VideoRecorder, EncodesTheTopLeftPartOfLargerFramesAndTransparentPixelsAsTheirColour) {
    QTemporaryDir folder;
    const QString path = folder.filePath("flight.mp4");
    auto recorder = startedRecorder(path, {64, 48});
    auto& encoder = static_cast<MorVideoRecorderAvcodecInterface&>(*recorder->encoder());
    EXPECT_EQ(encoder.videoSize(), QSize(64, 48));

    QImage larger = flatFrame({80, 60}, Qt::blue);
    larger.fill(QColor(200, 30, 30));
    // Green marks everything outside the top left 64 x 48. If the encoder scaled the frame or took
    // its middle, green would get into the result and exceed the tolerance.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            if (x >= 64 || y >= 48)
                larger.setPixel(x, y, qRgb(0, 255, 0));
    QImage transparent(64, 48, QImage::Format_ARGB32);
    // Alpha is 0 but the colour is still stored. Blending or premultiplying would turn it into the
    // background or black.
    transparent.fill(qRgba(10, 20, 30, 0));
    ASSERT_TRUE(recorder->encodeFrame(larger));
    ASSERT_TRUE(recorder->encodeFrame(transparent));

    // One missing row is enough for a refusal. The refused frame must not count, hence the index
    // of 2 afterwards.
    EXPECT_THAT(
        [&] {
            recorder->encodeFrame(flatFrame({64, 47}, Qt::red));
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("smaller than dimensions of video frame")));
    EXPECT_EQ(encoder.frameIndex(), 2);
    // A second start() in mid-run has to be refused without disturbing the first: finish() below
    // still completes a file with both frames.
    QBuffer other;
    other.open(QIODevice::WriteOnly);
    EXPECT_THAT([&] { encoder.start(&other); },
                ThrowsMessage<std::logic_error>(StrEq("encoder is already initialized")));
    ASSERT_TRUE(recorder->finish());

    const auto frames = support::decodeVideo(path, {64, 48});
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_LE(largestDeviation(frames[0], QColor(200, 30, 30)), 6);
    EXPECT_LE(largestDeviation(frames[1], QColor(10, 20, 30)), 6);
}

TEST(VideoRecorder, CreatesOneEncoderPerHolder) {
    std::unique_ptr<MorVideoRecorder::Encoder> holder;
    // Rounded down to multiples of four, 3 x 3 leaves no picture at all.
    EXPECT_THROW(MorVideoRecorderAvcodecInterface::create(holder, kFps, kBitRate, {3, 3}), std::runtime_error);
    // Empties the holder whatever the failed call left in it, since create() declines a holder
    // that is already filled.
    holder.reset();
    ASSERT_TRUE(MorVideoRecorderAvcodecInterface::create(holder, kFps, kBitRate, {32, 32}));
    const auto* first = holder.get();
    // False means that nothing was created; the encoder already held must stay the same object.
    EXPECT_FALSE(MorVideoRecorderAvcodecInterface::create(holder, kFps, kBitRate, {32, 32}));
    EXPECT_EQ(holder.get(), first);
}

TEST(VideoRecorder, AFullDiskFailsTheRunAndLeavesNoFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("flight.mp4");
    auto recorder = startedRecorder(path, {320, 240});
    std::optional<QString> error;
    {
        // The limit applies only within this block and is lifted before the results are checked.
        const support::FullDisk full(20'000);
        try {
            // Output may be buffered, so the failure can surface in any frame or only in finish();
            // both belong inside the try.
            for (int index = 0; index < 200; ++index)
                recorder->encodeFrame(flatFrame({320, 240}, flatColor(index)));
            recorder->finish();
        } catch (const std::exception& failure) {
            // The text is copied because the exception is gone after the handler.
            error = failure.what();
        }
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, writeFailureText(path, EFBIG)) << "the stand-in for a full disk limits the file's size";
    // The recorder has to be gone before the folder is checked, as its destruction is the last
    // chance to remove the partial file.
    recorder.reset();
    EXPECT_THAT(filesIn(folder), IsEmpty());

    // A header that does not fit names the file too, and is not taken for a file that could not be opened.
    MorVideoRecorder headed;
    // The holder also accepts an encoder put there directly, without create(). This one writes a
    // header larger than the 20,000 bytes allowed below, so start() itself fails.
    headed.encoder() = std::make_unique<support::LargeHeaderEncoder>();
    const support::FullDisk full(20'000);
    // Handlers are tried in order: OpenFailure comes first so that the general one cannot take it
    // and hide the wrong kind of error.
    try {
        headed.start(path);
        ADD_FAILURE() << "the header was written";
    } catch (const MorVideoRecorder::OpenFailure& failure) {
        ADD_FAILURE() << "taken for an opening failure: " << failure.what();
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(failure.what(), writeFailureText(path, EFBIG).toStdString());
    }
    // `headed` still exists here, so the failed start() must have cleaned up by itself, without
    // help from the destructor.
    EXPECT_THAT(filesIn(folder), IsEmpty());
}

TEST(VideoRecorder, ARunThatNeverFinishesLeavesNoFile) {
    QTemporaryDir folder;
    auto recorder = startedRecorder(folder.filePath("flight.mp4"), {64, 48});
    ASSERT_TRUE(recorder->encodeFrame(flatFrame({64, 48}, Qt::red)));
    // Destroyed without finish(): a file without its ending would not be playable, so it has to
    // go.
    recorder.reset();
    EXPECT_THAT(filesIn(folder), IsEmpty());
}

TEST(VideoRecorder, RefusesATargetThatCannotBeOpened) {
    QTemporaryDir folder;
    MorVideoRecorder recorder;
    ASSERT_TRUE(MorVideoRecorderAvcodecInterface::create(recorder.encoder(), kFps, kBitRate, {64, 48}));
    // The folder "missing" does not exist and is not created, so opening fails with ENOENT.
    const QString path = folder.filePath("missing/flight.mp4");
    RunningLanguage polish;
    // Loaded before start(), so that the error is composed in Polish. The comparison with
    // writeFailureText() alone would also hold if both stayed untranslated, so the last check
    // names the Polish words.
    polish.load(":/translations/i18n_pl.qm");
    EXPECT_THAT([&] { recorder.start(path); }, testing::ThrowsMessage<std::runtime_error>(
                                                   testing::StrEq(writeFailureText(path, ENOENT).toStdString())));
    EXPECT_THAT(writeFailureText(path, ENOENT).toStdString(),
                testing::StartsWith("Nie udało się zapisać " + path.toStdString()));
}
