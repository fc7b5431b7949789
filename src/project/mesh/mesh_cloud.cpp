/*
 * Keeps a raster of heights and the triangle mesh over it in step. Triangles are made from the
 * raster square by square, while the way back from a vertex to its raster node goes by rounding
 * its position, so it survives any renumbering of vertices. After a deletion the raster is
 * refilled from the remaining vertices, and flattening writes each new height to both. Infinite
 * heights serve as markers, negative for no data and positive for selected, so that no finite
 * height can be mistaken for one.
 */
#include "project/mesh/mesh_cloud.h"

#include "geometry/grid/interpolation.h"
#include "project/mesh/mesh_cleanup.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr std::size_t kNoNode = std::numeric_limits<std::size_t>::max();
/// Rows, columns and the entries of an index table are ints.
constexpr std::int64_t kMaxNodes = std::numeric_limits<int>::max();

struct Node {
    std::uint32_t vertex;
    double height;
    bool hasData() const { return height != MorvaneMeshCloud::kNoData; }
};

/// `a` is the south-west corner, `b` south-east, `c` north-west and `d` north-east.
void connectSquare(Node a, Node b, Node c, Node d, MorvaneMesh::Triangles& triangles) {
    // Each corner triple passed below runs counter-clockwise seen from above, which makes the
    // triangles face up.
    const auto addIfComplete = [&](Node p, Node q, Node r) {
        if (p.hasData() && q.hasData() && r.hasData())
            triangles.push_back({p.vertex, q.vertex, r.vertex});
    };
    // The diagonal must avoid a missing corner, or the one possible triangle is lost: without b or
    // c it runs from a to d, without a or d from b to c. In a full square with a = 0, d = 1, b = 0
    // and c = 5, the difference 5 exceeds 1, so it also runs from a to d. Ties go to b and c.
    const bool splitFromAToD =
        a.hasData() && d.hasData() &&
        (!b.hasData() || !c.hasData() || std::abs(b.height - c.height) > std::abs(a.height - d.height));
    if (splitFromAToD) {
        addIfComplete(a, b, d);
        addIfComplete(a, d, c);
    } else {
        addIfComplete(a, b, c);
        addIfComplete(c, b, d);
    }
}

/// Marks as `selected` the nodes of the gaps that only selected nodes surround: they lie under what the membrane
/// replaces, and as free edges they would bend it. Gaps that reach an unselected node or the grid's edge stay.
void selectEnclosedGaps(Eigen::MatrixXd& membrane, double selected) {
    Eigen::MatrixXi labels;
    std::vector<HoleRegion> gaps;
    labelRegions(membrane, MorvaneMeshCloud::kNoData, labels, gaps);
    if (gaps.empty())
        return;
    // Labels index `open` directly, so the last region must carry the largest label.
    std::vector<bool> open(std::size_t(gaps.back().label) + 1);
    // Neighbours that belong to a gap themselves do not open it. The bounds are tested first,
    // because the matrices may not be read outside them.
    const auto opensGap = [&](Eigen::Index row, Eigen::Index column) {
        return row < 0 || column < 0 || row >= membrane.rows() || column >= membrane.cols() ||
               (labels(row, column) == kNoRegion && membrane(row, column) != selected);
    };
    for (Eigen::Index column = 0; column < membrane.cols(); ++column)
        for (Eigen::Index row = 0; row < membrane.rows(); ++row)
            if (const int label = labels(row, column); label != kNoRegion && !open[label])
                open[label] = opensGap(row - 1, column) || opensGap(row + 1, column) || opensGap(row, column - 1) ||
                              opensGap(row, column + 1);
    // Needs a pass of its own: whether a gap is open is known only after all its nodes have been
    // seen.
    for (Eigen::Index column = 0; column < membrane.cols(); ++column)
        for (Eigen::Index row = 0; row < membrane.rows(); ++row)
            if (const int label = labels(row, column); label != kNoRegion && !open[label])
                membrane(row, column) = selected;
}

} // namespace

MorvaneMeshCloud::MorvaneMeshCloud(int rows, int columns) {
    // The product is formed in 64 bits: 100000 by 100000 nodes would overflow an int before the
    // comparison.
    if (rows < 0 || columns < 0 || std::int64_t{rows} * columns > kMaxNodes)
        throw std::bad_alloc();
    m_grid.setConstant(rows, columns, kNoData);
    storedPoints().resize(static_cast<std::size_t>(m_grid.size()));
    resetHistory();
}

std::size_t MorvaneMeshCloud::nodeAt(double offset) const {
    const double cell = m_cellSize;
    // Half a cell is added so that `floor` rounds to the nearest node. With a cell size of 2, an
    // offset of 2.9 gives node 1 and one of -1.5 gives -1, which is rejected below.
    const double node = std::floor((offset + cell / 2) / cell);
    // The range is tested before the cast, since converting a double that does not fit is
    // undefined. NaN fails the comparison and also gives `kNoNode`.
    return node >= 0 && node < kMaxNodes ? static_cast<std::size_t>(node) : kNoNode;
}

double* MorvaneMeshCloud::nodeOf(const PointXYZRGBL& vertex) {
    const std::size_t row = nodeAt(vertex.y), column = nodeAt(vertex.x);
    if (row >= static_cast<std::size_t>(m_grid.rows()) || column >= static_cast<std::size_t>(m_grid.cols()))
        return nullptr;
    return &m_grid(static_cast<Eigen::Index>(row), static_cast<Eigen::Index>(column));
}

