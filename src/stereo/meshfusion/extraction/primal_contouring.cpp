#include "stereo/meshfusion/extraction/methods.h"

#include <tbb/parallel_invoke.h>

#include <cmath>
#include <mutex>

namespace stereo::meshfusion {
namespace {

/// Joins the centres of two voxels that share a face, the one on the negative side first.
using DualEdge = std::pair<int, int>;

/// One corner of the polygon around a dual edge.
struct PolygonCorner {
    DualEdge edge;
    float angle;
    int vertex;

    bool operator<(const PolygonCorner& other) const {
        return std::tie(edge, angle, vertex) < std::tie(other.edge, other.angle, other.vertex);
    }
};

struct DualCells {
    std::vector<Eigen::Vector3f> vertices;
    std::vector<PolygonCorner> corners;
};

/// Where `corner` lies around the edge. It grows counter-clockwise as seen from the end with the positive u.
float angleAround(const VoxelGrid& grid, DualEdge edge, const Eigen::Vector3d& corner) {
    if (std::signbit(grid.u(edge.first)))
        std::swap(edge.first, edge.second);
    const Eigen::Vector3d origin = grid.centre(edge.first);
    const Eigen::Vector3d along = (grid.centre(edge.second) - origin).normalized();
    const Eigen::Vector3d up = along.unitOrthogonal();
    const Eigen::Vector3d offset = corner - origin;
    const double angle = std::atan2(up.cross(along).dot(offset), up.dot(offset));
    return float(angle < 0 ? angle + 2 * EIGEN_PI : angle);
}

DualEdge dualEdgeOf(const Octants& octants, int cellEdge) {
    const auto [a, b] = cubeEdgeCorners[cellEdge];
    return cubeCornerOffsets[a] < cubeCornerOffsets[b] ? DualEdge(octants[a], octants[b])
                                                       : DualEdge(octants[b], octants[a]);
}

/// Adds the vertex of the cell, at the mean of the crossings on its edges, to the polygons around those.
void addCell(const VoxelGrid& grid, const RootCube& root, const Octants& octants, const GridPoint& corner,
             DualCells& cells) {
    StaticVector<DualEdge, 12> crossed;
    Eigen::Vector3d sum = Eigen::Vector3d::Zero();
    for (int cellEdge = 0; cellEdge < 12; ++cellEdge) {
        const DualEdge edge = dualEdgeOf(octants, cellEdge);
        const std::optional<double> share = zeroCrossing(grid.u(edge.first), grid.u(edge.second));
        if (share && crossed.insertUnique(edge))
            sum += (1 - *share) * grid.centre(edge.first) + *share * grid.centre(edge.second);
    }
    if (crossed.empty())
        return;
    // A polygon between two treetops belongs to the one on the positive side.
    for (const DualEdge& edge : crossed)
        if (grid.nodes().isInSetA(edge.second))
            cells.corners.push_back(
                {edge, angleAround(grid, edge, normalizedPosition(corner)), int(cells.vertices.size())});
    cells.vertices.push_back(root.toWorld(sum / crossed.size()));
}

DualCells findDualCells(const VoxelGrid& grid, const RootCube& root) {
    const auto isInSetA = [&](int node) { return grid.nodes().isInSetA(node); };
    const auto addCellsOfNode = [&](int node, DualCells& cells) {
        for (int corner = 0; corner < 8; ++corner)
            if (const auto octants = grid.ownedDualCell(node, corner);
                octants && std::ranges::any_of(*octants, isInSetA))
                addCell(grid, root, *octants, grid.cornerPosition(node, corner), cells);
    };
    DualCells all;
    collectInOrder<DualCells>(
        grid.nodes().size(), addCellsOfNode,
        [&](const DualCells& part) {
            for (const PolygonCorner& corner : part.corners)
                all.corners.push_back({corner.edge, corner.angle, corner.vertex + int(all.vertices.size())});
            all.vertices.insert(all.vertices.end(), part.vertices.begin(), part.vertices.end());
        },
        grid.afterBlock());
    return all;
}

void addQuad(MeshIO::Mesh& mesh, int a, int b, int c, int d) {
    const auto distance = [&](int from, int to) { return (mesh.vertices[from] - mesh.vertices[to]).squaredNorm(); };
    if (distance(b, d) < distance(a, c))
        mesh.faces.insert(mesh.faces.end(), {{a, b, d}, {b, c, d}});
    else
        mesh.faces.insert(mesh.faces.end(), {{a, b, c}, {a, c, d}});
}

void addFan(MeshIO::Mesh& mesh, std::span<const PolygonCorner> ring) {
    const int centre = int(mesh.vertices.size());
    Eigen::Vector3d sum = Eigen::Vector3d::Zero();
    for (std::size_t corner = 0; corner < ring.size(); ++corner) {
        sum += mesh.vertices[ring[corner].vertex].cast<double>();
        mesh.faces.emplace_back(centre, ring[corner].vertex, ring[(corner + 1) % ring.size()].vertex);
    }
    mesh.vertices.push_back((sum / double(ring.size())).cast<float>());
}

void addPolygon(MeshIO::Mesh& mesh, std::span<const PolygonCorner> ring) {
    if (ring.size() == 3)
        mesh.faces.emplace_back(ring[0].vertex, ring[1].vertex, ring[2].vertex);
    else if (ring.size() == 4)
        addQuad(mesh, ring[0].vertex, ring[1].vertex, ring[2].vertex, ring[3].vertex);
    else if (ring.size() > 4)
        addFan(mesh, ring);
}

/// The sort's share of the work after the cells, of which the joining of the polygons has the rest. The two were timed
/// only together; the sort runs on all cores, the joining on one.
constexpr double kSortShare = 0.4;
constexpr std::size_t kCornersPerReport = 1 << 18;

/// Sorts the corners on all cores, as a parallel quicksort does, and tells `done` the share of the sort done as each
/// range is split around its pivot and as each small range is sorted, from whichever thread did it, one call at a time
/// and never less than before. A treetop of twenty million nodes has tens of millions of corners, whose sort in one
/// call stood the bar for more than a second. No two corners are equal, so the order is that of any sort.
class CornerSort {
public:
    CornerSort(std::span<PolygonCorner> corners, std::function<void(double)> done)
        : m_corners(corners),
          m_done(std::move(done)),
          m_work(double(corners.size()) * std::log2(double(std::max<std::size_t>(corners.size(), 2)))) {}

