#include "view/render/renderers/mesh_render.h"

#include "view/render/renderers/texture_decoder.h"

MeshRender::MeshRender(MorvaneMesh::Ptr mesh) : AbstractCloudRender(*mesh), m_mesh(std::move(mesh)) {
    connect(m_mesh.get(), &MorvaneMesh::cloudModelChanged, this, &MeshRender::markChanged);
    connect(m_mesh.get(), &MorvaneMesh::texturesChanged, this, [this] {
        dropTextures();
        markChanged(MorvaneCloud::Everything);
    });
}

MeshRender::~MeshRender() = default;

Eigen::AlignedBox3d MeshRender::boundingBox() const {
    return m_mesh->size() > 0 ? boxInWorld(m_mesh->boundingBox(), origin()) : Eigen::AlignedBox3d();
}

void MeshRender::setTextureCompression(bool compress) {
    if (change(m_textureCompression, compress))
        dropTextures();
}

void MeshRender::markChanged(MorvaneCloud::ChangeTypes change) {
    m_dirty |= change;
    if (change & MorvaneCloud::Positions)
        Q_EMIT boundingBoxChanged();
    Q_EMIT requestUpdate();
}

void MeshRender::dropTextures() {
    m_decoder.reset();
    m_textures.clear();
    m_coarseTextures.clear();
}

void MeshRender::updateTextures() {
    if (m_textures.size() != m_mesh->textures().size()) {
        dropTextures();
        m_textures.resize(m_mesh->textures().size());
        m_coarseTextures.resize(m_mesh->textures().size());
    }
    if (!m_textureEnabled || m_textures.empty())
        return;
    if (!m_decoder) {
        m_decoder = std::make_unique<MeshRenderTextureDecoder>(
            *m_mesh, m_textureCompression && GlTexture::supportsCompression(), GlTexture::maximumSize());
        connect(m_decoder.get(), &MeshRenderTextureDecoder::decoded, this, &MeshRender::requestUpdate);
    }
    for (const auto& result : m_decoder->takeResults()) {
        std::visit([&](const auto& pixels) { m_textures[result.index].upload(pixels); }, result.pixels);
        m_coarseTextures[result.index].uploadLinear(result.coarse);
    }
}

void MeshRender::uploadBuffers() {
    const MorvaneMesh& mesh = *m_mesh;
    std::vector<std::int64_t> order;
    m_trianglesPerTexture.clear();
    for (const MorvaneMesh::Texture& texture : mesh.textures()) {
        order.insert(order.end(), texture.triangles.begin(), texture.triangles.end());
        m_trianglesPerTexture.push_back(texture.triangles.size());
    }
    const bool textured = mesh.hasTextures();
    const std::size_t count = textured ? 3 * order.size() : mesh.size();
    const auto vertex = [&](std::size_t at) -> const PointXYZRGBL& {
        return mesh.point(textured ? mesh.triangle(order[at / 3])[at % 3] : at);
    };

    m_selection.gather(count, [&](std::size_t at) { return std::uint8_t{vertex(at).isSelected()}; });
    if (std::exchange(m_dirty, {}) == MorvaneCloud::Labels)
        return;
    m_positions.gather(count, [&](std::size_t at) { return vertex(at).position(); });
    m_colors.gather(count, [&](std::size_t at) { return RgbColor::fromQRgb(vertex(at).color); });
    m_triangleCount = mesh.triangleCount();
    if (textured) {
        m_uvs.gather(count, [&](std::size_t at) { return mesh.uv(mesh.triangleUvIds(order[at / 3])[at % 3]); });
        m_indices.destroy();
    } else {
        m_indices.upload(mesh.triangles());
        m_uvs.destroy();
    }
}

void MeshRender::render(const QvRenderAreaCamera& camera) {
    if (m_mesh->textures().size() != m_trianglesPerTexture.size())
        m_dirty = MorvaneCloud::Everything;
    if (m_dirty)
        uploadBuffers();
    updateTextures();

    ShaderPass pass("mesh", camera, {origin(), true, modelMatrix()});
    pass.attach(Attribute::Position, m_positions);
    pass.attach(Attribute::Color, m_colors);
    pass.attach(Attribute::Selected, m_selection);
    if (m_uvs.exists())
        pass.attach(Attribute::Uv, m_uvs);
    setColorUniforms(pass, m_heightmapEnabled ? HeightmapType::Height : HeightmapType::None);
    pass.drawSurface(m_wireframeMode, shadingEnabled(), [&] { drawFaces(pass); });
}

void MeshRender::drawFaces(ShaderPass& pass) {
    constexpr int kImageUnit = 1;
    pass.set("image", kImageUnit);
    if (m_indices.exists()) {
        pass.set("texture_enabled", false);
        pass.drawTriangles(m_indices, m_triangleCount);
    }
    const bool moving = ShaderPass::isMovingFrame();
    for (std::size_t index = 0, first = 0; index < m_textures.size(); first += m_trianglesPerTexture[index++]) {
        GlTexture& texture = moving && m_coarseTextures[index].exists() ? m_coarseTextures[index] : m_textures[index];
        const bool textured = m_textureEnabled && texture.exists();
        pass.set("texture_enabled", textured);
        if (textured)
            texture.bind(kImageUnit);
        pass.drawArrays(GL_TRIANGLES, 3 * first, 3 * m_trianglesPerTexture[index]);
    }
}
