/*
 * Textures a mesh from an orthophoto by looking up where each vertex falls in the picture. All
 * vertices go into a `Drape` first, because its triangles refer to them by index; each triangle
 * then gets a tile, or joins the list of those outside. The finished texture set moves into the
 * mesh as the last step, so a halt before that leaves the mesh as it was.
 */
#include "mesh/mesh_texturizer_orthophoto.h"

#include "core/progress/approximator.h"
#include "geometry/primitives/planar.h"
#include "mesh/texture_set.h"
#include "project/orthophoto/orthophoto.h"

namespace {

constexpr int kNoTile = -1;
/// How much of a triangle that leaves the orthophoto must lie on one tile.
constexpr double kMinCoveredShare = 0.5;
constexpr std::size_t kStepsPerReport = 4096;

class Drape {
public:
    explicit Drape(const MorvaneDOF& dof) : m_dof(dof) {
        for (const MorvaneDOF::Subimage& tile : dof.subimages()) {
            // Tiles and textures are filled together, so one index serves for both.
            m_tiles.push_back(tile.rect());
            m_result.textures.emplace_back(tile.image->clone());
        }
    }

    void addVertex(const Eigen::Vector3d& world) {
        Vertex vertex{m_dof.worldToPixel(QPointF(world.x(), world.y()))};
        // The first tile that contains the pixel wins, also on an edge that two tiles share. A
        // vertex outside them all keeps `kNoTile`.
        const auto holder =
            std::ranges::find_if(m_tiles, [&](const QRect& tile) { return QRectF(tile).contains(vertex.pixel); });
        if (holder != m_tiles.end()) {
            vertex.tile = int(holder - m_tiles.begin());
            vertex.uv = addUv(vertex.pixel, *holder);
        }
        m_vertices.push_back(vertex);
    }

    void addTriangle(const TriangleIndices& ids) {
        const Corners corners{m_vertices[ids[0]], m_vertices[ids[1]], m_vertices[ids[2]]};
        const std::int64_t triangle = std::ssize(m_result.triangleUvIds);
        // The entry is added before a tile is chosen, so that triangles outside the orthophoto
        // have one too.
        TriangleIndices& uvIds = m_result.triangleUvIds.emplace_back();
        const int tile = tileFor(corners);
        if (tile == kNoTile)
            return m_outside.push_back(triangle);
        m_result.textures[tile].triangles.push_back(triangle);
        std::ranges::transform(corners, uvIds.begin(), [&](const Vertex& corner) {
            // A corner from another tile needs a new coordinate relative to the chosen one, which
            // may lie beyond 0 to 1.
            return corner.tile == tile ? corner.uv : addUv(corner.pixel, m_tiles[tile]);
        });
    }

    TextureSet finish() && {
        // Added after the tiles' textures, so their indices stay valid.
        m_result.addTransparent(std::move(m_outside));
        return std::move(m_result);
    }

private:
    struct Vertex {
        QPointF pixel;
        int tile = kNoTile;
        std::uint32_t uv = 0; ///< Within its own tile.
    };
    using Corners = std::array<Vertex, 3>;

    std::uint32_t addUv(const QPointF& pixel, const QRect& tile) {
        const QPointF local = pixel - tile.topLeft();
        // The vertical axis is flipped, since pixel rows count downwards. In a tile 50 wide and 40
        // high, a pixel 10 right of and 10 below the corner gets (0.2, 0.75).
        return m_result.addUv({float(local.x() / tile.width()), float((tile.height() - local.y()) / tile.height())});
    }

    int tileFor(const Corners& corners) const {
        // This also returns `kNoTile` when all three corners are outside, without measuring any
        // overlap.
        if (corners[0].tile == corners[1].tile && corners[0].tile == corners[2].tile)
            return corners[0].tile;

        const QPolygonF footprint({corners[0].pixel, corners[1].pixel, corners[2].pixel, corners[0].pixel});
        int best = kNoTile;
        double largestArea = 0;
        for (int tile = 0; tile < std::ssize(m_tiles); ++tile) {
            const QRectF region(m_tiles[tile]);
            const double area =
                region.intersects(footprint.boundingRect()) ? std::abs(signedArea(footprint.intersected(region))) : 0;
            // On equal areas the earlier tile stays.
            if (area > largestArea) {
                best = tile;
                largestArea = area;
            }
        }
        const bool leaves = std::ranges::count(corners, kNoTile, &Vertex::tile) > 0;
        // With a footprint of 10 square pixels, 6 on the best tile are enough, but 4 send the
        // triangle to the transparent texture.
        if (leaves)
            return largestArea >= kMinCoveredShare * std::abs(signedArea(footprint)) ? best : kNoTile;
        // An upright triangle has no footprint.
        return best == kNoTile ? corners[0].tile : best;
    }

    const MorvaneDOF& m_dof;
    std::vector<QRect> m_tiles;
    std::vector<Vertex> m_vertices;
    std::vector<std::int64_t> m_outside;
    TextureSet m_result;
};

template <class Step>
void runSteps(std::size_t count, Approximator::Proxy& progress, Step step) {
    const auto stepper = progress.toStepper(count);
    for (std::size_t begin = 0; begin < count; begin += kStepsPerReport) {
        // The last batch may be shorter: 10,000 items run as 4096, 4096 and 1808.
        const std::size_t end = std::min(begin + kStepsPerReport, count);
        for (std::size_t index = begin; index < end; ++index)
            step(index);
        stepper->advance(end - begin);
        stepper->checkHalt();
    }
}

} // namespace

void MeshTexturizerDof::calculateMeshTexture(Approximator::Proxy& progress) const {
    const auto parts = progress.toMain(2);
    Drape drape(*m_dof);
    runSteps(m_mesh->size(), parts->part(0), [&](std::size_t i) { drape.addVertex(m_mesh->worldPosition(i)); });
    runSteps(m_mesh->triangleCount(), parts->part(1), [&](std::size_t i) { drape.addTriangle(m_mesh->triangle(i)); });
    std::move(drape).finish().moveInto(*m_mesh);
}
