/*
 * Imports ground control points, point clouds, CAD points and external views from small text files
 * written on the spot, then compares what arrives in memory with hand-worked numbers or with the
 * cs2cs tool. A test gives the importer its columns, settings and file, runs the import, and
 * checks the returned status as well as the data. A partial status means that good records were
 * kept beside rejected ones. The importers fill objects owned by the test, so several imports in
 * one test can build on each other. The last test pins the names and numbers of the column enums.
 */
#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "import_fixture.h"
#include "io/importers/generic_external_view_importer.h"
#include "io/importers/generic_gcp_importer.h"
#include "io/importers/generic_geometry_data_importer.h"
#include "io/importers/generic_point_cloud_importer.h"
#include "project/cad/geometry_data.h"
#include "project/cloud/point_cloud.h"
#include "project/views/external_view.h"

#include <QMetaEnum>

namespace {

using Eigen::Vector3d;
using support::cs2cs;
using support::epsg;
using Zones = MorvaneCRS::Database::UtmZoneGroup;

// Holds an importer together with the list it fills. Columns and settings stay in the importer
// between imports, so a test sets just what differs from the step before.
class GcpImport : public ImportFixture {
protected:
    using enum GenericGcpImporter::GcpColumnType;

    GcpImport() { importer.setDefaults({}); }

    // Imports a single record, the name P and three numbers with ten decimals, and returns the
    // stored position. The columns set beforehand must therefore be a name and three coordinates.
    // The list grows with each call, so the result is read from its end.
    Vector3d importOne(const Vector3d& numbers) {
        importer.setFileName(
            file(QString::asprintf("P %.10f %.10f %.10f", numbers[0], numbers[1], numbers[2]).toUtf8()));
        EXPECT_TRUE(importer.canImport());
        EXPECT_EQ(importer.import(&target), kSuccess);
        return gcps.at(gcps.size() - 1).position;
    }

    // Runs an import that should fail and returns the key of its exception. An import that returns
    // normally gives an empty string, which matches none of the expected keys; exceptions of other
    // types pass through and fail the test. The caller sets the file first.
    std::string errorKey(const GenericImporterBase::Settings& settings) {
        importer.setSettings(settings);
        try {
            importer.import(nullptr);
        } catch (const tr_exception& error) {
            return error.key();
        }
        return {};
    }

