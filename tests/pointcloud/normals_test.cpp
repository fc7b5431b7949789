/*
 * Checks the normals computed for a cloud: their direction, their common side, their inversion,
 * and the refusal of clouds to which no plane can be fitted. Spheres and a tilted plane serve as
 * input because their true normals are known exactly. The refusals are compared word for word in
 * Polish, and the points are then inspected to see that a failed run wrote no normals.
 */
#include "core/settings/languages.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"
#include "support/common/environment.h"
#include "support/shapes/shapes.h"
#include "support/terrain/terrain.h"

#include <gmock/gmock.h>

using namespace support;

namespace {

// Three normally distributed coordinates, scaled to one length, spread directions evenly over the
// sphere. The generator starts from its default seed, so equal counts give equal clouds.
MorvanePointCloud::Ptr sphere(std::size_t count) {
    std::mt19937 random;
    std::normal_distribution normal;
    // The return type is spelled out because the product is a lazy Eigen expression that would
    // refer to temporaries gone after the return.
    return cloudOf(count, [&](std::size_t) -> Eigen::Vector3d {
        return 10 * Eigen::Vector3d{normal(random), normal(random), normal(random)}.normalized();
    });
}

} // namespace

TEST(Normals, AreRadialAndOnOneSideOfASphere) {
    // The second round hands over a tenth of the points as indices, yet the same demands hold for
    // the whole cloud.
    for (const bool sampled : {false, true}) {
        const auto cloud = sphere(20000);
        CloudNormalsCalculator calculator(cloud.get());
        PointCloudRandomSampling sampling(cloud.get());
        sampling.setPercentage(10);
        if (sampled)
            calculator.setPointIndices(sampling.run());
        calculator.run();

        std::size_t radial = 0, outward = 0;
        for (const PointXYZRGBL& point : *cloud) {
            const double cosine = point.normal().dot(point.position().normalized());
            // The absolute value accepts both sides, so this counts normals within 5 degrees of
            // the radius; the next sum looks at the side alone.
            radial += std::abs(cosine) > std::cos(5 * M_PI / 180);
            outward += cosine > 0;
        }
        EXPECT_TRUE(cloud->hasNormals());
        EXPECT_GE(radial, 19800);
        // Either side will do, but one normal that differs from the rest would give a count in
        // between.
        EXPECT_THAT(outward, testing::AnyOf(0, 20000));
    }
}

TEST(Normals, PointUpOnEveryIslandIgnoreStrayPointsAndCanBeInverted) {
    const auto cloud = terrainCloud(5000, {10, 10}, [](double x, double) { return 0.75 * x; });
    // Cuts the plane into strips 1 m wide with gaps of 5 m: y = 0.9 stays, while y = 1.1 becomes
    // 6.1. No neighbourhood joins the strips, so each has to find the upward side by itself.
    for (PointXYZRGBL& point : *cloud)
        point.y += 5 * std::floor(point.y);
    // Lifts one point in twenty by 10 cm off its plane. A plain least-squares fit would tilt near
    // these and miss the tolerance of 0.001 below.
    for (std::size_t i = 0; i < cloud->size(); i += 20)
        cloud->point(i).z += 0.1f;
    // Writing the field by hand does not mark the cloud as having normals, so the inversion must
    // leave it alone.
    cloud->point(1).nz = 1;
    invertNormals(*cloud);
    EXPECT_EQ(cloud->point(1).nz, 1);

    CloudNormalsCalculator(cloud.get()).run();
    // A slope of 0.75 along x has the normal (-0.75, 0, 1), and dividing by its length 1.25 gives
    // (-0.6, 0, 0.8).
    for (const PointXYZRGBL& point : *cloud)
        ASSERT_LT((point.normal() - Eigen::Vector3f(-0.6, 0, 0.8)).norm(), 0.001);
    invertNormals(*cloud);
    EXPECT_NEAR(cloud->point(1).nz, -0.8, 0.001);
}

// A refusal names the cloud and why, in the user's language.
TEST(Normals, RefuseBadInputWithoutChangeAndStop) {
    RunningLanguage polish;
    polish.load(":/translations/i18n_pl.qm");
    const auto expectRefused = [](const MorvanePointCloud::Ptr& cloud, const std::string& message) {
        if (cloud)
            cloud->setName("skan 3");
        EXPECT_THAT([&] { CloudNormalsCalculator(cloud.get()).run(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
    };
    expectRefused(nullptr, "No cloud selected in algorithm");
    // One point fewer than the 20 to which a normal is fitted.
    expectRefused(sphere(19), "Nie można obliczyć normalnych chmury punktów „skan 3”: liczba jej punktów to 19, a "
                              "normalna jest dopasowywana do 20 punktów.");
    const std::string noPlane = "Nie można obliczyć normalnych chmury punktów „skan 3”: jej punkty leżą na jednej "
                                "prostej albo niektóre nie mają skończonych współrzędnych.";
    const auto cloud = sphere(21);
    // The number of points is now sufficient, so it is the coordinate that is not finite which
    // causes the refusal.
    cloud->point(20).x = NAN;
    expectRefused(cloud, noPlane);
    EXPECT_EQ(cloud->point(0).normal().norm(), 0);
    const auto line = cloudOf(100, [](std::size_t i) { return Eigen::Vector3d(0.1 * i, 0.05 * i, 0); });
    expectRefused(line, noPlane);
    EXPECT_TRUE(std::ranges::all_of(*line, [](const PointXYZRGBL& point) { return point.normal().isZero(); }));
    // Floats cannot hold the squares of distances of 2e19 m, by which the neighbours are found.
    const auto far =
        cloudOf(30, [](std::size_t i) -> Eigen::Vector3d { return 5e18 * Eigen::Vector3d(i % 5, i / 5, i % 2); });
    // The x of these points spans four steps of 5e18 m. The square of that, 4e38, exceeds the
    // largest float, about 3.4e38.
    expectRefused(far, "Nie można obliczyć normalnych chmury punktów „skan 3”: niektóre jej punkty leżą zbyt daleko "
                       "od siebie, by obliczyć odległości między nimi.");
    EXPECT_TRUE(std::ranges::all_of(*far, [](const PointXYZRGBL& point) { return point.normal().isZero(); }));

    // Without a percentage the sampling returns all indices, here 0 to 19, so this drops point 20
    // with its NaN and leaves a usable cloud.
    cloud->keepPoints(PointCloudRandomSampling(sphere(20).get()).run());
    Approximator::Root progress;
    // The stop is requested before the run, which must notice it and leave before the cloud is
    // marked as having normals.
    progress.keys().halter().stop();
    EXPECT_THROW(CloudNormalsCalculator(cloud.get()).run(&progress), StopError);
    EXPECT_FALSE(cloud->hasNormals());
    // Sizes too small for a plane, or larger than the 20 points present, are accepted instead of
    // refused.
    for (const int neighbourhoodSize : {-1, 1, 100})
        EXPECT_NO_THROW(CloudNormalsCalculator(cloud.get(), neighbourhoodSize).run());
}
