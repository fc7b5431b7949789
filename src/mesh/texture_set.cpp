/*
 * Appends coordinates and textures, a coordinate's id being its position, then hands everything to
 * the mesh at once.
 */
#include "mesh/texture_set.h"

std::uint32_t TextureSet::addUv(const MorvaneMesh::Uv& uv) {
    uvs.push_back(uv);
    return std::uint32_t(uvs.size() - 1);
}

void TextureSet::addTransparent(std::vector<std::int64_t> triangles) {
    const std::uint32_t centre = addUv({0.5f, 0.5f});
    // `triangleUvIds` must already have an entry for each triangle here, as indexing adds none.
    for (const std::int64_t triangle : triangles)
        triangleUvIds[triangle].fill(centre);
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::transparent);
    textures.emplace_back(std::make_unique<CompressedRgbaImageContainer>(pixel), std::move(triangles));
}

void TextureSet::moveInto(MorvaneMesh& mesh) && {
    mesh.textures() = std::move(textures);
    mesh.uvs() = std::move(uvs);
    mesh.triangleUvIds() = std::move(triangleUvIds);
    // Emitted after all three moves, so that directly connected slots see no mixture.
    Q_EMIT mesh.cloudModelChanged();
    Q_EMIT mesh.texturesChanged();
}
