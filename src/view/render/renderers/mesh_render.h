#pragma once

#include "project/mesh/mesh.h"
#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/abstract_cloud_render.h"

class MeshRenderTextureDecoder;

/// Triangles whose texture is still being decoded show the colours of their vertices. While the camera moves, frames
/// draw each texture from a copy of at most `MeshRenderTextureDecoder::kCoarseSide` pixels a side, without mipmaps: a
/// software renderer takes far longer to filter a large texture.
class MeshRender : public AbstractCloudRender {
    Q_OBJECT

public:
    explicit MeshRender(MorvaneMesh::Ptr mesh);
    ~MeshRender() override;

    const MorvaneMesh::Ptr& mesh() const { return m_mesh; }

    void render(const QvRenderAreaCamera& camera) override;
    Eigen::AlignedBox3d boundingBox() const override;

    WireframeMode wireframeMode() const { return m_wireframeMode; }
    void setWireframeMode(WireframeMode mode) { change(m_wireframeMode, mode); }

    bool heightmapEnabled() const { return m_heightmapEnabled; }
    void setHeightmapEnabled(bool enabled) { change(m_heightmapEnabled, enabled); }

    bool textureEnabled() const { return m_textureEnabled; }
    void setTextureEnabled(bool enabled) { change(m_textureEnabled, enabled); }
    /// Compressed textures take an eighth of the memory, and have no mipmaps.
    bool textureCompression() const { return m_textureCompression; }
    void setTextureCompression(bool compress);

private:
    void markChanged(MorvaneCloud::ChangeTypes change);
    void dropTextures();
    void updateTextures();
    void uploadBuffers();
    void drawFaces(ShaderPass& pass);

    MorvaneMesh::Ptr m_mesh;
    WireframeMode m_wireframeMode = WireframeMode::Solid;
    bool m_heightmapEnabled = false;
    bool m_textureEnabled = false;
    bool m_textureCompression = true;

    /// A textured mesh has one entry for each corner, texture by texture; any other has its vertices and indices.
    MorvaneCloud::ChangeTypes m_dirty = MorvaneCloud::Everything;
    GlBuffer m_positions;
    GlBuffer m_colors;
    GlBuffer m_selection;
    GlBuffer m_uvs;
    GlBuffer m_indices;
    std::size_t m_triangleCount = 0;
    std::vector<std::size_t> m_trianglesPerTexture;

    std::vector<GlTexture> m_textures;
    std::vector<GlTexture> m_coarseTextures;
    std::unique_ptr<MeshRenderTextureDecoder> m_decoder;
};
