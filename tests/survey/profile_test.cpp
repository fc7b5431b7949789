/*
 * Checks height profiles cut from point clouds, the editing of their lines, and the sparse cloud
 * made from landmarks. A calculation yields a profile along the definition line and, on request,
 * profiles across it at regular distances. In 2D, x is the distance along the line and y the
 * height; 3D points are relative to an origin. ProfileCalculation works on one cloud, while
 * calculateProfiles runs over the rendered clouds of a project and stores the results there.
 */
#include "support/common/environment.h"
#include "support/terrain/terrain.h"
#include "survey/profile/profile_editing.h"
#include "survey/project_calculations.h"

#include <gmock/gmock.h>

#include <functional>

using namespace support;
using ProfileCalculation::Options;

namespace {

double slope(double x, double y) {
    return 0.1 * x + 0.2 * y;
}

MorvaneProfile::Vector profilesOf(const MorvanePointCloud::Ptr& cloud, const Options& options) {
    Approximator::Root progress;
    return ProfileCalculation::run(cloud, options, progress);
}

MorvanePointCloud::Ptr cloudWith(const std::vector<Eigen::Vector3d>& points) {
    return cloudOf(points.size(), [&](std::size_t i) { return points[i]; });
}

} // namespace

TEST(Profiles, FollowASlopeAlongAndAcrossABentLine) {
    // About 444 points per square metre. A strip 0.2 m wide and 0.3 m long holds some 27 of them,
    // so in a plain mean a single stray point would lift the line by 3 / 27 = 0.11 m, more than
    // the 0.03 m allowed below.
    const auto cloud = terrainCloud(400000, {30, 30}, slope, 0.005);
    for (std::size_t i = 0; i < cloud->size(); i += 200)
        cloud->point(i).z += 3; // Stray points, which the line must pass by.
    cloud->setId(7);
    // The repeated corner makes a segment of no length, which must not disturb the direction or
    // the distance along the line.
    const auto profiles = profilesOf(cloud, {.transverse = true,
                                             .transverseLeft = 2,
                                             .transverseRight = 4,
                                             .definitionLine = onTerrain({{5, 5}, {20, 5}, {20, 5}, {20, 20}})});
    // One profile along the line and three across it, at 0, 10 and 20 m; the end at 30 m gets
    // none.
    ASSERT_EQ(profiles.size(), 4);
    EXPECT_EQ(profiles[0]->transverseDistance, 10);
    // Left and right follow the direction of the line. At the start it runs along x, so 2 m to the
    // left is y = 7 and 4 m to the right is y = 1.
    EXPECT_EQ(profiles[1]->definitionLine, onTerrain({{5, 7}, {5, 1}}));
    // 20 m along the line is 15 m to the bend and 5 m up. There the line runs along y, so left is
    // towards smaller x.
    EXPECT_EQ(profiles[3]->definitionLine, onTerrain({{18, 10}, {24, 10}}));
    EXPECT_EQ(dynamic_cast<const MorvaneTransverseProfile&>(*profiles[3]).transverseDistanceStart, 20);

    for (const auto& profile : profiles) {
        const double length = profile->isTransverse() ? 6 : 30;
        EXPECT_EQ(profile->cloudId, 7);
        EXPECT_EQ(profile->points3d->origin(), kTerrainOrigin);
        // The strip reaches 0.1 m to either side, so 30 m hold about 30 * 0.2 * 444 = 2667 points.
        EXPECT_NEAR(profile->points2d.size(), length * 0.2 * 400000 / 900, length * 12);
        EXPECT_NEAR(profile->line2d.last().x(), length, 0.1);
        EXPECT_NEAR(profile->line2d.size(), length / 0.3, length / 2);
        ASSERT_EQ(profile->line3d.size(), profile->line2d.size());
        // A point may lie 0.1 m beside the line, where the steeper slope of 0.2 changes the height
        // by 0.02 m; the rest covers noise.
        for (const Eigen::Vector3d& vertex : profile->line3d)
            ASSERT_NEAR(vertex.z(), slope(vertex.x(), vertex.y()), 0.01 + 0.2 * 0.1);
    }
}

