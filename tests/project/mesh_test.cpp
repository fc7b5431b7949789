/*
 * Tests triangle meshes, height grids and the pairing of two surfaces along a volume's outline.
 * Most meshes come from a sloping grid with vertices 0.5 apart, whose heights follow a simple
 * formula, so expected positions can be worked out by hand. Operations that renumber vertices are
 * judged by what would be drawn rather than by indexes. Grid tests also check that heights,
 * vertices and origin stay in step after an edit.
 */
#include "object_fixtures.h"
#include "project/mesh/mesh_cleanup.h"
#include "project/mesh/mesh_interface.h"
#include "project/results/volume.h"

#include <random>

using namespace fixtures;
using testing::ElementsAre;
using Triangles = MorvaneMesh::Triangles;

namespace {

constexpr double kNoData = MorvaneMeshCloud::kNoData;

// With a spacing of 0.5 this gives z = 2y + 0.5x in the mesh's own coordinates, a plane that tests
// can check at any point.
Eigen::MatrixXd slope(int rows, int columns) {
    return Eigen::MatrixXd::NullaryExpr(rows, columns,
                                        [](Eigen::Index row, Eigen::Index column) { return row + 0.25 * column; });
}

/// Its texture coordinates run against the order of the vertices, and its triangles alternate between two textures.
MorvaneMesh::Ptr texturedMesh(int side) {
    auto mesh = std::make_shared<MorvaneMesh>(*dsmOf(slope(side, side)));
    const auto last = static_cast<std::uint32_t>(mesh->size() - 1);
    // Entry id holds the place of vertex last - id. With nine vertices, vertex 0 uses entry 8, so
    // code that mixes up vertex and texture indexes shows at once.
    for (std::uint32_t id = 0; id <= last; ++id)
        mesh->uvs().push_back({mesh->point(last - id).x, mesh->point(last - id).y});
    // The widths differ so that a triangle's texture can be told from its width alone.
    for (const int width : {2, 3})
        mesh->textures().emplace_back(std::make_unique<BlankImageContainer>(QSize(width, 1), QImage::Format_RGB32));
    for (std::size_t index = 0; index < mesh->triangleCount(); ++index) {
        const auto [a, b, c] = mesh->triangle(index);
        mesh->triangleUvIds().push_back({last - a, last - b, last - c});
        mesh->textures()[index % 2].triangles.push_back(static_cast<std::int64_t>(index));
    }
    return mesh;
}

/// For each triangle what is drawn: its texture's width, then x, y, z, u and v of each corner.
std::multiset<std::vector<double>> appearance(const MorvaneMesh& mesh, bool skipSelected = false) {
    // A multiset ignores the order of triangles and the numbering of vertices, both of which an
    // edit may change, but still counts duplicates. The order of corners within a triangle does
    // matter. Indexes are read with at(), so a broken one throws.
    std::multiset<std::vector<double>> drawn;
    for (const MorvaneMesh::Texture& texture : mesh.textures()) {
        for (const std::int64_t index : texture.triangles) {
            std::vector<double> values{static_cast<double>(texture.image->width())};
            bool selected = false;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const std::uint32_t vertex = mesh.triangles().at(index)[corner];
                const Eigen::Vector3d position = mesh.worldPosition(vertex);
                const MorvaneMesh::Uv uv = mesh.uvs().at(mesh.triangleUvIds().at(index)[corner]);
                values.insert(values.end(), {position.x(), position.y(), position.z(), uv.u, uv.v});
                // One selected corner is enough, since a triangle cannot outlive any of its
                // vertices.
                selected |= mesh.isPointSelected(vertex);
            }
            if (!(selected && skipSelected))
                drawn.insert(values);
        }
    }
    return drawn;
}

template <class Predicate>
void selectWhere(MorvaneMesh& mesh, Predicate predicate) {
    for (PointXYZRGBL& vertex : mesh)
        vertex.setSelected(predicate(vertex));
}

} // namespace

