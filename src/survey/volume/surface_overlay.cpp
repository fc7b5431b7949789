/*
 * Intersects two surfaces in plan and measures the volume between them. Blocks of the finer
 * surface's triangles are cut by the boundary, if there is one, and by the triangles of the
 * coarser surface. Each block yields a `Share` of figures and welded triangles. The figures are
 * added up, while the triangles are joined into one overlay, from which the three meshes of the
 * volume are filled. All of it is calculated relative to the origin of the surface before.
 */
#include "survey/volume/surface_overlay.h"

#include "core/platform/huge_pages.h"
#include "core/progress/blocks.h"
#include "survey/plan/box_tree.h"
#include "survey/plan/plan_triangle.h"
#include "survey/volume/overlay_mesh.h"

#include <tbb/parallel_invoke.h>

namespace {

constexpr std::size_t kTrianglesPerBlock = 32768;
/// Sides that differ only by the rounding of their floats count as one, but never when this far apart, in metres.
constexpr double kMaxSnapDistance = 1e-4;

/// The integral of the positive part of a linear function over a triangle of area 1, from its values at the corners.
double meanPositivePart(Eigen::Vector3d values) {
    // The early returns leave only values of both signs, so the apex below differs from the other
    // two corners and no divisor is zero.
    if (values.minCoeff() >= 0)
        return values.mean();
    if (values.maxCoeff() <= 0)
        return 0;
    std::ranges::sort(values);
    // The zero line cuts a smaller triangle off at the apex. Its share of the area is apex² /
    // ((apex - a)(apex - b)) and its mean is apex / 3.
    const auto tip = [](double apex, double a, double b) { return apex * apex * apex / (3 * (apex - a) * (apex - b)); };
    // With one positive corner the tip is the result: -1, -1, 1 gives 1/12. With two, the negative
    // tip is taken off the mean: -1, 1, 1 gives 1/3 + 1/12 = 5/12.
    return values[1] <= 0 ? tip(values[2], values[0], values[1]) : values.mean() - tip(values[0], values[1], values[2]);
}

struct Corner {
    QPointF place;
    double before;
    double after;
    OverlayMesh::Vertex vertex;

    Corner(const QPointF& at, const PlanTriangle& beforeTriangle, const PlanTriangle& afterTriangle) : place(at) {
        // Both heights are interpolated at the same place. The figures use them as doubles, and
        // only the mesh vertex is rounded to floats.
        const Eigen::Vector3d beforeWeights = beforeTriangle.weightsAt(at), afterWeights = afterTriangle.weightsAt(at);
        before = beforeTriangle.height(beforeWeights);
        after = afterTriangle.height(afterWeights);
        vertex = {static_cast<float>(at.x()), static_cast<float>(at.y()),          static_cast<float>(before),
                  static_cast<float>(after),  beforeTriangle.color(beforeWeights), afterTriangle.color(afterWeights)};
    }

    Eigen::Vector3d onAfter() const { return {place.x(), place.y(), after}; }
};

struct Figures {
    double fill = 0;
    double cut = 0;
    double area2D = 0;
    double area3D = 0;

    void add(const Corner& a, const Corner& b, const Corner& c) {
        // The z of this vector is the area in plan, with a sign that depends on the direction of
        // the corners, and its length is the area on the surface after.
        const Eigen::Vector3d area = (b.onAfter() - a.onAfter()).cross(c.onAfter() - a.onAfter()) / 2;
        const Eigen::Vector3d thickness(a.after - a.before, b.after - b.before, c.after - c.before);
        const double planArea = std::abs(area.z());
        // Fill is where the surface after lies higher. For a plan area of 2 and thicknesses of -1,
        // -1, 1, the fill is 1/6 and the cut 5/6. Their difference, -2/3, is the area times the
        // mean thickness.
        fill += planArea * meanPositivePart(thickness);
        cut += planArea * meanPositivePart(-thickness);
        area2D += planArea;
        area3D += area.norm();
    }
};

/// What a block of triangles adds to the volume.
struct Share {
    Figures figures;
    OverlayMesh mesh;

    void add(const ConvexPolygon& piece, const PlanTriangle& before, const PlanTriangle& after) {
        // Splits the convex piece into a fan around its first corner, so four corners give two
        // triangles.
        const Corner first(piece[0], before, after);
        Corner previous(piece[1], before, after);
        for (int i = 2; i < piece.size(); ++i) {
            const Corner next(piece[i], before, after);
            // The figures also count slivers that `addTriangle` leaves out of the mesh.
            figures.add(first, previous, next);
            mesh.addTriangle(first.vertex, previous.vertex, next.vertex);
            previous = next;
        }
    }
};

/// A part in the common frame.
struct PlacedPart {
    // Held by reference, so the part must outlive the overlay.
    const SurfacePart& part;
    Eigen::Vector3d offset;

