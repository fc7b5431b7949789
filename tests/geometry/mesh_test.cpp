/*
 * Checks the mesh index, the simplifier and the ray caster against facts that hold whatever route
 * the algorithms take: Euler's formula, surviving borders, equal results on one thread and many,
 * and a slow reference intersection. Helpers turn plain meshes into simplifiers and casters.
 * Meshes stay in small local float coordinates, while the caster receives a large origin in
 * doubles, so rays and hits are shifted by that origin before they are compared. Simplifying
 * changes a simplifier in place, so a test that needs two runs copies it or builds it anew.
 */
#include "geometry/mesh/mesh_simplifier.h"
#include "geometry/mesh/mesh_vertex_triangles.h"
#include "geometry/mesh/ray_intersection.h"
#include "support/shapes/shapes.h"

#include <gmock/gmock.h>
#include <tbb/task_arena.h>

using Eigen::Vector3d;
using Eigen::Vector3f;
using support::PlainMesh;
using Triangles = std::vector<TriangleIndices>;
using Components = std::vector<MeshVertexTriangles::Component>;

namespace {

// Floats near 5,000,000 are 0.5 apart, so a mesh stored at these coordinates would lose its shape;
// it is kept local and the site is added in doubles.
const Vector3d kSite(1'000'000, 5'000'000, 300);

float hills(float x, float y) {
    return 3 * std::sin(x / 7) * std::cos(y / 5);
}

template <typename Vertex = SimplifierVertex>
MeshSimplifier<Vertex> simplifierOf(const PlainMesh& mesh) {
    // Only triangles and positions are set here; a test that needs pinned vertices, attributes or
    // a report callback sets them before simplifying.
    MeshSimplifier<Vertex> simplifier{.triangles = mesh.triangles};
    for (const Vector3f& position : mesh.vertices)
        simplifier.vertices.push_back({position});
    return simplifier;
}

std::vector<Vector3f> positionsOf(const MeshSimplifier<SimplifierVertex>& simplifier) {
    std::vector<Vector3f> positions;
    for (const SimplifierVertex& vertex : simplifier.vertices)
        positions.push_back(vertex.position);
    return positions;
}

// Solves corner + u * edge1 + v * edge2 = origin + t * direction for every triangle and keeps the
// smallest t. The direction is not normalised, so t counts in lengths of it. Input and result are
// in the mesh's local coordinates.
std::optional<Vector3d> nearestByBruteForce(const PlainMesh& mesh, const Vector3d& origin, const Vector3d& direction) {
    std::optional<double> nearest;
    for (const auto& [a, b, c] : mesh.triangles) {
        const Vector3d corner = mesh.vertices[a].cast<double>();
        Eigen::Matrix3d system;
        system << mesh.vertices[b].cast<double>() - corner, mesh.vertices[c].cast<double>() - corner, -direction;
        const Vector3d uvt = system.inverse() * (origin - corner);
        // The point lies in the triangle when u and v are not negative and add up to at most 1; t
        // >= 0 keeps it ahead of the origin.
        if (uvt.minCoeff() >= 0 && uvt[0] + uvt[1] <= 1)
            nearest = std::min(uvt[2], nearest.value_or(uvt[2]));
    }
    return nearest ? std::optional<Vector3d>(origin + *nearest * direction) : std::nullopt;
}

/// One level triangle around the z axis at each height.
PlainMesh floors(std::initializer_list<float> heights) {
    PlainMesh mesh;
    for (const float z : heights) {
        const auto first = std::uint32_t(mesh.vertices.size());
        // The z axis passes strictly inside this triangle, so the edge cases of the caster play no
        // part in tests that use it.
        mesh.vertices.insert(mesh.vertices.end(), {{-1, -1, z}, {3, -1, z}, {-1, 3, z}});
        mesh.triangles.push_back({first, first + 1, first + 2});
    }
    return mesh;
}

RayIntersectionWithOrigin casterOf(const PlainMesh& mesh, const Vector3d& origin = Vector3d::Zero()) {
    return {IndexedTriangles(mesh.vertices, mesh.triangles), origin};
}

} // namespace