TEST(Profiles, TakeTheRightPoints) {
    // Only the first point belongs in the 2D profile: the second lies past the end of the line,
    // the third 0.2 m beside it, and the fourth is in a class that is hidden below.
    const auto cloud = cloudWith({{4, 0.05, 1}, {10.05, 0, 2}, {6, 0.2, 3}, {7, 0, 4}});
    cloud->setClassOfPoints(std::vector<std::size_t>{3}, MorvanePointCloud::BUILDING, {.visible = false});
    Options options{.visibleClassesOnly = true, .definitionLine = onTerrain({{0, 0}, {10, 0}})};
    const auto profile = profilesOf(cloud, options).at(0);
    EXPECT_EQ(profile->points3d->size(), 2);
    EXPECT_EQ(profile->points2d, (QVector<QPointF>{{4, 1}}));
    // A single point still gives a line of two vertices, both at the same place.
    EXPECT_EQ(profile->line2d, QPolygonF(QVector<QPointF>{{4, 1}, {4, 1}}));

    options.visibleClassesOnly = false;
    // With hidden classes allowed, the point at x = 7 joins in.
    EXPECT_EQ(profilesOf(cloud, options).at(0)->points2d.size(), 2);
    // One vertex is left, which is no line; the result is then empty rather than an error.
    options.definitionLine.removeLast();
    EXPECT_TRUE(profilesOf(cloud, options).empty());
}

TEST(Profiles, RefuseBadSpacingsAndStop) {
    const auto cloud = cloudWith({{4, 0, 1}});
    // Zero is a valid width to the left and right, though not a valid distance. These options must
    // work, so that each refusal below is due to the one changed value.
    const Options sound{
        .transverse = true, .transverseLeft = 0, .transverseRight = 0, .definitionLine = onTerrain({{0, 0}, {25, 0}})};
    EXPECT_EQ(profilesOf(cloud, sound).size(), 4);
    const auto expectRefused = [&](auto member, double value) {
        Options options = sound;
        options.*member = value;
        EXPECT_THROW(profilesOf(cloud, options), std::invalid_argument) << value;
    };
    for (const double value : {-1.0, qQNaN(), qInf()}) {
        expectRefused(&Options::transverseDistance, value);
        expectRefused(&Options::transverseLeft, value);
        expectRefused(&Options::pointsDistance, value);
        expectRefused(&Options::segmentLength, value);
    }
    expectRefused(&Options::transverseDistance, 0);
    // Positive but far too small: 25 m would be divided into more profiles than could ever be
    // calculated.
    expectRefused(&Options::transverseDistance, 1e-20);
    expectRefused(&Options::pointsDistance, 0);

    Approximator::Root progress;
    progress.keys().halter().stop();
    EXPECT_THROW(ProfileCalculation::run(cloud, sound, progress), StopError);
}

TEST(Profiles, SayWhichLengthLiesOutsideItsLimits) {
    const auto cloud = cloudWith({{4, 0, 1}});
    // Each case puts one length outside its limits. The message has to name the option, the value
    // and both limits; widths to the side may be 0, distances start at 0.01.
    const struct {
        std::function<void(Options&)> set;
        const char* text;
    } cases[] = {
        {[](Options& o) { o.pointsDistance = 200; }, "pointsDistance is 200; it must lie between 0.01 and 100"},
        {[](Options& o) { o.segmentLength = 0.001; }, "segmentLength is 0.001; it must lie between 0.01 and 100"},
        {[](Options& o) { o.transverseDistance = 2000; },
         "transverseDistance is 2000; it must lie between 0.01 and 1000"},
        {[](Options& o) { o.transverseRight = -1; }, "transverseRight is -1; it must lie between 0 and 1000"},
    };
    for (const auto& [set, text] : cases) {
        Options options{.transverse = true, .definitionLine = onTerrain({{0, 0}, {25, 0}})};
        set(options);
        EXPECT_THAT([&] { profilesOf(cloud, options); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(text)));
    }
    Options oneSided{.transverse = true, .transverseLeft = 0, .definitionLine = onTerrain({{0, 0}, {25, 0}})};
    EXPECT_EQ(profilesOf(cloud, oneSided).size(), 4) << "profiles on one side of the line only";
}

