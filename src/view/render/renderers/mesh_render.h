#pragma once

#include "project/mesh/mesh.h"
#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/abstract_cloud_render.h"
#include "view/render/renderers/coarse_mesh_copy.h"
#include "view/render/renderers/texture_decoder.h"

#include <deque>
#include <functional>

/// Triangles whose texture is still being decoded show the colours of their vertices, and so do they in frames on show
/// until the view has readied the driver's code for that texture (`awaitsReadying`): a texture at a readying for still
/// frames, its smaller copy at the readying for moving frames after it. A texture that is transparent throughout is
/// never uploaded: its triangles are drawn with another texture of the mesh at no weight, which gives the same pixels
/// with code that the driver has made already (it makes code for each format and size of texture). While the
/// camera moves, frames draw each texture from a copy of at most `MeshRenderTextureDecoder::kCoarseSide` pixels a
/// side, without mipmaps: a software renderer takes far longer to filter a large texture.
///
/// A mesh of more than `kCoarseAbove` triangles (a surface model, say) has a coarse copy of about `kCoarseTriangles`
/// (see coarse_mesh.h), textured as the mesh is, which frames drawn while the camera moves draw instead; it is made in
/// the background from when the renderer is made and after the mesh's vertices change, from a copy taken over the
/// turns that follow (coarse_mesh_copy.h), and until it is there those frames draw at most the first `kPieceTriangles`
/// of the whole mesh. Every other frame, pick and capture draws the
/// whole mesh; a solid one of more than `kOnePieceTriangles` is drawn in pieces of `kPieceTriangles` for a still frame.
/// As a triangle costs a software renderer its pixels too, a piece also ends where its triangles together are
/// `kPieceCoverage` times as large as the face of the mesh's box that faces a view the most: a mesh whose triangles lie
/// on one another many times over, however few they are, is drawn in pieces of a few of them, and the frames drawn
/// while the camera moves draw as much of it, or of its coarse copy, as a piece holds.
class MeshRender : public AbstractCloudRender {
    Q_OBJECT

public:
    /// A software renderer spends about as long on a triangle of a mesh as on a point of a cloud, and more on the
    /// three corners of a textured one. A moving frame of a mesh costs it about 40 ms of processor time for its
    /// fragments and 1 to 1.5 ms for every thousand triangles: a textured mesh and a surface model of a site, each
    /// drawn through a copy of this size, cost about what the cloud does.
    static constexpr std::size_t kCoarseAbove = 150'000;
    static constexpr std::size_t kCoarseTriangles = 20'000;
    /// A still frame of up to this many triangles is drawn at once, in about 50 ms of a software renderer's time on the
    /// window's thread: in pieces it would come later. A larger mesh, drawn whole, would hold the window for longer.
    static constexpr std::size_t kOnePieceTriangles = 600'000;
    /// About what a moving frame of the cloud draws.
    static constexpr std::size_t kPieceTriangles = 300'000;
    /// A mesh of one layer, such as a surface model, covers its box's largest face about once; a closed one twice.
    static constexpr double kPieceCoverage = 4;

    explicit MeshRender(MorvaneMesh::Ptr mesh);
    ~MeshRender() override;

    const MorvaneMesh::Ptr& mesh() const { return m_mesh; }

    void render(const QvRenderAreaCamera& camera) override;
    std::size_t pieceCount() override;
    void renderPiece(const QvRenderAreaCamera& camera, std::size_t piece) override;
    Eigen::AlignedBox3d boundingBox() const override;
    bool awaitsReadying() const override;

    WireframeMode wireframeMode() const { return m_wireframeMode; }
    void setWireframeMode(WireframeMode mode) { change(m_wireframeMode, mode); }

    bool heightmapEnabled() const { return m_heightmapEnabled; }
    void setHeightmapEnabled(bool enabled) { change(m_heightmapEnabled, enabled); }

    bool textureEnabled() const { return m_textureEnabled; }
    void setTextureEnabled(bool enabled) { change(m_textureEnabled, enabled); }
    /// Compressed textures take an eighth of the memory, and have no mipmaps.
    bool textureCompression() const { return m_textureCompression; }
    void setTextureCompression(bool compress);

