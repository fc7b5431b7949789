/*
 * Finds connected regions of equal cells in two scans, and masks cells outside the measured area.
 * The first scan gives each matching cell the label of a visited neighbour or a new one, and
 * records which labels meet. The second needs those sets complete: it replaces each label by the
 * smallest of its set and gathers the bounds and cell counts. The hull mask works on the heights
 * alone, in place.
 */
#include "geometry/grid/regions.h"

#include "geometry/polygon/hull.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>

namespace {

/// Provisional labels that belong together, each set known by its smallest.
class LabelSets {
public:
    int size() const { return int(m_parents.size()); }
    int add() { return m_parents.emplace_back(size()); }

    // Lets the labels it passes skip a step, which shortens later searches. It ends because no
    // parent is greater than its label.
    int smallest(int label) {
        while (m_parents[label] != label)
            label = m_parents[label] = m_parents[m_parents[label]];
        return label;
    }

    // The smaller root becomes the parent, so a root stays the smallest of its set.
    int merge(int a, int b) {
        const int first = smallest(a);
        const int second = smallest(b);
        return m_parents[std::max(first, second)] = std::min(first, second);
    }

private:
    std::vector<int> m_parents;
};

// Looks only at cells that a scan by rows has already visited. Where a U with arms labelled 0 and
// 1 closes, the cell sees 0 on its left and 1 above, merges them and takes 0.
int provisionalLabel(const Eigen::MatrixXi& labels, int row, int column, bool eightConnected, LabelSets& sets) {
    int label = kNoRegion;
    const auto join = [&](int r, int c) {
        if (r >= 0 && c >= 0 && c < labels.cols() && labels(r, c) != kNoRegion)
            label = label == kNoRegion ? labels(r, c) : sets.merge(label, labels(r, c));
    };
    join(row, column - 1);
    join(row - 1, column);
    if (eightConnected) {
        join(row - 1, column - 1);
        join(row - 1, column + 1);
    }
    return label == kNoRegion ? sets.add() : label;
}

void addCell(HoleRegion& region, int label, int row, int column) {
    region = {label,
              std::min(region.minCol, column),
              std::min(region.minRow, row),
              std::max(region.maxCol, column),
              std::max(region.maxRow, row),
              region.cellCount + 1};
}

std::vector<Geometry::Hull::Point> measuredCells(const Eigen::MatrixXd& heights) {
    std::vector<Geometry::Hull::Point> cells;
    cells.reserve(heights.array().isFinite().count());
    for (int row = 0; row < heights.rows(); ++row)
        for (int column = 0; column < heights.cols(); ++column)
            if (std::isfinite(heights(row, column)))
                cells.push_back({float(column), float(row)});
    return cells;
}

} // namespace

void labelRegions(const Eigen::MatrixXd& grid, double value, Eigen::MatrixXi& labels, std::vector<HoleRegion>& regions,
                  bool eightConnected) {
    labels.setConstant(grid.rows(), grid.cols(), kNoRegion);
    LabelSets sets;
    for (int row = 0; row < grid.rows(); ++row)
        for (int column = 0; column < grid.cols(); ++column)
            if (grid(row, column) == value)
                labels(row, column) = provisionalLabel(labels, row, column, eightConnected, sets);

    std::vector<HoleRegion> byLabel(sets.size());
    // The sets are final, so any order works; this one follows the matrix's column-major storage.
    for (int column = 0; column < grid.cols(); ++column) {
        for (int row = 0; row < grid.rows(); ++row) {
            if (int& label = labels(row, column); label != kNoRegion) {
                label = sets.smallest(label);
                addCell(byLabel[label], label, row, column);
            }
        }
    }
    // A label merged into a smaller one has gathered no cells, so its zero count drops it.
    std::ranges::copy_if(byLabel, std::back_inserter(regions), &HoleRegion::cellCount);
}

void maskOutsideHull(Eigen::MatrixXd& heights) {
    const QPolygon hull = hullPolygon(measuredCells(heights));
    // Each task writes only to its own column.
    tbb::parallel_for(0, int(heights.cols()), [&](int column) {
        for (int row = 0; row < heights.rows(); ++row)
            if (!std::isfinite(heights(row, column)) && !hull.containsPoint({column, row}, Qt::OddEvenFill))
                heights(row, column) = std::numeric_limits<double>::quiet_NaN();
    });
}
