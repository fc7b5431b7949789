/*
 * Simplifies a small curved grid with different vertex lists and targets, and checks which
 * vertices stay exactly in place and how many faces are left.
 */
#include "dense/surface/simplify_mesh_io.h"

#include <gmock/gmock.h>

namespace {

constexpr int kSide = 12;

// Vertices are stored row by row, so index / kSide is y. The 11 by 11 cells give 242 triangles,
// all wound the same way.
stereo::MeshIO::Mesh gentleBowl() {
    stereo::MeshIO::Mesh mesh;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int corner = int(mesh.vertices.size());
            mesh.vertices.emplace_back(float(x), float(y), float(x * x + y * y) / 1000);
            if (x + 1 < kSide && y + 1 < kSide) {
                mesh.faces.emplace_back(corner, corner + 1, corner + kSide);
                mesh.faces.emplace_back(corner + 1, corner + kSide + 1, corner + kSide);
            }
        }
    }
    return mesh;
}

TEST(SimplifyMeshIO, MovesOnlyListedVerticesOffTheBorder) {
    const stereo::MeshIO::Mesh mesh = gentleBowl();
    // Indices 0 to 71 are the rows y = 0 to 5.
    std::vector<int> southernHalf(kSide * kSide / 2);
    std::iota(southernHalf.begin(), southernHalf.end(), 0);
    const stereo::MeshIO::Mesh half = simplifyMeshIO(mesh, 0, &southernHalf);
    EXPECT_LT(half.faces.size(), mesh.faces.size());
    for (const Eigen::Vector3f& vertex : mesh.vertices) {
        if (vertex.y() >= kSide / 2 || vertex.y() == 0 || vertex.x() == 0) {
            EXPECT_THAT(half.vertices, testing::Contains(vertex));
        }
    }

    // An empty list lets no vertex move, whereas a null list lets all of them move.
    const std::vector<int> none;
    EXPECT_EQ(simplifyMeshIO(mesh, 0, &none).faces, mesh.faces);
    EXPECT_LT(simplifyMeshIO(mesh, 0, nullptr).faces.size(), half.faces.size());
    // Cut to 32 bits this target would be 0 and the mesh would shrink, so it must be carried in
    // full.
    EXPECT_EQ(simplifyMeshIO(mesh, std::size_t(1) << 32, nullptr).faces, mesh.faces);
}

} // namespace