TEST(Mesh, DeletionKeepsTheLookOfEverySurvivingTriangle) {
    const auto mesh = texturedMesh(20);
    std::mt19937 random(2);
    selectWhere(*mesh, [&](const auto&) { return random() % 4 == 0; });
    // Has to be taken before the deletion, while the selection still tells which triangles will
    // go.
    const auto expected = appearance(*mesh, true);
    mesh->deleteSelected(true);

    EXPECT_EQ(appearance(*mesh), expected);
    EXPECT_EQ(mesh->triangleCount(), expected.size());
    std::set<std::uint32_t> used;
    for (const auto& triangle : mesh->triangles())
        used.insert(triangle.begin(), triangle.end());
    // No vertex or texture coordinate may stay behind without a triangle that uses it.
    EXPECT_EQ(mesh->pointCount(), used.size());
    EXPECT_EQ(mesh->uvs().size(), used.size());
    EXPECT_FALSE(mesh->undo());
}

TEST(Mesh, MergingGivesUntexturedPartsATransparentTexture) {
    const auto textured = texturedMesh(3);
    textured->setName("Roof");
    // Gives the parts different origins, so merging has to convert local coordinates to keep world
    // positions.
    textured->setOrigin(kSite + Eigen::Vector3d(10, 20, 1));
    const auto plain = dsmOf(slope(2, 2));

    const auto merged = mergeMeshes({plain, textured, plain});
    EXPECT_EQ(merged->name(), "Roof");
    // One texture for each plain part and two for the textured one. The triangles number 2, 8 and
    // 2, so the last part starts at 10.
    ASSERT_EQ(merged->textures().size(), 4u);
    EXPECT_THAT(merged->texture(0).triangles, ElementsAre(0, 1));
    EXPECT_THAT(merged->texture(3).triangles, ElementsAre(10, 11));
    EXPECT_EQ(qAlpha(merged->texture(3).image->toImage().pixel(0, 0)), 0);
    // The plain parts add triangles of their own, so the textured look is contained rather than
    // equal. The multisets are sorted, as std::ranges::includes requires.
    EXPECT_TRUE(std::ranges::includes(appearance(*merged), appearance(*textured)));
    // The merged mesh must own its images instead of sharing them with its source.
    EXPECT_NE(merged->texture(1).image.get(), textured->texture(0).image.get());
    EXPECT_THROW(mergeMeshes({}), std::runtime_error);
}

TEST(Mesh, WeldingMergesEqualVerticesInOrderOfFirstUse) {
    MorvaneCloud::Points vertices{{.x = 9}, {.x = 1}, {.x = 0.0f}, {.x = 2}, {.x = -0.0f}, {.x = 1}, {.x = 3}};
    Triangles triangles{{3, 2, 1}, {4, 5, 6}};
    weldMeshVertices(vertices, triangles);
    // Vertex 3 is used first and becomes 0, then 2 becomes 1 and 1 becomes 2. Vertex 4 is -0,
    // equal to 0, and 5 repeats 1, so the second triangle starts with 1 and 2. The unused vertex
    // with x = 9 is dropped.
    EXPECT_EQ(triangles, (Triangles{{0, 1, 2}, {1, 2, 3}}));
    EXPECT_EQ(vertices, (MorvaneCloud::Points{{.x = 2}, {.x = 0}, {.x = 1}, {.x = 3}}));
}

TEST(Mesh, ComponentsAreExtractedAndRaysHitInWorldCoordinates) {
    Eigen::MatrixXd heights = slope(2, 6);
    // The gap cuts the strip into columns 0 to 1 and 3 to 5; the eastern part has 2 x 3 = 6
    // vertices.
    heights.col(2).setConstant(kNoData);
    const auto mesh = dsmOf(heights);
    const MeshVertexTriangles index(mesh->triangles(), mesh->size());
    const auto components = index.connectedComponents();
    ASSERT_EQ(components.size(), 2u);
    const auto east = extractComponents(*mesh, index, std::span(components).last(1));
    EXPECT_EQ(east->size(), 6u);

    const MeshRayIntersection caster(*east);
    Eigen::Vector3d hit;
    // This ray falls on the western part, which was not extracted. The next one meets the slope at
    // 2 * 0.2 + 0.5 * 1.7 = 1.25 above the site.
    EXPECT_FALSE(caster.intersect(kSite + Eigen::Vector3d(0.2, 0.2, 50), {0, 0, -1}));
    ASSERT_TRUE(caster.intersect(kSite + Eigen::Vector3d(1.7, 0.2, 50), {0, 0, -1}, &hit));
    EXPECT_NEAR(hit.z(), kSite.z() + 0.4 + 0.85, 1e-4);
}

