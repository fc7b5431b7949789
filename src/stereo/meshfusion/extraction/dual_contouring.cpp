/*
 * Places one vertex in each voxel of set A whose surface the zero level crosses, at the mean of
 * those crossings, and then joins the vertices around every crossed voxel edge. All vertices are
 * computed first, in parallel, because a polygon reads those of its neighbours. The pass over the
 * nodes then gives each crossed edge to one of its voxels, which adds a polygon if the whole ring
 * lies in set A, or else strips that end on the faces towards the other voxels.
 */
#include "compute/for_each.h"
#include "stereo/meshfusion/extraction/methods.h"

namespace stereo::meshfusion {
namespace {

/// A vertex within its voxel, in steps of 1/65535 of the side.
using LocalVertex = Eigen::Matrix<std::uint16_t, 3, 1>;
constexpr std::uint16_t kLocalSide = 65535;

/// A point on the surface of a voxel, with the interpolated u.
struct PrimalVertex {
    GridPoint point;
    float value;
};

/// The zero crossings on the edges that lie on one voxel's surface, those of its finer neighbours included.
class SurfaceCrossings {
public:
    SurfaceCrossings(const VoxelGrid& grid, int node) : m_grid(grid), m_node(node) {
        PrimalVertex corners[8];
        for (int corner = 0; corner < 8; ++corner)
            corners[corner] = vertexAt(grid.cornerPosition(node, corner));
        for (const auto& [from, to] : cubeEdgeCorners)
            addEdge(corners[from], corners[to], grid.level(node));
        // Edges between finer neighbours lie inside this voxel's face, so its own twelve edges
        // miss them. A polygon around such an edge still asks this voxel for its vertex, and
        // vertex() throws where there is none.
        for (int face = 0; face < kFaceCount; ++face)
            if (grid.nodes().adjacency(node, face) == Adjacency::Finer)
                addEdgesAcross(face);
    }

    /// Empty without any crossing.
    std::optional<LocalVertex> mean() const {
        if (m_count == 0)
            return {};
        // The sum is relative to corner 0, so the division by the side gives 0 to 1 within the
        // voxel. The clamp keeps rounding from leaving the range of 16 bits, and the cast cuts
        // off: 0.5 becomes 32767.
        const Eigen::Array3d local = m_sum / m_count / m_grid.nodes().code(m_node).side();
        return (local.max(0).min(1) * kLocalSide).cast<std::uint16_t>();
    }

private:
    PrimalVertex vertexAt(const GridPoint& point) const {
        return {point, m_grid.cornerValue(m_grid.voxelsAround(m_node, point), point)};
    }

    /// An edge as long as those of `level` is halved where finer voxels touch it.
    void addEdge(const PrimalVertex& from, const PrimalVertex& to, int level) {
        const GridPoint middle = (from.point + to.point) / 2;
        const Octants around = m_grid.voxelsAround(m_node, middle);
        if (std::ranges::none_of(around,
                                 [&](int other) { return other != NodeSet::kNone && m_grid.level(other) > level; }))
            return addCrossing(from, to);
        // The middle has a value of its own, so the halves can show what the whole edge hides:
        // with u at 1, -1, 1 both halves cross, though the ends agree.
        const PrimalVertex between = {middle, m_grid.cornerValue(around, middle)};
        addEdge(from, between, level + 1);
        addEdge(between, to, level + 1);
    }

    /// The four edges between the finer neighbours of a face.
    void addEdgesAcross(int face) {
        // The four edges run from the face's centre to the middles of its sides. They are not
        // halved again, which relies on leaves differing by one level at most across a face.
        const PrimalVertex centre = vertexAt(m_grid.pointOf(m_node, cubeFaceOffsets[face]));
        for (const CubeOffset& edge : cubeEdgeOffsets)
            if (edge[faceAxis(face)] == cubeFaceOffsets[face][faceAxis(face)])
                addCrossing(centre, vertexAt(m_grid.pointOf(m_node, edge)));
    }

    void addCrossing(const PrimalVertex& from, const PrimalVertex& to) {
        if (const std::optional<double> share = zeroCrossing(from.value, to.value)) {
            m_sum += normalizedPosition(from.point - m_grid.cornerPosition(m_node, 0)) +
                     *share * normalizedPosition(to.point - from.point);
            ++m_count;
        }
    }

    const VoxelGrid& m_grid;
    int m_node;
    Eigen::Vector3d m_sum = Eigen::Vector3d::Zero();
    int m_count = 0;
};

/// The voxels around an edge, counter-clockwise as seen from its end with the positive u.
struct EdgeRing {
    std::array<int, 4> voxels;
    std::array<int, 4> facesToNext; ///< By which face each voxel touches the next.

    /// Starts with the voxel `first` places on.
    EdgeRing rotated(int first) const {
        EdgeRing ring = *this;
        std::ranges::rotate(ring.voxels, ring.voxels.begin() + first);
        std::ranges::rotate(ring.facesToNext, ring.facesToNext.begin() + first);
        return ring;
    }
};

// Takes the octants around the edge's low end and keeps the four on its high side along `axis`.
// For axis 0 with the positive end high, they follow in (y, z) as (0,0), (1,0), (1,1), (0,1), and
// touch by +y, +z, -y, -z. Swapping the two other axes reverses the turn, and with it the
// triangles' winding.
EdgeRing ringAround(const Octants& octants, int axis, bool positiveEndIsHigh) {
    int first = (axis + 1) % 3;
    int second = (axis + 2) % 3;
    if (!positiveEndIsHigh)
        std::swap(first, second);
    const auto voxel = [&](int firstSide, int secondSide) {
        return octants[cornerOf(1 << axis | firstSide << first | secondSide << second)];
    };
    return {{voxel(0, 0), voxel(1, 0), voxel(1, 1), voxel(0, 1)},
            {faceOf(first, true), faceOf(second, true), faceOf(first, false), faceOf(second, false)}};
}

class DualContouringAdaptive {
public:
    explicit DualContouringAdaptive(const VoxelGrid& grid) : m_grid(grid), m_vertices(grid.nodes().sizeOfSetA()) {
        compute::forEachOnHost(std::ssize(m_vertices),
                               [&](std::int64_t node) { m_vertices[node] = SurfaceCrossings(grid, int(node)).mean(); });
    }

