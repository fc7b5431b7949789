/*
 * Checks the EPSG data at two levels: the values in the built-in registries, and the loader that
 * turns a binary buffer into linked entities. The built-in tests load the shared registries
 * through one helper and compare units, Helmert matrices and projection parameters with known
 * numbers or with PROJ's cct tool. The loader tests have Python generate a small buffer,
 * optionally with one statement that spoils it, and load it into registries of their own. Failures
 * are compared by their message, so the wording of the loader's exceptions is part of what is
 * tested.
 */
#include "crs/epsg/fb_loader.h"
#include "crs/epsg/projections.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/crs/crs_oracle.h"

#include <gmock/gmock.h>

#include <Eigen/Geometry>

#include <numbers>

namespace {

using namespace crs;

// The load has to come before the registries are read, so tests go through this helper and do not
// rely on an earlier test having run. Repeated calls must therefore succeed as well.
const Registries& builtIn() {
    EXPECT_TRUE(loadEpsgDatabase());
    return registries();
}

template <class Projection>
const Projection& projectionOf(int code) {
    const auto& list = builtIn().projectedCrsList;
    // An unknown code makes the index equal to the list's size, so at() throws, and a projection
    // of another class makes the cast to a reference throw. Either way the test fails instead of
    // reading a wrong object.
    const auto found = std::ranges::find(list, code, [](const auto& crs) { return crs->code; });
    return dynamic_cast<const Projection&>(*list.at(found - list.begin())->projection);
}

/// A small database with one record of each kind, after the Python statement `change`.
QByteArray smallDatabase(const QString& change) {
    const QTemporaryDir folder;
    // Records refer to ones defined above them, so their order matters. The change runs after the
    // root is built and before it is serialised, which lets it reach any named record. The
    // arguments are the tools folder, the change and the output file, and switching bytecode off
    // keeps the import from leaving cache files in the source tree.
    const QString script = R"(
import sys
sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[1])
from generate_epsg_db import *
unit = entity(9001, [byte(1), 1.0], "metre", "described")
axis = entity(1, [byte(3), "E", unit], "Easting")
ellipsoid = entity(2, [unit, 6378206.4, math.nan, 6356583.8], "Clarke")
meridian = entity(3, [0.0], "Greenwich")
small, wide = entity(4, [10.0, 0.0, 20.0, 0.0], "small"), entity(5, [10.0, 0.0, -129.99, 167.65], "wide")
datum = entity(6, [ellipsoid, meridian, small], "datum")
system = entity(7, [axis, axis, None], "system")
crs = entity(8, [small, system, datum], "geographic")
five = Table(5.0, unit)
shift = entity(9, [crs, crs, small, five, five, five, Table(1.0), None, None, None], "shift")
chain = entity(10, [crs, crs, wide, [shift]], "one step")
projection = Table(byte(4), Table(int32(0), Table(None, unit), None, five, five))
projected = entity(11, [crs, system, projection], "projected")
root = Table([unit], [axis], [ellipsoid], [meridian], [small, wide], [datum], [system], [shift], [chain], [crs],
             [projected, projected])
exec(sys.argv[2])
Path(sys.argv[3]).write_bytes(serialise(root))
)";
    const auto result = support::runPython(script, {support::sourcePath("tools"), change, folder.filePath("db")});
    // A mistake in the change itself shows up here as a Python error and is not mistaken for a
    // fault that the loader found.
    EXPECT_EQ(result.errors, "");
    return support::fileBytes(folder.filePath("db"));
}

// Returns the message of a failed load, or an empty string if the buffer loads. The registries are
// local, so a half-finished load cannot disturb the built-in ones, and stderr is captured to keep
// the loader's output out of the test log.
std::string loadError(const QByteArray& buffer) {
    Registries loaded;
    std::string error;
    testing::internal::CaptureStderr();
    try {
        const FbLoader loader(loaded, buffer);
    } catch (const std::exception& exception) {
        error = exception.what();
    }
    testing::internal::GetCapturedStderr();
    return error;
}