TEST(Dsm, SquaresAreSplitByTheirHeightsAndGapsAndFaceUp) {
    // Heights are listed row by row, and vertices keep their place in the grid as number even
    // beside a gap. A square is cut along the diagonal with the smaller height difference: in the
    // second case 0 to 3 differs by 0 and 1 to 2 by 1. Equal differences choose 1 to 2. One gap
    // leaves a single triangle, two leave none.
    const std::vector<std::pair<std::array<double, 4>, Triangles>> cases{
        {{0, 0, 0, 0}, {{0, 1, 2}, {2, 1, 3}}}, {{0, 1, 0, 0}, {{0, 1, 3}, {0, 3, 2}}},
        {{0, 0, 0, kNoData}, {{0, 1, 2}}},      {{0, 0, kNoData, 0}, {{0, 1, 3}}},
        {{0, kNoData, 0, 0}, {{0, 3, 2}}},      {{kNoData, 0, 0, 0}, {{2, 1, 3}}},
        {{0, kNoData, kNoData, 0}, {}},         {{0, 0, kNoData, kNoData}, {}}};
    for (const auto& [z, expected] : cases) {
        const Eigen::MatrixXd grid{{z[0], z[1]}, {z[2], z[3]}};
        // The old entry must be gone afterwards: the triangles are replaced, not added to.
        Triangles triangles{{7, 7, 7}};
        connectGrid(grid, triangles, makeIndexTable(grid));
        EXPECT_EQ(triangles, expected);
    }
    const auto [a, b, c] = dsmOf(Eigen::MatrixXd::Zero(2, 2))->triangleCorners(0);
    EXPECT_EQ(triangleNormal(a, b, c), Eigen::Vector3f::UnitZ());
    // A triangle without area has no direction; the result is zero rather than NaN.
    EXPECT_EQ(triangleNormal(a, a, c), Eigen::Vector3f::Zero());
}

TEST(Dsm, DeletingAtTheEdgeShrinksTheGridOfThatCopyOnly) {
    const auto original = dsmOf(slope(5, 6));
    const auto dsm = createMeshCloud(*original);
    // Selects columns 0 and 1 and row 0, so 4 x 4 heights remain and the origin moves by two
    // columns and one row, that is by 1 and 0.5.
    selectWhere(*dsm, [](const auto& vertex) { return vertex.x < 0.9f || vertex.y < 0.4f; });
    dsm->deleteSelected(true);

    EXPECT_EQ(dsm->origin(), kSite + Eigen::Vector3d(1, 0.5, 0));
    ASSERT_EQ(dsm->grid().size(), 16);
    EXPECT_EQ(dsm->grid(), original->grid().bottomRightCorner(4, 4));
    // The nearest column counts: (1.26 - 1) / 0.5 = 0.52 gives 1.
    EXPECT_EQ(dsm->columnOf(kSite.x() + 1.26), 1u);
    // Lies 0.52 rows before the new origin, which gives an enormous unsigned number instead of a
    // negative row.
    EXPECT_GT(dsm->rowOf(kSite.y() + 0.24), 1000000u);
    // A grid has to stay aligned with the axes, so even a transformation that changes nothing is
    // refused.
    EXPECT_THROW(dsm->transform(Eigen::Affine3d::Identity()), std::logic_error);
}

