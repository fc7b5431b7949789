/// Which images see the cells of an orthophoto tile, and which of them paints each cell.
///
/// In a point or a rectangle of cells, x is the column and y the row, which grows northwards. Projections of nodes are
/// made where they are needed and never kept: for all images of a tile they would take gigabytes.
#pragma once

#include "project/orthophoto/orthophoto.h"

#include <span>

class OrientedCamera;

namespace Approximator {
class Base;
}

namespace MorDofCalculation {

using TileData = MorvaneDOF::Data;

/// `position` with x and y moved to the nearest multiples of the cell size.
Eigen::Vector3d snappedToCells(const Eigen::Vector3d& position, double cellSize);

/// The nodes of a tile in world coordinates. The data must outlive it.
class TileGrid {
public:
    explicit TileGrid(const TileData& data)
        : m_heights(data.dsm), m_origin(snappedToCells(data.origin, data.cellSize)), m_cellSize(data.cellSize) {}

    QRect cells() const {
        return {0, 0, std::max(int(m_heights.cols()) - 1, 0), std::max(int(m_heights.rows()) - 1, 0)};
    }
    bool hasHeight(int row, int column) const { return std::isfinite(m_heights(row, column)); }
    Eigen::Vector3d node(int row, int column) const {
        return m_origin + Eigen::Vector3d(column * m_cellSize, row * m_cellSize, m_heights(row, column));
    }

private:
    const Eigen::MatrixXd& m_heights;
    Eigen::Vector3d m_origin;
    double m_cellSize;
};

/// Calls `visit(row, column)`, in the order in which the matrices lie in memory.
template <class Visit>
void forEachCell(const QRect& cells, const Visit& visit) {
    for (int column = cells.left(); column <= cells.right(); ++column)
        for (int row = cells.top(); row <= cells.bottom(); ++row)
            visit(row, column);
}

/// Fills `insideMasks`, with windows that are as small as they can be, unless the data is already prepared.
void prepareMasks(TileData& data, Approximator::Base& progress);

/// The smallest rectangle around the cells that one of `cameras` sees whole, the cells that `prepareMasks` finds inside
/// some image; empty when they see none. It projects only the nodes near its sides, a fraction of what the masks take.
QRect seenCells(const TileData& data, std::span<const OrientedCamera> cameras);

/// For each cell, the view id of the image that paints it, which sees it whole.
using Selection = Eigen::MatrixX<std::uint64_t>;
constexpr std::uint64_t kNoImage = ~std::uint64_t{0};

/// The image that sees a cell nearest to its principal point and most from above; the smaller id of equals.
Selection selectImages(const TileData& data, const Approximator::Base& progress);
/// The user's choices, where they can be followed.
Selection selectImages(const TileData& data, const Eigen::MatrixXi& corrections);

} // namespace MorDofCalculation