TEST(MeshVertexTriangles, FindsAndSelectsComponents) {
    // Vertices 0, 1, 2 and 4 form a closed tetrahedron, 5 to 8 an open strip with a degenerate
    // triangle, and no triangle uses vertex 3.
    const Triangles triangles = {{6, 7, 8}, {1, 2, 4}, {0, 2, 1}, {0, 1, 4}, {0, 4, 2}, {5, 6, 7}, {8, 8, 7}};
    const MeshVertexTriangles index(triangles, 9);
    // Triangle 6 names vertex 8 twice but is listed once.
    EXPECT_THAT(index.trianglesOf(8), testing::ElementsAreArray({0, 6}));
    const Components components = index.connectedComponents();
    ASSERT_EQ(components, (Components{{0, 1, 2, 4}, {5, 6, 7, 8}}));
    EXPECT_TRUE(index.isClosedComponent(components[0]));
    EXPECT_FALSE(index.isClosedComponent(components[1]));
    // Without vertex 1 the tetrahedron still hangs together through {0, 4, 2}; 5 and 8 lose their
    // neighbours and stand alone. Vertex 3 passes the filter but has no triangle, so it forms no
    // component.
    EXPECT_EQ(index.connectedComponents([](std::size_t id) { return id != 1 && id != 6 && id != 7; }),
              (Components{{0, 2, 4}, {5}, {8}}));

    const auto selection = index.selectComponents(Components{{5, 6, 7}, {0, 1, 2, 4}});
    EXPECT_THAT(selection.vertices, testing::ElementsAre(0, 1, 2, 4, 5, 6, 7));
    // Selected vertices are renumbered in ascending order whatever the order of the components, so
    // 4 becomes 3 and 5 becomes 4. Triangles that touch the unselected vertex 8 are dropped.
    EXPECT_EQ(selection.triangles, (Triangles{{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}, {4, 5, 6}}));
    EXPECT_THROW(index.isClosedComponent({3}), std::out_of_range);
    EXPECT_THROW(MeshVertexTriangles(triangles, 8), std::out_of_range);
}

