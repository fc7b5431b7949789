/*
 * Splits a height grid into smooth connected surfaces. Each cell first gets a normal from its
 * nearest neighbours; then cells that share an edge are joined where their heights and normals
 * agree, and the joined sets are numbered from 1. Normals, sets and labels share one column-major
 * cell index, so the normals must come from the same DSM as the heights.
 */
#include "pointcloud/classification/components.h"

#include "core/disjoint_sets.h"
#include "core/progress/blocks.h"
#include "geometry/fitting/plane_fit.h"

#include <QCoreApplication>

namespace {

using Eigen::Index;

constexpr std::size_t kCellsPerBlock = 4096;

// Serves as a position and as a step between positions, so it may be negative or beside the grid
// until hasHeight has checked it.
struct Cell {
    Index row;
    Index column;
};

bool hasHeight(const Eigen::MatrixXd& heights, Cell cell) {
    return cell.row >= 0 && cell.row < heights.rows() && cell.column >= 0 && cell.column < heights.cols() &&
           heights(cell.row, cell.column) != MorvaneMeshCloud::kNoData;
}

Eigen::Vector3d pointOf(const MorvaneMeshCloud& dsm, Cell cell) {
    const double size = dsm.cellSize();
    return {cell.column * size, cell.row * size, dsm.grid()(cell.row, cell.column)};
}

/// The steps from a cell to those of its window, the nearest first.
std::vector<Cell> windowSteps(int radius) {
    std::vector<Cell> steps;
    for (Index column = -radius; column <= radius; ++column)
        for (Index row = -radius; row <= radius; ++row)
            steps.push_back({row, column});
    // Radius 1 gives the cell itself, its four edge neighbours and then its four corners. The
    // stable sort keeps ties in a fixed order, so a limit on the count cuts off the same cells
    // each time.
    std::ranges::stable_sort(steps, {}, [](Cell step) { return step.row * step.row + step.column * step.column; });
    return steps;
}

void neighbourhoodPoints(const MorvaneMeshCloud& dsm, Cell cell, std::span<const Cell> steps, int count,
                         std::vector<Eigen::Vector3d>& points) {
    points.clear();
    // Empty cells do not use up the count; farther ones take their place. The cell itself comes
    // first and is counted.
    for (const Cell& step : steps)
        if (const Cell other{cell.row + step.row, cell.column + step.column};
            std::ssize(points) < count && hasHeight(dsm.grid(), other))
            points.push_back(pointOf(dsm, other));
}

/// Cells in a single row leave the slope across it open; it is taken as level, where a fit would stand the plane on
/// edge.
Eigen::Vector3d upwardNormal(std::span<const Eigen::Vector3d> points) {
    constexpr double kInLineBelow = 1e-9;
    if (points.size() < 3)
        return Eigen::Vector3d::UnitZ();
    const Eigen::Vector3d along = points[2] - points[1];
    const auto isInLine = [&](const Eigen::Vector3d& p) {
        // The z of the cross product leaves heights out, so this tests whether the cells are in
        // line as seen from above.
        return std::abs(along.cross(p - points[1]).z()) < kInLineBelow;
    };
    // The double cross product tilts the vertical until it is square to the line: along = (1, 0,
    // 1) gives (-1, 0, 1), which slopes with the line and is level across it.
    const Eigen::Vector3d normal = std::ranges::all_of(points, isInLine)
                                       ? along.cross(Eigen::Vector3d::UnitZ().cross(along)).normalized()
                                       : fitPlaneLeastSquares(points)->normal();
    return normal.z() < 0 ? Eigen::Vector3d(-normal) : normal;
}

Eigen::MatrixXi numberSets(const Eigen::MatrixXd& heights, DisjointSets& sets) {
    Eigen::MatrixXi labels = Eigen::MatrixXi::Zero(heights.rows(), heights.cols());
    int count = 0;
    // A later cell copies the label of its set's representative, so find must return the lowest
    // index of the set. With the sets {0, 1} and {3} and cell 2 empty, the labels are 1, 1, 0, 2.
    for (Index cell = 0; cell < heights.size(); ++cell)
        if (const auto first = static_cast<Index>(sets.find(cell)); heights(cell) != MorvaneMeshCloud::kNoData)
            labels(cell) = first == cell ? ++count : labels(first);
    return labels;
}

} // namespace

CellNormals createPlanes(const MorvaneMeshCloud& dsm, const Classification::Options& options,
                         Approximator::Proxy& progress) {
    progress.setStatus(QCoreApplication::translate("MorClassification", "creating_planes"));
    const Eigen::MatrixXd& heights = dsm.grid();
    const std::vector<Cell> steps = windowSteps(options.neighbourhoodRadius);
    CellNormals normals(heights.size(), Eigen::Vector3d::UnitZ());
    const auto fitBlock = [&](Index first, Index last) {
        // Each block has its own buffer and writes only the normals of its own range.
        std::vector<Eigen::Vector3d> points;
        for (Index index = first; index < last; ++index) {
            // In a grid of 4 rows, index 9 is row 1 of column 2.
            if (const Cell cell{index % heights.rows(), index / heights.rows()}; hasHeight(heights, cell)) {
                neighbourhoodPoints(dsm, cell, steps, options.neighbourCount, points);
                normals[index] = upwardNormal(points);
            }
        }
    };
    forEachBlock(normals.size(), kCellsPerBlock, *progress.stepper(normals.size()), fitBlock);
    return normals;
}

Eigen::MatrixXi connectComponents(const MorvaneMeshCloud& dsm, const CellNormals& normals,
                                  const Classification::Options& options, Approximator::Proxy& progress) {
    progress.setStatus(QCoreApplication::translate("MorClassification", "connecting_components"));
    const Eigen::MatrixXd& heights = dsm.grid();
    const auto indexOf = [&](Cell cell) { return static_cast<std::size_t>(cell.column * heights.rows() + cell.row); };
    const auto continues = [&](Cell cell, Cell other) {
        const Eigen::Vector3d& normal = normals[indexOf(cell)];
        // Between level cells, a step of 0.04 m joins by default and one of 0.06 m does not.
        // Without the clamp, rounding could lift the product of equal normals above 1, where acos
        // gives NaN and the cells would stay apart.
        return std::abs(normal.dot(pointOf(dsm, other) - pointOf(dsm, cell))) < options.pointPlaneDist &&
               std::acos(std::clamp(normal.dot(normals[indexOf(other)]), -1.0, 1.0)) < options.normalAngle;
    };

    DisjointSets sets(normals.size());
    const auto stepper = progress.stepper(heights.cols());
    for (Index column = 0; column < heights.cols(); ++column) {
        stepper->checkHalt();
        // Looking back by one row and one column meets each pair of edge neighbours once. Cells
        // that touch at a corner join only by way of others.
        for (Cell cell{0, column}; cell.row < heights.rows(); ++cell.row)
            for (const Cell other : {Cell{cell.row - 1, column}, Cell{cell.row, column - 1}})
                if (hasHeight(heights, cell) && hasHeight(heights, other) && continues(cell, other))
                    sets.join(indexOf(cell), indexOf(other));
        stepper->advance();
    }
    return numberSets(heights, sets);
}

int largestComponent(const Eigen::MatrixXi& labels) {
    std::vector<std::int64_t> sizes(labels.maxCoeff() + 1);
    // Label 0 counts nothing, so it is returned only when there are no components. Among equally
    // large ones the lowest label wins.
    for (const int label : labels.reshaped())
        sizes[label] += label != 0;
    return static_cast<int>(std::ranges::max_element(sizes) - sizes.begin());
}
