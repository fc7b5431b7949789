/*
 * Extracts frames from small generated videos and checks which ones come out, under which names
 * and with which tags. Numbered frames carry their index as coloured bars, so numberIn() can tell
 * from a written picture which frame it really is, and shownIn() holds that against the file name.
 * Telemetry goes in as text records beside the pictures and is expected back as pose priors and
 * image metadata. Later tests feed cut, damaged and unwritable files; the last ones call the
 * telemetry and geotag functions directly.
 */
#include "image/metadata/metadata_reader.h"
#include "support/common/damage.h"
#include "support/common/stopped_job.h"
#include "video/extraction_fixture.h"
#include "video/geotags.h"
#include "video/smart.h"

#include <QPainter>

using namespace ImageExtraction;
using Eigen::Vector3d;
using testing::ElementsAre;

namespace {

// Ten bits number frames up to 1023; the longest video here has 700.
constexpr int kBits = 10;
constexpr int kBitWidth = 16;

/// The bits of the number as red and blue bars.
QImage numberedFrame(int number) {
    QImage image(kBits * kBitWidth, 32, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int bit = 0; bit < kBits; ++bit)
        painter.fillRect(bit * kBitWidth, 0, kBitWidth, 32, number >> bit & 1 ? Qt::red : Qt::blue);
    painter.end();
    return image;
}

int numberIn(const QImage& image) {
    int number = 0;
    // The middle of a bar keeps clear of colours that compression smears over its edges. Red in
    // bars 0 and 2 gives 1 + 4 = 5.
    for (int bit = 0; bit < kBits; ++bit)
        number |= (qRed(image.pixel(bit * kBitWidth + kBitWidth / 2, 16)) > 128) << bit;
    return number;
}

class Extraction : public ExtractionFixture {
protected:
    /// The frames as their names give them, which must be what their pictures show.
    static std::vector<int> shownIn(const Frames& frames) {
        std::vector<int> shown;
        for (const FrameData& frame : frames)
            shown.push_back(numberIn(QImage(frame.path)));
        EXPECT_EQ(shown, indicesOf(frames));
        return shown;
    }

    /// Three seconds long, from 10:00:00.100 on.
    void writeVideoWithTelemetry(const std::vector<support::TextPacket>& packets) {
        const QString plain = m_folder.filePath("plain.mp4");
        // The creation time counts as the end: the last frame, 2.9 s in, falls on 10:00:03.
        support::writeVideo(plain, 30, numberedFrame, {"-metadata", "creation_time=2022-05-06T10:00:03Z"});
        support::addDataStream(plain, m_video, packets);
    }

    // Reads the video's own data, so the file must be written before the strategy is made.
    std::shared_ptr<Fps> atRate(double rate) const {
        auto strategy = std::make_shared<Fps>();
        strategy->setVideoInfo(readVideoInfo(m_video));
        strategy->setFps(rate);
        return strategy;
    }
};

TEST_F(Extraction, EveryTenthFrameIsWrittenUnderItsName) {
    support::writeVideo(m_video, 95, numberedFrame);
    const auto strategy = std::make_shared<NthFrame>(10);
    const Frames frames = extract(strategy);
    ASSERT_THAT(shownIn(frames), ElementsAre(0, 10, 20, 30, 40, 50, 60, 70, 80, 90));
    EXPECT_EQ(strategy->expectedFrameCount(), 10);
    // The "%2" has to survive, though QString::arg would take it for a placeholder, and only the
    // last dot starts the suffix.
    EXPECT_EQ(frames[4].path, m_output + "/čas %2.b-0000040.jpg");
    EXPECT_FALSE(frames[4].posePrior);
    // Hidden files are listed too, so a leftover temporary one would raise the count.
    EXPECT_EQ(QDir(m_output).entryList(QDir::Files | QDir::Hidden).size(), 10);
}

TEST_F(Extraction, AFrameEqualToTheLastOneKeptIsNotWrittenAgain) {
    // The camera stood still from frame 10 to 29: the video repeats one picture, as phones and drones record it.
    support::writeVideo(m_video, 40, [](int index) { return numberedFrame(index < 10 || index >= 30 ? index : 10); });
    Approximator::Root progress;
    double done = 0;
    QObject::connect(&progress, &Approximator::Base::progressChanged, [&](double share) { done = share; });
    const Frames frames = extract(std::make_shared<NthFrame>(5), progress);
    // Step 5 also reaches 15, 20 and 25, but these show the picture of frame 10.
    EXPECT_THAT(indicesOf(frames), ElementsAre(0, 5, 10, 30, 35));
    EXPECT_EQ(QDir(m_output).entryList(QDir::Files).size(), 5);
    // Progress has to end at 1 although three of the eight candidates were dropped.
    EXPECT_DOUBLE_EQ(done, 1);
}

TEST_F(Extraction, AnyStepOrRateEnds) {
    support::writeVideo(m_video, 8, numberedFrame);
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7};
    // Steps below 1 act as 1. At ten frames a second, rate 4 asks for 0, 0.25, 0.5 and 0.75 s;
    // 0.25 s lies between frames 2 and 3 and takes the earlier. A rate above the video's own
    // repeats no frame, and rate 0 leaves just the first.
    const std::pair<std::shared_ptr<ImageExtractorStrategy>, std::vector<int>> cases[] = {
        {std::make_shared<NthFrame>(0), all},
        {std::make_shared<NthFrame>(-3), all},
        {std::make_shared<NthFrame>(8), {0}},
        {atRate(4), {0, 2, 5, 7}},
        {atRate(60), all},
        {atRate(0), {0}},
        {std::make_shared<Telemetry>(), {}}};
    for (const auto& [strategy, expected] : cases) {
        EXPECT_EQ(shownIn(extract(strategy)), expected);
        EXPECT_EQ(strategy->expectedFrameCount(), expected.size());
    }
}