TEST(Dsm, FlatteningRemovesAHeapFromASlope) {
    Eigen::MatrixXd heights = slope(7, 7);
    heights.block(2, 2, 3, 3).array() += 20;
    const auto dsm = dsmOf(heights);

    selectWhere(*dsm, [](const auto&) { return true; });
    dsm->flatten();
    EXPECT_EQ(dsm->grid(), heights) << "nothing surrounds a selection of everything";

    // The slope ends at 7.5 and the heap starts at 22.5, so this selects exactly the heap.
    selectWhere(*dsm, [](const auto& vertex) { return vertex.z > 15; });
    ApproximatorHalter stopped;
    stopped.stop();
    EXPECT_THROW(dsm->flatten(&stopped), StopError);
    EXPECT_EQ(dsm->grid(), heights) << "a stop changes nothing";
    dsm->flatten();
    EXPECT_TRUE(dsm->grid().isApprox(slope(7, 7), 1e-6));
    // Heights are held both in the grid and in the vertices, and flattening has to change the two
    // together.
    for (const PointXYZRGBL& vertex : *dsm)
        EXPECT_NEAR(vertex.z, 2 * vertex.y + 0.5 * vertex.x, 1e-5);
}

TEST(Volume, BorderVerticesArePairedAlongThePolygon) {
    MorvaneVolume volume;
    // Without any mesh the box is a plain zero instead of an inverted empty one.
    EXPECT_EQ(volume.boundingBox().max(), Eigen::Vector3d::Zero());
    volume.meshBefore = dsmOf(Eigen::MatrixXd::Zero(3, 3));
    volume.meshAfter = dsmOf(slope(3, 3));
    // Clockwise, with a repeated corner, one that is on no vertex, and the first again.
    volume.selectionPolygon = QPolygonF({{0, 0}, {0, 1}, {0, 1}, {0.7, 1.3}, {1, 1}, {1, 0}, {0, 0}});
    volume.selectionPolygon.translate(kSite.x(), kSite.y());
    // Needs both meshes and the polygon, so it comes after all three are set.
    volume.computeCorrespondences();

    // Turns pairs into places in the mesh's own coordinates, checking on the way that both
    // vertices of a pair lie at the same x and y.
    const auto placesOf = [&](const MorvaneVolume::VertexPairs& pairs) {
        QPolygonF places;
        for (const auto& [before, after] : pairs) {
            const PointXYZRGBL& vertex = volume.meshBefore->point(before);
            EXPECT_EQ(vertex.position().head<2>(), volume.meshAfter->point(after).position().head<2>());
            places.append({vertex.x, vertex.y});
        }
        return places;
    };
    EXPECT_EQ(placesOf(volume.cornerPairs()), QPolygonF({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    // The boundary also has the vertices between corners, every 0.5, in the polygon's own
    // direction. The side with the stray corner (0.7, 1.3) still runs straight through (0.5, 1).
    EXPECT_EQ(placesOf(volume.boundaryPairs()),
              QPolygonF({{0, 0}, {0, 0.5}, {0, 1}, {0.5, 1}, {1, 1}, {1, 0.5}, {1, 0}, {0.5, 0}}));
    // The box spans both surfaces: the flat one ends at 0, the slope at 2 + 2 * 0.25 = 2.5.
    EXPECT_EQ(volume.boundingBox().max(), Eigen::Vector3d(1, 1, 2.5));
}

// A polygon drawn past the surface's edge, as a site's outline often is: the corner beyond it lies on no vertex, and
// the rim still follows the two edges that meet there rather than cutting across the surface between their neighbours.
TEST(Volume, ACornerPastTheSurfaceLeavesTheRimOnItsTwoEdges) {
    MorvaneVolume volume;
    volume.meshBefore = dsmOf(Eigen::MatrixXd::Zero(3, 3));
    volume.meshAfter = dsmOf(slope(3, 3));
    volume.selectionPolygon = QPolygonF({{0, 0}, {1.5, 0}, {1, 1}, {0, 1}});
    volume.selectionPolygon.translate(kSite.x(), kSite.y());
    volume.computeCorrespondences();

    QPolygonF rim;
    for (const auto& [before, after] : volume.boundaryPairs())
        rim.append({volume.meshBefore->point(before).x, volume.meshBefore->point(before).y});
    // The vertex (1, 0.5) is missing because the slanting side passes that height at x = 1.25, off
    // the surface. The side that closes the polygon does count and gives the last place, (0, 0.5).
    EXPECT_EQ(rim, QPolygonF({{0, 0}, {0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}}));
}
