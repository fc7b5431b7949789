/// The project's digital surface model (DSM).
#pragma once

#include "core/progress/approximator_halter.h"
#include "project/mesh/mesh.h"

#include <limits>

/// A mesh whose vertices lie on the nodes of a square grid, together with the raster of the nodes' heights.
///
/// The origin is node (0, 0), the centre of the south-west cell. Node (row, column) lies at x = column · cellSize,
/// y = row · cellSize, and its height is relative to the origin. Vertices and nodes are related only by position.
class MorvaneMeshCloud : public MorvaneMesh {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneMeshCloud>;
    /// For each node, the index of its vertex.
    using IndexTable = Eigen::MatrixXi;

    /// The height of a node without data.
    static constexpr double kNoData = -std::numeric_limits<double>::infinity();

    MorvaneMeshCloud() = default;
    /// A grid without data and one default vertex for each node. Set the cell size, the origin, the heights and the
    /// vertices, then `connect`. Throws `std::bad_alloc` for a size that cannot be held.
    MorvaneMeshCloud(int rows, int columns);
    MorvaneMeshCloud(const MorvaneMeshCloud& other) = default;

    const Eigen::MatrixXd& grid() const { return m_grid; }
    Eigen::MatrixXd& grid() { return m_grid; }
    /// In metres.
    double cellSize() const { return m_cellSize; }
    void setCellSize(double cellSize) { m_cellSize = cellSize; }

    /// The nearest node to a world coordinate. Before the first node the result is huge, and so fails any bounds test.
    std::size_t columnOf(double x) const { return nodeAt(x - origin().x()); }
    std::size_t rowOf(double y) const { return nodeAt(y - origin().y()); }

    /// Triangulates the grid and drops the vertices that no triangle uses.
    void connect(const IndexTable& indices);
    /// Makes a grid of the given size from the vertices, ignoring those outside it. The origin stays.
    void fillGridFromVertices(Eigen::Index rows, Eigen::Index columns);
    /// Fits the grid and the origin to the vertices, after these were deleted or moved.
    void rebuildGrid();
    /// Replaces the heights of the selected vertices by a membrane spanned over their surroundings, and over the gaps
    /// of the grid that only selected nodes surround, so that these do not bend it. Emits. With
    /// `halter`, a stop throws `StopError` and changes nothing.
    void flatten(const ApproximatorHalter* halter = nullptr);

    void keepPoints(std::span<const std::size_t> indices) override;
    void clear() override;
    bool isTransformable() const override { return false; }
    /// Throws `std::logic_error`: the vertices would leave the grid.
    void transform(const Eigen::Affine3d& transform) override;

private:
    std::size_t nodeAt(double offset) const;
    /// The height of the node nearest to `vertex`; null outside the grid.
    double* nodeOf(const PointXYZRGBL& vertex);

    Eigen::MatrixXd m_grid;
    double m_cellSize = 1;
};

/// A copy that shares nothing with `source`.
MorvaneMeshCloud::Ptr createMeshCloud(const MorvaneMeshCloud& source);

/// The table for vertices that were written row by row.
MorvaneMeshCloud::IndexTable makeIndexTable(const Eigen::MatrixXd& grid);

/// Replaces `triangles` by those between the nodes that have data, all facing up. A full square is split along the
/// diagonal whose ends differ less in height.
void connectGrid(const Eigen::MatrixXd& grid, MorvaneMesh::Triangles& triangles,
                 const MorvaneMeshCloud::IndexTable& indices);

Q_DECLARE_METATYPE(MorvaneMeshCloud::Ptr)