    void run() { sort(m_corners, 0); }

private:
    static constexpr std::size_t kSortedInOne = 1 << 16;
    static constexpr int kDeepestSplit = 40;

    /// Each split passes over its range once, and a sort of n corners passes over them about log2(n) times. Splits
    /// that leave most of a range on one side hand it, past a depth, to a sort that cannot degrade.
    void sort(std::span<PolygonCorner> range, int depth) {
        if (range.size() <= kSortedInOne || depth > kDeepestSplit) {
            std::sort(range.begin(), range.end());
            tell(double(range.size()) * std::log2(double(std::max<std::size_t>(range.size(), 2))));
            return;
        }
        // The pivot waits in front while the rest is split, and then goes between the two sides.
        std::iter_swap(range.begin(), range.begin() + pivotOf(range));
        const PolygonCorner& pivot = range.front();
        const auto more =
            std::partition(range.begin() + 1, range.end(), [&](const auto& corner) { return corner < pivot; });
        std::iter_swap(range.begin(), more - 1);
        tell(double(range.size()));
        tbb::parallel_invoke(
            [&] {
                sort({range.begin(), more - 1}, depth + 1);
            },
            [&] {
                sort({more, range.end()}, depth + 1);
            });
    }

    /// The place of the median of three medians of three, at even spaces.
    static std::size_t pivotOf(std::span<const PolygonCorner> range) {
        const auto median = [&](std::size_t a, std::size_t b, std::size_t c) {
            const auto less = [&](std::size_t x, std::size_t y) { return range[x] < range[y]; };
            return less(a, b) ? (less(b, c) ? b : (less(a, c) ? c : a)) : (less(a, c) ? a : (less(b, c) ? c : b));
        };
        const std::size_t step = range.size() / 9;
        return median(median(0, step, 2 * step), median(3 * step, 4 * step, 5 * step),
                      median(6 * step, 7 * step, 8 * step));
    }

    void tell(double work) {
        if (!m_done)
            return;
        const std::lock_guard lock(m_mutex);
        m_workDone += work;
        const double share = std::min(1.0, m_workDone / m_work);
        if (share > m_told)
            m_done(m_told = share);
    }

    std::span<PolygonCorner> m_corners;
    std::function<void(double)> m_done;
    double m_work;
    std::mutex m_mutex;
    double m_workDone = 0;
    double m_told = 0;
};

} // namespace

MeshIO::Mesh primalContouring(const VoxelGrid& grid, const RootCube& root) {
    auto [vertices, corners] = findDualCells(grid, root);
    const auto& done = grid.afterBlocks();
    CornerSort(corners, done ? [&](double share) { done(kSortShare * share); } : std::function<void(double)>()).run();
    if (done)
        done(kSortShare);
    MeshIO::Mesh mesh = {std::move(vertices)};
    std::size_t reported = 0;
    for (auto first = corners.begin(), end = first; first != corners.end(); first = end) {
        end =
            std::find_if(first, corners.end(), [&](const PolygonCorner& corner) { return corner.edge != first->edge; });
        addPolygon(mesh, {first, end});
        if (const auto assembled = std::size_t(end - corners.begin());
            done && assembled - reported >= kCornersPerReport) {
            reported = assembled;
            done(kSortShare + (1 - kSortShare) * double(assembled) / double(corners.size()));
        }
    }
    if (done)
        done(1);
    return mesh;
}

} // namespace stereo::meshfusion