    void addTriangles(int node, Triangles& triangles) const {
        // Nothing is lost here: an edge whose ends differ in sign keeps a crossing in one of its
        // halves, so a voxel without a vertex has no crossed edge. Set A must be tested first, as
        // `m_vertices` ends with it.
        if (isInSetA(node) && !m_vertices[node])
            return;
        float values[8];
        for (int corner = 0; corner < 8; ++corner) {
            const GridPoint point = m_grid.cornerPosition(node, corner);
            values[corner] = m_grid.cornerValue(m_grid.voxelsAround(node, point), point);
        }
        for (const auto& [a, b] : cubeEdgeCorners) {
            const auto [low, high] =
                std::minmax(a, b, [](int x, int y) { return cubeCornerOffsets[x] < cubeCornerOffsets[y]; });
            if (zeroCrossing(values[low], values[high]))
                processEdge(node, low, high, std::signbit(values[low]), triangles);
        }
    }

private:
    bool isInSetA(int node) const { return m_grid.nodes().isInSetA(node); }

    void processEdge(int node, int lowCorner, int highCorner, bool positiveEndIsHigh, Triangles& triangles) const {
        const GridPoint low = m_grid.cornerPosition(node, lowCorner);
        int axis = 0;
        (m_grid.cornerPosition(node, highCorner) - low).maxCoeff(&axis);
        const EdgeRing ring = ringAround(m_grid.voxelsAround(node, low), axis, positiveEndIsHigh);
        // Every voxel at the edge can arrive here with it; the precedence lets one go on, so that
        // the polygon is not added repeatedly.
        if (!m_grid.takesPrecedence(node, ring.voxels))
            return;
        if (std::ranges::all_of(ring.voxels, [this](int voxel) { return isInSetA(voxel); }))
            return addInnerPolygon(ring.rotated(int(std::ranges::find(ring.voxels, node) - ring.voxels.begin())),
                                   triangles);
        // A strip starts where a voxel of set A follows one outside it. Places A, A, B, B give one
        // strip from place 0; A, B, A, B give two.
        for (int first = 0; first < 4; ++first)
            if (isInSetA(ring.voxels[first]) && !isInSetA(ring.voxels[(first + 3) % 4]))
                addBorderStrip(ring.rotated(first), triangles);
    }

    /// A coarser voxel can fill two places, which leaves one triangle.
    void addInnerPolygon(const EdgeRing& ring, Triangles& triangles) const {
        const auto [owner, next, diagonal, previous] = ring.voxels;
        // With voxels 5, 7, 7, 9 this triangle would have no area, and the next one, 5, 7, 9,
        // covers the polygon.
        if (next != diagonal)
            triangles.push_back({vertex(owner), vertex(next), vertex(diagonal)});
        if (diagonal != previous)
            triangles.push_back({vertex(owner), vertex(diagonal), vertex(previous)});
    }

    /// Continues the surface from the one or two voxels of set A, with which the ring starts, to the treetop's faces.
    void addBorderStrip(const EdgeRing& ring, Triangles& triangles) const {
        const int first = ring.voxels[0];
        const int second = ring.voxels[1];
        // Opposite steps of the ring are parallel, so this face of the second voxel, towards the
        // third, is also the side on which the first meets the fourth.
        const int border = ring.facesToNext[1];
        if (!isInSetA(second)) {
            const int otherBorder = ring.facesToNext[0];
            // A lone voxel borders on both sides; its quad runs from the vertex to one face, to
            // the line where both faces meet, and to the other face.
            const Eigen::Vector3d onBoth = vertex(first, {border, otherBorder});
            triangles.push_back({vertex(first), vertex(first, {otherBorder}), onBoth});
            triangles.push_back({vertex(first), onBoth, vertex(first, {border})});
        } else if (second != first) {
            triangles.push_back({vertex(first), vertex(second), vertex(second, {border})});
            triangles.push_back({vertex(first), vertex(second, {border}), vertex(first, {border})});
        }
    }

    /// The vertex of a voxel, moved onto these of its faces.
    Eigen::Vector3d vertex(int node, std::initializer_list<int> faces = {}) const {
        LocalVertex local = m_vertices[node].value();
        // The largest step divides to exactly 1, so a moved vertex lies on the face itself and not
        // a rounding error beside it.
        for (const int face : faces)
            local[faceAxis(face)] = isPositiveFace(face) ? kLocalSide : 0;
        return normalizedPosition(m_grid.cornerPosition(node, 0)) +
               local.cast<double>() / kLocalSide * m_grid.nodes().code(node).side();
    }

    const VoxelGrid& m_grid;
    std::vector<std::optional<LocalVertex>> m_vertices;
};

} // namespace

MeshIO::Mesh dualContouring(const VoxelGrid& grid, const RootCube& root) {
    const DualContouringAdaptive contouring(grid);
    // Runs over all nodes and not just set A, since a voxel outside it can take precedence at an
    // edge that set A touches.
    return weldTriangles(
        grid.nodes().size(), root, [&](int node, Triangles& triangles) { contouring.addTriangles(node, triangles); },
        grid.afterBlock());
}

} // namespace stereo::meshfusion
