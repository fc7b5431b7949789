/*
 * Checks the X-ray image of a cloud, in which points add up to brightness or opacity, and the
 * coverage figures that go with it. One grey point with full weight adds an alpha of 76, so sums
 * of alpha tell how many points were drawn. The usual path is greyPoints, then xrayOf, which fixes
 * the view from the cloud as it is at that moment, then run; changes made to the points in between
 * test what the view leaves out.
 */
#include "pointcloud/point_cloud_xray.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "support/common/environment.h"
#include "support/terrain/terrain.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

using namespace support;

namespace {

const Eigen::Matrix4d kIdentity = Eigen::Matrix4d::Identity();

MorvanePointCloud::Ptr greyPoints(const std::vector<Eigen::Vector3d>& places) {
    const auto cloud = cloudOf(places.size(), [&](std::size_t i) { return places[i]; });
    for (PointXYZRGBL& point : *cloud)
        point.setRgb(100, 100, 100);
    return cloud;
}

// The X-ray keeps a pointer to the cloud, so the cloud has to live until run has finished. The box
// of the view is taken here, and points moved later may fall outside it.
PointCloudXray xrayOf(const MorvaneCloud& cloud, int direction, const Eigen::Matrix4d& transform = kIdentity) {
    PointCloudXray xray;
    xray.setCloud(&cloud);
    xray.setTargetResolution(0.1);
    xray.setViewMatrix(xrayViewMatrix(cloud, transform, direction));
    return xray;
}

// Alpha stops at 255, so the sum equals 76 times the number of points only while no pixel holds
// more than three of them.
int totalAlpha(const MorvaneDOF& xray) {
    const QImage image = DofManipulation::toImage(xray);
    int sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(image.pixel(x, y));
    return sum;
}

} // namespace

TEST(Xray, ShowsEachPointWhereTheImageSaysItIs) {
    // The last two points coincide, so their shared pixel must hold twice the alpha of one.
    const auto cloud = greyPoints({{0, 0, 0}, {4, 3, 2}, {1.03, 2.26, 0.57}, {1.03, 2.26, 0.57}});
    const Eigen::Affine3d turn(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitZ()));
    // The half turn about z keeps the image sizes but moves the points, which shows whether the
    // image's own georeference follows the transform.
    for (const Eigen::Affine3d& transform : {Eigen::Affine3d::Identity(), turn}) {
        for (const auto& [direction, size] : {std::pair(0, QSize(40, 30)), {1, {40, 20}}, {2, {30, 20}}}) {
            const auto xray = xrayOf(*cloud, direction, transform.matrix()).run(transform.matrix());
            EXPECT_EQ(xray->extent(), size);
            EXPECT_EQ(totalAlpha(*xray), 4 * 76);
            const QPointF pixel = xray->worldToPixel(Eigen::Vector3d(transform * cloud->worldPosition(2)));
            EXPECT_EQ(qAlpha(DofManipulation::toImage(*xray).pixel(int(pixel.x()), int(pixel.y()))), 2 * 76);
        }
    }
    // Worked out without the image's georeference: the column is 1.03 / 0.1 = 10, and the row,
    // counted from the top, is (2 - 0.57) / 0.1 = 14.
    EXPECT_EQ(qAlpha(DofManipulation::toImage(*xrayOf(*cloud, 1).run(kIdentity)).pixel(10, 14)), 2 * 76);
}

