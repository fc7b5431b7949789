/*
 * Cuts a triangle mesh along a boundary seen in plan, and carries heights, colours, texture
 * coordinates and textures over to the cut pieces. `findKeptTriangles` classifies the source block
 * by block without changing it, and a single `ClippedMeshBuilder` then appends the results in
 * source order. Its `finish` cleans the mesh and renumbers what refers to triangles. The result is
 * null when nothing lies inside.
 */
#include "core/progress/blocks.h"
#include "project/mesh/mesh_cleanup.h"
#include "survey/clipping/clipping.h"
#include "survey/plan/plan_triangle.h"

namespace {

constexpr std::size_t kTrianglesPerBlock = 16384;

/// A triangle of the source that lies inside, whole or in part.
struct KeptTriangle {
    std::uint32_t index;
    std::vector<ConvexPolygon> pieces; ///< None when it is kept whole.
};

std::vector<KeptTriangle> findKeptTriangles(const MorvaneMesh& mesh, const Boundary& boundary, std::size_t first,
                                            std::size_t last) {
    std::vector<KeptTriangle> kept;
    std::vector<ConvexPolygon> pieces;
    const auto isInside = [&](const QPointF& corner) { return boundary.contains(corner); };
    for (auto index = static_cast<std::uint32_t>(first); index < last; ++index) {
        const PlanTriangle triangle(mesh, index);
        // A triangle without area in plan, such as one on a vertical wall, offers no polygon to
        // cut. It is kept whole if all its corners are inside and dropped otherwise.
        if (!triangle.hasArea()) {
            if (std::ranges::all_of(triangle.corners(), isInside))
                kept.push_back({index, {}});
        } else if (const auto overlap = boundary.cut(triangle.counterClockwise(), pieces);
                   overlap != Boundary::Overlap::None) {
            // `pieces` is reused between triangles and may hold leftovers, so it is copied only
            // for a partial overlap. An empty list tells the builder to keep the triangle whole.
            kept.push_back({index, overlap == Boundary::Overlap::Part ? pieces : std::vector<ConvexPolygon>()});
        }
    }
    return kept;
}

/// Gathers triangles in the order of the source, so those that have no texture coordinates stay at the end.
class ClippedMeshBuilder {
public:
    // Copies all points and texture coordinates, so that the source's indices stay valid for whole
    // triangles. Corners of pieces are appended behind them, and `finish` drops what is unused.
    explicit ClippedMeshBuilder(const MorvaneMesh& source) : m_source(source) {
        m_mesh->setOrigin(source.origin());
        m_mesh->storedPoints() = source.storedPoints();
        m_mesh->uvs() = source.uvs();
    }

    // Call it in ascending order of the source index, since `copyTextures` searches `m_sources` by
    // bisection.
    void add(const KeptTriangle& kept) {
        if (kept.pieces.empty())
            addWhole(kept.index);
        for (const ConvexPolygon& piece : kept.pieces)
            addPiece(kept.index, piece);
    }

    // The order matters. Welding joins the corners that neighbouring pieces each added, which can
    // collapse thin triangles; removing those can leave vertices without a user, hence the second
    // pass. Textures refer to triangles by position, so they wait until no more triangles are
    // removed.
    MorvaneMesh::Ptr finish() {
        removeUnreferencedVertices(m_mesh->storedPoints(), m_mesh->triangles());
        weldMeshVertices(m_mesh->storedPoints(), m_mesh->triangles());
        removeCollapsedTriangles();
        if (m_mesh->triangles().empty())
            return nullptr;
        removeUnreferencedVertices(m_mesh->storedPoints(), m_mesh->triangles());
        copyTextures();
        weldMeshUvs(m_mesh->uvs(), m_mesh->triangleUvIds());
        m_mesh->resetHistory();
        return m_mesh;
    }

private:
    // Triangles with texture coordinates come first in the mesh, so a position past the end of the
    // list means there are none.
    bool hasUvs(std::size_t index) const { return index < m_source.triangleUvIds().size(); }

    void addWhole(std::uint32_t index) {
        m_sources.push_back(index);
        m_mesh->triangles().push_back(m_source.triangle(index));
        if (hasUvs(index))
            m_mesh->triangleUvIds().push_back(m_source.triangleUvIds(index));
    }