    std::size_t size() const { return part.triangles.size(); }
    PlanTriangle operator[](std::size_t i) const { return {part.mesh, part.triangles[i], offset}; }
};

ConvexPolygon commonPart(ConvexPolygon piece, const PlanTriangle& clip, double tolerance) {
    // The inside of a counter-clockwise triangle lies to the left of all its sides, so cutting
    // along the three in turn leaves the common area.
    const ConvexPolygon corners = clip.counterClockwise();
    for (int i = 0; i < 3 && !piece.isEmpty(); ++i)
        keepLeftOf(piece, {corners[i], corners[(i + 1) % 3]}, tolerance);
    return piece;
}

/// Walks the finer surface, which divides evenly among the threads, and looks the coarser one up.
class Overlay {
public:
    Overlay(const PlacedPart& before, const PlacedPart& after, const Boundary* boundary)
        : m_beforeIsFiner(before.size() >= after.size()),
          m_fine(m_beforeIsFiner ? before : after),
          m_coarse(m_beforeIsFiner ? after : before),
          m_boundary(boundary) {
        // The tree is built only when the triangles differ. Its absence is what tells `shareOf`
        // that they correspond one to one.
        if (!shareTriangles())
            m_coarseTree.emplace(m_coarse.size(), [this](std::size_t i) { return m_coarse[i].bounds(); });
    }

    std::size_t size() const { return m_fine.size(); }

    Share shareOf(std::size_t first, std::size_t last, const Approximator::Base& progress) const {
        Share share;
        share.mesh.reserve((last - first) * 2 / 3, last - first); // Enough unless triangles are cut.
        std::vector<ConvexPolygon> pieces;
        for (std::size_t i = first; i < last; ++i) {
            progress.checkHalt();
            const PlanTriangle fine = m_fine[i];
            if (m_boundary)
                m_boundary->cut(fine.counterClockwise(), pieces);
            else
                pieces.assign(1, fine.counterClockwise());
            for (const ConvexPolygon& piece : pieces) {
                // Without a tree, triangle i of one surface lies exactly over triangle i of the
                // other, so there is nothing to search or clip.
                if (m_coarseTree)
                    addCommonParts(share, piece, fine);
                else
                    addPiece(share, piece, fine, m_coarse[i]);
            }
        }
        // The shares all wait for the join, which does not use their hash tables.
        share.mesh.finish();
        return share;
    }

private:
    /// As a DSM and the base that was generated from it do.
    bool shareTriangles() const {
        // The comparison is exact and by index. The same triangles in another order count as
        // different and go through the tree, which costs time but is also correct.
        if (m_fine.size() != m_coarse.size() || m_fine.offset.head<2>() != m_coarse.offset.head<2>())
            return false;
        for (std::size_t i = 0; i < m_fine.size(); ++i)
            if (m_fine[i].corners() != m_coarse[i].corners())
                return false;
        return true;
    }

    /// Each mesh rounds relative to its own origin. All cuts of one piece use one distance, so that what one coarse
    /// triangle leaves, its neighbour takes.
    double snapDistance(const ConvexPolygon& piece) const {
        const Eigen::Vector2d place(piece[0].x(), piece[0].y());
        const double reach = (place - m_fine.offset.head<2>()).norm() + (place - m_coarse.offset.head<2>()).norm();
        // Float rounding grows with the distance from the origins. A reach of 800 m gives about
        // 0.095 mm, while 2000 m would give 0.24 mm and is capped at 0.1 mm.
        return std::min(std::numeric_limits<float>::epsilon() * reach, kMaxSnapDistance);
    }

    void addCommonParts(Share& share, const ConvexPolygon& piece, const PlanTriangle& fine) const {
        const double tolerance = snapDistance(piece);
        // The tree compares bounding boxes only, so some of the triangles it finds have no area in
        // common with the piece.
        m_coarseTree->forEachMeeting(boundsOf(piece), [&](std::size_t index) {
            const PlanTriangle coarse = m_coarse[index];
            if (const ConvexPolygon common = commonPart(piece, coarse, tolerance); !common.isEmpty())
                addPiece(share, common, fine, coarse);
        });
    }

    void addPiece(Share& share, const ConvexPolygon& piece, const PlanTriangle& fine,
                  const PlanTriangle& coarse) const {
        // Restores the roles of the two surfaces. Passing them as fine and coarse would swap fill
        // and cut whenever the surface after is the finer one.
        share.add(piece, m_beforeIsFiner ? fine : coarse, m_beforeIsFiner ? coarse : fine);
    }