    // Declared before the importer because members are built in order of declaration and the
    // importer is constructed from this list.
    std::vector<BundleGroundControlPointPrior> gcps;
    GenericGcpImporter importer{gcps};
    MorvaneCRS target;
};

TEST_F(GcpImport, AllThreeFamiliesGiveTheSamePoint) {
    const Vector3d geographic(-25.7, 28.2, 1300);
    const Vector3d westSouth = cs2cs("EPSG:4148", "EPSG:2053", geographic);
    // EPSG:2053 counts westwards and southwards, while positions are stored with x to the east and
    // y to the north. Longitude 28.2 lies 0.8 degrees west of the central meridian at 29, so the
    // westing is about +80 km and the stored x about -80 km.
    const Vector3d expected(-westSouth[0], -westSouth[1], 1300);

    importer.setSettings(between(2053, 2053));
    importer.setDefaults(epsg(2053));
    EXPECT_LT((importOne(westSouth) - expected).norm(), kMillimetre);
    // X and Y are read in the stored orientation, so the negated numbers go in and come out
    // unchanged, although the settings still name a system with west and south axes.
    importer.setColumnTypes({NAME, X, Y, Z});
    EXPECT_LT((importOne(expected) - expected).norm(), kMillimetre);
    importer.setColumnTypes({NAME, LAT, LON, ALT});
    importer.setSettings(between(4148, 2053));
    EXPECT_LT((importOne(geographic) - expected).norm(), kMillimetre);
    EXPECT_EQ(target.code(), "2053");
}

TEST_F(GcpImport, FeetAreStoredAsMetres) {
    // The height is added by hand: 100 / kUsFoot is 328.083 ft, which must be stored as 100 m. The
    // same point then goes in as projected feet, as local feet and as latitude, longitude and a
    // height in metres.
    const Vector3d inFeet = cs2cs("EPSG:6318", "EPSG:9748", {32.4, -85.9, 0}) + Vector3d(0, 0, 100 / kUsFoot);
    importer.setSettings(between(9748, 9748));
    EXPECT_LT((importOne(inFeet) - inFeet * kUsFoot).norm(), kMillimetre);
    importer.setSettings(LocalCsSettings{CsHandler::fromUnit("ftUS", kUsFoot).makeShared()});
    EXPECT_LT((importOne(inFeet) - inFeet * kUsFoot).norm(), kMillimetre);
    importer.setColumnTypes({NAME, LAT, LON, ALT});
    importer.setSettings(between(6318, 9748));
    EXPECT_LT((importOne({32.4, -85.9, 100}) - inFeet * kUsFoot).norm(), kMillimetre);
}

TEST_F(GcpImport, TheDataChooseTheZoneAndTheOperation) {
    importer.setColumnTypes({NAME, LAT, LON, ALT});
    importer.setSettings(UTMZoneAutodetectionSettings{epsg(4326), Zones("WGS 84", epsg(5773))});
    // Longitude 15 lies in zone 33, which spans 12 to 18 degrees east. The target also has a
    // vertical system, so the ellipsoidal height 145.2 has to come out as a height above the EGM96
    // geoid.
    EXPECT_LT((importOne({46, 15, 145.2}) - cs2cs("EPSG:4979", "EPSG:32633+5773", {46, 15, 145.2})).norm(),
              kMillimetre);
    EXPECT_EQ(target.name(), "WGS 84 / UTM zone 33N + EGM96 height");

    // ED50 has other parameters in Spain than in the rest of Europe.
    importer.setSettings(between(4326, 23030));
    // The point at 40.4, -3.7 is in Spain, so the operation has to be chosen from where the data
    // lie and not from the two systems alone.
    EXPECT_LT((importOne({40.4, -3.7, 600}) - cs2cs("EPSG:4326", "EPSG:23030", {40.4, -3.7, 600})).norm(), kMillimetre);
}

TEST_F(GcpImport, TheAutomaticOperationTakesAPresentGridAndRefusesToDoWithoutAMissingOne) {
    importer.setColumnTypes({NAME, LAT, LON, ALT});
    // DHDN to ETRS89 runs through BETA2007, which is installed: the same as cs2cs, to the millimetre.
    importer.setSettings(between(4314, 25832));
    EXPECT_LT((importOne({50.5, 8.2, 100}) - cs2cs("EPSG:4314", "EPSG:25832", {50.5, 8.2, 100})).norm(), kMillimetre);

    // NAD27 to NAD83 is good to 0.15 m through the NADCON grid, which is missing; cs2cs then falls back in silence to
    // three parameters, metres off. The import names the grid instead.
    const Vector3d kansas(39, -98, 300);
    const Vector3d fallback = cs2cs("EPSG:4267", "EPSG:26914", kansas);
    // Checks the premise first: if cs2cs gave no answer here, a refused import would not show that
    // the importer is the stricter of the two.
    ASSERT_TRUE(fallback.allFinite()) << "cs2cs answers without the grid";
    importer.setSettings(between(4267, 26914));
    importer.setFileName(file("P 39 -98 300"));
    try {
        importer.import(&target);
        ADD_FAILURE() << "imported without the grid";
    } catch (const GenericImporterBase::MissingGridFileException& error) {
        EXPECT_STREQ(error.key(), "missing_grid_file");
        ASSERT_FALSE(error.grids().empty());
        EXPECT_FALSE(error.grids().front().isAvailable());
        EXPECT_THAT(error.grids().front().shortName().toStdString(), testing::HasSubstr("conus"));
    }
    // The one point comes from the DHDN import above. The exception must leave the list as it was.
    EXPECT_TRUE(gcps.size() == 1) << "nothing was added";
}

TEST_F(GcpImport, OnlyGoodRecordsAreTaken) {
    importer.setColumnTypes({NAME, LAT, LON, ALT, VALIDATION, DIAMETER});
    importer.setSettings(between(4326, 32633));
    importer.setFileName(file("name lat lon alt check size\n"
                              "A 46 15 100 TRUE 0.5\n"
                              "short 46 15\n"
                              "nan nan 15 100 0 0.5\n"
                              "comma 46,1 15 100 0 0.5\n"
                              "pole 90.5 15 100 0 0.5\n"
                              "word 46 15 100 yes 0.5\n"
                              "B\t46.1  15 100 0 0.3\n"));
    // Three of the eight lines survive: A, comma and B. The header and the word record have text
    // where a value is due, one record is too short, one has a latitude that is not a number, and
    // 90.5 lies beyond the pole. B also shows that a tab and a double space each separate two
    // fields.
    EXPECT_EQ(importer.import(nullptr), kPartial);
    ASSERT_EQ(gcps.size(), 3u);
    EXPECT_EQ(std::tuple(gcps[0].name, gcps[0].control, gcps[2].name, gcps[2].control),
              std::tuple("A", true, "B", false));
    EXPECT_EQ(gcps[1].name, "comma") << "a decimal comma reads as the preview shows it";
    // The cast to a reference throws std::bad_cast if the diameter column did not produce circle
    // parameters, so the type is checked along with the value.
    EXPECT_EQ(dynamic_cast<const CircleGCPParameters&>(*gcps[2].parameters).diameter, 0.3);
}

TEST_F(GcpImport, AnAccuracyColumnMayBeEmptyButNotNegative) {
    importer.setSettings(between(32633, 32633));
    importer.setColumnTypes({NAME, EASTING, NORTHING, ELEVATION, ACCURACY});
    importer.setFileName(file("A 500000 5094000 300 2.5\nB 500001 5094001 300\nC 500002 5094002 300 -1\n"
                              "D 500003 5094003 300 far\nE 500004 5094004 300 0\n"));
    // C is rejected for its negative accuracy and D for a word. B simply ends before the column
    // and is kept with 0, the same value that E states outright, so a stored 0 does not tell the
    // two apart.
    EXPECT_EQ(importer.import(nullptr), kPartial);
    std::vector<std::pair<QString, double>> accuracies;
    for (const auto& gcp : gcps)
        accuracies.emplace_back(gcp.name, gcp.accuracy);
    EXPECT_EQ(accuracies, (std::vector<std::pair<QString, double>>{{"A", 2.5}, {"B", 0}, {"E", 0}}));
}

TEST_F(GcpImport, DamagedLinesGiveOnlyFinitePoints) {
    importer.setColumnTypes({NAME, LAT, LON, ALT, VALIDATION, DIAMETER});
    // The operation is fixed once, so the damaged numbers are put through the same transformation
    // and have no say in choosing it.
    importer.setSettings(FixedOperationSettings{MorvaneCRS::Operation::best(epsg(4326), epsg(32633)), epsg(32633)});
    importDamaged(importer, "A 46.01 15.02 100.5 TRUE 0.5\r\n\"B 2\" 46.1 15 100 0 0.3\n",
                  [&] { importer.import(nullptr); });
    // Without this the loop below would pass on an empty list. The list gathers the points from
    // all damaged copies, so one check at the end covers them.
    EXPECT_FALSE(gcps.empty());
    for (const BundleGroundControlPointPrior& gcp : gcps)
        EXPECT_TRUE(gcp.position.allFinite()) << gcp.position.transpose();
}

TEST_F(GcpImport, ColumnsMustFitTheSettings) {
    importer.setFileName(file("P 46 15 100 1 2 3"));
    // Leaves the given columns set, so an import on the following line runs with the ones just
    // refused.
    const auto canImport = [&](std::initializer_list<GenericGcpImporter::GcpColumnType> types) {
        importer.setColumnTypes(types);
        return importer.canImport();
    };
    // No settings have been chosen yet, and that is reported as a status. Unsuitable columns,
    // further down, throw instead.
    EXPECT_EQ(importer.import(nullptr), kError);
    importer.setSettings(LocalCsSettings{});
    EXPECT_TRUE(canImport({NAME, WESTING, NORTHING, ELEVATION}));
    // A westing and an easting describe the same axis, so having both is refused even though the
    // other columns are complete.
    EXPECT_FALSE(canImport({NAME, WESTING, NORTHING, ELEVATION, EASTING}));
    EXPECT_FALSE(canImport({NAME, X, Y, Z, LAT}));
    EXPECT_FALSE(canImport({NAME, X, Y}));
    EXPECT_THROW(importer.import(nullptr), std::runtime_error);
    EXPECT_FALSE(canImport({NONE, X, Y, Z}));
    EXPECT_THROW(importer.import(nullptr), std::runtime_error);
    EXPECT_FALSE(canImport({NAME, LAT, LON, ALT}));
    // The columns are complete this time, but a local system has no latitude or longitude. That
    // conflict is a logic_error, while missing columns gave a runtime_error.
    EXPECT_THROW(importer.import(nullptr), std::logic_error);
    importer.setSettings(between(4326, 32633));
    EXPECT_FALSE(canImport({NAME, X, Y, Z}));
}

TEST_F(GcpImport, SettingsThatLeadNowhereSayWhy) {
    importer.setColumnTypes({NAME, LAT, LON, ALT});
    importer.setFileName(file("P 46 15 100"));
    int changes = 0;
    QObject::connect(&importer, &GenericGcpImporter::projectionsChanged, [&] { ++changes; });
    const auto toUtm = MorvaneCRS::Operation::best(epsg(4326), epsg(32633));
    // The vertical part is EGM2008 height. Reaching it from ellipsoidal heights takes a geoid
    // grid, and the test relies on that grid not being installed.
    const MorvaneCRS lacksGeoid = MorvaneCRS::makeCompound(epsg(32633), epsg(3855));

    EXPECT_EQ(errorKey(OperationAutodetectionSettings{{}, epsg(32633)}), "missing_source_crs");
    EXPECT_EQ(errorKey(OperationAutodetectionSettings{epsg(4326), {}}), "missing_target_crs");
    EXPECT_EQ(errorKey(OperationAutodetectionSettings{epsg(4326), lacksGeoid}), "missing_grid_file");
    // The record lies at 15 degrees east, outside the NAD83 zones, which belong to North America.
    EXPECT_EQ(errorKey(UTMZoneAutodetectionSettings{epsg(4326), Zones("NAD83")}), "utm_zone_not_found");
    EXPECT_EQ(errorKey(FixedOperationSettings{toUtm, {}}), "invalid_target_crs");
    EXPECT_EQ(errorKey(FixedOperationSettings{{}, epsg(32633)}), "invalid_operation");
    EXPECT_FALSE(importer.hasUsableSettings());
    importer.setFileName(file("no numbers here"));
    // With no readable coordinates there is no area from which to choose a zone. That is a
    // different failure from an area that no zone covers.
    EXPECT_EQ(errorKey(UTMZoneAutodetectionSettings{epsg(4326), Zones("WGS 84")}), "area_detection_empty_result");
    // One signal for each of the seven errorKey() calls, since each sets the settings once.
    // Changing the file in between adds none.
    EXPECT_EQ(changes, 7);
    EXPECT_TRUE(gcps.empty());
}

using PointImport = ImportFixture;

TEST_F(PointImport, CloudKeepsMillimetresAndAttributes) {
    using enum GenericPointCloudImporter::PointCloudColumnType;
    auto cloud = std::make_shared<MorvanePointCloud>();
    // The importer gets the address of the shared pointer, not the cloud itself. Assigning a new
    // cloud to the variable is thus enough to make the next import start empty.
    GenericPointCloudImporter importer(&cloud);
    importer.setDefaults();
    importer.setColumnTypes({EASTING, NORTHING, ELEVATION, RED, GREEN, BLUE, NORMAL_X, NORMAL_Y, NORMAL_Z, RETURN_INDEX,
                             RETURN_COUNT, INTENSITY});
    importer.setSettings(between(32633, 32633));
    importer.setFileName(file("3\n"
                              "nan 5000000 300\n"
                              "500000.001 5000000.002 300 1 2 3 0 0 2 17 2 65535\n"
                              "500010.124 5000020.457 301.5 256 2 3 0 inf 0 1 1 12.0\n"));
    Approximator::Root progress;
    // The lone 3 and the nan line are the bad ones. Odd attributes do not cost a point its place:
    // the last line is kept in spite of its colour 256 and infinite normal.
    EXPECT_EQ(importer.import(&progress, nullptr), kPartial);

    ASSERT_EQ(cloud->pointCount(), 2u);
    // The origin is the first good point, not the rejected nan line before it.
    EXPECT_LT((cloud->origin() - Vector3d(500000.001, 5000000.002, 300)).norm(), 1e-6);
    EXPECT_LT((cloud->worldPosition(1) - Vector3d(500010.124, 5000020.457, 301.5)).norm(), 1e-5);
    // Red 256 exceeds 255, so the whole colour becomes black rather than just its red part.
    EXPECT_EQ(std::pair(cloud->point(0).color, cloud->point(1).color), std::pair(qRgb(1, 2, 3), qRgb(0, 0, 0)));
    // The normal (0, 0, 2) is scaled to length 1, while the infinite one, which has no direction,
    // becomes zero.
    EXPECT_TRUE(cloud->hasNormals() && cloud->point(0).nz == 1 && cloud->point(1).normal().isZero());
    // The return index sits in the high four bits and the count in the low four. Index 17 appears
    // as 1, which is 17 modulo 16, so 17 and 2 give 0x12.
    EXPECT_THAT(cloud->returns(), testing::ElementsAre(0x12, 0x11));
    EXPECT_THAT(cloud->intensity(), testing::ElementsAre(65535));

    importer.setSettings(LocalCsSettings{});
    importDamaged(importer, QByteArray("500000.001 5000000.002 300 1 2 3 0 0.6 0.8 1 2 65535\n").repeated(3), [&] {
        cloud = std::make_shared<MorvanePointCloud>();
        importer.import(nullptr, nullptr);
        for (std::size_t i = 0; i < cloud->size(); ++i)
            EXPECT_TRUE(cloud->worldPosition(i).allFinite() && cloud->point(i).normal().allFinite());
    });
}

/// A survey in feet gives its heights in feet as well, whether it is kept in its own system or projected into one in
/// metres.
TEST_F(PointImport, HeightsOfACloudInFeetAreInFeet) {
    using enum GenericPointCloudImporter::PointCloudColumnType;
    auto cloud = std::make_shared<MorvanePointCloud>();
    GenericPointCloudImporter importer(&cloud);
    importer.setDefaults();
    importer.setColumnTypes({EASTING, NORTHING, ELEVATION});
    const Vector3d inFeet[] = {{987654.25, 201234.75, 31.5}, {987664.75, 201227.5, 43.75}};
    importer.setFileName(file("987654.25 201234.75 31.5\n987664.75 201227.5 43.75\n"));
    for (const int target : {2263, 32618}) {
        cloud = std::make_shared<MorvanePointCloud>();
        importer.setSettings(between(2263, target));
        Approximator::Root progress;
        ASSERT_EQ(importer.import(&progress, nullptr), kSuccess) << target;
        ASSERT_EQ(cloud->pointCount(), 2u) << target;
        for (std::size_t i = 0; i < 2; ++i) {
            // Just the plan position is taken from cs2cs; the expected height is worked out from
            // the input below.
            const Vector3d plan = cs2cs("EPSG:2263", QString("EPSG:%1").arg(target), inFeet[i]);
            // For EPSG:2263 cs2cs answers in feet and the result must be scaled; for the UTM zone
            // it already answers in metres.
            const double planFactor = target == 2263 ? kUsFoot : 1;
            EXPECT_LT((cloud->worldPosition(i).head<2>() - plan.head<2>() * planFactor).norm(), kMillimetre) << target;
            // The height is scaled for both targets: 31.5 ft must be stored as 9.6012 m even when
            // the plan is projected into metres.
            EXPECT_NEAR(cloud->worldPosition(i).z(), inFeet[i].z() * kUsFoot, kMillimetre) << target;
        }
    }
}

TEST_F(PointImport, CoordinatesBeyondAnyCoordinateSystemAreBadLines) {
    using enum GenericPointCloudImporter::PointCloudColumnType;
    auto cloud = std::make_shared<MorvanePointCloud>();
    GenericPointCloudImporter importer(&cloud);
    importer.setDefaults();
    importer.setColumnTypes({EASTING, NORTHING, ELEVATION});
    importer.setFileName(file("500000.5 5000000.25 300\n"
                              "1e300 5000000 300\n"
                              "500000 -1e300 300\n"
                              "500000 5000000 1e300\n"
                              "500000 5000000 -inf\n"
                              "infinity 5000000 300\n"
                              "500000 1e12 300\n"
                              "500010.5 5000020.25 301.5\n"));
    // Both kinds of settings must reject the same lines, so the limit cannot depend on a
    // projection failing.
    for (const GenericImporterBase::Settings& settings :
         std::initializer_list<GenericImporterBase::Settings>{between(32633, 32633), LocalCsSettings{}}) {
        cloud = std::make_shared<MorvanePointCloud>();
        importer.setSettings(settings);
        Approximator::Root progress;
        // Six of the eight lines are bad. The value 1e12 is finite even in single precision, so a
        // check for infinity alone would let it through.
        EXPECT_EQ(importer.import(&progress, nullptr), kPartial);
        ASSERT_EQ(cloud->pointCount(), 2u);
        // The two good points differ by (10, 20, 1.5), which binary fractions hold exactly, so the
        // comparison needs no tolerance.
        EXPECT_EQ(cloud->worldPosition(1), Vector3d(500010.5, 5000020.25, 301.5));
    }
}

TEST_F(PointImport, CadPointsGoToTheLayerOfTheirFile) {
    MorvaneGeometryData::Ptr drawing;
    GenericGeometryDataImporter importer(drawing);
    int changes = 0;
    QObject::connect(drawing.get(), &MorvaneGeometryData::geomDataModelChanged, [&] { ++changes; });
    importer.setDefaults();
    importer.setSettings(LocalCsSettings{});
    // The layer is named after the file without its last suffix, so survey.points.txt gives
    // survey.points and the inner dot stays.
    importer.setFileName(
        file("A 500000.001 5000000.002 300 9 8 7 fence\nbad 1 2\nC 500010.124 5000020.457 301\n", "survey.points.txt"));
    EXPECT_EQ(importer.import(nullptr, nullptr), kPartial);
    // An empty column type is NONE, so the names in the file are now ignored and the importer has
    // to make up its own.
    importer.setColumnType(0, {});
    EXPECT_EQ(importer.import(nullptr, nullptr), kPartial);

    QStringList names;
    for (const auto& point : drawing->points()) {
        names << point.name + point.code;
        EXPECT_EQ(point.layerId, drawing->findLayerByName("survey.points"));
    }
    ASSERT_EQ(names, QStringList({"Afence", "C", "1fence", "3"}));
    EXPECT_EQ(drawing->points()[0].color, qRgb(9, 8, 7));
    EXPECT_EQ(drawing->points()[1].color, std::nullopt);
    // The location is relative to the origin and is widened to double before the sum.
    // Single-precision numbers near 5,000,000 are 0.5 m apart, so a sum in that precision would
    // lose the millimetres.
    const Vector3d last = drawing->origin() + drawing->points()[3].location.cast<double>();
    EXPECT_LT((last - Vector3d(500010.124, 5000020.457, 301)).norm(), kMillimetre / 10);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(drawing->isRendered());

    importDamaged(importer, QByteArray("A 500000.001 5000000.002 300 9 8 7 fence\n").repeated(2),
                  [&] { importer.import(nullptr, nullptr); });
    EXPECT_TRUE(std::ranges::all_of(drawing->points(), [](const auto& point) { return point.location.allFinite(); }));
}

// The message of an import names what failed on each line, as the reader of GCP marks does.
TEST_F(PointImport, EachBadLineSaysWhy) {
    using Reason = DsvImporter::Rejection::Reason;
    MorvaneGeometryData::Ptr drawing;
    GenericGeometryDataImporter importer(drawing);
    importer.setDefaults();
    importer.setDelimiterString(";");
    // Merging neighbouring delimiters would hide an empty field and shift the fields after it. The
    // record with no name needs them kept apart.
    importer.setConsecutiveDelimitersAsOne(false);
    importer.setSettings(LocalCsSettings{});
    importer.setFileName(file("A;500000.001;5000000.002;300\n"
                              "B;500000;5000000\n"
                              "C;500000;5000000,1,2;300\n"
                              ";500000;5000000;300\n"
                              "D;1e300;5000000;300\n"
                              "E;500010.5;5000020.25;301.5\n"));
    EXPECT_EQ(importer.import(nullptr, nullptr), kPartial);
    EXPECT_EQ(drawing->points().size(), 2u);
    const DsvImporter::RejectedLines& rejected = importer.rejectedLines();
    EXPECT_EQ(rejected.first, std::vector<std::int64_t>({2, 3, 4, 5}));
    ASSERT_EQ(rejected.reasons.size(), 4u);
    EXPECT_EQ(std::tuple(rejected.reasons[0].reason, rejected.reasons[0].column), std::tuple(Reason::MissingField, 3));
    EXPECT_EQ(std::tuple(rejected.reasons[1].reason, rejected.reasons[1].column, rejected.reasons[1].field),
              std::tuple(Reason::NotANumber, 2, QString("5000000,1,2")));
    EXPECT_EQ(std::tuple(rejected.reasons[2].reason, rejected.reasons[2].column), std::tuple(Reason::EmptyField, 0));
    // 1e300 is a valid number, so the reason is its size and not its spelling.
    EXPECT_EQ(rejected.reasons[3].reason, Reason::OutOfRange);
}

TEST_F(PointImport, ExternalViewsStandAtTheirPositions) {
    const auto group = std::make_shared<MorvaneExternalViewGroup>();
    GenericExternalViewImporter importer(group);
    importer.setDefaults();
    importer.setSettings(LocalCsSettings{});
    // The images only have to lie in the same folder as the table. Their bytes are plain words
    // that later show which file was embedded.
    file("png", "a.png");
    file("jpg", "a.jpg");
    file("upper", "b.JPG");
    importer.setFileName(file(" a ,500000,5000000,300,1,0,0,0\n"
                              "b.JPG,500010,5000000,300,0.707,0,0,0.707\n"
                              "a,1,2,3,0,0,0,0\n"
                              "absent,1,2,3,1,0,0,0\n",
                              "site.csv"));
    // The third record has a quaternion of length zero, which gives no rotation, and the fourth
    // names no existing image. The name " a " is still found, without its spaces or a suffix.
    EXPECT_EQ(importer.import(nullptr, nullptr), kPartial);

    ASSERT_EQ(group->views().size(), 2u);
    const MorvaneExternalView &first = *group->views()[0], &second = *group->views()[1];
    EXPECT_EQ(group->name() + '/' + first.name(), "site/a");
    // The quaternion 1,0,0,0 is the identity with its real part first, yet the stored matrix is a
    // quarter turn about z. The importer adds that turn between the axes of the file and those of
    // the view.
    EXPECT_EQ(first.rotation(), (Eigen::Matrix3d{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}));
    EXPECT_EQ(second.center(), Vector3d(500010, 5000000, 300));
    // The file's 90 degrees about z and the built-in quarter turn add up to 180. The squared
    // length of the quaternion is 2 x 0.707 x 0.707 = 0.999698, so it must be normalised to agree
    // within 1e-12.
    EXPECT_TRUE(second.rotation().isApprox(Vector3d(-1, -1, 1).asDiagonal().toDenseMatrix(), 1e-12));
    // With both a.png and a.jpg present, the bare name a takes the PNG file.
    EXPECT_EQ(dynamic_cast<const MorvaneExternalView::EmbeddedImage&>(first.image()).data, "png");
    EXPECT_EQ(dynamic_cast<const MorvaneExternalView::EmbeddedImage&>(second.image()).format, "jpg");

    importDamaged(importer, "a,500010,5000000,300,0.707,0,0,0.707\n", [&] { importer.import(nullptr, nullptr); });
    for (const auto& view : group->views())
        EXPECT_TRUE(view->center().allFinite() && view->rotation().isUnitary(1e-6)) << view->rotation();

    // Column 7 is the last part of the quaternion. A rotation with three of its four parts cannot
    // be used, so the import is refused as a whole.
    importer.setColumnType(7, {});
    EXPECT_FALSE(importer.canImport());
    EXPECT_THROW(importer.import(nullptr, nullptr), std::runtime_error);
}

} // namespace