void MorvaneMeshCloud::connect(const IndexTable& indices) {
    // `indices` counts the vertices as they are now. The next step renumbers them, after which the
    // table no longer fits.
    connectGrid(m_grid, triangles(), indices);
    removeUnreferencedVertices(storedPoints(), triangles());
    resetHistory();
}

void MorvaneMeshCloud::fillGridFromVertices(Eigen::Index rows, Eigen::Index columns) {
    m_grid.setConstant(rows, columns, kNoData);
    // Where several vertices share a nearest node, the last one sets its height.
    for (const PointXYZRGBL& vertex : storedPoints())
        if (double* height = nodeOf(vertex))
            *height = vertex.z;
}

void MorvaneMeshCloud::rebuildGrid() {
    const Eigen::AlignedBox3d box = boundingBox();
    // These are the last positions, not counts: a 4 by 2 extent with cell size 1 gives column 4
    // and row 2, hence 5 columns and 3 rows. A size out of range throws before the origin is
    // moved.
    const std::size_t lastRow = nodeAt(box.sizes().y()), lastColumn = nodeAt(box.sizes().x());
    if (lastRow == kNoNode || lastColumn == kNoNode)
        throw std::bad_alloc();
    // Only x and y move, so heights keep their reference level. The grid is filled afterwards,
    // because `nodeOf` measures from the origin.
    shiftOrigin(origin() + Eigen::Vector3d(box.min().x(), box.min().y(), 0));
    fillGridFromVertices(static_cast<Eigen::Index>(lastRow + 1), static_cast<Eigen::Index>(lastColumn + 1));
}

void MorvaneMeshCloud::flatten(const ApproximatorHalter* halter) {
    constexpr double kSelected = std::numeric_limits<double>::infinity();
    // The membrane is spanned in a copy, so that a stop leaves the grid as it was.
    Eigen::MatrixXd membrane = m_grid;
    // The distance of `height` from the start of `m_grid` finds the same node in `membrane`, which
    // has the same shape and layout. `membrane` must therefore not be resized between the visits.
    const auto forEachSelectedNode = [&](auto visit) {
        for (PointXYZRGBL& vertex : shownPoints())
            if (double* height = vertex.isSelected() ? nodeOf(vertex) : nullptr)
                visit(vertex, *height, membrane.data()[height - m_grid.data()]);
    };
    // First visit: only marks nodes in the copy. The second one, at the end, writes back solely
    // through selected vertices, so gaps that were filled in the copy gain no height in `m_grid`.
    forEachSelectedNode([](PointXYZRGBL&, double&, double& spanned) { spanned = kSelected; });
    selectEnclosedGaps(membrane, kSelected);

    Eigen::MatrixXi labels;
    std::vector<HoleRegion> regions;
    labelRegions(membrane, kSelected, labels, regions);
    for (const HoleRegion& region : regions) {
        if (halter)
            halter->check();
        Interpolation::interpolateRegion(membrane, labels, region, kNoData, Interpolation::ALL, true, halter);
    }

    // A region without unselected neighbours has nothing to span a membrane from, and stays as it was.
    forEachSelectedNode([](PointXYZRGBL& vertex, double& height, double spanned) {
        if (spanned != kSelected) {
            height = spanned;
            vertex.z = static_cast<float>(spanned);
        }
    });
    Q_EMIT cloudModelChanged();
}

void MorvaneMeshCloud::keepPoints(std::span<const std::size_t> indices) {
    // The base class deletes vertices without touching the raster, which would still hold their
    // heights until it is rebuilt.
    MorvaneMesh::keepPoints(indices);
    rebuildGrid();
}

void MorvaneMeshCloud::clear() {
    m_grid.resize(0, 0);
    MorvaneMesh::clear();
}

void MorvaneMeshCloud::transform(const Eigen::Affine3d&) {
    throw std::logic_error("DSM cannot be transformed");
}

MorvaneMeshCloud::Ptr createMeshCloud(const MorvaneMeshCloud& source) {
    return std::make_shared<MorvaneMeshCloud>(source);
}

MorvaneMeshCloud::IndexTable makeIndexTable(const Eigen::MatrixXd& grid) {
    MorvaneMeshCloud::IndexTable indices(grid.rows(), grid.cols());
    for (Eigen::Index column = 0; column < grid.cols(); ++column)
        for (Eigen::Index row = 0; row < grid.rows(); ++row)
            indices(row, column) = static_cast<int>(row * grid.cols() + column);
    return indices;
}

void connectGrid(const Eigen::MatrixXd& grid, MorvaneMesh::Triangles& triangles,
                 const MorvaneMeshCloud::IndexTable& indices) {
    const auto node = [&](Eigen::Index row, Eigen::Index column) {
        return Node{static_cast<std::uint32_t>(indices(row, column)), grid(row, column)};
    };
    triangles.clear();
    // An upper bound, as a triangulated grid has fewer than two triangles for each node: a full 3
    // by 3 grid reserves 18 and makes 8.
    triangles.reserve(2 * static_cast<std::size_t>((grid.array() != MorvaneMeshCloud::kNoData).count()));
    // The last row and column start no square, so a grid with fewer than two of either yields no
    // triangles.
    for (Eigen::Index row = 0; row + 1 < grid.rows(); ++row)
        for (Eigen::Index column = 0; column + 1 < grid.cols(); ++column)
            connectSquare(node(row, column), node(row, column + 1), node(row + 1, column), node(row + 1, column + 1),
                          triangles);
}