TEST(Profiles, GoIntoTheProjectForEachRenderedCloud) {
    MorvaneProject project;
    // The point (4, 0) lies on the line and (10, 3) on the profile across it at 10 m. The one at 0
    // m meets no point and is not among the results.
    for (int i = 0; i < 3; ++i)
        project.addPointCloud(cloudWith({{4, 0, 1}, {10, 3, 1}}));
    project.pointClouds()[1]->setRendered(false);
    Approximator::Root progress;
    QStringList names;
    for (const auto& profile :
         calculateProfiles(project, {.transverse = true, .definitionLine = onTerrain({{0, 0}, {15, 0}})}, progress))
        names << profile->name();
    // The numbers count the clouds that were used: the second is not rendered, so the third gives
    // "Profile 2".
    EXPECT_THAT(names, testing::ElementsAre("Profile 1", "Profile 1 (distance 10.00)", "Profile 2",
                                            "Profile 2 (distance 10.00)"));
    EXPECT_EQ(project.profiles().size(), 4);
}

TEST(ProfileEditing, InsertsAndRemovesVertices) {
    MorvaneProfile profile;
    for (int i = 0; i < 10; ++i)
        profile.line2d << QPointF(i, 0);
    // The ends may come in either order and are kept: only 3 and 4 go. With equal ends nothing is
    // removed.
    removeProfileLineVerticesBetween(profile, 5, 2);
    removeProfileLineVerticesBetween(profile, 4, 4);
    // Indices refer to the list before this call, now 0 1 2 5 6 7 8 9, so 6 and 1 remove the
    // values 8 and 1. The repeated 1 counts once and 99 is ignored.
    removeProfileLineVertices(profile, {6, 1, 1, 99});
    // The new vertex goes behind the one with the given index.
    insertProfileLineVertex(profile, {0.5, 0}, 0);
    EXPECT_EQ(profile.line2d, QPolygonF(QVector<QPointF>{{0, 0}, {0.5, 0}, {2, 0}, {5, 0}, {6, 0}, {7, 0}, {9, 0}}));
}

TEST(ProfileEditing, PlacesAnnotationsOnTheNearestPartOfTheLine) {
    MorvaneProfile profile;
    profile.origin = kTerrainOrigin;
    // In plan this line is 7 m long, shorter than the 8 m of the 2D line below, and it starts with
    // a segment of no length.
    profile.definitionLine = onTerrain({{0, 0}, {0, 0}, {3, 0}, {3, 4}});
    profile.line2d = QPolygonF(QVector<QPointF>{{0, 0}, {8, 4}, {0, 12}});
    profile.annotations = {{.name = "#1"}, {.name = "#3"}};

    const auto annotation = annotationAtPoint(profile, {4, 7}).value();
    // The highest number in use plus one; counting the annotations would give "#3" a second time.
    EXPECT_EQ(annotation.name, "#4");
    // The place is looked up straight above or below the click. At x = 4 the line passes at 2 and
    // at 8, and 8 is nearer to 7.
    EXPECT_EQ(annotation.position2d, QPointF(4, 8));
    // 4 m along the definition line is 3 m in x and then 1 m in y; the height is the 2D y.
    EXPECT_EQ(annotation.position3d, Eigen::Vector3d(3, 1, 8));
    // 7.5 m is beyond the 7 m in plan, so the position stays at the end of the line. At x = 9 the
    // 2D line itself has ended and there is no annotation.
    EXPECT_EQ(annotationAtPoint(profile, {7.5, 0}).value().position3d, Eigen::Vector3d(3, 4, 3.75));
    EXPECT_FALSE(annotationAtPoint(profile, {9, 0}));
    // The vertex at 8 m has no place on the 7 m line and is left out instead of being moved to its
    // end.
    EXPECT_THAT(computeProfileLine3d(profile),
                testing::ElementsAre(Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 12)));
}

TEST(SparseCloud, HoldsTheLandmarks) {
    MorvaneProject project;
    EXPECT_EQ(addSparsePointCloud(project), nullptr);
    project.imageSet()->bundle()->landmarks = {{9, {kTerrainOrigin + Eigen::Vector3d(1, 2, 3), {10, 20, 30}, {}}},
                                               {4, {kTerrainOrigin, {1, 2, 3}, {}}}};
    const auto cloud = addSparsePointCloud(project);
    EXPECT_THAT(project.pointClouds(), testing::ElementsAre(cloud));
    EXPECT_THAT(cloud->name().toStdString(), testing::StartsWith("SparsePointCloud_2"));
    EXPECT_EQ(cloud->origin(), kTerrainOrigin);
    ASSERT_EQ(cloud->size(), 2);
    // Landmark 9 comes second although it is written first above; its position is now relative to
    // the origin of the cloud.
    EXPECT_EQ(cloud->point(1), (PointXYZRGBL{.x = 1, .y = 2, .z = 3, .color = qRgb(10, 20, 30)}));
}
