/// The project's triangle mesh.
#pragma once

#include "geometry/mesh/triangle_indices.h"
#include "image/raster/image_container.h"
#include "project/cloud/cloud.h"

#include <array>

/// A cloud whose points are the vertices of triangles, optionally textured.
///
/// A mesh has one history state: deleting vertices cannot be undone. Whoever fills the arrays keeps their indices
/// valid and calls `resetHistory()` after the last vertex.
class MorvaneMesh : public MorvaneCloud {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneMesh>;
    using Vector = std::vector<Ptr>;
    /// Three indices, of vertices (counter-clockwise seen from outside) or of texture coordinates.
    using Triangle = TriangleIndices;
    using Triangles = std::vector<Triangle>;

    struct Uv {
        float u = 0;
        float v = 0;
        bool operator==(const Uv&) const = default;
    };

    /// An image and the indices of the triangles drawn with it. A copy clones the image.
    struct Texture {
        std::unique_ptr<AbstractImageContainer> image;
        std::vector<std::int64_t> triangles;

        Texture() = default;
        explicit Texture(std::unique_ptr<AbstractImageContainer> image, std::vector<std::int64_t> triangles = {})
            : image(std::move(image)), triangles(std::move(triangles)) {}
        Texture(const Texture& other);
        Texture(Texture&&) = default;
        Texture& operator=(const Texture& other) { return *this = Texture(other); }
        Texture& operator=(Texture&&) = default;
    };

    MorvaneMesh() = default;
    /// The copy shares nothing with `other`.
    MorvaneMesh(const MorvaneMesh& other) = default;

    const Triangles& triangles() const { return m_triangles; }
    Triangles& triangles() { return m_triangles; }
    const Triangle& triangle(std::size_t index) const { return m_triangles[index]; }
    std::size_t triangleCount() const { return m_triangles.size(); }
    /// The corners of a triangle, relative to the origin.
    std::array<Eigen::Vector3f, 3> triangleCorners(std::size_t index) const {
        const Triangle& ids = triangle(index);
        return {point(ids[0]).position(), point(ids[1]).position(), point(ids[2]).position()};
    }

    /// For each triangle, the indices into `uvs()` of its corners. Empty in a mesh without textures.
    const Triangles& triangleUvIds() const { return m_triangleUvIds; }
    Triangles& triangleUvIds() { return m_triangleUvIds; }
    const Triangle& triangleUvIds(std::size_t index) const { return m_triangleUvIds[index]; }

    const std::vector<Uv>& uvs() const { return m_uvs; }
    std::vector<Uv>& uvs() { return m_uvs; }
    const Uv& uv(std::size_t index) const { return m_uvs[index]; }

    const std::vector<Texture>& textures() const { return m_textures; }
    std::vector<Texture>& textures() { return m_textures; }
    const Texture& texture(std::size_t index) const { return m_textures[index]; }
    bool hasTextures() const { return !m_textures.empty(); }

    /// Gives the triangles that have no texture coordinates yet a transparent texture.
    void fillMissingTexture();
    /// Emits `texturesChanged` and `cloudModelChanged`.
    void removeTextures();

    /// Adds another mesh. An empty mesh takes the origin of `source`.
    void append(const MorvaneMesh& source);
    /// Keeps the triangles whose corners are all listed, and only the vertices and texture coordinates that these use.
    /// Vertex indices change.
    void keepPoints(std::span<const std::size_t> indices) override;
    void clear() override;

Q_SIGNALS:
    void texturesChanged();

private:
    void keepTrianglesWithin(const std::vector<bool>& keptVertices);
    void appendTextures(const MorvaneMesh& source, std::size_t firstTriangle);

    Triangles m_triangles;
    Triangles m_triangleUvIds;
    std::vector<Uv> m_uvs;
    std::vector<Texture> m_textures;
};

/// A new plain mesh of all `meshes`, named "A + B". Throws `std::runtime_error` for an empty list.
MorvaneMesh::Ptr mergeMeshes(const MorvaneMesh::Vector& meshes);

/// The unit normal on the side from which the corners run counter-clockwise; zero for a degenerate triangle.
inline Eigen::Vector3f triangleNormal(const Eigen::Vector3f& p0, const Eigen::Vector3f& p1, const Eigen::Vector3f& p2) {
    return (p1 - p0).cross(p2 - p0).normalized();
}

Q_DECLARE_METATYPE(MorvaneMesh::Ptr)