TEST_F(Extraction, FarAndBackwardJumpsLandOnTheRightFrameAtAnyTiming) {
    // Frames lie 0.1 s apart up to 350 and 0.3 s from there on: 350 gives (3 * 350 - 700) / 10 =
    // 35.0 s, 351 gives 35.3 s. An index worked out from an average rate would miss. Passthrough
    // keeps ffmpeg from adding or dropping frames to even out the timing.
    const QStringList slowSecondHalf = {"-vf", "setpts='if(lt(N,350),N,3*N-700)/10/TB'", "-fps_mode", "passthrough"};
    for (const QStringList& options : {QStringList{"-g", "40"}, slowSecondHalf}) {
        support::writeVideo(m_video, 700, numberedFrame, options);
        FrameReader reader(m_video, readFrameTimestamps(m_video));
        // One reader has to manage far jumps, a step to the next frame and jumps back.
        for (const int index : {301, 302, 650, 323, 699, 0})
            EXPECT_EQ(numberIn(reader.read(index)), index);
        EXPECT_TRUE(reader.read(700).isNull());
    }
}

TEST_F(Extraction, VideoThatStatesNoLengthIsTakenWhole) {
    m_video = m_folder.filePath("live.mkv");
    // Live mode makes the Matroska writer leave out the duration. Frame 24 is the very last, so
    // the end must be found by reading.
    support::writeVideo(m_video, 25, numberedFrame, {"-live", "1"});
    EXPECT_THAT(shownIn(extract(std::make_shared<NthFrame>(12))), ElementsAre(0, 12, 24));
}

TEST_F(Extraction, TelemetryRecordsTakeThreeForms) {
    // Three, five or eight numbers count: position, then horizontal and vertical precision, then
    // yaw, pitch and roll. Surplus numbers are dropped, so the six at 0.2 s read as precisions 90
    // and -30. Too few numbers, a doubled space, a word or a nan discard the whole record, which
    // leaves four of eight.
    writeVideoWithTelemetry({{0, "47.1 15.2 320.5"},
                             {0.1, "1 2 3 4"},
                             {0.2, "1 2 3 90 -30 0"},
                             {0.3, "1 2 3 0.8 1.2 90 -30 5 7\n"},
                             {0.4, "1 2"},
                             {0.5, "1  2 3"},
                             {0.6, "1 2 3 north"},
                             {0.7, "nan 2 3"}});
    const StreamTelemetry telemetry = readStreamTelemetry(m_video);
    ASSERT_EQ(telemetry.size(), 4);
    EXPECT_EQ(telemetry.at(0).position, Vector3d(47.1, 15.2, 320.5));
    EXPECT_EQ(telemetry.at(0).pitch, 0);
    EXPECT_EQ(telemetry.at(0.1).position_precision, Vector3d::Zero());
    EXPECT_EQ(telemetry.at(0.2).position_precision, Vector3d(90, 90, -30));
    EXPECT_EQ(telemetry.at(0.2).yaw, 0);
    EXPECT_EQ(Vector3d(telemetry.at(0.3).yaw, telemetry.at(0.3).pitch, telemetry.at(0.3).roll), Vector3d(90, -30, 5));
}

