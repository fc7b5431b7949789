/*
 * Checks how a point cloud becomes a height grid, on synthetic clouds whose right answer can be
 * worked out by hand. The tests build a cloud, pass it in the options to calculate(), and compare
 * nodes, colours, triangle counts or the text of the exception. Only the median filter, which
 * works on a bare matrix, and the stopped job go round calculate().
 */
#include "core/progress/approximator.h"
#include "ortho/dsm/dsm_calculation.h"
#include "scenes.h"
#include "support/common/stopped_job.h"

#include <gmock/gmock.h>

namespace {

using Dsm = MorDsmCalculation;
constexpr double kNoData = MorvaneMeshCloud::kNoData;
const Eigen::Vector3d kOrigin(500000, 5000000, 300.2);

// Copies the options and gives the run a progress root of its own, so one cloud can serve several
// runs in a test.
MorvaneMeshCloud::Ptr calculate(const Dsm::Options& options) {
    Approximator::Root progress;
    return Dsm(std::make_shared<Dsm::Options>(options)).run(progress);
}

double plane(double x, double y) {
    return 0.2 * x - 0.1 * y;
}

/// 121 x 121 points, half a metre apart, without those for which `missing` holds.
MorvanePointCloud::Ptr planeCloud(const std::function<bool(float, float)>& missing) {
    // The callback returns whether the point stays. 30 m either side at 0.5 m gives 2 · 30 / 0.5 +
    // 1 = 121 points a side.
    return gridCloud(kOrigin, 30, 0.5, [&](PointXYZRGBL& point) {
        point.z = float(plane(point.x, point.y));
        point.setRgb(10, 120, 250);
        return !missing(point.x, point.y);
    });
}

TEST(DsmCalculation, FollowsAPlaneThroughSmallAndLargeHoles) {
    // The comparison is strict: 0.1 takes out the centre point alone, 2.6 a block of 11 x 11, and
    // 25.0 one of 99 x 99, which leaves a rim 11 points wide to fill from.
    for (const float halfHole : {0.1f, 2.6f, 25.0f}) {
        const auto cloud = planeCloud([&](float x, float y) { return std::max(std::abs(x), std::abs(y)) < halfHole; });
        const auto dsm = calculate({.cellSize = 0.5, .cloud = cloud});
        ASSERT_EQ(dsm->size(), 121 * 121);
        EXPECT_EQ(dsm->triangleCount(), 2 * 120 * 120);
        for (std::size_t index = 0; index < dsm->size(); ++index) {
            const Eigen::Vector3d node = dsm->worldPosition(index) - kOrigin;
            ASSERT_NEAR(node.z(), plane(node.x(), node.y()), 1e-4) << halfHole;
            ASSERT_EQ(std::fmod(node.x(), 0.5), 0);
            ASSERT_EQ(dsm->point(index).color, qRgb(10, 120, 250)) << halfHole;
        }
    }
}

TEST(DsmCalculation, FillModeDecidesAboutHolesAndCorners) {
    // Two gaps: a corner open to the border, where row + column < 40, and the single node (60, 60)
    // in the middle, as -30 + 60 · 0.5 = 0.
    const auto cloud = planeCloud([](float x, float y) { return x + y < -40 || (x == 0 && y == 0); });
    const auto none = calculate({.cellSize = 0.5, .fillMode = Dsm::NONE, .cloud = cloud});
    EXPECT_EQ(none->grid()(60, 60), kNoData);
    EXPECT_EQ(none->size(), cloud->size());

    // INNER closes the enclosed node, hence one more than the cloud, and leaves the open corner
    // empty.
    const auto inner = calculate({.cellSize = 0.5, .fillMode = Dsm::INNER, .cloud = cloud});
    EXPECT_EQ(inner->grid()(0, 0), kNoData);
    EXPECT_EQ(inner->size(), cloud->size() + 1);

    const auto all = calculate({.cellSize = 0.5, .fillMode = Dsm::ALL, .cloud = cloud});
    EXPECT_TRUE(all->grid().allFinite());
    EXPECT_EQ(all->point(0).color, qRgb(200, 200, 200));
}

TEST(DsmCalculation, CombinesTheChosenFinitePointsOfACell) {
    const auto cloud = std::make_shared<MorvanePointCloud>();
    const auto add = [&](float x, float z, std::uint8_t code) {
        PointXYZRGBL point{.x = x, .z = z};
        point.setClassCode(code);
        cloud->addPoint(point, true);
    };
    // Three points for one node: -0.5 still counts to the node at 0, so the mean is (1 + 2 + 6) /
    // 3 = 3. The two after them have a coordinate that is not finite and must drop out.
    add(-0.5, 1, 2);
    add(0.2, 2, 2);
    add(0.4, 6, 255);
    add(NAN, 9, 2);
    add(0, INFINITY, 2);
    // The other corners of one cell.
    for (const auto& [x, y] : {std::pair(1.f, 0.f), {0.f, 1.f}, {1.f, 1.f}}) {
        PointXYZRGBL point{.x = x, .y = y};
        point.setClassCode(2);
        cloud->addPoint(point, true);
    }
    const auto height = [&](Dsm::HeightRule rule, std::optional<std::set<std::uint8_t>> classes = {}) {
        const auto dsm = calculate({.heightRule = rule, .cloud = cloud, .selectedClasses = classes});
        EXPECT_EQ(dsm->grid().size(), 4);
        // Grid heights are relative to the origin's z.
        return dsm->origin().z() + dsm->grid()(0, 0);
    };
    EXPECT_EQ(height(Dsm::LOWEST), 1);
    EXPECT_EQ(height(Dsm::MEAN), 3);
    EXPECT_EQ(height(Dsm::HIGHEST), 6);
    EXPECT_EQ(height(Dsm::HIGHEST, {{std::uint8_t{2}}}), 2);
}

TEST(DsmCalculation, AResultWithoutCellsIsAnErrorThatSaysWhy) {
    const auto plane = planeCloud([](float, float) { return false; });
    // Keeps a point every 5 m, so with cells of 1 m no four neighbouring nodes have heights and,
    // without filling, no cell arises.
    const auto sparse = planeCloud([](float x, float y) { return std::fmod(x, 5) != 0 || std::fmod(y, 5) != 0; });
    const struct {
        Dsm::Options options;
        const char* reason;
    } cases[] = {
        {{.cloud = std::make_shared<MorvanePointCloud>()}, "no points of the chosen classes"},
        {{.cloud = plane, .selectedClasses = {{std::uint8_t{7}}}}, "no points of the chosen classes"},
        {{.cellSize = 100, .cloud = plane}, "larger than the point cloud"},
        {{.cellSize = 1, .fillMode = Dsm::NONE, .cloud = sparse}, "too far apart"},
    };
    for (const auto& [options, reason] : cases)
        EXPECT_THAT([&] { calculate(options); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    EXPECT_GT(calculate({.cellSize = 1, .cloud = sparse})->triangleCount(), 0u);
}

TEST(DsmCalculation, MedianSkipsTheBorderAndMissingNodes) {
    Eigen::MatrixXd grid(3, 4), expected(3, 4);
    // With radius 1 only the two inner nodes of the middle row could change. Around 99 the known
    // values are 1 2 3 4 5 6 7 99, and of the two middle ones the upper, 5, is taken; the other
    // node has no height and keeps kNoData.
    grid << 1, 2, 3, 50, 4, 99, kNoData, 0, 5, 6, 7, 0;
    expected << 1, 2, 3, 50, 4, 5, kNoData, 0, 5, 6, 7, 0;
    smoothGrid(grid, 1, kNoData);
    EXPECT_EQ(grid, expected);
}

TEST(DsmCalculation, RefusesAbsurdCellSizesAndStops) {
    const auto cloud = planeCloud([](float, float) { return false; });
    // Nine points a thousand kilometres apart want 4 · 10^16 of the smallest cells.
    const auto vast = gridCloud(kOrigin, 1e6, 1e6, [](PointXYZRGBL&) { return true; });
    // 0.01 is itself an accepted size, so the last case passes the range check and fails on the
    // number of nodes.
    const struct {
        double size;
        MorvanePointCloud::Ptr cloud;
        const char* text;
    } cases[] = {
        {0, cloud, "too small"},
        {INFINITY, cloud, "too small"},
        {1e-4, cloud, "it must lie between 0.01 and 100"},
        {1e-40, cloud, "it must lie between 0.01 and 100"},
        {101, cloud, "it must lie between 0.01 and 100"},
        {0.01, vast, "enough memory"},
    };
    for (const auto& [size, points, text] : cases) {
        const Dsm::Options options{.cellSize = size, .cloud = points};
        EXPECT_THAT([&] { calculate(options); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text)))
            << size;
    }
    // Runs without calculate(), which would put in its own progress.
    support::StoppedJob progress;
    EXPECT_THROW(Dsm(std::make_shared<Dsm::Options>(Dsm::Options{.cloud = cloud})).run(progress), StopError);
}

} // namespace
