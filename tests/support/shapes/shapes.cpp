/*
 * Builds triangle meshes with shared vertices: a height field over a square grid, and a sphere
 * projected from a subdivided octahedron.
 */
#include "support/shapes/shapes.h"

#include <map>

namespace support {

PlainMesh gridMesh(int cells, float step, const std::function<float(float x, float y)>& height) {
    PlainMesh mesh;
    const std::uint32_t side = cells + 1;
    for (std::uint32_t row = 0; row < side; ++row) {
        for (std::uint32_t column = 0; column < side; ++column) {
            mesh.vertices.emplace_back(column * step, row * step, height(column * step, row * step));
            // A vertex closes the square whose other three corners are already stored. With 2
            // cells, side is 3, and vertex 4 gives the triangles 0, 1, 4 and 0, 4, 3.
            if (const std::uint32_t last = row * side + column; row > 0 && column > 0) {
                mesh.triangles.push_back({last - side - 1, last - side, last});
                mesh.triangles.push_back({last - side - 1, last, last - 1});
            }
        }
    }
    return mesh;
}

PlainMesh sphereMesh(int divisions) {
    PlainMesh mesh;
    std::map<std::array<int, 3>, std::uint32_t> ids;
    for (int octant = 0; octant < 8; ++octant) {
        const Eigen::Array3i sign(octant & 1 ? -1 : 1, octant & 2 ? -1 : 1, octant & 4 ? -1 : 1);
        const auto vertex = [&](int i, int j) {
            const Eigen::Vector3i place = sign * Eigen::Array3i(i, j, divisions - i - j);
            // Neighbouring octants meet where a coordinate is 0 and its sign is lost, so the
            // integer key makes their common corners one vertex.
            const auto [entry, isNew] = ids.try_emplace({place.x(), place.y(), place.z()}, ids.size());
            if (isNew)
                mesh.vertices.push_back(place.cast<float>().normalized());
            return entry->second;
        };
        const auto add = [&](TriangleIndices triangle) {
            // Mirroring an odd number of axes reverses the winding; the swap turns the triangle
            // outwards again.
            if (sign.prod() < 0)
                std::swap(triangle[0], triangle[1]);
            mesh.triangles.push_back(triangle);
        };
        for (int i = 0; i < divisions; ++i) {
            for (int j = 0; i + j < divisions; ++j) {
                add({vertex(i, j), vertex(i + 1, j), vertex(i, j + 1)});
                // The last square of a row lies half outside the octant.
                if (i + j + 1 < divisions)
                    add({vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1)});
            }
        }
    }
    return mesh;
}

} // namespace support