TEST_F(Extraction, TelemetryPicksEachNearestFrameOnce) {
    // 0.05 s is as near to frame 0 as to frame 1 and adds nothing to the record at 0; 0.98 and
    // 1.03 s share frame 10; 9 s is past the end and takes the last frame.
    writeVideoWithTelemetry({{0, "1 2 3"}, {0.05, "1 2 3"}, {0.98, "1 2 3"}, {1.03, "1 2 3"}, {9, "1 2 3"}});
    EXPECT_THAT(shownIn(extract(std::make_shared<Telemetry>())), ElementsAre(0, 10, 29));
}

TEST_F(Extraction, TagsReadBackWithExiftoolAndOurOwnReader) {
    writeVideoWithTelemetry({{0, "-33.12345678 -70.87654321 -12.345 0.8 1.2 90 -30 0"},
                             {2, "-33.12345638 -70.87654361 -16.345 0.5 0.5 10 10 10"}});
    const Frames frames = extract(std::make_shared<NthFrame>(5));
    ASSERT_THAT(shownIn(frames), ElementsAre(0, 5, 10, 15, 20, 25));
    // Frame 5 lies at 0.5 s, a quarter of the way between the records: the altitude is -12.345 - 4
    // / 4 = -13.345.
    const Vector3d expected(-33.12345668, -70.87654331, -13.345);
    const auto expectPosition = [&](double latitude, double longitude, double altitude) {
        EXPECT_NEAR(latitude, expected.x(), 1e-7);
        EXPECT_NEAR(longitude, expected.y(), 1e-7);
        EXPECT_NEAR(altitude, expected.z(), 0.01);
    };
    // The view is numbered by its place in the result, 1, and not by its video frame, 5.
    EXPECT_EQ(frames[1].posePrior.value().id_view, 1);
    EXPECT_LT((frames[1].posePrior->position - expected).norm(), 1e-10);

    const ImageMetadata::Tags tags = readImageMetadataFromFile(frames[1].path).value();
    expectPosition(tags.latitude.value(), tags.longitude.value(), tags.altitude.value());
    EXPECT_EQ(tags.relativeAltitude, 1.5);
    // Angles and precisions are not interpolated but come from the nearer record, the one at 0 s.
    EXPECT_EQ(tags.gimbalAngles, (ImageMetadata::Tags::Angles{90, -30, 0}));
    EXPECT_EQ(tags.flightAngles, tags.gimbalAngles);
    EXPECT_EQ(tags.rtkStdDev, (ImageMetadata::Tags::StandardDeviations{0.8, 0.8, 1.2}));
    EXPECT_EQ(tags.dateTimeOriginal, QDateTime({2022, 5, 6}, {10, 0, 0}));

    // exiftool leaves out a line in which a tag is missing, so nine fields mean that all tags were
    // found. "GPSLongtitude" is the tag's own spelling; correcting it would lose the line.
    const QString format = "$Composite:GPSLatitude|$Composite:GPSLongitude|$Composite:GPSAltitude|$XMP:GPSLatitude|"
                           "$XMP:GPSLongtitude|$AbsoluteAltitude|$SubSecDateTimeOriginal|$GimbalRollDegree|$RtkFlag";
    const QStringList judged =
        support::runTool("exiftool", {"-n", "-p", format, frames[1].path}).output.trimmed().split('|');
    ASSERT_EQ(judged.size(), 9);
    for (const int first : {0, 3})
        expectPosition(judged[first].toDouble(), judged[first + 1].toDouble(), judged[first + 2].toDouble());
    EXPECT_THAT(judged.mid(6), ElementsAre("2022:05:06 10:00:00.600", "+0.00", "50"));

    const ImageMetadata::Tags afterTelemetry = readImageMetadataFromFile(frames[5].path).value();
    // Frame 25 lies at 2.5 s, past the last record at 2 s: it gets a time but no position.
    EXPECT_FALSE(frames[5].posePrior || afterTelemetry.latitude);
    EXPECT_EQ(afterTelemetry.dateTime, QDateTime({2022, 5, 6}, {10, 0, 2}));
}

