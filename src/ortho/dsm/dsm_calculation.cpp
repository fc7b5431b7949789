/*
 * Turns a point cloud into a height grid and then into a mesh. The points are read twice, first
 * for the extent of the grid and then to gather heights and colours in the nodes. Holes are filled
 * and heights smoothed on the matrix before the vertices copy them, and the triangles come last,
 * from the same matrix. Until then `kNoData` and `kNoColor` mark the nodes without a value. The
 * matrices are stored column by column but the vertices row by row, so their indices must not be
 * mixed.
 */
#include "ortho/dsm/dsm_calculation.h"

#include "core/median.h"
#include "core/progress/approximator.h"
#include "geometry/grid/interpolation.h"
#include "ortho/size_limits.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using Eigen::Index;
using Options = MorDsmCalculation::Options;
using ColorGrids = std::array<Eigen::MatrixXf, 3>;

constexpr double kNoData = MorvaneMeshCloud::kNoData;
// Unlike NaN this equals itself, so a plain comparison finds it, and no mean of colours can reach
// it.
constexpr float kNoColor = -std::numeric_limits<float>::infinity();
constexpr float kOuterHoleGrey = 200;
/// A node's vertex, triangles, height, colours and index, which all exist at the end.
constexpr double kBytesPerNode = 100;
constexpr std::size_t kPointsPerHaltCheck = 1 << 20;
/// A sparse cloud leaves holes by the hundred thousand, and a status line for each would flood the window.
constexpr std::size_t kMostHoleStatusLines = 1000;
/// From this size on, a hole's heights and colours are worth a thread each.
constexpr std::int64_t kLargeHoleCells = 1000;

// `z` is the sum of the heights under MEAN and the extreme so far under the other rules. It means
// nothing while `count` is 0.
struct DsmCell {
    double z = 0;
    std::array<std::uint64_t, 3> colorSums{};
    std::uint64_t count = 0;

    void add(double height, const PointXYZRGBL& point, MorDsmCalculation::HeightRule rule) {
        // The first height replaces the initial 0, which would otherwise win as the lowest of 120
        // and 118.
        if (count++ == 0)
            z = height;
        else if (rule == MorDsmCalculation::MEAN)
            z += height;
        else
            z = rule == MorDsmCalculation::LOWEST ? std::min(z, height) : std::max(z, height);
        colorSums[0] += point.red();
        colorSums[1] += point.green();
        colorSums[2] += point.blue();
    }
};

struct GridLayout {
    Eigen::Vector3d origin; ///< Of node (0, 0), in the world.
    int rows;
    int columns;
};

// Visits the points one after another in the calling thread, so visitors may write without locks.
// Both passes go through here and thus see the same selection.
template <class Visit>
void forEachChosenPoint(const Options& options, const Approximator::Base& progress, Visit visit) {
    const auto filter = PointClassFilter::fromSelection(options.selectedClasses);
    std::size_t visited = 0;
    for (const PointXYZRGBL& point : *options.cloud) {
        if (visited++ % kPointsPerHaltCheck == 0)
            progress.checkHalt();
        // A single coordinate that is NaN or infinite would spoil the bounds or give a meaningless
        // node.
        if (filter.accepts(point) && point.position().allFinite())
            visit(point);
    }
}

// Halves go up on both sides of zero, so all cells are equally wide: with a cell size of 2, an
// offset of 3 gives node 2 and -3 gives node -1.
double nearestNode(double offset, double cellSize) {
    return std::floor(offset / cellSize + 0.5);
}

// Rounds both ends of the extent to nodes. With a cell size of 0.5 and x from 10.2 to 11.9, the
// nodes run from 20 to 24, which makes 5 columns with the origin at 10.
GridLayout layOutGrid(const Options& options, const Approximator::Base& progress) {
    Eigen::AlignedBox3f bounds;
    forEachChosenPoint(options, progress, [&](const PointXYZRGBL& point) { bounds.extend(point.position()); });
    if (bounds.isEmpty())
        throw std::runtime_error(MorDsmCalculation::tr("error_dsm_no_points").toStdString());

    const double cellSize = options.cellSize;
    const auto nodeOf = [&](const Eigen::Vector3f& position) -> Eigen::Vector3d {
        return (options.cloud->origin() + position.cast<double>()).unaryExpr([&](double coordinate) {
            return nearestNode(coordinate, cellSize);
        });
    };
    const Eigen::Vector3d first = nodeOf(bounds.min());
    const Eigen::Vector3d counts = nodeOf(bounds.max()) - first + Eigen::Vector3d::Ones();
    // The product is formed in double, where it cannot wrap around. As both counts are at least 1,
    // limiting the product also makes the casts to int below fit.
    requireMemory(counts.x() * counts.y() * kBytesPerNode);
    if (counts.x() * counts.y() > std::numeric_limits<int>::max())
        throw std::bad_alloc();
    return {first * cellSize, int(counts.y()), int(counts.x())};
}

