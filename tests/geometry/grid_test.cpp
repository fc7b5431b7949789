/*
 * Checks hull tracing and hole filling on small grids drawn as text and on larger ones built from
 * formulas. A test marks holes with one value, has them grouped into labelled regions, fills a
 * region from those labels and compares the outcome with known heights. Labels live apart from the
 * grid, so one set serves several fills, and refused fills must run before the one that succeeds.
 */
#include "geometry/grid/interpolation.h"
#include "geometry/polygon/hull.h"

#include <gmock/gmock.h>

using Eigen::MatrixXd;
using Geometry::Hull::Point;
using testing::ElementsAre;

namespace {

// Minus infinity can be found with ==, unlike the NaN of masked cells, though isFinite rejects
// both.
constexpr double kHole = -std::numeric_limits<double>::infinity();

/// '#' is a hole, '?' lies outside the hull, and a digit is a height.
MatrixXd drawn(const std::vector<std::string>& rows) {
    // The first row sets the width, so at least one row is needed and the others must be as long.
    return MatrixXd::NullaryExpr(rows.size(), rows[0].size(), [&](Eigen::Index row, Eigen::Index column) {
        const char cell = rows[row][column];
        return cell == '#' ? kHole : cell == '?' ? NAN : cell - '0';
    });
}

struct Holes {
    explicit Holes(const MatrixXd& grid, bool eightConnected = false) {
        labelRegions(grid, kHole, labels, regions, eightConnected);
    }

    template <typename Grid>
    bool fillFirst(Grid& grid, Interpolation::FillMode mode = Interpolation::ALL, bool force = true) const {
        // Throws through at() when labelling found no hole.
        return Interpolation::interpolateRegion(grid, labels, regions.at(0), kHole, mode, force);
    }

    Eigen::MatrixXi labels;
    std::vector<HoleRegion> regions;
};

} // namespace

TEST(Hull, SmallAndFlatSets) {
    const auto concave = [](const std::vector<Point>& points) {
        return Geometry::Hull::calculateConcave(points, 0.025);
    };
    EXPECT_THAT(concave({}), ElementsAre());
    EXPECT_THAT(concave({{1, 1}, {1, 1}}), ElementsAre(0));
    EXPECT_THAT(concave({{1, 1}, {2, 1}}), ElementsAre(0, 1));
    EXPECT_THAT(concave({{0, 0}, {1, 1}, {2, 2}, {3, 3}}), testing::UnorderedElementsAre(0, 1, 2, 3));
    const std::vector<Point> innerFirst = {{1, 1}, {0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
    // The indices run clockwise from (0,0) over (0,4) and (4,4) to (4,0); the inner point, the one
    // in mid-side and the repeated corner drop out.
    EXPECT_THAT(Geometry::Hull::calculateConvex(innerFirst), ElementsAre(1, 5, 4, 3));
}

TEST(Hull, MaskFollowsABayAndKeepsEveryMeasuredCell) {
    MatrixXd heights = MatrixXd::Ones(100, 100);
    heights.topRightCorner(60, 60).setConstant(kHole);
    heights.block(70, 20, 5, 5).setConstant(kHole);
    const MatrixXd before = heights;
    maskOutsideHull(heights);
    EXPECT_TRUE((heights.array().isFinite() == before.array().isFinite()).all());
    // The bay is 60 cells wide; the 8 nearest its inner rim are left unchecked, as the hull may
    // cut across there.
    EXPECT_TRUE(heights.topRightCorner(52, 52).array().isNaN().all());
    EXPECT_TRUE((heights.block(70, 20, 5, 5).array() == kHole).all());
}

TEST(Regions, MergedLabelsTakeTheSmallest) {
    const MatrixXd grid = drawn({"#0#0#0", "#0###0", "###00#"});
    const Holes holes(grid);
    // The top row's three holes start apart and join lower down under label 0, while the lone cell
    // in row 2, column 5 keeps label 3.
    EXPECT_THAT(holes.regions,
                ElementsAre(testing::FieldsAre(0, 0, 0, 4, 2, 10), testing::FieldsAre(3, 5, 2, 5, 2, 1)));
    EXPECT_EQ((holes.labels.array() == 0).count(), 10);
    EXPECT_EQ((holes.labels.array() == kNoRegion).count(), 7);
    EXPECT_EQ(Holes(grid, true).regions.size(), 1u);
}

TEST(Interpolation, ReproducesAHarmonicSurface) {
    // The second differences of row² and column² cancel, so each inner cell equals the mean of its
    // four neighbours.
    const MatrixXd truth = MatrixXd::NullaryExpr(
        30, 40, [](Eigen::Index row, Eigen::Index column) { return 300 + 0.01 * (row * row - column * column) + row; });
    MatrixXd grid = truth;
    grid.block(3, 5, 20, 10).setConstant(kHole);
    grid.block(10, 5, 6, 30).setConstant(kHole);
    Eigen::MatrixXf colours = grid.cast<float>();
    const Holes holes(grid);
    EXPECT_TRUE(holes.fillFirst(grid, Interpolation::INNER, false));
    EXPECT_LT((grid - truth).norm(), 1e-9);
    EXPECT_TRUE(holes.fillFirst(colours));
    EXPECT_TRUE(colours.isApprox(truth.cast<float>()));
}

TEST(Interpolation, EdgesAndMaskedCellsAreFreeBoundaries) {
    MatrixXd grid = drawn({"2##8", "????"});
    const Holes holes(grid);
    EXPECT_FALSE(holes.fillFirst(grid, Interpolation::INNER, true));
    EXPECT_FALSE(holes.fillFirst(grid, Interpolation::ALL, false));
    EXPECT_EQ(grid(0, 1), kHole);
    EXPECT_TRUE(holes.fillFirst(grid, Interpolation::OUTER, true));
    EXPECT_TRUE(grid.row(0).isApprox(drawn({"2468"})));
}

TEST(Interpolation, CellsOutOfReachOfAnyHeightStayWithoutData) {
    MatrixXd grid = drawn({"5#??", "??##"});
    // The region hangs together only by a diagonal, which heights do not cross: the 5 reaches its
    // neighbour, the other two cells stay holes, and the fill reports false.
    EXPECT_FALSE(Holes(grid, true).fillFirst(grid));
    EXPECT_THAT((std::array{grid(0, 1), grid(1, 2), grid(1, 3)}), ElementsAre(5, kHole, kHole));
    EXPECT_THAT([&] { Interpolation::interpolate(grid, Interpolation::Mask(1, 1), kHole); },
                testing::ThrowsMessage<std::invalid_argument>("Matrix sizes for interpolation do not match"));
}

TEST(Interpolation, SpansALargeHoleWithFreeEdgesExactly) {
    const Eigen::MatrixXd ramp = Eigen::RowVectorXd::LinSpaced(401, 300, 340).replicate(333, 1);
    Interpolation::Mask mask = Interpolation::Mask::Zero(333, 401);
    // Only the outer columns, 300 and 340, stay known, so the fill must recover steps of 0.1
    // across 399 columns.
    mask.middleCols(1, 399).setOnes();
    Eigen::MatrixXd heights = ramp;
    heights.middleCols(1, 399).setZero();
    ApproximatorHalter stopped;
    stopped.stop();
    EXPECT_THROW(Interpolation::interpolate(heights, mask, -1.0, &stopped), StopError);
    EXPECT_TRUE(Interpolation::interpolate(heights, mask, -1.0));
    EXPECT_LT((heights - ramp).cwiseAbs().maxCoeff(), 1e-6);
}
