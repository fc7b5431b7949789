/*
 * Exercises the MorvaneCRS wrapper from outside: systems are built from codes, text, offsets or
 * other systems, then asked for their kind, axes, names and WKT, and finally paired up in
 * Operation to find transformations. Expected values are literal EPSG names, codes and numbers, so
 * a changed database can fail a test without any change in the code. Search paths and the database
 * reset are static calls that belong to no single object. Tests that use them therefore depend on
 * the order of their steps.
 */
#include "crs/database.h"
#include "crs/display_name.h"
#include "crs/operation.h"
#include "crs/proj/file_finder.h"
#include "support/common/environment.h"
#include "support/crs/crs_oracle.h"

#include <gmock/gmock.h>

#include <QDir>

#include <cmath>
#include <future>

namespace {

using support::epsg;
using Area = MorvaneCRS::Area;
using Database = MorvaneCRS::Database;
using Operation = MorvaneCRS::Operation;
using Type = MorvaneCRS::Type;

TEST(Crs, WhatCannotBeMadeIsInvalidAndAnswersNothing) {
    // This text is well formed but describes an operation, so reading it as a coordinate system
    // has to fail on its kind and not on its syntax.
    const QString operationWkt = Operation::best(epsg(4326), epsg(32633)).toWkt();
    // The entries fail for different reasons: nothing given, an unknown code, empty text,
    // truncated text, the wrong kind of object, a geographic system in the vertical place, an
    // invalid vertical part and an offset that is not a number.
    for (const MorvaneCRS& crs :
         {MorvaneCRS(), epsg(999999), MorvaneCRS::fromUserInput(""), MorvaneCRS::fromUserInput("PROJCRS[\"cut off"),
          MorvaneCRS::fromUserInput(operationWkt), MorvaneCRS::makeCompound(epsg(32633), epsg(4326)),
          MorvaneCRS::makeCompound(epsg(32633), {}), MorvaneCRS::fromVerticalOffset(NAN)}) {
        EXPECT_FALSE(crs.isValid());
        EXPECT_EQ(crs.horizontalType(), Type::None);
        // Joining the strings checks five answers at once. It also needs datum() of an invalid
        // system to return an object that can still be asked for its name.
        EXPECT_EQ(crs.name() + crs.authority() + crs.code() + crs.toWkt() + crs.datum().name(), "");
        EXPECT_TRUE(crs.components().empty() && crs.axes().empty() && !crs.verticalOffset() && !crs.legacy());
        EXPECT_TRUE(Operation::list(crs, epsg(4326)).empty());
    }
}

TEST(Crs, KindsSurviveTheWktOfAProjectFile) {
    const MorvaneCRS offset = MorvaneCRS::fromVerticalOffset(-3);
    // The columns after the system are its own type, its horizontal type and its axis count. A
    // vertical offset is a bound system whose horizontal type is that of its base, Vertical, and a
    // compound adds up its parts: 2 projected axes + 1 height = 3.
    const std::tuple<MorvaneCRS, Type, Type, int> cases[] = {
        {epsg(4326), Type::Geographic2D, Type::Geographic2D, 2},
        {MorvaneCRS::fromUserInput("EPSG:4979"), Type::Geographic3D, Type::Geographic3D, 3},
        {epsg(4978), Type::Geocentric, Type::Geocentric, 3},
        {epsg(32633), Type::Projected, Type::Projected, 2},
        {epsg(5773), Type::Vertical, Type::Vertical, 1},
        {offset, Type::Bound, Type::Vertical, 1},
        {MorvaneCRS::makeCompound(epsg(32633), offset), Type::Compound, Type::Projected, 3},
    };
    for (const auto& [original, type, horizontalType, axisCount] : cases) {
        const MorvaneCRS loaded = MorvaneCRS::fromUserInput(original.toWkt());
        EXPECT_EQ(loaded.type(), type);
        EXPECT_EQ(loaded.horizontalType(), horizontalType);
        EXPECT_EQ(loaded.axisCount(), axisCount);
        // Comparing the second text with the first shows that loading and saving a project again
        // does not slowly alter its system.
        EXPECT_EQ(loaded.toWkt(), original.toWkt());
    }
    EXPECT_EQ(offset.name(), "Vertical offset height (-3.000m)");
    // The name rounds the offset to three decimals for display, but the number itself has to come
    // back from the WKT.
    EXPECT_EQ(MorvaneCRS::fromUserInput(offset.toWkt()).verticalOffset(), -3);
}

TEST(Crs, WktConventions) {
    using enum MorvaneCRS::WKTConvention;
    EXPECT_TRUE(epsg(32633).toWkt(Wkt1Gdal).startsWith("PROJCS[\"WGS 84 / UTM zone 33N\""));
    EXPECT_TRUE(epsg(32633).toWkt(Wkt1Esri).startsWith("PROJCS[\"WGS_"));
    // The same geographic system opens with a different keyword in the two editions of WKT2, which
    // tells whether the convention was really passed on.
    EXPECT_TRUE(epsg(4326).toWkt(Wkt2_2015).startsWith("GEODCRS"));
    EXPECT_TRUE(epsg(4326).toWkt(Wkt2_2019Simplified).startsWith("GEOGCRS"));
    // A geographic system with an ellipsoidal height does not fit this WKT1 dialect, so the export
    // throws instead of silently losing the third axis.
    EXPECT_THROW(epsg(4979).toWkt(Wkt1Gdal), std::exception);
    EXPECT_THROW(epsg(4326).toWkt(MorvaneCRS::WKTConvention{6}), std::logic_error);
}

TEST(Crs, AxesDatumAndArea) {
    const MorvaneCRS::Axis latitude = epsg(4326).axes()[0];
    EXPECT_EQ(latitude.name() + '|' + latitude.abbreviation() + '|' + latitude.unitSymbol(),
              "Geodetic latitude|Lat|deg");
    // Angular factors are relative to the degree, not the radian: a degree has 1 and a grad has
    // 360 / 400 = 0.9.
    EXPECT_EQ(latitude.unitFactor(), 1);
    EXPECT_EQ(epsg(4807).axes()[0].unitSymbol(), "gr");
    EXPECT_NEAR(epsg(4807).axes()[0].unitFactor(), 0.9, 1e-12);
    EXPECT_EQ(epsg(9748).axes()[0].unitSymbol(), "ftUS");
    // An axis without a unit answers NaN, so a calculation that uses it by mistake gives NaN and
    // not a plausible length.
    EXPECT_TRUE(std::isnan(MorvaneCRS::Axis().unitFactor()));
    EXPECT_EQ(epsg(27700).geodeticCrs().datum().name(), "Ordnance Survey of Great Britain 1936");

    // Area takes north, south, east, west. The zone spans 0 to 84 north and 12 to 18 east, so the
    // overlap has north min(84, 50) = 50, south max(0, -10) = 0, east min(18, 14) = 14 and west
    // max(12, 5) = 12.
    const Area common = epsg(32633).areaOfUse().intersection(Area(50, -10, 14, 5));
    EXPECT_EQ(std::tuple(common.north(), common.south(), common.east(), common.west()), std::tuple(50, 0, 14, 12));
    EXPECT_FALSE(Area(50, NAN, 14, 5).isValid());
    EXPECT_FALSE(common.intersects({}));
}

TEST(Crs, DisplayNames) {
    using CrsUtils::crsDisplayName;
    EXPECT_EQ(crsDisplayName({}), "Local coordinate system");
    EXPECT_EQ(crsDisplayName(epsg(4326)), "EPSG:4326 — WGS 84");
    EXPECT_EQ(crsDisplayName(MorvaneCRS::makeCompound(epsg(32633), epsg(5714))),
              "EPSG:32633 + EPSG:5714 — WGS 84 / UTM zone 33N + MSL height");
    EXPECT_EQ(crsDisplayName(MorvaneCRS::fromVerticalOffset(1)), "(NO CODE) — Vertical offset height (1.000m)");
}

TEST(Crs, LegacyCodesChooseTheTransformationAndAreRemembered) {
    // The pair is a system code and the code of the transformation to use with it. Binding the two
    // makes the result a bound system that still counts as projected.
    const MorvaneCRS crs = MorvaneCRS::Legacy{"27700", "1195"}.toCrs();
    ASSERT_EQ(crs.type(), Type::Bound);
    EXPECT_TRUE(crs.isProjected());
    EXPECT_TRUE(Operation::best(crs, epsg(4326)).name().contains("OSGB36 to WGS 84 (1)"));
    // Asking a copy shows that the remembered codes travel with the system, while the base system
    // taken out of it has none.
    EXPECT_EQ(MorvaneCRS(crs).legacy()->transformationCode, "1195");
    EXPECT_EQ(crs.baseCrs().legacy(), nullptr);
    EXPECT_EQ((MorvaneCRS::Legacy{"32633", ""}.toCrs().legacy()->crsCode), "32633");
    // Rejected are a transformation without a system, a transformation that does not belong to the
    // system's datum, and a system that is vertical.
    for (const MorvaneCRS::Legacy& codes : {MorvaneCRS::Legacy{"", "1195"}, {"27700", "1149"}, {"5773", ""}})
        EXPECT_FALSE(codes.toCrs().isValid());
}

TEST(Crs, ManyThreadsShareTheDatabase) {
    std::vector<std::future<QString>> names;
    // The async policy forces real threads. With the default policy the calls could be deferred
    // and run one after another inside get().
    for (int zone = 1; zone <= 8; ++zone)
        names.push_back(std::async(std::launch::async, [zone] {
            // Resetting in each thread makes the reset coincide with lookups in the others, which
            // must still get correct answers.
            MorvaneCRS::resetDatabase();
            return Operation::best(epsg(4326), epsg(32600 + zone)).targetCrs().code();
        }));
    for (int zone = 1; zone <= 8; ++zone)
        EXPECT_EQ(names[zone - 1].get().toInt(), 32600 + zone);
}

TEST(Database, UtmZoneGroupPicksTheZoneThatCoversMost) {
    EXPECT_TRUE(Database::utmZoneGroups().contains("NAD83"));
    Database::UtmZoneGroup group("WGS 84");
    // The area runs from 11.9 to 12.3 east and the zones meet at 12, so zone 33 covers 0.3 degrees
    // and zone 32 only 0.1.
    EXPECT_EQ(group.crsFor(Area(46.1, 46, 12.3, 11.9)).code(), "32633");
    // East is smaller than west here because the area crosses the antimeridian: 0.5 degrees lie in
    // zone 60 and 0.1 in zone 1. The southern latitude selects the 327xx codes.
    EXPECT_EQ(group.crsFor(Area(-17, -17.1, -179.9, 179.5)).code(), "32760");
    EXPECT_FALSE(group.crsFor({}).isValid());

    // The height is set through a temporary copy and yet shows up in the original's answer, so
    // copies of a group share their state.
    Database::UtmZoneGroup(group).setVertical(epsg(5773));
    EXPECT_EQ(group.crsFor(Area(46.1, 46, 12.1, 11.7)).name(), "WGS 84 / UTM zone 32N + EGM96 height");
    // A system that is not vertical clears the height set before instead of leaving it in place.
    group.setVertical(epsg(32633));
    EXPECT_FALSE(group.vertical().isValid());
    EXPECT_EQ(Database::UtmZoneGroup("No such base").name(), "");
}

TEST(Operations, MissingGeoidLeavesOnlyABallparkThatSaysSo) {
    const MorvaneCRS target = MorvaneCRS::makeCompound(epsg(3765), epsg(3855));
    const Operation ballpark = Operation::best(epsg(4979), target);
    EXPECT_TRUE(ballpark.isBallpark() && ballpark.name().contains("ballpark", Qt::CaseInsensitive));
    EXPECT_TRUE(std::isnan(ballpark.accuracy()));

    Operation::ListContext strict;
    strict.setAllowBallparkTransformations(false);
    // The clone takes over the ban on ballpark operations but is independent afterwards: strict
    // still finds nothing below, although lenient now accepts missing grids.
    Operation::ListContext lenient = strict.clone();
    lenient.setGridAvailabilityUse(Operation::ListContext::GridUse::IgnoreAvailability);
    EXPECT_TRUE(Operation::list(epsg(4979), target, strict).empty());

    const std::vector<Operation::Grid> grids = Operation::list(epsg(4979), target, lenient).at(0).grids();
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_FALSE(grids[0].isAvailable());
    EXPECT_EQ(grids[0].method(), Operation::Grid::Method::GeoidLike);
    EXPECT_TRUE(grids[0].url().endsWith(grids[0].shortName()));
}

TEST(Operations, AreaOfInterestNarrowsTheCandidates) {
    Operation::ListContext context;
    context.setAreaOfInterest(Area(40.5, 40.4, -3.6, -3.7));
    EXPECT_EQ(context.clone().areaOfInterest().west(), -3.7);
    const std::vector<Operation> inMadrid = Operation::list(epsg(4230), epsg(4326), context);
    EXPECT_LT(inMadrid.size(), Operation::list(epsg(4230), epsg(4326)).size());
    EXPECT_TRUE(inMadrid.at(0).areaName().contains("Spain"));
    EXPECT_GT(inMadrid.at(0).accuracy(), 0);
    context.setAreaOfInterest({});
    EXPECT_FALSE(context.areaOfInterest().isValid());

    const Operation projection = Operation::best(epsg(4326), epsg(32633));
    // Zero means exact, as a pure projection changes no datum, whereas the ballpark operation
    // above reports NaN for unknown.
    EXPECT_EQ(projection.accuracy(), 0);
    // The three steps undo the first projection, change the datum and apply the second projection.
    EXPECT_EQ(Operation::best(epsg(3765), epsg(25833)).steps().size(), 3u);
}

TEST(Operations, AGridIsSeenOnceItsFileArrives) {
    const QTemporaryDir folder;
    MorvaneCRS::addSearchPath(folder.path());
    const MorvaneCRS source = MorvaneCRS::fromUserInput("+proj=longlat +ellps=bessel +nadgrids=late.gsb +type=crs");
    Operation::Grid grid = Operation::best(source, epsg(4326)).grids().at(0);
    // The copy is taken while the file is missing and keeps that answer after the refresh, so
    // copies of a grid do not share what they know.
    const Operation::Grid before = grid;

    ASSERT_TRUE(QFile::copy(crs::detail::findProjFile("BETA2007.gsb"), folder.filePath("late.gsb")));
    // The order matters: the file has to be in place first, then the database is reset, and only
    // then does the grid look again.
    MorvaneCRS::resetDatabase();
    grid.refreshInfo();
    EXPECT_TRUE(grid.isAvailable());
    // The canonical path is compared because the temporary folder may itself be reached through a
    // symbolic link.
    EXPECT_EQ(grid.fullName(), QDir(folder.path()).canonicalPath() + "/late.gsb");
    EXPECT_FALSE(before.isAvailable());
}

} // namespace