/// Gives the nodes that have points their height, and returns their colours.
ColorGrids binPoints(const Options& options, MorvaneMeshCloud& dsm, const Approximator::Base& progress) {
    Eigen::MatrixXd& heights = dsm.grid();
    // The difference of the two origins is taken first, in double, so that large world coordinates
    // do not cost the points their precision. Heights become relative to the mesh's origin as
    // well.
    const Eigen::Vector3d shift = options.cloud->origin() - dsm.origin();
    // The offset is now measured from the origin of the grid, so rounding can push a point on the
    // rim one node further than the layout did. The clamp brings it back.
    const auto nodeAt = [&](double offset, Index count) {
        return Index(std::clamp(nearestNode(offset, options.cellSize), 0.0, double(count - 1)));
    };
    std::vector<DsmCell> cells(heights.size());
    forEachChosenPoint(options, progress, [&](const PointXYZRGBL& point) {
        const Eigen::Vector3d position = point.position().cast<double>() + shift;
        const Index row = nodeAt(position.y(), heights.rows()), column = nodeAt(position.x(), heights.cols());
        // The same column by column order as Eigen's, which lets the loop below use one linear
        // index for cells, heights and colours.
        cells[column * heights.rows() + row].add(position.z(), point, options.heightRule);
    });

    ColorGrids colors;
    colors.fill(Eigen::MatrixXf::Constant(heights.rows(), heights.cols(), kNoColor));
    for (Index node = 0; node < heights.size(); ++node) {
        const DsmCell& cell = cells[node];
        if (cell.count == 0)
            continue;
        heights(node) = options.heightRule == MorDsmCalculation::MEAN ? cell.z / double(cell.count) : cell.z;
        // Whole-number division: levels of 10 and 11 give 10.
        for (std::size_t channel = 0; channel < colors.size(); ++channel)
            colors[channel](node) = float(cell.colorSums[channel] / cell.count);
    }
    return colors;
}

// Fills one hole in the heights and in the three colour channels. Each of the four tasks writes a
// matrix of its own and shares just the labels, which are not changed, so they may run at once.
void fillHole(Eigen::MatrixXd& heights, ColorGrids& colors, const Eigen::MatrixXi& labels, const HoleRegion& hole,
              bool colorAtEdge) {
    const auto fillHeights = [&] {
        Interpolation::interpolateRegion(heights, labels, hole, kNoData, Interpolation::ALL, true);
    };
    // Heights always pass true as the last argument, colours only when filling within the hull. In
    // the other modes a hole at the grid's edge can keep `kNoColor`, which `colorLevel` turns into
    // grey.
    const auto fillChannel = [&](std::size_t channel) {
        Interpolation::interpolateRegion(colors[channel], labels, hole, kNoColor, Interpolation::ALL, colorAtEdge);
    };
    if (hole.cellCount >= kLargeHoleCells) {
        tbb::parallel_invoke(fillHeights, [&] { tbb::parallel_for(std::size_t{0}, colors.size(), fillChannel); });
        return;
    }
    fillHeights();
    for (std::size_t channel = 0; channel < colors.size(); ++channel)
        fillChannel(channel);
}

void fillHoles(Eigen::MatrixXd& heights, ColorGrids& colors, int fillMode, Approximator::Proxy& progress) {
    const bool inner = fillMode == MorDsmCalculation::INNER;
    // Nodes outside the hull are NaN from here to the end of the function, which keeps them from
    // being labelled as holes. The last line gives them `kNoData` again.
    if (inner && !heights.allFinite())
        maskOutsideHull(heights);

    progress.setStatus(MorDsmCalculation::tr("labeling_holes"));
    Eigen::MatrixXi labels;
    std::vector<HoleRegion> holes;
    labelRegions(heights, kNoData, labels, holes);

    // Progress is counted in cells rather than holes, so one huge hole moves the bar as far as its
    // share of the work.
    const auto stepper = progress.toStepper((labels.array() != kNoRegion).count());
    // For 2500 holes this is 3, which gives 834 status lines; below 1000 holes each one is
    // announced.
    const std::size_t holesPerStatus = holes.size() / kMostHoleStatusLines + 1;
    for (std::size_t index = 0; index < holes.size(); ++index) {
        progress.checkHalt();
        if (index % holesPerStatus == 0)
            progress.setStatus(QStringLiteral("%1 %2/%3")
                                   .arg(MorDsmCalculation::tr("interpolating_hole"), QString::number(index),
                                        QString::number(holes.size())));
        fillHole(heights, colors, labels, holes[index], inner);
        stepper->advance(holes[index].cellCount);
    }
    heights = heights.array().isNaN().select(kNoData, heights);
}

/// Truncates, but not a membrane that rounding left just under the whole number all around it.
int colorLevel(float value) {
    constexpr float kSolverNoise = 1e-2f;
    // A level of 119.999 becomes 120, while 119.5 stays 119. The marker must be tested first,
    // since an infinite value has no conversion to int.
    return int(value == kNoColor ? kOuterHoleGrey : value + kSolverNoise);
}