TEST_F(Extraction, CutVideoGivesTheFramesItHas) {
    // With faststart the index stands in front, so cutting off the end loses pictures but the file
    // still opens.
    support::writeVideo(m_video, 95, numberedFrame, {"-movflags", "faststart"});
    support::writeBytes(m_video, support::fileBytes(m_video).chopped(1000));
    EXPECT_THAT(shownIn(extract(std::make_shared<NthFrame>(10))),
                testing::SizeIs(testing::AllOf(testing::Gt(1), testing::Lt(10))));
    EXPECT_NO_THROW(extract(std::make_shared<Smart>()));
}

TEST_F(Extraction, FileThatIsNoVideoGivesNothing) {
    support::writeVideo(m_video, 95, numberedFrame);
    // Without faststart the index follows the pictures, beyond these first 1500 bytes.
    const QByteArray withoutIndex = support::fileBytes(m_video).left(1500);
    for (const QByteArray& bytes : {withoutIndex, QByteArray(), QByteArray("no video at all")}) {
        support::writeBytes(m_video, bytes);
        EXPECT_FALSE(ImageExtractor().setVideo(m_video).valid);
        EXPECT_TRUE(extract(std::make_shared<NthFrame>()).empty());
        EXPECT_TRUE(readFrameTimestamps(m_video).empty());
    }
    EXPECT_FALSE(QDir(m_output).exists());
}

TEST_F(Extraction, DamagedVideosGiveWhatTheyHoldOrNothing) {
    writeVideoWithTelemetry({{0, "47.1 15.2 320.5"}, {0.5, "1 2 3 90 -30 0"}, {1, "1 2 3 0.8 1.2 90 -30 5 7"}});
    support::forEachMutatedFile(m_video, 50, [&](const QString& damaged) {
        // ASSERT_TRUE leaves only this callback, so the other damaged copies are still tried.
        for (const auto& [time, record] : readStreamTelemetry(damaged))
            ASSERT_TRUE(std::isfinite(time) && record.position.allFinite());
        std::ignore = readFrameTimestamps(damaged);
        m_video = damaged;
        std::ignore = extract(std::make_shared<NthFrame>(7));
    });
}

TEST_F(Extraction, FailedWriteAndStopEndTheRun) {
    support::writeVideo(m_video, 20, numberedFrame);
    // A folder in the place of the third picture makes that write fail after frames 0 and 5.
    QDir().mkpath(m_output + "/čas %2.b-0000010.jpg");
    const std::string named =
        (m_output + "/čas %2.b-0000010.jpg could not be written: it is a folder, not a file").toStdString();
    EXPECT_THAT([&] { extract(std::make_shared<NthFrame>(5)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(named)));

    // Step 7 asks for frames 0, 7 and 14 and so passes by the folder at 10; what ends this run is
    // the stop.
    support::StoppedJob progress;
    EXPECT_THROW(extract(std::make_shared<NthFrame>(7), progress), StopError);
}

TEST(PosePriorAt, InterpolatesThePositionAndTakesTheNearerAttitude) {
    const StreamTelemetry telemetry = {
        {1, {.position = {4, 179, 100}, .yaw = 10}}, {2, {.position = {8, -177, 200}, .yaw = 20}}, {4.5, {.yaw = 30}}};
    // An eighth of the way gives 4 + 4 / 8 = 4.5. Longitude goes the short way over the date line:
    // from 179 to -177 is 4 degrees, so half way is 181, written as -179.
    EXPECT_EQ(posePriorAt(telemetry, 1.125)->position, Vector3d(4.5, 179.5, 112.5));
    EXPECT_EQ(posePriorAt(telemetry, 1.5)->position, Vector3d(6, -179, 150));
    // Yaw 0 stands for no prior: before the first record, after the last, and at 4.2 s, between
    // records 2.5 s apart. The 2 s gap in the tag test is still bridged. At 1.5 s both records are
    // equally near and the later one wins.
    const std::pair<double, int> yaws[] = {{0.5, 0}, {1, 10}, {1.25, 10}, {1.5, 20}, {4.2, 0}, {4.5, 30}, {4.6, 0}};
    for (const auto& [time, yaw] : yaws)
        EXPECT_EQ(posePriorAt(telemetry, time).value_or(BundlePosePrior()).yaw, yaw) << time;
}

TEST(Geotags, AnglesBecomeTruncatedRationals) {
    EXPECT_EQ(toExifDms(46.5), "46/1 30/1 0/10000");
    // This leaves 59.99999964 seconds. Rounded to 1/10000 they would become 60, which belongs to
    // the next minute, so the digits are cut off.
    EXPECT_EQ(toExifDms(12.9999999999), "12/1 59/1 599999/10000");
}

} // namespace
