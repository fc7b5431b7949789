#pragma once

#include "project/results/volume.h"
#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/abstract_rendered_object.h"
#include "view/render/renderers/coarse_mesh_copy.h"
#include "view/widgets/jobs/background.h"

#include <QPointer>

class VolumeHeatmapModel;

/// The surfaces before and after, coloured by fill and cut; their white outline, which is never clipped; and the name.
///
/// A surface of more than `MeshRender::kCoarseAbove` triangles has a coarse copy of about `kMovingTriangles`, made as
/// a mesh's is (coarse_mesh_copy.h) from when the renderer is made, that frames drawn while the camera moves draw
/// instead; every other frame draws the whole surfaces, and uploads the copy once it has arrived. Solid surfaces of
/// more than `kOnePieceTriangles` together are drawn in pieces of at most `kPieceTriangles` for a still frame, a
/// surface's triangles shared evenly among its pieces, and the outline with the last of them.
class VolumeRender final : public AbstractRenderedObject {
    Q_OBJECT

public:
    /// Of each surface's coarse copy: fewer than a mesh's, as a volume is drawn in the same frames as the cloud and
    /// the contours of its site.
    static constexpr std::size_t kMovingTriangles = 10'000;
    /// A software renderer sets up a still frame's triangles of a volume on the window's thread at about 3 ms for
    /// every ten thousand: a piece of this many holds it for at most about 50 ms.
    static constexpr std::size_t kOnePieceTriangles = 200'000;
    static constexpr std::size_t kPieceTriangles = 150'000;

    VolumeRender(MorvaneVolume::Ptr volume, VolumeHeatmapModel* heatmapModel);

    const MorvaneVolume::Ptr& volume() const { return m_volume; }

    /// Not owned. Without one the surfaces keep their own colours.
    void setHeatmapModel(VolumeHeatmapModel* model);
    void setRenderMode(WireframeMode mode) { change(m_renderMode, mode); }
    void setShadingEnabled(bool enabled) { change(m_shadingEnabled, enabled); }
    /// Raises the surfaces by the span of their differences, clear of the terrain that they were computed from.
    void setLifted(bool lifted);
    float heightOffset() const { return m_heightOffset; }
    /// Of both surfaces, in a frame drawn while the camera moves.
    std::size_t movingTriangleCount() const;

    bool isVisible() const override { return AbstractRenderedObject::isVisible() && m_volume->isRendered(); }
    void render(const QvRenderAreaCamera& camera) override;
    std::size_t pieceCount() override;
    void renderPiece(const QvRenderAreaCamera& camera, std::size_t piece) override;
    /// A surface's buffers at a call.
    bool prepareBuffers() override;
    void paint(const QvRenderAreaCamera& camera, QPainter* painter) override;
    /// Not lifted.
    Eigen::AlignedBox3d boundingBox() const override { return m_box; }
    Eigen::Vector3d origin() const override { return m_volume->meshBefore->origin(); }

private:
    /// One entry for each triangle corner.
    struct Buffers {
        GlBuffer positions;
        GlBuffer colors;
        GlBuffer differences;
    };
    struct Surface {
        MorvaneMesh::Ptr mesh;
        Buffers whole;
        std::size_t cornerCount = 0;
        /// The coarse copy: for each of its vertices the corner of the whole surface that it shows, its triangles of
        /// those, and the buffers made from them once it has arrived.
        std::optional<CoarseMesh> arrived;
        std::vector<std::uint32_t> coarseCorners;
        std::size_t coarseTriangles = 0;
        Buffers coarse;
        GlBuffer coarseIndices;
        CoarseMeshCopy copy;
    };

    void rebuild();
    void rebuildBorder();
    void dropScales();
    void upload(Surface& surface);
    void startCoarseCopy(Surface& surface);
    static void copyCoarsePart(const Surface& surface, CoarseMeshSource& source, std::size_t part, std::size_t parts);
    void uploadCoarse(Surface& surface);
    /// Of the buffers for corners given by `cornerAt`.
    void gather(Buffers& buffers, const MorvaneMesh& mesh, std::size_t count,
                const std::function<std::size_t(std::size_t)>& cornerAt) const;
    /// Of the whole surface, the triangles from `first` to `last` (not included), in their order; all of the coarse
    /// copy in a moving frame.
    void drawSurface(Surface& surface, const QvRenderAreaCamera& camera, std::size_t first, std::size_t last);
    void drawBorder(const QvRenderAreaCamera& camera);
    /// Of a still frame drawn in pieces.
    static std::size_t piecesOf(const Surface& surface);
    void setHeatmapUniforms(ShaderPass& pass);

    MorvaneVolume::Ptr m_volume;
    QPointer<VolumeHeatmapModel> m_heatmapModel;
    WireframeMode m_renderMode = WireframeMode::Solid;
    bool m_shadingEnabled = true;
    bool m_lifted = false;
    float m_heightOffset = 0;
    Eigen::AlignedBox3d m_box;
    std::array<Surface, 2> m_surfaces;
    std::array<GlTexture, 2> m_scales; ///< Of fill and of cut.
    VertexBuffer m_border;
};
