/*
 * Appends to and cuts down a triangle mesh whose arrays refer to one another by index. Entry i of
 * `m_triangleUvIds` belongs to entry i of `m_triangles`, and each texture lists triangle numbers,
 * so a change to one array has to be carried through the others. Appending shifts the incoming
 * indices by the old sizes; deleting first thins out the triangles and then the vertices and
 * texture coordinates left without one. Both end in `resetHistory()`, once the vertices are final.
 */
#include "project/mesh/mesh.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

using Triangle = MorvaneMesh::Triangle;
using Triangles = MorvaneMesh::Triangles;

constexpr std::int64_t kRemoved = -1;

void appendShifted(Triangles& target, const Triangles& source, std::size_t base) {
    const auto shift = static_cast<std::uint32_t>(base);
    for (const Triangle& ids : source)
        target.push_back({ids[0] + shift, ids[1] + shift, ids[2] + shift});
}

/// Drops the items that no triangle refers to. Their places are filled from the back, so most items do not move.
template <class T>
void dropUnused(std::vector<T>& items, Triangles& triangles) {
    // With five items of which 0, 3 and 4 are used, `count` is 3. Gap 1 takes item 4 and gap 2
    // takes item 3, so `movedTo` is {2, 1} and id 4 becomes `movedTo[4 - 3]`, which is 1.
    std::vector<bool> used(items.size());
    for (const Triangle& triangle : triangles)
        for (const std::uint32_t id : triangle)
            used[id] = true;
    const auto count = static_cast<std::size_t>(std::count(used.begin(), used.end(), true));

    std::vector<std::uint32_t> movedTo(items.size() - count);
    std::size_t back = items.size();
    for (std::size_t gap = 0; gap < count; ++gap) {
        if (used[gap])
            continue;
        // There are as many gaps below `count` as used items at or above it, so this search always
        // ends there and `back - count` cannot wrap.
        do
            --back;
        while (!used[back]);
        items[gap] = items[back];
        movedTo[back - count] = static_cast<std::uint32_t>(gap);
    }
    items.resize(count);
    for (Triangle& triangle : triangles)
        for (std::uint32_t& id : triangle)
            if (id >= count)
                id = movedTo[id - count];
}

// Compacts in place and keeps the order, which must match the ascending numbers in `newIndex`. The
// list may be shorter than `newIndex`: the texture coordinate ids of an untextured mesh are empty
// and stay so.
void keepRenumbered(Triangles& triangles, const std::vector<std::int64_t>& newIndex) {
    std::size_t count = 0;
    for (std::size_t index = 0; index < std::min(triangles.size(), newIndex.size()); ++index)
        if (newIndex[index] != kRemoved)
            triangles[count++] = triangles[index];
    triangles.resize(count);
}

} // namespace

MorvaneMesh::Texture::Texture(const Texture& other)
    : image(other.image ? other.image->clone() : nullptr), triangles(other.triangles) {}

void MorvaneMesh::fillMissingTexture() {
    if (m_triangleUvIds.size() >= m_triangles.size())
        return;
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::transparent);
    // Triangles without coordinates are the tail of the list. With 10 triangles and 6 coordinate
    // triples, the new texture gets triangles 6 to 9.
    std::vector<std::int64_t> untextured(m_triangles.size() - m_triangleUvIds.size());
    std::iota(untextured.begin(), untextured.end(), std::ssize(m_triangleUvIds));
    m_textures.emplace_back(std::make_unique<CompressedRgbaImageContainer>(pixel), std::move(untextured));

    const auto centre = static_cast<std::uint32_t>(m_uvs.size());
    m_uvs.push_back({0.5f, 0.5f});
    m_triangleUvIds.resize(m_triangles.size(), {centre, centre, centre});
}

void MorvaneMesh::removeTextures() {
    m_triangleUvIds = Triangles();
    m_uvs = std::vector<Uv>();
    m_textures.clear();
    Q_EMIT texturesChanged();
    Q_EMIT cloudModelChanged();
}

void MorvaneMesh::append(const MorvaneMesh& source) {
    // Appending a mesh to itself would read the arrays while they grow, so it works from a copy.
    if (&source == this)
        return append(MorvaneMesh(source));
    if (size() == 0)
        setOrigin(source.origin());
    // Must run before the triangles are appended: the transparent filler may cover only the old
    // triangles, and the present triangle count is the number of the first new one.
    if (source.hasTextures())
        appendTextures(source, m_triangles.size());

    // The shift is the vertex count before the loop below adds any.
    appendShifted(m_triangles, source.m_triangles, pointCount());
    const Eigen::Vector3d offset = source.origin() - origin();
    for (PointXYZRGBL vertex : source) {
        vertex.translate(offset);
        storedPoints().push_back(vertex);
    }
    // Covers an untextured source added to a textured mesh, whose new triangles have no
    // coordinates yet.
    if (hasTextures())
        fillMissingTexture();
    resetHistory();
}

void MorvaneMesh::appendTextures(const MorvaneMesh& source, std::size_t firstTriangle) {
    fillMissingTexture();
    appendShifted(m_triangleUvIds, source.m_triangleUvIds, m_uvs.size());
    m_uvs.insert(m_uvs.end(), source.m_uvs.begin(), source.m_uvs.end());
    for (Texture texture : source.m_textures) {
        for (std::int64_t& triangle : texture.triangles)
            triangle += static_cast<std::int64_t>(firstTriangle);
        m_textures.push_back(std::move(texture));
    }
}

void MorvaneMesh::keepPoints(std::span<const std::size_t> indices) {
    checkShown(indices);
    std::vector<bool> kept(pointCount());
    for (const std::size_t index : indices)
        kept[index] = true;
    // Triangles go first, since `dropUnused` judges by those that remain. A listed vertex that
    // loses its last triangle is therefore dropped too.
    keepTrianglesWithin(kept);
    dropUnused(storedPoints(), m_triangles);
    dropUnused(m_uvs, m_triangleUvIds);
    resetHistory();
}

void MorvaneMesh::keepTrianglesWithin(const std::vector<bool>& keptVertices) {
    std::vector<std::int64_t> newIndex;
    newIndex.reserve(m_triangles.size());
    std::int64_t count = 0;
    for (const Triangle& ids : m_triangles)
        newIndex.push_back(keptVertices[ids[0]] && keptVertices[ids[1]] && keptVertices[ids[2]] ? count++ : kRemoved);

    keepRenumbered(m_triangles, newIndex);
    keepRenumbered(m_triangleUvIds, newIndex);
    for (Texture& texture : m_textures) {
        // If triangle 1 of three goes, `newIndex` is {0, -1, 1}, and a texture's list {1, 2}
        // becomes {-1, 1} and then {1}.
        for (std::int64_t& triangle : texture.triangles)
            triangle = newIndex[static_cast<std::size_t>(triangle)];
        std::erase(texture.triangles, kRemoved);
    }
}

void MorvaneMesh::clear() {
    m_triangles.clear();
    m_triangleUvIds.clear();
    m_uvs.clear();
    m_textures.clear();
    MorvaneCloud::clear();
}

MorvaneMesh::Ptr mergeMeshes(const MorvaneMesh::Vector& meshes) {
    if (meshes.empty())
        throw std::runtime_error("Error merging Meshes");
    auto merged = std::make_shared<MorvaneMesh>();
    // While `merged` has no points, `append` takes over the source's origin; later vertices are
    // translated to it.
    for (const auto& mesh : meshes) {
        merged->append(*mesh);
        merged->setName(mergedName(merged->name(), mesh->name()));
    }
    return merged;
}
