/*
 * Compares coordinate conversions with the results of cs2cs and with fixed numbers. Stored points
 * are in metres with east first and north second, whatever the CRS itself prescribes; a CsHandler
 * translates between them and the axis order, directions and units of the CRS. The helpers cover
 * the two ways in: project() takes longitude, latitude and height, while importPoint() takes the
 * numbers as a file in the source CRS has them. displayed() leads back from the stored point to
 * what the user sees.
 */
#include "crs/converters.h"
#include "crs/cs_handler.h"
#include "crs/units.h"
#include "support/common/environment.h"
#include "support/crs/crs_oracle.h"

#include <gmock/gmock.h>

namespace {

using namespace CrsUtils;
using Eigen::Vector3d;
using support::cs2cs;
using support::epsg;
using Operation = MorvaneCRS::Operation;

constexpr double kMillimetre = 0.001;
// The US survey foot in metres, about 0.3048006. It differs from the international 0.3048 by two
// millionths, which is more than a metre at coordinates of several hundred thousand feet.
constexpr double kUsFoot = 1200.0 / 3937;

Vector3d convert(const PointConverter& converter, const Vector3d& point) {
    Vector3d result;
    EXPECT_TRUE(converter(point.x(), point.y(), point.z(), result.x(), result.y(), result.z()));
    return result;
}

// Longitude comes first here, also for a CRS such as EPSG:4326 that officially puts latitude
// first.
Vector3d project(const MorvaneCRS& source, const MorvaneCRS& target, const Vector3d& lonLatHeight) {
    return convert(makeOperationConverter(Operation::best(source, target)), lonLatHeight);
}

Vector3d displayed(const MorvaneCRS& crs, const Vector3d& stored) {
    // The second handler supplies the axes that the CRS does not define, such as the height of a
    // CRS with two axes.
    const CsHandler handler = CsHandler::fromCrs(crs, CsHandler::metric());
    const auto axis = [&](int id) { return handler.toAxis(id, stored.x(), stored.y(), stored.z()); };
    return {axis(1), axis(2), axis(3)};
}

// The converter works in place, so the point is taken by value and the changed copy is returned.
Vector3d importPoint(const MorvaneCRS& source, const MorvaneCRS& target, Vector3d point) {
    const auto handler = CsHandler::fromCrs(target, CsHandler::metric()).makeShared();
    EXPECT_TRUE(
        makeOperationConverterWithHandler(Operation::best(source, target), handler)(point.x(), point.y(), point.z()));
    return point;
}

TEST(Converters, StoreMetresEastAndNorthAndShowWhatCs2csGives) {
    struct Case {
        int source, target;
        double longitude, latitude;
    };
    for (const Case& c : {Case{4326, 32633, 15.3, 46.1},
                          {4661, 3059, 24.1, 56.9},  // north first
                          {4818, 2065, 32.1, 50.1},  // south, west
                          {4148, 2053, 28.2, -25.7}, // west, south
                          {6318, 9748, -85.9, 32.4}, // US survey feet
                          {4258, 31467, 9.2, 48.8},  // through a grid
                          {4326, 28992, 5.1, 52.1},  // through seven parameters
                          {9000, 7855, 145, -37.8}}) // through parameters that change with time
    {
        SCOPED_TRACE(c.target);
        const MorvaneCRS target = epsg(c.target);
        const PointConverter converter = makeOperationConverter(Operation::best(epsg(c.source), target));
        const Vector3d stored = convert(converter, {c.longitude, c.latitude, 0});
        // cs2cs keeps to the official axis order, so latitude goes in first, the reverse of the
        // converter's input.
        const Vector3d expected = cs2cs("EPSG:" + QString::number(c.source), "EPSG:" + QString::number(c.target),
                                        {c.latitude, c.longitude, 0});
        // The stored point has to pass through displayed() before the comparison, since cs2cs
        // answers in the axes and units of the target.
        EXPECT_LT((displayed(target, stored) - expected).norm(), kMillimetre);

        // A thousandth of a degree of latitude is about 111 m, so y must grow by that much to the
        // north even where the CRS counts to the south.
        const Vector3d toNorth = convert(converter, {c.longitude, c.latitude + 0.001, 0}) - stored;
        // Towards the poles a step in longitude shrinks with the cosine of the latitude: at 56.9
        // degrees, the highest here, it is still about 61 m.
        const Vector3d toEast = convert(converter, {c.longitude + 0.001, c.latitude, 0}) - stored;
        EXPECT_NEAR(toNorth.y(), 111, 2);
        EXPECT_GT(toEast.x(), 55);
    }
}

TEST(Converters, HeightsFollowTheVerticalCrsAlsoAfterASave) {
    const std::pair<MorvaneCRS, double> cases[] = {
        {MorvaneCRS::fromVerticalOffset(45.2), 100},
        {epsg(5773), cs2cs("EPSG:4979", "EPSG:32633+5773", {46, 15, 145.2}).z()}};
    // Checks the expected value itself. It has to lie about 47 m below the ellipsoidal height of
    // 145.2, so a cs2cs result without the geoid cannot pass as the reference.
    EXPECT_NEAR(cases[1].second, 98.223, 0.01);
    for (const auto& [vertical, height] : cases) {
        const MorvaneCRS built = MorvaneCRS::makeCompound(epsg(32633), vertical);
        // Each CRS is used as built and as read back from its WKT, which is the form that a save
        // has to survive.
        for (const MorvaneCRS& crs : {built, MorvaneCRS::fromUserInput(built.toWkt())}) {
            const Vector3d stored = project(epsg(4326), crs, {15, 46, 145.2});
            // Longitude 15 is the central meridian of zone 33, hence the easting of exactly
            // 500000. With the offset of 45.2 the height is 145.2 - 45.2 = 100.
            EXPECT_LT((stored - Vector3d(500000, 5094047.492, height)).norm(), kMillimetre);
            EXPECT_LT((convert(makeGeographicConverter(crs), stored) - Vector3d(15, 46, 145.2)).norm(), 1e-7);
        }
    }
}

TEST(Converters, VerticalOffsetHoldsOnAnyDatum) {
    for (const auto& [source, target, longitude, latitude] :
         {std::tuple(4326, 3794, 15.0, 46.0), {4258, 25832, 9.0, 50.0}, {6318, 9748, -85.9, 32.4}}) {
        const MorvaneCRS crs = MorvaneCRS::makeCompound(epsg(target), MorvaneCRS::fromVerticalOffset(45.2));
        const MorvaneCRS loaded = MorvaneCRS::fromUserInput(crs.toWkt());
        // The height stays in metres even where the horizontal CRS counts in feet, as EPSG:9748
        // does.
        EXPECT_NEAR(project(epsg(source), loaded, {longitude, latitude, 145.2}).z(), 100, kMillimetre) << target;
    }
}

TEST(Converters, FileInFeetKeepsItsNumbersInItsOwnCrs) {
    const Vector3d inFile(635000.125, 690000.5, 328.25);
    // With or without a vertical CRS in feet, the height is read in feet like the other two
    // numbers: 328.25 becomes about 100.051 m.
    for (const MorvaneCRS& crs : {epsg(9748), MorvaneCRS::makeCompound(epsg(9748), epsg(6360))}) {
        const Vector3d stored = importPoint(crs, crs, inFile);
        EXPECT_LT((stored - inFile * kUsFoot).norm(), 1e-6);
        EXPECT_LT((displayed(crs, stored) - inFile).norm(), 1e-6);
    }
    const Vector3d inUtm = importPoint(epsg(9748), MorvaneCRS::makeCompound(epsg(6345), epsg(5703)), inFile);
    // Only the horizontal part is compared, as the target given to cs2cs has no vertical CRS. The
    // height is checked separately below and changes its unit alone.
    EXPECT_LT((inUtm - cs2cs("EPSG:9748", "EPSG:6345", inFile)).head<2>().norm(), kMillimetre);
    EXPECT_NEAR(inUtm.z(), inFile.z() * kUsFoot, kMillimetre);
}

TEST(Converters, PassBetweenNeighbouringZones) {
    // This point lies 230 km east of the central meridian of zone 32, close to longitude 12, where
    // zone 33 begins.
    const Vector3d onBorder(730000, 5098000, 300);
    EXPECT_LT((importPoint(epsg(32632), epsg(32633), onBorder) - cs2cs("EPSG:32632", "EPSG:32633", onBorder)).norm(),
              kMillimetre);
}

TEST(Converters, WithoutAnOperationTheHandlerMapsTheAxes) {
    // An empty source gives no operation, so only the axes are mapped: EPSG:3059 puts north first,
    // and the stored point has east first.
    EXPECT_EQ(importPoint({}, epsg(3059), {310000, 450000, 30}), Vector3d(450000, 310000, 30));
    Vector3d point(1, NAN, 3);
    // A coordinate that is not a number is reported as a failure and does not pass as a result.
    EXPECT_FALSE(makeOperationConverterWithHandler({}, CsHandler::metric().makeShared())(point[0], point[1], point[2]));
}

TEST(Converters, NeverPassAPointOnUnconverted) {
    // Shared by all calls below, so that after the exceptions it can be seen that none of them
    // wrote a result.
    Vector3d out = Vector3d::Zero();
    const auto call = [&](const PointConverter& converter, double latitude = 46) {
        return converter(15, latitude, 100, out.x(), out.y(), out.z());
    };
    EXPECT_THROW(call(makeOperationConverter({})), std::logic_error);
    // The source is a projected CRS, while this converter takes longitude and latitude.
    EXPECT_THROW(call(makeOperationConverter(Operation::best(epsg(3765), epsg(32633)))), std::logic_error);
    // Names a geoid grid that cannot be found, so the height cannot be converted.
    const MorvaneCRS lacksGrid =
        MorvaneCRS::fromUserInput("+proj=utm +zone=33 +datum=WGS84 +geoidgrids=no.gtx +type=crs");
    EXPECT_THROW(call(makeOperationConverter(Operation::best(epsg(4326), lacksGrid))), std::runtime_error);
    EXPECT_TRUE(out.isZero());

    // The converter to geographic coordinates does not throw for the same CRS. It returns false
    // and fills the result with NaN, which cannot be mistaken for a position.
    for (const MorvaneCRS& crs : {MorvaneCRS(), lacksGrid}) {
        EXPECT_FALSE(call(makeGeographicConverter(crs)));
        EXPECT_TRUE(out.array().isNaN().all());
    }
    const PointConverter toUtm = makeOperationConverter(Operation::best(epsg(4326), epsg(32633)));
    // Latitude 95 does not exist. The failure concerns this point only, and the same converter
    // handles the next one.
    EXPECT_FALSE(call(toUtm, 95));
    EXPECT_TRUE(call(toUtm));
}

TEST(AreaBuilder, SkipsFailedPointsAndCrossesTheAntimeridian) {
    MorvaneCRS::Area::Builder builder(epsg(4326), true);
    EXPECT_FALSE(builder.build().isValid());
    builder.add({179, 50, 0, 0});
    // A single point is widened by a hundred-millionth of a degree, so that the area is not empty.
    EXPECT_NEAR(builder.build().north() - builder.build().south(), 1e-8, 1e-12);
    // The first two points carry NaN and HUGE_VAL, the value with which PROJ marks a failed point,
    // and must not widen the area.
    for (const MorvaneCRS::Transformer::Point& point :
         {std::array{0.0, double(NAN), 0.0, 0.0}, {0, HUGE_VAL, 0, 0}, {-179, 51, 0, 0}, {179.5, 50.5, 0, 0}})
        builder.add(point);
    const MorvaneCRS::Area area = builder.build();
    // West 179 and east -179 describe a strip two degrees wide across the antimeridian, not the
    // 358 degrees the other way round.
    EXPECT_EQ(std::tuple(area.north(), area.south(), area.east(), area.west()), std::tuple(51, 50, -179, 179));

    MorvaneCRS::Area::Builder northFirst(epsg(3059), false);
    // With false as the second argument the points come in the axis order of the CRS, here north
    // first. The easting of 500000 lies on the central meridian, longitude 24.
    northFirst.add({310000, 500000, 0, 0});
    EXPECT_NEAR(northFirst.build().east(), 24, 1e-6);
}

TEST(CsHandler, NamesAndNormalizesTheAxesOfACrs) {
    CsHandler krovak = CsHandler::fromCrs(epsg(2065), CsHandler::metric());
    EXPECT_EQ(krovak.axisLabel(1) + '|' + krovak.axisLabel(3), "Southing X|Ellipsoidal height H");
    // The first axis of this CRS counts southwards, so a stored y of -1000 is shown as 1000.
    EXPECT_EQ(krovak.toAxis1(-700, -1000), 1000);
    // Normalizing brings back the stored order and direction: the first axis is the stored x
    // again, with its sign unchanged.
    EXPECT_EQ(krovak.normalized().toAxis1(-700, -1000), -700);
    EXPECT_EQ(krovak.normalized().axisLabel(1), "Westing Y");
    EXPECT_THROW(krovak.toAxis(4, 0, 0, 0), std::logic_error);
    // EPSG:4807 has no third axis, so its unit comes from the handler passed as the fallback.
    EXPECT_EQ(CsHandler::fromCrs(epsg(4807), krovak).axisUnit(3), "m");

    // A purely vertical CRS defines the height alone, so the first two axes keep the names and the
    // unit of the fallback in feet.
    CsHandler feet = CsHandler::fromCrs(epsg(5773), CsHandler::fromUnit("ft", 0.3048));
    int changes = 0;
    QObject::connect(&krovak, &CsHandler::changed, [&] { ++changes; });
    // Exchanges the contents of the two handlers: krovak now has the axes in feet, and the order
    // with north first has moved to the other one. The signal comes once for the whole exchange.
    krovak.swap(feet);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(krovak.axisLabel(1) + krovak.axisUnit(1), "Xft");
    EXPECT_TRUE(feet.isSwapped());
}

TEST(Units, SymbolsConvertWithinTheirFamily) {
    const std::pair<UnitSpecification, UnitSpecification> cases[] = {
        {{"m", 1}, {"cm", 0.01}},
        {{"mm", 0.001}, {"cm", 0.01}},
        {{"ftUS", kUsFoot}, {"inUS", kUsFoot / 12}},
        {{"miUS", 5280 * kUsFoot}, {"inUS", kUsFoot / 12}},
        {{"ftm", 1.8288}, {"in", 0.0254}},
        {{"GLM", 1.0000135965}, {"GLM", 1.0000135965}},
    };
    for (const auto& [from, expected] : cases) {
        // The family of the source decides which of the two wanted units applies. Metric symbols
        // become centimetres, US survey units become US survey inches, the fathom becomes
        // international inches, and an unknown symbol keeps its name and factor.
        const UnitSpecification result = convertUnitSymbol(from, MetricUnit::Centimetre, ImperialUnit::Inch);
        EXPECT_EQ(result.symbol, expected.symbol);
        EXPECT_NEAR(result.factor, expected.factor, 1e-14);
    }
    // The value 4 lies outside the known metric units and must be refused, not looked up.
    EXPECT_THROW(convertUnitSymbol({"m", 1}, MetricUnit{4}, ImperialUnit::Foot), std::out_of_range);

    // 0.7625 degrees are 45.75 minutes, and 0.75 minutes are 45 seconds. Here the sign is carried
    // by the degrees alone.
    const DegreesMinutesSeconds angle = toDegreesMinutesSeconds(-45.7625);
    EXPECT_EQ(std::pair(angle.degrees, angle.minutes), std::pair(-45, 45));
    EXPECT_NEAR(angle.seconds, 45, 1e-9);
}

} // namespace