TEST(EpsgDatabase, UnitsHaveTheFactorsThatFilesAreMatchedAgainst) {
    const Registry<Unit>& units = builtIn().unitRegistry;
    EXPECT_EQ(units.size(), 26u);
    EXPECT_EQ(unitByFactor(1)->code, Unit::kMetre);
    EXPECT_EQ(unitByFactor(0.3048)->code, Unit::kFoot);
    // The US survey foot, 1200 / 3937 = 0.3048006 m, differs from the foot above by 0.0000006, so
    // the match has to be finer than that to tell them apart.
    EXPECT_EQ(unitByFactor(support::epsg(9748).axes()[0].unitFactor())->symbol, "ftUS");
    EXPECT_EQ(unitByFactor(NAN), nullptr);
    // The comparison is exact, so the factor must come from this shortened value of pi; one
    // computed from full precision differs in its last digits.
    EXPECT_EQ(lookUp(units, 9110).factor, 3.14159265358979 / 180);
    EXPECT_EQ(lookUp(units, 9202).type, Unit::Type::Scale);
}

TEST(EpsgDatabase, HelmertMatricesAgreeWithCct) {
    // The two conventions give their rotations opposite signs. One case of each shows that the
    // sign is resolved while the matrix is built.
    const std::pair<int, const char*> cases[] = {
        {1314, "+x=446.448 +y=-125.157 +z=542.06 +rx=0.15 +ry=0.247 +rz=0.842 +s=-20.489 +convention=position_vector"},
        {15929, "+x=-106.8686 +y=52.2978 +z=-103.7239 +rx=-0.3366 +ry=0.457 +rz=-1.8422 +s=-1.2747 "
                "+convention=coordinate_frame"}};
    const Eigen::Vector3d point(3980000, -10000, 4970000);
    for (const auto& [code, parameters] : cases) {
        const Helmert& helmert = lookUp(builtIn().singleOperationRegistry, code).helmert;
        const Eigen::Vector3d expected =
            support::runProjTool("cct", (QString("+proj=helmert ") + parameters).split(' '), point);
        EXPECT_LT(((helmert.forward * point.homogeneous()).head<3>() - expected).norm(), 0.001) << code;
        // The inverse starts from cct's result and not from the forward matrix's own, so errors in
        // the two matrices cannot cancel out.
        EXPECT_LT(((helmert.inverse * expected.homogeneous()).head<3>() - point).norm(), 0.001) << code;
    }
}

TEST(EpsgDatabase, ProjectionsHoldTheirParametersInTheirOwnUnits) {
    EXPECT_NEAR(projectionOf<TransverseMercatorProjection>(9748).longitudeOfNaturalOrigin, -(85 + 50 / 60.0), 1e-9);
    // The axes of this system are in US survey feet, yet the false easting is held in metres.
    EXPECT_NEAR(projectionOf<TransverseMercatorProjection>(9748).falseEasting, 200000, 0.001);
    const auto& lambert93 = projectionOf<LambertConicConformal2SpProjection>(2154);
    EXPECT_NEAR(lambert93.secondStandardParallel, 44, 1e-9);
    EXPECT_NEAR(lambert93.latitudeOfOrigin, 46.5, 1e-9);
    // Defined as 52 grads, the parallel is held in degrees: 52 * 0.9 = 46.8.
    EXPECT_NEAR(projectionOf<LambertConicConformal1SpProjection>(27572).firstStandardParallel, 46.8, 1e-9);
    // Unlike the latitudes above, this one is held in radians: 49.5 degrees is about 0.864.
    EXPECT_NEAR(projectionOf<KrovakNorthOrientedProjection>(5514).latitudeOfCentre, 49.5 / 180 * std::numbers::pi,
                1e-12);
    EXPECT_EQ(projectionOf<KrovakProjection>(2065).scaleFactor, 0.9999);
    EXPECT_EQ(projectionOf<HotineObliqueMercatorBProjection>(2056).easting, 2600000);
    EXPECT_EQ(projectionOf<PseudoMercatorProjection>(3857).code, 1024);

    EXPECT_THROW(PseudoMercatorProjection(std::vector<Parameter>(4, {1})), std::invalid_argument);
    EXPECT_THROW(LambertConicConformal1SpProjection(std::vector<Parameter>(6)), std::invalid_argument);
    EXPECT_THROW(Helmert(std::vector<Parameter>(4)), std::invalid_argument);
}