// Lists the keys of an enum in order of declaration, with their numbers. Inserting, renaming or
// reordering a column type changes the text, and settings that hold the old names or numbers would
// then be read differently.
TEST(ColumnTypes, KeepTheNamesAndNumbersThatSettingsHold) {
    const auto keys = [](QMetaEnum enumeration) {
        QStringList names;
        for (int index = 0; index < enumeration.keyCount(); ++index)
            names << QString("%1=%2").arg(enumeration.key(index)).arg(enumeration.value(index));
        return names.join(' ');
    };
    EXPECT_EQ(keys(QMetaEnum::fromType<GenericGcpImporter::GcpColumnType>()),
              "NONE=0 NAME=1 VALIDATION=2 DIAMETER=3 LAT=4 LON=5 ALT=6 X=7 Y=8 Z=9 EASTING=10 NORTHING=11 SOUTHING=12 "
              "WESTING=13 ELEVATION=14 ACCURACY=15");
    // The same column can have another number in another enum, such as LAT, which is 4 for control
    // points and 1 here, so a stored number has meaning only together with its importer.
    EXPECT_EQ(keys(QMetaEnum::fromType<GenericGeometryDataImporter::GeometryDataColumnType>()),
              "NONE=0 LAT=1 LON=2 ALT=3 X=4 Y=5 Z=6 EASTING=7 NORTHING=8 SOUTHING=9 WESTING=10 ELEVATION=11 RED=12 "
              "GREEN=13 BLUE=14 POINT_NAME=15 POINT_CODE=16");
    EXPECT_EQ(keys(QMetaEnum::fromType<GenericPointCloudImporter::PointCloudColumnType>()),
              "NONE=0 LAT=1 LON=2 ALT=3 X=4 Y=5 Z=6 EASTING=7 NORTHING=8 SOUTHING=9 WESTING=10 ELEVATION=11 RED=12 "
              "GREEN=13 BLUE=14 NORMAL_X=15 NORMAL_Y=16 NORMAL_Z=17 SCALE=18 INTENSITY=19 RETURN_INDEX=20 "
              "RETURN_COUNT=21");
}
