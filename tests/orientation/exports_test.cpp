/*
 * Checks what is read from and written to files about ground control points and cameras: the
 * reader of GCP marks with its list of skipped or doubtful lines, and the exports of cameras as
 * tables and scene files. The tests change the bundle of a small block directly, write or export a
 * file into a temporary folder, and compare the bundle or the text with what was expected. Several
 * of them reuse one path or one list of skipped lines on purpose, to show that a failed call
 * leaves earlier results alone.
 */
#include "image/camera/pinhole.h"
#include "orientation/exports/camera_export.h"
#include "orientation/exports/gcp_observation_file.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/gcp_block/gcp_block.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QScopeGuard>
#include <gmock/gmock.h>

namespace {

using Eigen::Vector2d;
using testing::ElementsAre;
using testing::Key;

class Exports : public testing::Test {
protected:
    // The bundle of the image set itself, not a copy: what a test changes here is what the code
    // under test sees.
    Bundle& scene() const { return *block.images->bundle(); }

    // Members are built in this order: the console is captured before the block is made, and
    // `path` needs `folder`.
    const support::CapturedConsole console;
    support::GcpBlock block{4, {.strips = 2, .viewsPerStrip = 3, .points = 200}};
    const QTemporaryDir folder;
    const QString path = folder.filePath("file.csv");
};

TEST_F(Exports, TheObservationReaderTakesOnlyLinesThatFit) {
    // Ids 3 and 8 share the name A, and the lower one gets the marks. The id 1 << 40 does not fit
    // in 32 bits, so a narrowed key would show.
    scene().ground_control_points_prior = {{3, {.name = "A"}}, {8, {.name = "A"}}, {1ull << 40, {.name = "Č"}}};
    support::writeBytes(path, "A;IMG.0;1;1;1\r\nA;IMG.0;1024.5;768.25;0\r\nČ;IMG.1;5;6;\n"
                              "A;IMG;1;1;1\na;IMG.2;1;1;1\nA;IMG.2;1,5;1;1\nA;IMG.2;nan;1;1\nA;IMG.2;1;inf;1\n"
                              "A;IMG.2;1;1\nA;IMG.2;1;1;1;\n");
    // The second line for A on IMG.0 replaces the first. An empty last field, as in Č's line,
    // counts as enabled. The other lines fail one by one: an incomplete image name, a name in the
    // wrong case, a decimal comma, nan, inf, four fields and six fields.
    ASSERT_TRUE(readGcpObservations(scene(), path));
    const GcpRecords& points = scene().ground_control_points;
    ASSERT_THAT(points, ElementsAre(Key(3), Key(1ull << 40)));
    ASSERT_THAT(points.at(3).observations, ElementsAre(Key(0)));
    EXPECT_EQ(points.at(3).observations.at(0).position, Vector2d(1024.5, 768.25));
    EXPECT_FALSE(points.at(3).observations.at(0).enabled);
    EXPECT_TRUE(points.at(1ull << 40).observations.at(1).enabled);

    // Damaged files may be read or refused, but the marks must not vanish. `points` refers to the
    // scene's own map, so it shows the state after each reading.
    support::forEachMutatedFile(path, 100, [&](const QString& damaged) {
        std::ignore = readGcpObservations(scene(), damaged);
        EXPECT_FALSE(points.empty());
    });
}

// As field controllers and spreadsheets of every system end their lines: LF, CR LF or a lone CR, after a byte-order
// mark.
TEST_F(Exports, TheObservationReaderTakesEveryLineEnd) {
    scene().ground_control_points_prior = {{0, {.name = "A"}}};
    support::writeBytes(path, "\xEF\xBB\xBF"
                              "A;IMG.0;1;1;1\rA;IMG.1;2;2;1\r\nA;IMG_9999;3;3;1\rA;IMG.2;4;4;0\n\rA;IMG.3;5;5;1");
    std::vector<SkippedObservationLine> skipped;
    ASSERT_TRUE(readGcpObservations(scene(), path, &skipped));
    const auto& marks = scene().ground_control_points.at(0).observations;
    ASSERT_THAT(marks, ElementsAre(Key(0), Key(1), Key(2), Key(3)));
    EXPECT_EQ(marks.at(0).position, Vector2d(1, 1));
    EXPECT_EQ(marks.at(1).position, Vector2d(2, 2));
    EXPECT_EQ(marks.at(2).position, Vector2d(4, 4));
    EXPECT_FALSE(marks.at(2).enabled);
    EXPECT_EQ(marks.at(3).position, Vector2d(5, 5));
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(std::tuple(skipped[0].line, skipped[0].reason),
              std::tuple(3, SkippedObservationLine::Reason::UnknownImage));
    EXPECT_EQ(std::tuple(skipped[1].line, skipped[1].reason), std::tuple(5, SkippedObservationLine::Reason::FieldCount))
        << "the empty line between LF and CR";
}

// A field controller writes its marks in the code page of its language, as it writes the list: the names match.
TEST_F(Exports, TheObservationReaderReadsALineThatIsNotUtf8InTheCodePageOfTheLanguage) {
    // The default locale belongs to the whole process. The old one is captured before the change
    // and put back even if an assertion ends the test early.
    const auto restoreLocale = qScopeGuard([previous = QLocale()] { QLocale::setDefault(previous); });
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    scene().ground_control_points_prior = {{0, {.name = "İskele"}}, {1, {.name = "ışık"}}};
    // "İskele" and "ışık" in Windows-1254, then a line in UTF-8.
    support::writeBytes(path,
                        "\xDDskele;IMG.0;1;1;1\n\xFD\xFE\xFDk;IMG.1;2;2;1\n\xC4\xB1\xC5\x9F\xC4\xB1k;IMG.2;3;3;1\n");
    std::vector<SkippedObservationLine> skipped;
    ASSERT_TRUE(readGcpObservations(scene(), path, &skipped));
    EXPECT_TRUE(skipped.empty()) << skipped.front().name.toStdString();
    ASSERT_THAT(scene().ground_control_points, ElementsAre(Key(0), Key(1)));
    EXPECT_THAT(scene().ground_control_points.at(0).observations, ElementsAre(Key(0)));
    // Mark 1 comes from a line in the code page and mark 2 from a UTF-8 line of the same file, so
    // the encoding is decided line by line.
    EXPECT_THAT(scene().ground_control_points.at(1).observations, ElementsAre(Key(1), Key(2)));
}

TEST_F(Exports, TheObservationReaderSaysWhichLinesItSkippedAndWhy) {
    using Reason = SkippedObservationLine::Reason;
    scene().ground_control_points_prior = {{0, {.name = "A"}}};
    support::writeBytes(path, "A;IMG.0;1;1;1\nA;IMG_9999;1;1;1\nA;IMG.1.TIF;1;1;1\nB;IMG.0;1;1;1\nA;IMG.0;1,5;1;1\n"
                              "A;IMG.0;1;1\n");
    std::vector<SkippedObservationLine> skipped;
    ASSERT_TRUE(readGcpObservations(scene(), path, &skipped));
    const auto reasons = [&] {
        std::vector<std::tuple<std::int64_t, Reason, QString>> found;
        for (const auto& line : skipped)
            found.emplace_back(line.line, line.reason, line.name);
        return found;
    };
    // What `name` holds depends on the reason: the unknown name itself, nothing for a bad number,
    // and the whole line for a wrong number of fields. The suffix in IMG.1.TIF is not ignored,
    // although there is an image IMG.1.JPG.
    EXPECT_THAT(reasons(),
                ElementsAre(std::tuple(2, Reason::UnknownImage, "IMG_9999"),
                            std::tuple(3, Reason::UnknownImage, "IMG.1.TIF"), std::tuple(4, Reason::UnknownGcp, "B"),
                            std::tuple(5, Reason::BadNumber, ""), std::tuple(6, Reason::FieldCount, "A;IMG.0;1;1")));

    // A file without a usable line changes nothing, and says why.
    support::writeBytes(path, "A;IMG_9999;1;1;1\n");
    // The list goes in with five entries and comes back with one, so a reading starts it anew. The
    // point that remains is from the reading before.
    EXPECT_FALSE(readGcpObservations(scene(), path, &skipped));
    EXPECT_EQ(skipped.size(), 1u);
    EXPECT_EQ(scene().ground_control_points.size(), 1u);
}

TEST_F(Exports, ImagesAreNamedWithOrWithoutTheirSuffixInAnyCaseThatIsUnique) {
    scene().ground_control_points_prior = {{0, {.name = "A"}}, {1, {.name = "B"}}};
    // Images 1 and 2 differ in nothing but case: an exact name picks one of them, while Img_0037
    // fits both and is refused.
    scene().views[1].image_path = "photos/IMG_0037.jpg";
    scene().views[2].image_path = "photos/img_0037.JPG";
    scene().views[3].image_path = "photos/DSC_0001.JPG";
    support::writeBytes(path, "A;IMG_0037.jpg;1;1;1\nA;img_0037.JPG;2;2;1\nA;dsc_0001.jpg;3;3;1\nA;Img_0037;4;4;1\n"
                              "B;DSC_0001;50;50;1\n");
    std::vector<SkippedObservationLine> skipped;
    ASSERT_TRUE(readGcpObservations(scene(), path, &skipped));
    const auto& marks = scene().ground_control_points.at(0).observations;
    EXPECT_EQ(marks.at(1).position.x(), 1) << "as written, with its suffix";
    EXPECT_EQ(marks.at(2).position.x(), 2);
    EXPECT_EQ(marks.at(3).position.x(), 3) << "in another case, where that is the one image";
    ASSERT_FALSE(skipped.empty());
    EXPECT_EQ(skipped.front().line, 4) << "two images have that name but for the case";
    EXPECT_EQ(skipped.front().reason, SkippedObservationLine::Reason::UnknownImage);
    EXPECT_FALSE(skipped.front().isUsed());
}

TEST_F(Exports, MarksOfTwoGcpsAtOnePlaceAreKeptAndNamed) {
    using Reason = SkippedObservationLine::Reason;
    scene().ground_control_points_prior = {{0, {.name = "A"}}, {1, {.name = "B"}}};
    support::writeBytes(path, "A;IMG.0;100;100;1\nB;IMG.0;101.1;100;1\nB;IMG.1;7;7;1\nB;IMG.1;8;8;1\n");
    std::vector<SkippedObservationLine> named;
    ASSERT_TRUE(readGcpObservations(scene(), path, &named));
    EXPECT_EQ(scene().ground_control_points.at(0).observations.size(), 1u);
    EXPECT_EQ(scene().ground_control_points.at(1).observations.at(0).position.x(), 101.1);
    EXPECT_EQ(scene().ground_control_points.at(1).observations.at(1).position.x(), 8) << "the later line";
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(std::tuple(named[0].line, named[0].reason, named[0].otherLine), std::tuple(4, Reason::Repeated, 3));
    EXPECT_EQ(std::tuple(named[1].line, named[1].reason, named[1].name, named[1].otherName, named[1].otherLine),
              std::tuple(2, Reason::CloseToOtherMark, QString("B"), QString("A"), 1));
    EXPECT_NEAR(named[1].pixels, 1.1, 1e-9);
    EXPECT_EQ(named[1].image, "IMG.0");
    EXPECT_TRUE(named[0].isUsed() && named[1].isUsed());
}

TEST_F(Exports, ObservationsSurviveARoundTripAWrongFileAndAFullDisk) {
    const auto job = block.startJob(3), reader = block.startJob(0);
    ASSERT_TRUE(job->exportObservations(path));
    {
        // The failed exports must leave the file of line one's export whole, since the reader
        // loads it once the disk has room again.
        const support::FullDisk full(10);
        EXPECT_FALSE(job->exportObservations(path));
        EXPECT_FALSE(exportCameras(scene(), path));
    }
    ASSERT_TRUE(reader->loadObservations(path));
    // A list of coordinates, not of marks. Neither it nor the missing file may disturb the marks
    // already loaded, which are compared below.
    support::writeBytes(path, "P0;500000;5100000;300\n");
    EXPECT_FALSE(reader->loadObservations(path) || reader->loadObservations(folder.filePath("missing")));

    for (const auto& [gcpId, point] : job->mergedObservations())
        for (const auto& [viewId, written] : point.observations) {
            const auto& read = reader->mergedObservations().at(gcpId).observations.at(viewId);
            // Rounding to two decimals moves a mark by at most 0.005 px on each axis, 0.0071 px in
            // all.
            EXPECT_LT((read.position - written.position).norm(), 0.008);
            // Three GCPs were marked. The marks of the fourth are predictions, which are written
            // as disabled.
            EXPECT_EQ(read.enabled, gcpId < 3);
        }
}

TEST_F(Exports, TheCameraTableHasAFixedForm) {
    // Views 0 to 2 stay. With the header and the empty piece after the last line end, that makes
    // the five pieces counted below.
    scene().views.erase(scene().views.find(3), scene().views.end());
    scene().intrinsics[0].camera = std::make_shared<PinholeBrownT2>(40, 30, 35.5, 20, 15, 0.1, 0.2, 0.3, 0.4, 0.5);
    scene().intrinsics[1].camera = std::make_shared<PinholeFisheye>(40, 30, 35.5, 20, 15, 0.1, 0.2, 0.3, 0.4);
    scene().views[1].id_intrinsic = 1;
    // The rows are the camera's right, down and viewing directions in the world. The first camera
    // looks east with its image upright; the second looks down with the top of its image to the
    // east, so both have a yaw of 90 degrees.
    const Eigen::Matrix3d lookingEast{{0, -1, 0}, {0, 0, -1}, {1, 0, 0}},
        downTopEast{{0, -1, 0}, {-1, 0, 0}, {0, 0, -1}};
    scene().poses = {{0, {lookingEast, {500000.1234, 5100000.5, 300}}}, {1, {downTopEast, {1, 2, 3}}}};
    ASSERT_TRUE(exportCameras(scene(), path));

    const QStringList lines = QString(support::fileBytes(path)).split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].count(';'), 21);
    EXPECT_EQ(lines[1].section(';', 0, 4), "photos/IMG.0.JPG;500000.123;5100000.500;300.000;90.000");
    // Field 18 is nan here because this model has three radial coefficients; the fisheye fills it
    // with its fourth and leaves the two fields after it as nan.
    EXPECT_EQ(lines[1].section(';', 10), "35.500;1.000;20.000;15.000;0.000;0.100000000;0.200000000;0.300000000;nan;"
                                         "0.400000000;0.500000000;");
    EXPECT_EQ(lines[2].section(';', 4, 6), "90.000;-90.000;0.000");
    EXPECT_EQ(lines[2].section(';', 18), "0.400000000;nan;nan;");
    // View 2 has no pose, and its line still has all 21 columns.
    EXPECT_EQ(lines[3], "photos/IMG.2.JPG;" + QString("nan;").repeated(20));
}

