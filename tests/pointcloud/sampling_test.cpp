/*
 * Checks the two ways of thinning a cloud: random sampling, which returns indices of existing
 * points, and grid sampling, which returns a new cloud with a point for each node that has data
 * near it. The random part is judged by how often each outcome appears, the grid part by exact
 * positions and by averages worked out by hand.
 */
#include "pointcloud/sampling/grid_sampling.h"
#include "pointcloud/sampling/random_sampling.h"
#include "support/common/environment.h"
#include "support/terrain/terrain.h"

#include <gmock/gmock.h>

using namespace support;

TEST(RandomSampling, DrawsEvenlyFromTheChosenClasses) {
    // The points may all share one place, as random sampling is judged by indices and classes
    // alone.
    const auto cloud = cloudOf(1001, [](std::size_t) { return Eigen::Vector3d::Zero(); });
    PointCloudRandomSampling sampling(cloud.get());
    EXPECT_EQ(sampling.run().size(), 1001);
    sampling.setPercentage(50);
    // Half of 1001 is 500.5, which is rounded down.
    EXPECT_EQ(sampling.run().size(), 500);
    sampling.setClasses({255});
    EXPECT_TRUE(sampling.run().empty());

    cloud->setClassOfPoints(std::vector<std::size_t>{0, 10, 500, 1000}, 255);
    sampling.setCount(2);
    std::map<std::vector<std::size_t>, int> draws;
    // Two of four points make six possible pairs, so 3000 draws should give each about 500. The
    // indices come in ascending order, without which one pair could be counted under two keys.
    for (int round = 0; round < 3000; ++round)
        ++draws[sampling.run()];
    EXPECT_EQ(draws.size(), 6);
    for (const auto& [pair, count] : draws) {
        EXPECT_TRUE(pair.at(0) < pair.at(1) && cloud->pointClass(pair[0]) == 255 && cloud->pointClass(pair[1]) == 255);
        EXPECT_NEAR(count, 500, 150); // Seven standard deviations.
    }
    EXPECT_THROW(PointCloudRandomSampling().run(), std::runtime_error);
}

TEST(GridSampling, PutsAPointOnEveryWorldNodeOfTheSelection) {
    const auto cloud = terrainCloud(200000, {30, 30}, [](double x, double y) { return 0.1 * x - 0.05 * y; });
    PointCloudGridSampling sampling{.cloud = cloud.get()};
    EXPECT_EQ(sampling.generatePoints()->size(), 36);

    // The rectangle spans 10.2 by 6 m, enough for three nodes by two at the spacing of 5 m.
    cloud->selectInPolygons({onTerrain(QPolygonF(QRectF(4.8, 4, 10.2, 6)))}, true);
    const auto grid = sampling.generatePoints();
    ASSERT_EQ(grid->size(), 6);
    for (std::size_t i = 0; i < 6; ++i) {
        // Nodes run along x first. Index 4 has 4 % 3 = 1 and 4 / 3 = 1, so it lies at (500010,
        // 5000010).
        EXPECT_EQ(grid->worldPosition(i).head<2>(), Eigen::Vector2d(500005 + i % 3 * 5, 5000005 + i / 3 * 5));
        EXPECT_NEAR(grid->point(i).z, 0.1 * grid->point(i).x - 0.05 * grid->point(i).y, 0.015);
    }
}

TEST(GridSampling, AveragesOrTakesTheLowestWithinTheRadius) {
    MorvanePointCloud cloud;
    // The third point lies exactly at the radius of 0.5 and is left out; the fourth is left out by
    // its class. The first two remain: heights 1 and 2 give 1.5, and reds 10 and 21 give 15.5, cut
    // to 15.
    cloud.storedPoints() = {{.x = 0.25f, .z = 1, .color = qRgb(10, 0, 255)},
                            {.y = -0.25f, .z = 2, .color = qRgb(21, 0, 255)},
                            {.x = 0.5f, .z = -9},
                            {.z = -9}};
    cloud.resetHistory();
    cloud.setPointClass(3, 7);
    PointCloudGridSampling sampling{.cloud = &cloud, .interpolationRadius = 0.5, .classes = std::set<std::uint8_t>{0}};
    EXPECT_EQ(sampling.generatePoints()->storedPoints(),
              (MorvaneCloud::Points{{.z = 1.5f, .color = qRgb(15, 0, 255)}}));
    sampling.lowestPointSelection = true;
    // The lowest point is returned unchanged and keeps its own x of 0.25 instead of moving to the
    // node.
    EXPECT_EQ(sampling.generatePoints()->storedPoints(), MorvaneCloud::Points{cloud.point(0)});

    // NaN needs a check of its own kind, because it compares false with any limit; 1e-9 is
    // positive but would ask for an enormous grid.
    for (const double spacing : {0.0, -1.0, 1e-9, qQNaN()})
        EXPECT_THROW((PointCloudGridSampling{.cloud = &cloud, .gridCellSize = spacing}.generatePoints()),
                     std::invalid_argument);
    // With nothing selected and the whole cloud not allowed in its place, the result is empty and
    // not an error.
    sampling.wholeCloudWithoutSelection = false;
    EXPECT_EQ(sampling.generatePoints()->size(), 0);
}