TEST(EpsgDatabase, RecordsBecomeLinkedEntities) {
    Registries loaded;
    const FbLoader loader(loaded, smallDatabase(""));
    EXPECT_EQ(loaded.unitRegistry.at(9001).info.description, "described");
    // The record has NaN in place of the flattening, which therefore follows from the two axes:
    // 6378206.4 / (6378206.4 - 6356583.8) = 294.9787.
    EXPECT_NEAR(1 / loaded.ellipsoidRegistry.at(2).flattening, 294.978698, 1e-6);
    ASSERT_EQ(loaded.projectedCrsList.size(), 2u);

    const ProjectedCoordinateSystem& projected = *loaded.projectedCrsList[0];
    const auto& projection = dynamic_cast<const CassiniSoldnerProjection&>(*projected.projection);
    // The two parameters are absent in different ways. A parameter that is present without a value
    // reads as 0, while one missing altogether becomes NaN.
    EXPECT_EQ(projection.latitudeOfNaturalOrigin, 0);
    EXPECT_TRUE(std::isnan(projection.longitudeOfNaturalOrigin));

    const SingleTransformOperation& widest = loaded.singleOperationRegistry.at(10);
    // Of the two transformations the one with the wider area wins. Its area crosses the
    // antimeridian from 167.65 to -129.99, which is 62.36 degrees against 20; a plain difference
    // would be negative and pick the other.
    EXPECT_EQ(projected.defaultTransformation(), &widest);
    // The chain's single step shifts by 5 metres along each axis, so its inverse shifts by -5.
    EXPECT_EQ(widest.helmert.inverse.col(3), Eigen::Vector4d(-5, -5, -5, 1));
    EXPECT_FALSE(widest.isIdentity());
    EXPECT_TRUE(GeographicCoordinateSystem().defaultTransformation()->isIdentity());
}

TEST(EpsgDatabase, BadRecordsEndTheLoad) {
    // The message shows which check refused the record. Projection type 0 gets as far as building
    // the projection and is named there, whereas type 11 is refused as a faulty buffer.
    const std::pair<const char*, const char*> cases[] = {
        {"unit.fields[1] = None", "Invalid unit"},
        {"axis.fields[1] = byte(7)", "Invalid axis"},
        {"root.fields[0] = []", "invalid map<K, T> key"},
        {"ellipsoid.fields[4] = struct.pack('<d', math.nan)", "Invalid ellipsoid"},
        {"system.fields[2] = None", "Invalid coordinate system"},
        {"shift.fields[5] = Table(math.nan, unit)", "Invalid transformation operation parameters"},
        {"chain.fields[4] = []", "Expected at least one step"},
        {"projection.fields[0] = byte(0)", "Invalid projection type: 0"},
        {"projection.fields[0] = byte(11)", "EPSG database file is invalid"},
        {"datum.fields[1] = None", "EPSG database file is invalid"},
    };
    for (const auto& [change, message] : cases)
        EXPECT_EQ(loadError(smallDatabase(change)), message);
}

TEST(EpsgDatabase, DamagedBuffersFailCleanly) {
    const QByteArray intact = smallDatabase("");
    // A cut within the last bytes might remove nothing but padding and still load, so the loop
    // stops before them.
    constexpr int kPadding = 8;
    for (int size = 0; size < intact.size() - kPadding; size += 3)
        EXPECT_EQ(loadError(intact.left(size)), "EPSG database file is invalid") << size;

    // A changed value or letter still loads. What must not happen is a read outside the buffer, or another error.
    support::forEachMutation(intact, 1000, [](const QByteArray& damaged) {
        // The empty first alternative stands for a buffer that loads despite the change. The
        // pattern has to match the whole message.
        EXPECT_THAT(loadError(damaged),
                    testing::MatchesRegex("|EPSG database file is invalid|[Ii]nvalid .*|Expected .*"));
    });
}

} // namespace