TEST(Xray, ShowsThePointsOnEveryFaceWhereTheImageSizeWasRoundedDown) {
    // 4.03 by 3.04 by 2.02 m at 0.1 m a pixel: every side of every view is cut to whole pixels.
    const Eigen::Vector3d size(4.03, 3.04, 2.02);
    std::vector<Eigen::Vector3d> places;
    // Each bit of the number picks a side on one axis: corner 5 is binary 101, so it is at full x,
    // zero y and full z.
    for (int corner = 0; corner < 8; ++corner)
        places.push_back(size.cwiseProduct(Eigen::Vector3d(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1)));
    for (int axis = 0; axis < 3; ++axis)
        for (const double side : {0.0, 1.0}) {
            Eigen::Vector3d place = size / 2;
            // Moves the middle of the box onto one of its six faces, which makes 14 points with
            // the corners.
            place[axis] = side * size[axis];
            places.push_back(place);
        }
    const auto cloud = greyPoints(places);
    for (const auto& [direction, extent] : {std::pair(0, QSize(40, 30)), {1, {40, 20}}, {2, {30, 20}}}) {
        XrayCoverage coverage;
        const auto xray = xrayOf(*cloud, direction).run(kIdentity, nullptr, &coverage);
        EXPECT_EQ(xray->extent(), extent);
        // A point at x = 4.03 falls on column 40.3 of an image whose last column is 39. It has to
        // be drawn at the edge, not dropped.
        EXPECT_EQ(coverage.cloudPoints, std::int64_t(places.size())) << direction;
        EXPECT_EQ(totalAlpha(*xray), int(places.size()) * 76) << direction;
        const QImage image = DofManipulation::toImage(*xray);
        // Along any of the three directions two corners of the box lie one behind the other, so
        // each corner pixel shows two points.
        for (const QPoint corner : {QPoint(0, 0), QPoint(extent.width() - 1, 0), QPoint(0, extent.height() - 1),
                                    QPoint(extent.width() - 1, extent.height() - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 2 * 76) << direction;
    }
}

TEST(Xray, LeavesOutOtherClassesWhatFacesTheViewerAndWhatIsOutsideTheBox) {
    const auto cloud = greyPoints({{0, 0, 0}, {4, 3, 2}, {1, 1, 1}, {2, 2, 1}, {3, 2, 1}});
    // The view is fixed before the points change, so its box still ends at z = 2.
    PointCloudXray xray = xrayOf(*cloud, 0);
    xray.setClasses({0});
    cloud->setPointClass(0, 5);
    // One millimetre above the box is enough to be left out.
    cloud->point(1).z += 0.001f;
    cloud->setHasNormals(true);
    cloud->point(2).setNormal({0, 0, 1});
    cloud->point(3).setNormal({1, 0, 0});
    cloud->point(4).setNormal({0.866f, 0, -0.5f});
    // The first two points are out by class and by box. The third faces the viewer and adds
    // nothing, the fourth is seen edge-on and adds the full 76, and the fifth, with 0.5 along the
    // view, adds a quarter, 19.
    EXPECT_EQ(totalAlpha(*xray.run(kIdentity)), 76 + 19);
}

TEST(Xray, SaturatesOnAnOpaqueBackground) {
    const auto cloud = terrainCloud(300000, {2, 4}, [](double, double) { return 0; });
    for (PointXYZRGBL& point : *cloud)
        point.setRgb(100, 100, 100);
    // Stretches the image to the right before the view is set, which leaves an empty stretch
    // between the ground and this point.
    cloud->point(0).x = 6;
    PointCloudXray xray = xrayOf(*cloud, 0);
    xray.setCalculationParameters({.targetResolution = 0.1, .transparent = false});
    const QImage image = DofManipulation::toImage(*xray.run(kIdentity));
    // About 375 points share each pixel of 10 cm, far more than it takes to reach white; the empty
    // stretch stays black.
    EXPECT_EQ(image.pixel(5, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(40, 20), qRgb(0, 0, 0));
}

TEST(Xray, HandlesFlatCloudsAndTilesAndRefusesTheRest) {
    const auto flat = greyPoints({{0, 0, 5}, {2000, 3, 5}});
    const auto side = xrayOf(*flat, 1).run(kIdentity);
    // The cloud has no height, yet the image gets one row of pixels. Its width of 2000 m at 0.1 m
    // makes 20000 columns, which are split into two tiles.
    EXPECT_EQ(side->extent(), QSize(20000, 1));
    EXPECT_EQ(side->subimages().size(), 2);
    EXPECT_EQ(side->worldInfo().v, Eigen::Vector3d::UnitZ());
    EXPECT_EQ(totalAlpha(*side), 2 * 76);

    // An empty cloud is refused while the view is being set up, before any run.
    EXPECT_THROW(xrayOf(*greyPoints({}), 0), std::invalid_argument);
    EXPECT_THROW(xrayOf(*greyPoints({{1, 1, 1}}), 0).run(kIdentity), std::invalid_argument);
    PointCloudXray xray = xrayOf(*flat, 0);
    Approximator::Root progress;
    progress.keys().halter().stop();
    EXPECT_THROW(xray.run(kIdentity, &progress), StopError);
    // At 1e-9 m a pixel the 2000 m would need 2e12 columns, so a positive value can be refused as
    // well.
    for (const double resolution : {0.0, -1.0, 1e-9, qQNaN()}) {
        xray.setTargetResolution(resolution);
        EXPECT_THROW(xray.run(kIdentity), std::invalid_argument);
    }
}

TEST(Xray, SaysHowMuchOfTheImageItsPointsReach) {
    // 78 points a square metre: at 2 cm a pixel they are specks, at 20 cm they fill the image.
    const auto ground = terrainCloud(7800, {10, 10}, [](double, double) { return 0; });
    // A wall seen edge-on from above shows on few pixels, with many points on each.
    std::vector<Eigen::Vector3d> places{{0, 0, 0}, {10, 10, 0}};
    // Lays 20 rows of 1000 points above one another in the plane y = 5. From above, each pixel of
    // 2 cm along the wall gets about 40 of them.
    for (int i = 0; i < 20000; ++i)
        places.emplace_back(i % 1000 * 0.01, 5, i / 1000 * 0.15);
    const auto wall = greyPoints(places);
    struct Case {
        const MorvaneCloud* cloud;
        double pixel;
        bool nearlyEmpty;
        // The pixel size at which there would be one point a pixel on average, or 0 where the
        // image is filled already. For the ground, 7800 points on 250000 pixels give 0.02 / 0.177,
        // about 0.113 m.
        double fillingPixel;
    };
    for (const auto& [cloud, pixel, nearlyEmpty, fillingPixel] :
         {Case{ground.get(), 0.02, true, 0.02 / std::sqrt(7800 / 250000.0)}, Case{ground.get(), 0.2, false, 0},
          Case{wall.get(), 0.02, false, 0.02 / std::sqrt(20002 / 250000.0)}}) {
        PointCloudXray xray = xrayOf(*cloud, 0);
        // Replaces the 0.1 m set by xrayOf; the view matrix is made without the resolution and
        // stays valid.
        xray.setTargetResolution(pixel);
        XrayCoverage coverage;
        const QImage image = DofManipulation::toImage(*xray.run(kIdentity, nullptr, &coverage));
        std::int64_t shown = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                shown += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_EQ(coverage.pixels, std::int64_t{image.width()} * image.height());
        EXPECT_EQ(coverage.shownPixels, shown);
        EXPECT_EQ(coverage.points, std::int64_t(cloud->size()));
        // The wall also shows on few pixels, but its points lie on top of one another, so it does
        // not count as nearly empty.
        EXPECT_EQ(coverage.isNearlyEmpty(), nearlyEmpty) << pixel << " " << coverage.shownShare();
        EXPECT_NEAR(coverage.fillingPixelSize(), fillingPixel, 1e-3);
    }

    // Points that face the viewer add nothing, and fill nothing at any size.
    ground->setHasNormals(true);
    for (PointXYZRGBL& point : *ground)
        point.setNormal({0, 0, 1});
    XrayCoverage faded;
    xrayOf(*ground, 0).run(kIdentity, nullptr, &faded);
    // Faded points are not counted as drawn, so there is no density from which to derive a filling
    // size.
    EXPECT_EQ(faded.points, 0);
    EXPECT_EQ(faded.shownPixels, 0);
    EXPECT_TRUE(faded.isNearlyEmpty());
    EXPECT_EQ(faded.fillingPixelSize(), 0);
}

TEST(Xray, CountsTheCloudsPointsByCellAndTheFadedOnesApart) {
    // A clustered cloud over 10 m by 10 m, seen from the top at 25 cm a pixel: 40 by 40 cells. The western half is
    // level ground, facing the view, and fades away; the eastern half is a wall face, drawn whole.
    constexpr double kCell = 0.25;
    constexpr int kCells = 40;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(0, 10), clustered(0, 1);
    // The two corners pin the extent to exactly 10 by 10 m, so the cells computed below line up
    // with the pixels.
    std::vector<Eigen::Vector3d> places{{0, 0, 0}, {10, 10, 0}};
    for (int i = 0; i < 5000; ++i) {
        // The cube crowds points towards y = 0: a draw of 0.5 lands at 1.25, so half of them lie
        // in the lowest eighth.
        const double x = along(random), y = std::pow(clustered(random), 3) * 10;
        places.emplace_back(x, y, 0);
    }
    const auto cloud = greyPoints(places);
    cloud->setHasNormals(true);
    // The border x = 5 is also the border between columns 19 and 20, so no cell mixes faded and
    // drawn points.
    for (PointXYZRGBL& point : *cloud)
        point.setNormal(point.x < 5 ? Eigen::Vector3f(0, 0, 1) : Eigen::Vector3f(1, 0, 0));

    std::map<std::pair<int, int>, int> byCell, drawnByCell;
    for (const PointXYZRGBL& point : *cloud) {
        // A point at x = 10 would get column 40, so it is put in the last one, 39. Rows count down
        // from y = 10, and y = 0 is treated the same way.
        const int column = std::min(int(std::floor(point.x / kCell)), kCells - 1);
        const int row = std::min(int(std::floor((10 - point.y) / kCell)), kCells - 1);
        ++byCell[{column, row}];
        if (point.x >= 5)
            ++drawnByCell[{column, row}];
    }
    const auto drawn = std::ranges::count_if(*cloud, [](const PointXYZRGBL& point) { return point.x >= 5; });

    PointCloudXray xray = xrayOf(*cloud, MorvaneXrayView::Top);
    xray.setTargetResolution(kCell);
    XrayCoverage coverage;
    xray.run(kIdentity, nullptr, &coverage);
    EXPECT_EQ(coverage.pixels, kCells * kCells);
    EXPECT_EQ(coverage.cloudPoints, std::int64_t(cloud->size()));
    // Occupied pixels include those whose points have faded, while shown pixels further down count
    // just the ones where something was drawn.
    EXPECT_EQ(coverage.occupiedPixels, std::int64_t(byCell.size()));
    EXPECT_EQ(coverage.points, drawn);
    EXPECT_EQ(coverage.fadedPoints(), std::int64_t(cloud->size()) - drawn);
    EXPECT_EQ(coverage.shownPixels, std::int64_t(drawnByCell.size()));
    // The average runs over all 1600 pixels, the empty ones included.
    EXPECT_DOUBLE_EQ(coverage.cloudPointsPerPixel(), double(cloud->size()) / (kCells * kCells));
    EXPECT_DOUBLE_EQ(coverage.occupiedShare(), double(byCell.size()) / (kCells * kCells));
    EXPECT_DOUBLE_EQ(coverage.drawnShare(), double(drawn) / double(cloud->size()));
}
