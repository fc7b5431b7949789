/*
 * Imports camera positions, angles, precisions and motion into the pose priors of an image set,
 * from text tables and from EXIF tags. Both importers work on the same three images, and a counter
 * on the bundle's signal shows which imports changed something. A test may put values into the
 * priors beforehand to see whether an import replaces or keeps them. Expected values are worked
 * out by hand or by rotation matrices, and for real photographs they come from exiftool and cs2cs.
 */
#include "core/log.h"
#include "core/progress/approximator.h"
#include "import_fixture.h"
#include "io/importers/exif_telemetry_importer.h"
#include "io/importers/generic_telemetry_importer.h"
#include "project/images/image_set.h"
#include "support/common/stopped_job.h"

#include <QTextStream>

#include <numbers>

namespace {

using Eigen::Vector3d;
using support::epsg;
using Tags = ImageMetadata::Tags;

// The order is yaw, pitch, roll, and the expected vectors in the tests follow it.
Vector3d anglesOf(const BundlePosePrior& prior) {
    return {prior.yaw, prior.pitch, prior.roll};
}

Vector3d relativeAnglesOf(const BundlePosePrior& prior) {
    return {prior.yaw_relative, prior.pitch_relative, prior.roll_relative};
}

// The image set is declared before the reference to its priors and before the two importers,
// because these are initialised from it.
class TelemetryImport : public ImportFixture {
protected:
    using enum GenericTelemetryImporter::TelemetryColumnType;
    using Types = std::initializer_list<GenericTelemetryImporter::TelemetryColumnType>;

    TelemetryImport() {
        // The ids have gaps so that an image's place in the list differs from its id: place 1
        // counted from 0 is the image with id 20.
        for (const std::uint64_t id : {10, 20, 30})
            images.bundle()->views[id] = {QString("flight/IMG_%1.JPG").arg(id), id, id, 0};
        // Runs after the views exist, since the tests reach the metadata through the same ids.
        images.syncMetadataWithViews();
        QObject::connect(images.bundle().get(), &Bundle::posesPriorChanged, [this] { ++changes; });
        text.setDelimiterString(" ");
        text.setSettings(LocalCsSettings{});
        exif.setSettings(between(4326, 32633));
    }

    // Expects the columns to be acceptable, so refused sets have to be tested on the importer
    // directly. The settings stay as the test last left them.
    Status importText(Types types, const QByteArray& content) {
        text.setColumnTypes(types);
        text.setFileName(file(content));
        EXPECT_TRUE(text.canImport());
        return text.import(nullptr);
    }

    static Tags locatedTags() { return {.latitude = 46, .longitude = 15, .altitude = 300}; }