    // Declared before the two parts because their initialisers read it.
    bool m_beforeIsFiner;
    PlacedPart m_fine;
    PlacedPart m_coarse;
    const Boundary* m_boundary;
    std::optional<BoxTree> m_coarseTree;
};

std::vector<Share> sharesOf(const Overlay& overlay, Approximator::Proxy& progress) {
    // The stepper is a temporary that lives until `mapBlocks` has returned.
    return mapBlocks(overlay.size(), kTrianglesPerBlock, *progress.stepper(overlay.size()),
                     [&](std::size_t first, std::size_t last) { return overlay.shareOf(first, last, progress); });
}

OverlayMesh joinMeshes(std::vector<Share>& shares, Approximator::Proxy& progress) {
    const auto stepper = progress.stepper(1);
    std::vector<OverlayMesh> meshes;
    // Moves the meshes out, so that `join` can free each one once it is copied. The figures stay
    // in the shares.
    for (Share& share : shares)
        meshes.push_back(std::exchange(share.mesh, {}));
    OverlayMesh joined = OverlayMesh::join(meshes, *stepper);
    stepper->advance();
    return joined;
}

template <class ToPoint>
void fillPoints(MorvaneMesh& mesh, const OverlayMesh& overlay, const Eigen::Vector3d& origin, ToPoint toPoint) {
    mesh.setOrigin(origin);
    reserveHugePages(mesh.storedPoints(), overlay.vertices().size());
    // Appends, so the mesh must have no points yet. Point i is vertex i of the overlay, which is
    // why the same triangles fit all three meshes.
    std::ranges::transform(overlay.vertices(), std::back_inserter(mesh.storedPoints()), toPoint);
    mesh.resetHistory();
}

void copyTriangles(MorvaneMesh& mesh, const OverlayMesh& overlay) {
    reserveHugePages(mesh.triangles(), overlay.triangles().size());
    mesh.triangles() = overlay.triangles();
}

/// The last of the three meshes takes the overlay's triangles, which are the largest part of it.
void fillMeshes(MorvaneVolume& volume, OverlayMesh&& overlay, const Eigen::Vector3d& origin) {
    using Vertex = OverlayMesh::Vertex;
    const auto point = [](const Vertex& at, float z, QRgb color) {
        return PointXYZRGBL{.x = at.x, .y = at.y, .z = z, .color = color};
    };
    const auto before = [&](const Vertex& v) { return point(v, v.before, v.beforeColor); };
    const auto after = [&](const Vertex& v) { return point(v, v.after, v.afterColor); };
    const auto difference = [&](const Vertex& v) { return point(v, v.after - v.before, v.afterColor); };
    // Each task writes to its own mesh and only reads the overlay.
    tbb::parallel_invoke(
        [&] {
            fillPoints(*volume.meshBefore, overlay, origin, before);
            copyTriangles(*volume.meshBefore, overlay);
        },
        [&] {
            fillPoints(*volume.meshAfter, overlay, origin, after);
            copyTriangles(*volume.meshAfter, overlay);
        },
        [&] {
            // A difference of heights does not depend on the origin's height, so that is 0 here.
            // With an origin at 200 and heights of 3 and 5, the point lies at 2, not 202.
            fillPoints(*volume.meshDiff, overlay, {origin.x(), origin.y(), 0}, difference);
        });
    // Has to wait until all tasks are done, as the other two meshes copy these triangles.
    volume.meshDiff->triangles() = std::move(overlay).takeTriangles();
}

} // namespace

MorvaneVolume::Ptr overlaySurfaces(const SurfacePart& before, const SurfacePart& after, const Boundary* boundary,
                                   Approximator::Proxy& progress) {
    const auto parts = progress.main({0.8, 0.2});
    const Eigen::Vector3d& origin = before.mesh.origin();
    // The surface after is shifted by the difference of the origins: with origins at 100 and 105,
    // by 5. The overlay is a temporary, so its tree is gone before the meshes are joined.
    std::vector<Share> shares = sharesOf(
        Overlay({before, Eigen::Vector3d::Zero()}, {after, after.mesh.origin() - origin}, boundary), parts->part(0));

    const auto volume = std::make_shared<MorvaneVolume>();
    for (const Share& share : shares) {
        volume->fill += share.figures.fill;
        volume->cut += share.figures.cut;
        volume->area2D += share.figures.area2D;
        volume->area3D += share.figures.area3D;
    }
    fillMeshes(*volume, joinMeshes(shares, parts->part(1)), origin);
    return volume;
}