    void addPiece(std::uint32_t index, ConvexPolygon piece) {
        const PlanTriangle triangle(m_source, index);
        // The pieces were cut from the counter-clockwise form of the triangle. Reversing them
        // restores the source's winding, and with it the side the surface faces.
        if (triangle.isClockwise())
            std::ranges::reverse(piece);
        // Both are taken before the loop appends anything, so they index the piece's first corner.
        const auto firstVertex = static_cast<std::uint32_t>(m_mesh->pointCount());
        const auto firstUv = static_cast<std::uint32_t>(m_mesh->uvs().size());
        for (const QPointF& corner : piece) {
            const Eigen::Vector3d weights = triangle.weightsAt(corner);
            PointXYZRGBL& vertex = m_mesh->storedPoints().emplace_back();
            // The cut gives only x and y; the height is interpolated from the source triangle, so
            // the new corner stays on its surface.
            vertex.setPosition(Eigen::Vector3d(corner.x(), corner.y(), triangle.height(weights)).cast<float>());
            vertex.color = triangle.color(weights);
            if (hasUvs(index))
                m_mesh->uvs().push_back(interpolateUv(index, weights));
        }
        // A fan around the first corner, valid because the piece is convex. Five corners give the
        // triangles 0 1 2, 0 2 3 and 0 3 4; fewer than three give none.
        for (std::uint32_t i = 2; std::cmp_less(i, piece.size()); ++i) {
            m_sources.push_back(index);
            m_mesh->triangles().push_back({firstVertex, firstVertex + i - 1, firstVertex + i});
            if (hasUvs(index))
                m_mesh->triangleUvIds().push_back({firstUv, firstUv + i - 1, firstUv + i});
        }
    }

    MorvaneMesh::Uv interpolateUv(std::size_t index, const Eigen::Vector3d& weights) const {
        Eigen::Vector2d sum = Eigen::Vector2d::Zero();
        for (int corner = 0; corner < 3; ++corner) {
            const MorvaneMesh::Uv& uv = m_source.uv(m_source.triangleUvIds(index)[corner]);
            sum += weights[corner] * Eigen::Vector2d(uv.u, uv.v);
        }
        return {static_cast<float>(sum.x()), static_cast<float>(sum.y())};
    }

    void removeCollapsedTriangles() {
        // Compacts a list in place. The write position never passes the read position, so no entry
        // is overwritten before it has been examined. The list of texture ids may be shorter than
        // the others, and its entries still match by position.
        const auto keepSound = [this](auto& perTriangle) {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < perTriangle.size(); ++i)
                if (const auto [a, b, c] = m_mesh->triangle(i); a != b && b != c && a != c)
                    perTriangle[kept++] = perTriangle[i];
            perTriangle.resize(kept);
        };
        keepSound(m_sources);
        keepSound(m_mesh->triangleUvIds());
        // Must be last, because the test for the other two lists reads the triangles at their old
        // positions.
        keepSound(m_mesh->triangles());
    }

    void copyTextures() {
        for (const MorvaneMesh::Texture& texture : m_source.textures()) {
            // Translates source triangles into their positions in the new mesh. If `m_sources` is
            // 4, 7, 7, 9, source triangle 7 becomes 1 and 2, and triangle 5 yields nothing. A
            // texture left with no triangles is not copied.
            std::vector<std::int64_t> drawn;
            for (const std::int64_t index : texture.triangles)
                for (const std::int64_t& piece : std::ranges::equal_range(m_sources, index))
                    drawn.push_back(&piece - m_sources.data());
            if (!drawn.empty())
                m_mesh->textures().emplace_back(texture.image->clone(), std::move(drawn));
        }
        // Without a texture the coordinates have nothing to refer to, so the ids go too.
        if (!m_mesh->hasTextures())
            m_mesh->triangleUvIds().clear();
    }

    const MorvaneMesh& m_source;
    MorvaneMesh::Ptr m_mesh = std::make_shared<MorvaneMesh>();
    std::vector<std::int64_t> m_sources; ///< The source triangle of each triangle; ascending.
};

} // namespace

MorvaneMesh::Ptr clipMesh(std::span<const QPolygonF> boundary, const MorvaneMesh& source,
                          Approximator::Proxy* progress) {
    const Boundary local(boundary, source.origin());
    const Approximator::OptionalStepper stepper(progress, source.triangleCount());
    const auto blocks =
        mapBlocks(source.triangleCount(), kTrianglesPerBlock, *stepper,
                  [&](std::size_t first, std::size_t last) { return findKeptTriangles(source, local, first, last); });
    // Returns before the builder copies all the points of the source.
    if (std::ranges::all_of(blocks, [](const auto& block) { return block.empty(); }))
        return nullptr;

    ClippedMeshBuilder builder(source);
    // The blocks have to be in source order, as do the triangles within them, to keep `m_sources`
    // ascending.
    for (const std::vector<KeptTriangle>& block : blocks) {
        stepper->checkHalt();
        for (const KeptTriangle& kept : block)
            builder.add(kept);
    }
    return builder.finish();
}