    MorvaneImageSet images;
    Bundle::ById<BundlePosePrior>& priors = images.bundle()->poses_prior;
    GenericTelemetryImporter text{&images};
    ExifTelemetryImporter exif{&images};
    int changes = 0;
};

TEST_F(TelemetryImport, RecordsFindTheirImagesAndBadOnesChangeNothing) {
    priors[20].position = {1, 2, 3};
    text.setSettings(between(4326, 32633));
    // Images are matched by file name, without the folder and regardless of case. The other three
    // records fail on a nan precision, a latitude beyond the pole and an unknown image.
    EXPECT_EQ(importText({IMAGE, LAT, LON, ALT, HORIZONTAL_PREC, VERTICAL_PREC},
                         "C:\\card\\img_10.jpg 46 15 300 0.02 0.05\n"
                         "IMG_20.JPG 46 15 300 nan 0.05\n"
                         "IMG_30.JPG 91 15 300 0.02 0.05\n"
                         "other.jpg 46 15 300 0.02 0.05\n"),
              kPartial);
    // Longitude 15 is the central meridian of zone 33, where the easting is exactly 500000.
    EXPECT_LT((priors.at(10).position - Vector3d(500000, 5094047.492, 300)).norm(), kMillimetre);
    EXPECT_EQ(priors.at(10).position_precision, Vector3d(0.02, 0.02, 0.05));
    // The record for this image had a good position but a bad precision. It is rejected as a
    // whole, so the earlier position stays.
    EXPECT_EQ(priors.at(20).position, Vector3d(1, 2, 3));
    EXPECT_FALSE(priors.contains(30));

    // With three images, numbers counted from 1 run from 1 to 3, so both 0 and 4 miss. When no
    // record fits, the status is an error and not partial.
    EXPECT_EQ(importText({ID_1_BASED, SENSOR_READOUT_TIME}, "0 1\n4 1\n"), kError);
    EXPECT_EQ(importText({ID_1_BASED, SENSOR_READOUT_TIME}, "1 0.03\n"), kSuccess);
    EXPECT_EQ(importText({ID_0_BASED, SENSOR_READOUT_TIME}, "1 0.04\n"), kSuccess);
    EXPECT_EQ(std::pair(priors.at(10).sensor_readout_time, priors.at(20).sensor_readout_time), std::pair(0.03, 0.04));
    // Importing readout times leaves the position from the first import in place.
    EXPECT_EQ(priors.at(10).position.z(), 300);
    // Four imports, three signals: the failed one stays silent.
    EXPECT_EQ(changes, 3);
}

TEST_F(TelemetryImport, DamagedLinesGiveOnlyFinitePriors) {
    const QByteArray content =
        "1 500000.1 5000000.2 300 0.02 0.05 5 -20 70\n2 500009.1 5000000.2 301 0.02 0.05 0 0 9\n";
    // The undamaged table must import in full first, which shows that a later rejection is due to
    // the damage and not to the columns.
    ASSERT_EQ(importText({ID_1_BASED, X, Y, Z, HORIZONTAL_PREC, VERTICAL_PREC, OMEGA, PHI, KAPPA}, content), kSuccess);
    importDamaged(text, content, [&] {
        text.import(nullptr);
        for (const auto& [id, prior] : priors)
            EXPECT_TRUE(prior.position.allFinite() && prior.position_precision.allFinite() &&
                        anglesOf(prior).allFinite());
    });
}

TEST_F(TelemetryImport, OmegaPhiKappaDescribeTheSameCamera) {
    // The third case is almost, but not exactly, a camera looking straight down, where small
    // errors in the angles grow large.
    for (const Vector3d& degrees :
         {Vector3d(0, 0, 0), Vector3d(0, 0, 30), Vector3d(1e-6, 0, -120), Vector3d(5, -20, 70)}) {
        const QString line = QString("0 %1 %2 %3").arg(degrees[0]).arg(degrees[1]).arg(degrees[2]);
        ASSERT_EQ(importText({ID_0_BASED, OMEGA, PHI, KAPPA}, line.toUtf8()), kSuccess);
        const auto turn = [&](int i) {
            return Eigen::AngleAxisd(degrees[i] / 180 * std::numbers::pi, Vector3d::Unit(i));
        };
        // Photogrammetry's camera has y up and z backwards; ours has y down and z forwards.
        const Eigen::Matrix3d toWorld = (turn(0) * turn(1) * turn(2)).matrix() * Vector3d(1, -1, -1).asDiagonal();
        // The stored rotation leads from the world to the camera, so it is compared with the
        // transpose of the matrix built here.
        EXPECT_LT((priors.at(10).rotation() - toWorld.transpose()).norm(), 1e-7) << degrees.transpose();
        // A tolerance of 0 lets only exact zeros in. Looking straight down, yaw and roll turn
        // about the same axis, so roll is expected to be 0 and yaw takes the whole turn: kappa 30
        // gives (-30, -90, 0).
        if (degrees.head<2>().isZero(0)) {
            EXPECT_LT((anglesOf(priors.at(10)) - Vector3d(-degrees[2], -90, 0)).norm(), 1e-9);
        }
    }
}

TEST_F(TelemetryImport, SpeedsAndHeightAreInTheUnitsOfTheProject) {
    text.setSettings(between(9748, 9748));
    importText({ID_0_BASED, X_SPEED, Y_SPEED, RELATIVE_HEIGHT, X_ANGULAR_SPEED, Y_ANGULAR_SPEED, Z_ANGULAR_SPEED},
               "0 10 20 100 0 0 90");
    const BundlePosePrior& prior = priors.at(10);
    // Speeds are scaled like lengths, so 10 ft/s becomes 3.048 m/s. The vertical speed has no
    // column and counts as 0.
    EXPECT_TRUE(prior.motion.velocity.isApprox(Vector3d(10, 20, 0) * kUsFoot));
    EXPECT_NEAR(prior.height_above_ground_level, 100 * kUsFoot, 1e-9);
    // Angular speeds do not depend on the unit of length: 90 degrees per second become pi/2
    // radians per second.
    EXPECT_TRUE((prior.motion.axis * prior.motion.rate).isApprox(Vector3d(0, 0, std::numbers::pi / 2)));
}

TEST_F(TelemetryImport, RelativeAnglesAreZeroedKeptOrRead) {
    priors[10].pitch_relative = priors[20].pitch_relative = -90;
    importText({ID_0_BASED, YAW, PITCH, ROLL}, "0 1 2 3");
    // Before this call an import without relative columns sets those angles to 0, as image 10
    // shows. After it such an import keeps them, so image 20 still has -90.
    text.resetRelativePose();
    importText({ID_0_BASED, YAW, PITCH, ROLL}, "1 1 2 3");
    importText({ID_0_BASED, YAW, PITCH, ROLL, YAW_RELATIVE, PITCH_RELATIVE, ROLL_RELATIVE}, "2 1 2 3 4 5 6");
    EXPECT_EQ(std::pair(priors.at(10).pitch_relative, priors.at(20).pitch_relative), std::pair(0.0, -90.0));
    EXPECT_EQ(relativeAnglesOf(priors.at(30)), Vector3d(4, 5, 6));
}

TEST_F(TelemetryImport, IncompleteGroupsOfColumnsCannotBeImported) {
    text.setFileName(file("0"));
    // Refused are: no image column or two of them, half-filled groups, two ways of giving one
    // quantity, latitudes in a local system, and relative angles without absolute ones. A vertical
    // speed alone is refused too, whereas the two horizontal speeds without it are accepted above.
    for (const Types types : std::initializer_list<Types>{{X, Y, Z},
                                                          {IMAGE, ID_0_BASED},
                                                          {IMAGE, X, Y},
                                                          {IMAGE, LAT, LON, ALT},
                                                          {IMAGE, YAW, PITCH},
                                                          {IMAGE, YAW, PITCH, ROLL, KAPPA},
                                                          {IMAGE, YAW_RELATIVE, PITCH_RELATIVE, ROLL_RELATIVE},
                                                          {IMAGE, HORIZONTAL_PREC},
                                                          {IMAGE, X_PREC, Y_PREC, Z_PREC, VERTICAL_PREC},
                                                          {IMAGE, Z_SPEED},
                                                          {IMAGE, X_ANGULAR_SPEED}}) {
        text.setColumnTypes(types);
        EXPECT_FALSE(text.canImport()) << testing::PrintToString(types);
    }
}

TEST_F(TelemetryImport, ExifAnglesDependOnTheCamera) {
    const Vector3d flight(1, 2, 3), gimbal(4, 5, 6);
    // The tags are the same in the three cases and just the model differs. It decides whether the
    // gimbal angles are the camera's own, are relative to the flight angles, or give way to a
    // fixed pitch of -90.
    const std::tuple<const char*, Vector3d, Vector3d> cases[] = {
        {"FC6310", gimbal, Vector3d::Zero()}, {"fc7203", flight, gimbal}, {"FC7303", flight, {0, -90, 0}}};
    for (const auto& [model, angles, relativeAngles] : cases) {
        Tags tags = locatedTags();
        tags.make = "dji";
        tags.model = model;
        tags.flightAngles = {1, 2, 3};
        tags.gimbalAngles = {4, 5, 6};
        images.metadata(10)->setTags(tags);
        // Partial, because the other two images have no position.
        EXPECT_EQ(exif.import(nullptr, nullptr), kPartial);
        EXPECT_EQ(anglesOf(priors.at(10)), angles) << model;
        EXPECT_EQ(relativeAnglesOf(priors.at(10)), relativeAngles) << model;
    }
}

TEST_F(TelemetryImport, ExifFailuresLeaveThePriorsAlone) {
    EXPECT_EQ(exif.import(nullptr, nullptr), kError);
    Tags tags = locatedTags();
    tags.rtkStdDev = {.latitude = 0.01, .longitude = 0.02, .height = 0.03};
    images.metadata(10)->setTags(tags);
    // Changes the local tags after image 10 has received its own, so that image keeps the height
    // deviation 0.03.
    tags.rtkStdDev->height = 0;
    images.metadata(20)->setTags(tags);
    tags.latitude = 95;
    images.metadata(30)->setTags(tags);
    priors[30].position = {1, 2, 3};

    support::StoppedJob stopped;
    EXPECT_THROW(exif.import(&stopped, nullptr), StopError);
    // Neither the failed import nor the stopped one may signal a change.
    EXPECT_EQ(changes, 0);

    EXPECT_EQ(exif.import(nullptr, nullptr), kPartial);
    // Longitude comes first because x points east, so the latitude's 0.01 ends up in y.
    EXPECT_EQ(priors.at(10).position_precision, Vector3d(0.02, 0.01, 0.03));
    // One deviation of 0 discards all three, and the default of 10 m in plan and 100 m in height
    // is used.
    EXPECT_EQ(priors.at(20).position_precision, Vector3d(10, 10, 100));
    EXPECT_EQ(priors.at(30).position, Vector3d(1, 2, 3));
    EXPECT_NEAR(exif.dataArea(epsg(4326)).west(), 15, 1e-6);
}

TEST_F(TelemetryImport, ExifImagesWithoutAPositionMakeTheImportPartialAndAreNamed) {
    images.metadata(10)->setTags(locatedTags());
    Tags withoutHeight = locatedTags();
    // A latitude and longitude without a height do not count as a position.
    withoutHeight.altitude.reset();
    images.metadata(20)->setTags(withoutHeight);
    images.metadata(30)->setTags(Tags{.make = "DJI", .model = "FC6310"});
    const LogCapture log;
    EXPECT_EQ(exif.import(nullptr, nullptr), kPartial);
    EXPECT_TRUE(priors.contains(10));
    EXPECT_FALSE(priors.contains(20) || priors.contains(30));
    ASSERT_EQ(exif.messages().size(), 1);
    EXPECT_THAT(exif.messages().front().toStdString(),
                testing::AllOf(testing::HasSubstr("2 images"), testing::HasSubstr("IMG_20.JPG, IMG_30.JPG")));
    EXPECT_THAT(log.text(), testing::HasSubstr("IMG_20.JPG, IMG_30.JPG"));
    // Neither had telemetry to keep.
    EXPECT_THAT(exif.messages().front().toStdString(),
                testing::AllOf(testing::HasSubstr("no telemetry"), testing::Not(testing::HasSubstr("keep"))));

    // Once image 30 has a prior, the same failure means something else to the user, so the images
    // are split between two messages.
    priors[30].position = {1, 2, 3};
    EXPECT_EQ(exif.import(nullptr, nullptr), kPartial);
    ASSERT_EQ(exif.messages().size(), 2);
    EXPECT_THAT(exif.messages()[0].toStdString(),
                testing::AllOf(testing::HasSubstr("1 images"), testing::HasSubstr("no telemetry: IMG_20.JPG")));
    EXPECT_THAT(exif.messages()[1].toStdString(),
                testing::AllOf(testing::HasSubstr("1 images"), testing::HasSubstr("keep their telemetry: IMG_30.JPG")));
    EXPECT_EQ(priors.at(30).position, Vector3d(1, 2, 3));

    images.metadata(20)->setTags(locatedTags());
    images.metadata(30)->setTags(locatedTags());
    EXPECT_EQ(exif.import(nullptr, nullptr), kSuccess);
    // The messages describe the latest import and do not pile up.
    EXPECT_TRUE(exif.messages().empty());
}

TEST_F(TelemetryImport, RealPhotographsAgreeWithExiftoolAndCs2cs) {
    SKIP_WITHOUT_TEST_DATA();
    // Where a drone wrote its own altitude tag, that one counts.
    for (const auto& [site, zone, count, altitudeTag] : {std::tuple("beach", "32615", 18u, "$XMP:AbsoluteAltitude"),
                                                         {"ranch", "32614", 75u, "$Composite:GPSAltitude"}}) {
        Approximator::Root loading;
        images.loadImages(support::testDataPath(QString(site) + "/photos"), loading);
        exif.setSettings(UTMZoneAutodetectionSettings{epsg(4326), MorvaneCRS::Database::UtmZoneGroup("WGS 84")});
        MorvaneCRS target;
        ASSERT_EQ(exif.import(nullptr, &target), kSuccess);
        EXPECT_EQ(target.code(), zone);
        // The second site must give 75 priors and not 93, so loading its photographs has to
        // replace those of the first.
        ASSERT_EQ(priors.size(), count);

        QStringList arguments = {"-n", "-q", "-p",
                                 QString("$Composite:GPSLatitude $Composite:GPSLongitude ") + altitudeTag};
        // The paths follow the order of the priors, and the loop below reads the results in that
        // order. A line missing from either tool's output would shift the rest.
        for (const auto& [id, prior] : priors)
            arguments << images.imagePath(prior.id_view);
        const QByteArray geographic = support::runTool("exiftool", arguments).output.toUtf8();
        QString projected =
            support::runTool("cs2cs", {"-d", "6", "EPSG:4326", QString("EPSG:") + zone}, geographic).output;
        QTextStream numbers(&projected);
        for (const auto& [id, prior] : priors) {
            Vector3d expected;
            numbers >> expected.x() >> expected.y() >> expected.z();
            EXPECT_LT((prior.position - expected).norm(), kMillimetre) << site << ' ' << id;
        }
    }
}

} // namespace
