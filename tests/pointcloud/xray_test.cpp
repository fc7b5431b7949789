#include "pointcloud/point_cloud_xray.h"
#include "project/orthophoto/orthophoto_manipulation.h"
#include "support/common/environment.h"
#include "support/terrain/terrain.h"

#include <gmock/gmock.h>

using namespace support;

namespace {

const Eigen::Matrix4d kIdentity = Eigen::Matrix4d::Identity();

MorvanePointCloud::Ptr greyPoints(const std::vector<Eigen::Vector3d>& places) {
    const auto cloud = cloudOf(places.size(), [&](std::size_t i) { return places[i]; });
    for (PointXYZRGBL& point : *cloud)
        point.setRgb(100, 100, 100);
    return cloud;
}

PointCloudXray xrayOf(const MorvaneCloud& cloud, int direction, const Eigen::Matrix4d& transform = kIdentity) {
    PointCloudXray xray;
    xray.setCloud(&cloud);
    xray.setTargetResolution(0.1);
    xray.setViewMatrix(xrayViewMatrix(cloud, transform, direction));
    return xray;
}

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
    const auto cloud = greyPoints({{0, 0, 0}, {4, 3, 2}, {1.03, 2.26, 0.57}, {1.03, 2.26, 0.57}});
    const Eigen::Affine3d turn(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitZ()));
    for (const Eigen::Affine3d& transform : {Eigen::Affine3d::Identity(), turn}) {
        for (const auto& [direction, size] : {std::pair(0, QSize(40, 30)), {1, {40, 20}}, {2, {30, 20}}}) {
            const auto xray = xrayOf(*cloud, direction, transform.matrix()).run(transform.matrix());
            EXPECT_EQ(xray->extent(), size);
            EXPECT_EQ(totalAlpha(*xray), 4 * 76);
            const QPointF pixel = xray->worldToPixel(Eigen::Vector3d(transform * cloud->worldPosition(2)));
            EXPECT_EQ(qAlpha(DofManipulation::toImage(*xray).pixel(int(pixel.x()), int(pixel.y()))), 2 * 76);
        }
    }
    EXPECT_EQ(qAlpha(DofManipulation::toImage(*xrayOf(*cloud, 1).run(kIdentity)).pixel(10, 14)), 2 * 76);
}

TEST(Xray, LeavesOutOtherClassesWhatFacesTheViewerAndWhatIsOutsideTheBox) {
    const auto cloud = greyPoints({{0, 0, 0}, {4, 3, 2}, {1, 1, 1}, {2, 2, 1}, {3, 2, 1}});
    PointCloudXray xray = xrayOf(*cloud, 0);
    xray.setClasses({0});
    cloud->setPointClass(0, 5);
    cloud->point(1).z += 0.001f;
    cloud->setHasNormals(true);
    cloud->point(2).setNormal({0, 0, 1});
    cloud->point(3).setNormal({1, 0, 0});
    cloud->point(4).setNormal({0.866f, 0, -0.5f});
    EXPECT_EQ(totalAlpha(*xray.run(kIdentity)), 76 + 19);
}

TEST(Xray, SaturatesOnAnOpaqueBackground) {
    const auto cloud = terrainCloud(300000, {2, 4}, [](double, double) { return 0; });
    for (PointXYZRGBL& point : *cloud)
        point.setRgb(100, 100, 100);
    cloud->point(0).x = 6;
    PointCloudXray xray = xrayOf(*cloud, 0);
    xray.setCalculationParameters({.targetResolution = 0.1, .transparent = false});
    const QImage image = DofManipulation::toImage(*xray.run(kIdentity));
    EXPECT_EQ(image.pixel(5, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(40, 20), qRgb(0, 0, 0));
}

TEST(Xray, HandlesFlatCloudsAndTilesAndRefusesTheRest) {
    const auto flat = greyPoints({{0, 0, 5}, {2000, 3, 5}});
    const auto side = xrayOf(*flat, 1).run(kIdentity);
    EXPECT_EQ(side->extent(), QSize(20000, 1));
    EXPECT_EQ(side->subimages().size(), 2);
    EXPECT_EQ(side->worldInfo().v, Eigen::Vector3d::UnitZ());
    EXPECT_EQ(totalAlpha(*side), 2 * 76);

    EXPECT_THROW(xrayOf(*greyPoints({}), 0), std::invalid_argument);
    EXPECT_THROW(xrayOf(*greyPoints({{1, 1, 1}}), 0).run(kIdentity), std::invalid_argument);
    PointCloudXray xray = xrayOf(*flat, 0);
    Approximator::Root progress;
    progress.keys().halter().stop();
    EXPECT_THROW(xray.run(kIdentity, &progress), StopError);
    for (const double resolution : {0.0, -1.0, 1e-9, qQNaN()}) {
        xray.setTargetResolution(resolution);
        EXPECT_THROW(xray.run(kIdentity), std::invalid_argument);
    }
}
