/*
 * Runs the classification and then the normals over a real survey, and checks the outcome by
 * shares of points, as there is no expected result for each point. The bounds leave room for noise
 * in the data.
 */
#include "crs/cs_handler.h"
#include "io/object_files.h"
#include "pointcloud/classification/classification.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "support/common/environment.h"

#include <gmock/gmock.h>

namespace {

// An empty cloud gives 0 / 0, a NaN that fails every comparison made on it below.
template <class Test>
double shareOf(const MorvaneCloud& cloud, Test test) {
    return static_cast<double>(std::ranges::count_if(cloud, test)) / static_cast<double>(cloud.size());
}

} // namespace

/// A beach of sand and rock, with cars, a hut and bushes, surveyed by another program.
TEST(Beach, MostOfTheSiteIsGroundAndItsNormalsFaceUp) {
    SKIP_WITHOUT_TEST_DATA();
    const QString path = support::testDataPath("beach/reference.laz");
    Approximator::Root loading, first, second;
    const auto cloud = loadPointCloud(*pointCloudFormatForExtension(path), path, loading, CsHandler::metric());

    Classification classification;
    classification.setCloud(cloud);
    classification.classifyFirst(first);
    // The second step works from the selected components, so the default one is selected between
    // the two steps.
    classification.toggleComponent(classification.defaultComponent());
    classification.classifySecond(second);
    classification.apply();
    const double ground =
        shareOf(*cloud, [](const PointXYZRGBL& point) { return point.classCode() == MorvanePointCloud::GROUND; });
    EXPECT_GT(ground, 0.85);
    EXPECT_LT(ground, 0.98) << "the cars, the hut and the bushes are not ground";

    CloudNormalsCalculator(cloud.get()).run();
    EXPECT_GT(shareOf(*cloud, [](const PointXYZRGBL& point) { return point.nz > 0; }), 0.999);
    // For a normal of unit length, 0.5 means a tilt of more than 60 degrees from the vertical.
    EXPECT_LT(shareOf(*cloud, [](const PointXYZRGBL& point) { return std::abs(point.nz) < 0.5; }), 0.01);
}