    /// Those of the coarse copy once it has come from the background, which frames drawn while the camera moves draw;
    /// until then those of the whole mesh, of which such frames draw at most the first `kPieceTriangles`.
    std::size_t movingTriangleCount() const;

private:
    /// The buffers of one version of the mesh. A textured mesh's whole version has one entry for each corner, texture
    /// by texture, and no indices; any other version has indices, texture by texture where there are textures.
    struct Level {
        GlBuffer positions;
        GlBuffer colors;
        GlBuffer selection;
        GlBuffer uvs;
        GlBuffer indices;
        std::size_t triangleCount = 0;
        std::vector<std::size_t> trianglesPerTexture;
    };
    /// The coarse copy: what came from the background, and its buffers once uploaded.
    struct Coarse {
        /// Of its triangles, those that a moving frame draws: the first, within what a piece may cover.
        std::size_t drawnTriangles = 0;
        std::optional<CoarseMesh> arrived;
        std::vector<std::uint32_t> elements; ///< Of the uploaded copy.
        MorvaneCloud::ChangeTypes dirty = {};
        std::unique_ptr<Level> level; ///< Null until the first copy is uploaded.
        bool primed = false;          ///< A frame has drawn the copy as uploaded, with its textures as uploaded.
    };

    void markChanged(MorvaneCloud::ChangeTypes change);
    /// The first triangle of each piece of the whole version, and its end, where the triangles' order is current.
    const std::vector<std::size_t>& pieceStarts();
    /// The largest face of the mesh's box, in square metres.
    double largestFaceArea() const;
    /// The first triangles of `triangles`, given by their corners, that together cover at most what a piece may.
    std::size_t coveredBy(std::size_t count, const std::function<Eigen::Matrix3f(std::size_t)>& corners) const;
    void dropTextures();
    void updateTextures();
    /// Uploads the texture that arrived first of those waiting.
    void uploadArrived();
    /// Whether frames draw the texture of `index` as they are drawn now.
    bool textureDrawn(std::size_t index) const;
    /// The texture that the triangles of `index` are drawn with, if any, and its weight.
    std::pair<GlTexture*, float> drawnTexture(std::size_t index, bool moving);
    GlTexture* uploadedTexture(std::size_t index, bool moving);
    /// Once a moving frame's readying draw has drawn every texture, frames on show draw them too.
    void showReadiedTextures();
    /// Orders the triangles anew and starts a new coarse copy where the mesh changed so, and uploads what changed of
    /// the coarse copy. The whole version is uploaded only when it is drawn.
    void prepare();
    /// Of the whole version, where textures order its triangles.
    void orderTriangles();
    void countTrianglesPerTexture();
    std::size_t orderedTriangleCount() const;
    void uploadWhole();
    void startCoarseCopy();
    void copyCoarsePart(CoarseMeshSource& source, std::size_t part, std::size_t parts);
    void uploadCoarse();
    /// Has the driver make, in a still frame, what a moving frame will need to draw the coarse copy.
    void primeMovingFrames(const QvRenderAreaCamera& camera);
    /// The vertex of the mesh that an entry of the whole version's buffers shows, and its texture coordinates.
    const PointXYZRGBL& vertexOf(std::size_t element) const;
    MorvaneMesh::Uv uvOf(std::size_t element) const;

    /// Draws the triangles from `first` to `last` (not included) of `level`, in their order.
    void draw(const QvRenderAreaCamera& camera, Level& level, bool moving, std::size_t first, std::size_t last);
    void drawFaces(ShaderPass& pass, Level& level, bool moving, std::size_t first, std::size_t last);

    MorvaneMesh::Ptr m_mesh;
    WireframeMode m_wireframeMode = WireframeMode::Solid;
    bool m_heightmapEnabled = false;
    bool m_textureEnabled = false;
    bool m_textureCompression = true;

    MorvaneCloud::ChangeTypes m_dirty = MorvaneCloud::Everything;
    bool m_orderStale = false;
    bool m_copyStale = false;
    /// The triangles of the whole version in the order of its buffers, where it is textured, and how many of them
    /// each texture has.
    std::vector<std::int64_t> m_order;
    std::vector<std::size_t> m_trianglesPerTexture;
    std::vector<std::size_t> m_pieceStarts;
    /// A piece ended before it was full, for what its triangles cover.
    bool m_cutForCoverage = false;
    bool m_piecesStale = true;
    Level m_whole;
    Coarse m_coarse;
    CoarseMeshCopy m_coarseCopy;

    std::vector<GlTexture> m_textures;
    std::vector<GlTexture> m_coarseTextures;
    std::unique_ptr<MeshRenderTextureDecoder> m_decoder;
    /// Decoded, and not yet uploaded.
    std::deque<MeshRenderTextureDecoder::Result> m_arrived;
    /// Of each texture: frames on show draw it.
    std::vector<bool> m_shown;
    /// Of each texture: it is transparent throughout.
    std::vector<bool> m_transparent;
    /// The last texture uploaded has not yet been drawn by a moving frame's readying draw.
    bool m_movingUnready = false;
};