// Nodes without a height get a vertex too, so that the vertex number stays row times columns plus
// column. Positions are relative to the mesh's origin, which keeps them small enough for float.
void writeVertices(MorvaneMeshCloud& dsm, const ColorGrids& colors) {
    const Eigen::MatrixXd& heights = dsm.grid();
    const double cellSize = dsm.cellSize();
    tbb::parallel_for(Index{0}, heights.rows(), [&](Index row) {
        for (Index column = 0; column < heights.cols(); ++column) {
            PointXYZRGBL& vertex = dsm.point(row * heights.cols() + column);
            vertex.setPosition(Eigen::Vector3d(column * cellSize, row * cellSize, heights(row, column)).cast<float>());
            vertex.setRgb(colorLevel(colors[0](row, column)), colorLevel(colors[1](row, column)),
                          colorLevel(colors[2](row, column)));
        }
    });
}

/// A surface model without a cell is no result: says why there is none.
void requireCells(const MorvaneMeshCloud& dsm) {
    if (dsm.triangleCount() > 0)
        return;
    // A cell needs two nodes in each direction, so a narrower grid cannot have one however dense
    // the points are.
    if (dsm.grid().rows() < 2 || dsm.grid().cols() < 2)
        throw std::runtime_error(MorDsmCalculation::tr("error_dsm_cell_size_too_large").toStdString());
    throw std::runtime_error(MorDsmCalculation::tr("error_dsm_too_sparse").toStdString());
}

MorvaneMeshCloud::Ptr calculateDsm(const Options& options, Approximator::Proxy& progress) {
    const GridLayout layout = layOutGrid(options, progress);
    auto dsm = std::make_shared<MorvaneMeshCloud>(layout.rows, layout.columns);
    dsm->setCellSize(options.cellSize);
    // Must be set before the binning, which reads the origin back from the mesh.
    dsm->setOrigin(layout.origin);
    ColorGrids colors = binPoints(options, *dsm, progress);

    const auto parts = progress.toMain(3);
    parts->setPart(1, 1, "DsmCalc:IndexTable");
    parts->setPart(2, 1, "DsmCalc:Simplify");
    // The weights make filling 10 of 12 parts of the progress. When it is skipped, its tiny part
    // is still completed.
    if (options.fillMode == MorDsmCalculation::NONE) {
        parts->setPart(0, 0.001, "DsmCalc:SkipFillHoles");
        parts->part(0).toStepper(1)->advance();
    } else {
        parts->setPart(0, 10, "DsmCalc:FillHoles");
        fillHoles(dsm->grid(), colors, options.fillMode, parts->part(0));
    }

    progress.checkHalt();
    progress.setStatus(MorDsmCalculation::tr("smoothing_surface"));
    // Comes after the filling, so that interpolated heights take part in the median. Colours are
    // not smoothed.
    smoothGrid(dsm->grid(), options.smoothing, kNoData);

    progress.checkHalt();
    progress.setStatus(MorDsmCalculation::tr("connecting_dsm"));
    writeVertices(*dsm, colors);
    parts->part(1).toStepper(1)->advance();

    progress.checkHalt();
    dsm->connect(makeIndexTable(dsm->grid()));
    requireCells(*dsm);
    parts->part(2).toStepper(1)->advance();
    progress.setStatus(MorDsmCalculation::tr("dsm_finished"));
    return dsm;
}

} // namespace

MorvaneMeshCloud::Ptr MorDsmCalculation::run(Approximator::Proxy& progress) const {
    progress.setStatus(tr("calculating"));
    // Tested ahead of the general limits so that zero, negative and undefined sizes get a message
    // of their own.
    if (!std::isfinite(m_options->cellSize) || m_options->cellSize <= 0)
        throw std::runtime_error(tr("error_cell_size_too_small").toStdString());
    checkFields(*m_options);
    try {
        return calculateDsm(*m_options, progress);
    } catch (const std::bad_alloc&) {
        // Reached both for a grid refused in the layout and for an allocation that fails later on.
        throw std::runtime_error(tr("exception_bad_alloc").toStdString());
    }
}

void smoothGrid(Eigen::MatrixXd& grid, int halfWidth, double noData) {
    const Index reach = halfWidth, side = 2 * reach + 1;
    // For a half width of 1 the window is 3 nodes wide, and a grid with 2 rows is left as it is.
    if (reach <= 0 || grid.rows() < side || grid.cols() < side)
        return;
    // Windows read from this copy. Filtering in place would mix in smoothed neighbours and make
    // the result depend on the order of the threads.
    const Eigen::MatrixXd source = grid;
    tbb::parallel_for(reach, grid.cols() - reach, [&](Index column) {
        std::vector<double> values;
        for (Index row = reach; row < grid.rows() - reach; ++row) {
            if (source(row, column) == noData)
                continue;
            values.clear();
            for (Index i = column - reach; i <= column + reach; ++i)
                for (Index j = row - reach; j <= row + reach; ++j)
                    if (source(j, i) != noData)
                        values.push_back(source(j, i));
            // The node's own height is among the values, so the list is not empty. Fewer values
            // than the full window are used next to a hole.
            grid(row, column) = medianOf(values);
        }
    });
}