TEST_F(Exports, BothSetsOfAnglesRebuildTheRotation) {
    for (auto& [id, pose] : scene().poses)
        pose.rotation() = Eigen::Quaterniond::UnitRandom().matrix();
    ASSERT_TRUE(exportImageCameraParameters(scene(), path));
    const QStringList lines = QString(support::fileBytes(path)).split('\n');
    for (const auto& [id, pose] : scene().poses) {
        const QStringList fields = lines[int(id) + 1].split(';');
        const auto turn = [&](int field, int axis) {
            return Eigen::AngleAxisd(fields[field].toDouble() * M_PI / 180, Eigen::Vector3d::Unit(axis));
        };
        // Fields 7 to 9 are turns about x, y and z, multiplied in that order. Angles rounded to
        // 0.001 degree err by up to 8.7e-6 rad, and three of them change the matrix by at most
        // 3.7e-5.
        EXPECT_LT(((turn(7, 0) * turn(8, 1) * turn(9, 2)).matrix() - pose.rotation()).norm(), 5e-5);
        const BundlePosePrior telemetry{
            .yaw = fields[4].toDouble(), .pitch = fields[5].toDouble(), .roll = fields[6].toDouble()};
        EXPECT_LT((telemetry.rotation() - pose.rotation()).norm(), 5e-5);
    }
}

TEST_F(Exports, TheEndingPicksTheExport) {
    const auto firstCentre = [&](const char* name) {
        EXPECT_TRUE(exportCameras(scene(), folder.filePath(name)));
        const QJsonDocument document = QJsonDocument::fromJson(support::fileBytes(folder.filePath(name)));
        // A missing entry reads as -1, so the 0 expected of the centred file cannot come from a
        // path that is not there.
        return document["extrinsics"][0]["value"]["center"][0].toDouble(-1);
    };
    EXPECT_DOUBLE_EQ(firstCentre("scene.json"), scene().poses.at(0).center().x());
    // The ending is recognised in any case, and the first camera becomes the origin.
    EXPECT_EQ(firstCentre("scene.Centered.JSON"), 0);
    EXPECT_TRUE(exportCameras(scene(), folder.filePath("scene.bin")));
    EXPECT_FALSE(exportCameras(scene(), folder.filePath("scene.txt")));
}

} // namespace