TEST(MeshSimplifier, ASphereStaysClosedAndRoundOnAnyNumberOfThreads) {
    auto simplifier = simplifierOf(support::sphereMesh(100));
    // Copied before the callback is set, so the serial run adds nothing to the shares.
    auto serial = simplifier;
    // A long simplification tells the share of its triangles removed as it goes, and that changes nothing of its
    // result.
    const double toRemove = double(simplifier.triangles.size() - 8000);
    std::vector<double> shares;
    simplifier.report = [&](double done) { shares.push_back(done); };
    simplifier.simplify(8000, false);
    // An arena of one slot keeps the work on the calling thread; equality is exact, so the outcome
    // may not depend on scheduling.
    tbb::task_arena(1).execute([&] { serial.simplify(8000, false); });
    EXPECT_TRUE(simplifier.triangles == serial.triangles && positionsOf(simplifier) == positionsOf(serial));
    ASSERT_GT(shares.size(), 5u);
    EXPECT_EQ(shares.front(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    // The set-up, a fifth of the time, tells its six steps before the first triangle goes.
    EXPECT_THAT(std::vector(shares.begin() + 1, shares.begin() + 7),
                testing::Pointwise(testing::DoubleNear(1e-12), {0.2 / 6, 0.4 / 6, 0.6 / 6, 0.8 / 6, 1.0 / 6, 0.2}));
    // Removing an edge inside a closed surface takes two triangles at once, so the end may miss
    // the target by that much.
    EXPECT_NEAR(shares.back(), 1, 2 / toRemove);
    EXPECT_GT(std::ranges::count_if(shares, [](double done) { return done > 0.05 && done < 0.95; }), 2);

    EXPECT_NEAR(simplifier.triangles.size(), 8000, 2);
    // A closed surface without handles has V - E + F = 2 and E = 3F / 2, hence V = F / 2 + 2: 8000
    // triangles go with 4002 vertices.
    EXPECT_EQ(simplifier.vertices.size(), simplifier.triangles.size() / 2 + 2);
    const MeshVertexTriangles index(simplifier.triangles, simplifier.vertices.size());
    EXPECT_TRUE(index.isClosedComponent(index.connectedComponents().at(0)));
    for (const Vector3f& position : positionsOf(simplifier))
        ASSERT_NEAR(position.norm(), 1, 0.005);
}

// A treetop's mesh has tens of millions of triangles, whose layout in the simplifier stood the bar for a second: it
// tells the share of its step as each block of a million is laid out.
TEST(MeshSimplifier, TheLayoutOfALargeMeshTellsEachBlock) {
    auto simplifier = simplifierOf(support::gridMesh(1100, 1, [](float x, float y) { return std::sin(x + y) / 10; }));
    // With blocks of 1 << 20 entries, more than 2 << 20 triangles need a third block and more than
    // 1 << 20 vertices a second.
    ASSERT_GT(simplifier.triangles.size(), 2u << 20);
    ASSERT_GT(simplifier.vertices.size(), 1u << 20);
    std::vector<double> shares;
    simplifier.report = [&](double done) { shares.push_back(done); };
    // Removing just 100 triangles keeps the run short, since only the reports from the set-up
    // matter.
    simplifier.simplify(std::int64_t(simplifier.triangles.size()) - 100, true);
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(std::ranges::count_if(shares, [](double done) { return done > 0 && done < 0.2 / 6; }), 3)
        << "one between the two blocks of states, and two between the three blocks of triangles";
}

TEST(MeshSimplifier, BordersAndPinnedVerticesStay) {
    const PlainMesh mesh = support::gridMesh(40, 1, hills);
    std::vector<Vector3f> border;
    std::ranges::copy_if(mesh.vertices, std::back_inserter(border),
                         [](const Vector3f& p) { return std::fmod(p.x(), 40) == 0 || std::fmod(p.y(), 40) == 0; });
    for (const bool keepBorders : {false, true}) {
        auto simplifier = simplifierOf(mesh);
        simplifier.vertices[500].movable = false;
        simplifier.simplify(500, keepBorders);
        const auto positions = positionsOf(simplifier);
        const auto survives = [&](const Vector3f& position) { return std::ranges::count(positions, position) == 1; };
        EXPECT_LE(simplifier.triangles.size(), 500u);
        // Without the flag at least one border vertex has to go, which shows that the flag is what
        // holds them.
        EXPECT_EQ(std::ranges::all_of(border, survives), keepBorders);
        EXPECT_TRUE(survives(mesh.vertices[500]));
    }
}

TEST(MeshSimplifier, AttributesFollowTheirVertices) {
    auto simplifier = simplifierOf<SimplifierColorVertex>(support::gridMesh(20, 1, [](float, float) { return 0.f; }));
    // The first two attributes repeat x and y, so a vertex that moves in a collapse must have its
    // attributes moved along by the same amount.
    for (SimplifierColorVertex& vertex : simplifier.vertices)
        vertex.attributes = {vertex.position.x(), vertex.position.y(), 200, 0};
    simplifier.simplify(150, false);
    EXPECT_LE(simplifier.triangles.size(), 150u);
    for (const auto& [position, movable, attributes] : simplifier.vertices)
        ASSERT_THAT(attributes, testing::Pointwise(testing::FloatNear(1e-4), {position.x(), position.y(), 200.f, 0.f}));
}

TEST(MeshSimplifier, DegenerateInput) {
    PlainMesh mesh = support::gridMesh(10, 1, hills);
    // Gives the mesh an edge of zero length and triangles without area, from which no normal can
    // be derived.
    mesh.vertices[60] = mesh.vertices[61];
    auto coincident = simplifierOf<SimplifierColorVertex>(mesh);
    // Zero triangles is a target the run need not reach; it must end with finite positions and
    // attributes.
    coincident.simplify(0, false);
    EXPECT_LT(coincident.triangles.size(), 100u);
    for (const SimplifierColorVertex& vertex : coincident.vertices)
        EXPECT_TRUE(vertex.position.allFinite() && vertex.attributes[0] == 0);

    auto small = simplifierOf({mesh.vertices, {{13, 1, 2}}});
    small.simplify(1, false);
    // Unused vertices go and the rest keep their order, so 1, 2 and 13 become 0, 1 and 2. The
    // target of one triangle is already met, so the triangle itself stays.
    EXPECT_EQ(small.triangles, (Triangles{{2, 0, 1}}));
    EXPECT_EQ(positionsOf(small), (std::vector{mesh.vertices[1], mesh.vertices[2], mesh.vertices[13]}));
    auto empty = simplifierOf({mesh.vertices, {}});
    empty.simplify(0, false);
    EXPECT_TRUE(empty.vertices.empty());
}

TEST(RayIntersection, AgreesWithBruteForceAtMapCoordinates) {
    const PlainMesh mesh = support::gridMesh(25, 4, hills);
    const auto caster = casterOf(mesh, kSite);
    support::Dice dice;
    for (int run = 0; run < 500; ++run) {
        const Vector3d origin = Vector3d(50, 50, 60) + dice.vector(40);
        const Vector3d direction = Vector3d(0, 0, -2) + dice.vector(1);
        const auto expected = nearestByBruteForce(mesh, origin, direction);
        Vector3d hit;
        ASSERT_EQ(caster.intersect(kSite + origin, direction), expected.has_value()) << run;
        ASSERT_EQ(caster.intersect(kSite + origin, direction, &hit), expected.has_value()) << run;
        // The hit is read only where one is expected, because otherwise the vector may never have
        // been written.
        ASSERT_LT(expected ? (hit - kSite - *expected).norm() : 0, 1e-4) << run;
    }
}

TEST(RayIntersection, NoRaySlipsThroughAnEdgeOrVertex) {
    const PlainMesh mesh = support::gridMesh(25, 4, hills);
    const auto caster = casterOf(mesh, kSite);
    const VerticalLineIntersectionCalculator<double> vertical(&caster);
    const Vector3d eye = kSite + Vector3d(37.1, 58.3, 150);
    for (const auto& [a, b, c] : mesh.triangles) {
        for (const std::uint32_t other : {a, b, c}) {
            // Gives the corner a itself when other is a, and the midpoint of an edge from a
            // otherwise.
            const Vector3d local = (mesh.vertices[a] + mesh.vertices[other]).cast<double>() / 2;
            const Vector3d target = kSite + local;
            Vector3d hit;
            ASSERT_TRUE(vertical.intersect(target.head<2>(), &hit)) << local.transpose();
            ASSERT_LT((hit - target).norm(), 1e-4);
            // On the rim, rounding can carry a slanted ray just past the mesh, so only the
            // vertical line must hit there.
            const bool isOnRim = std::fmod(local.x(), 100) == 0 || std::fmod(local.y(), 100) == 0;
            ASSERT_TRUE(isOnRim || caster.intersect(eye, target - eye)) << local.transpose();
        }
    }
}

TEST(RayIntersection, RangesIncludeTheirEnds) {
    const auto caster = casterOf(floors({-4, 2, 8}));
    const auto heightHit = [&](double tmin, double tmax) -> std::optional<double> {
        Vector3d hit;
        // The direction has length 2, so the floors at -4, 2 and 8 lie at parameters -2, 1 and 4.
        const bool found = caster.intersect({0, 0, 0}, {0, 0, 2}, tmin, tmax, &hit);
        EXPECT_EQ(caster.intersect({0, 0, 0}, {0, 0, 2}, tmin, tmax), found);
        return found ? std::optional(hit.z()) : std::nullopt;
    };
    EXPECT_EQ(heightHit(0, 1), 2);
    EXPECT_EQ(heightHit(1, 9), 2);
    EXPECT_EQ(heightHit(1.1, 9), 8);
    EXPECT_EQ(heightHit(1.1, 3.9), std::nullopt);
    EXPECT_EQ(heightHit(-1, 9), 2);
    // The hit with the smallest parameter in the range wins, even when it lies behind the origin.
    EXPECT_EQ(heightHit(-INFINITY, INFINITY), -4);
    EXPECT_FALSE(caster.intersect({-5, 0, 2}, {1, 0, 0})) << "within the plane";
    EXPECT_FALSE(caster.intersect({NAN, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(casterOf({}).intersect({0, 0, 0}, {0, 0, 1}));
    EXPECT_FALSE(casterOf({}).intersect({0, 0, 0}, {0, 0, 1}, -1, 1));
}

TEST(RayIntersection, AVerticalLinePrefersTheLowestHitAboveZero) {
    // With floors at -1, 9 and 5 the answer is 5; with none above zero, the one nearest below it,
    // -5, is taken.
    for (const auto& [mesh, height] : {std::pair(floors({-1, 9, 5}), 5), std::pair(floors({-9, -5}), -5)}) {
        const auto caster = casterOf(mesh);
        Vector3d hit;
        ASSERT_TRUE(VerticalLineIntersectionCalculator<double>(&caster).intersect({0, 0}, &hit));
        EXPECT_EQ(hit.z(), height);
    }
}
