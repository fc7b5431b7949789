/*
 * Triangulates drawn points and lines, and projects drawings onto meshes, comparing both with
 * results that can be worked out by hand. `CadMesh` holds the drawing: its helpers add elements as
 * offsets from `kOrigin`, and `triangulate` passes the chosen layers through the calculator. The
 * graph of vertices and segments that must not cross is also tested alone. Projection changes the
 * heights in the drawing itself, so successive projections in a test start from what the last one
 * left.
 */
#include "core/tr_exception.h"
#include "fixtures.h"
#include "geometry/mesh/mesh_edges.h"
#include "geometry/primitives/planar.h"
#include "mesh/cad/cad_to_mesh_projection.h"
#include "mesh/cad/cad_triangulation_graph.h"
#include "mesh/cad/delaunay_mesh_calculator.h"
#include "project/cad/geometry_data.h"

#include <gmock/gmock.h>

using testing::FloatNear;
using testing::Pointwise;

namespace {

class CadMesh : public testing::Test {
protected:
    // `restore` takes the origin and the layers together, so the present layers are handed back;
    // otherwise they would be replaced by an empty list.
    CadMesh() { data.restore({.origin = kOrigin, .layers = data.layers()}); }

    // Offsets fit a float well, whereas a northing of 5,000,000 m held in one would be rounded to
    // half metres.
    void addPoint(const Eigen::Vector3f& location, int layer = 0, std::optional<QRgb> color = {}) {
        drawing::Point point;
        point.location = location;
        point.layerId = layer;
        point.color = color;
        data.addPoint(point, kOrigin);
    }

    void addLine(const std::vector<Eigen::Vector3f>& positions, bool closed = false) {
        drawing::Line line;
        line.closed = closed;
        for (const Eigen::Vector3f& position : positions)
            line.appendVertex(position);
        data.addLine(line, kOrigin);
    }

    MorvaneMesh::Ptr triangulate(std::set<int> layers = {0}) const {
        DelaunayMeshCalculator calculator;
        calculator.setGeometryData(&data);
        calculator.setLayers(std::move(layers));
        return calculator.calculate();
    }

    MorvaneGeometryData data;
};

// The lines lie at heights 10 and 20, so their crossing, a seventh vertex beside two points and
// four ends, gets 15.
TEST_F(CadMesh, CrossingLinesMeetAtTheirMeanHeightAndStayEdges) {
    addLine({{0.1f, 0.3f, 10}, {100.7f, 31.9f, 10}});
    addLine({{40.3f, 20.1f, 20}, {60.9f, 10.7f, 20}});
    addPoint({30, 5, 0});
    addPoint({70, 26, 0});
    const auto mesh = triangulate();
    ASSERT_EQ(mesh->size(), 7u);
    EXPECT_EQ(mesh->origin(), kOrigin);
    EXPECT_NEAR(mesh->point(6).z, 15, 1e-3);
    const auto edges = countEdges(mesh->triangles());
    // The points come first as vertices 0 and 1 although they were added last; 2 to 5 are the line
    // ends and 6 is the crossing. Each half of a line must still be an edge of the mesh.
    for (const std::uint32_t end : {2, 3, 4, 5})
        EXPECT_EQ(std::ranges::count(edges, MeshEdge(end, 6), &CountedEdge::edge), 1) << end;
}

TEST_F(CadMesh, MergesPointsAndColoursThemByElementThenLayer) {
    drawing::Layer green;
    green.color = qRgb(0, 255, 0);
    const int layer = data.addLayer(green);
    const int colourless = data.addLayer({});
    // The element's own colour wins over the layer's. Its alpha is zero here, and the mesh must
    // make it opaque: 0xffff0000.
    addPoint({100, 100, 1}, layer, 0x00ff0000);
    addPoint({100.0005f, 100, 2}, layer);
    addPoint({200, 100, 3}, layer);
    addPoint({100, 200, 4}, colourless);
    addPoint({300, 300, 5});
    // The layer has three points, but two of them lie half a millimetre apart and merge, which
    // leaves two: too few for a triangle.
    EXPECT_EQ(errorOf<tr_exception>([&] { triangulate({layer}); }), "too_few_points");

    const auto mesh = triangulate({layer, colourless});
    // The merged vertex keeps the height and colour of the point added first. A layer without a
    // colour gives black, and the point on layer 0 is left out because that layer was not chosen.
    ASSERT_EQ(mesh->size(), 3u);
    EXPECT_EQ(mesh->triangleCount(), 1u);
    EXPECT_EQ(mesh->point(0).z, 1);
    EXPECT_THAT((std::vector{mesh->point(0).color, mesh->point(1).color, mesh->point(2).color}),
                testing::ElementsAre(0xffff0000, 0xff00ff00, 0xff000000));
}

TEST_F(CadMesh, ATangleOfLinesCoversItsOutlineOnce) {
    support::Dice dice;
    addLine({{-110, -110, 0}, {110, -110, 0}, {110, 110, 0}, {-110, 110, 0}}, true);
    for (int i = 0; i < 100; ++i)
        addLine({dice.vector(100).cast<float>(), dice.vector(100).cast<float>()});
    const auto mesh = triangulate();
    double area = 0;
    for (std::size_t i = 0; i < mesh->triangleCount(); ++i) {
        // Areas are measured in plan and without sign. A triangle laid over another, even a
        // flipped one, then adds to the sum, and a hole lowers it, so a total of 220 x 220 rules
        // out either alone.
        const auto [a, b, c] = mesh->triangleCorners(i);
        area += std::abs((b - a).cross(c - a).z()) / 2;
    }
    EXPECT_NEAR(area, 220 * 220, 0.1);
}

TEST(CadTriangulationGraph, SegmentsNeitherCrossNorPassThroughVertices) {
    support::Dice dice;
    std::vector<QPointF> points;
    // Whole numbers give repeated points, overlaps and points on lines.
    for (int i = 0; i < 240; ++i)
        points.push_back(i < 120 ? QPointF(dice.point(5).toPoint() * 16) : dice.point(80));
    CadTriangulationGraph graph(points);
    const auto add = [&](const QPointF& point) { return graph.addVertex(Eigen::Vector3f(point.x(), point.y(), 0), 0); };
    for (std::size_t i = 0; i < points.size(); i += 2) {
        const std::size_t first = add(points[i]);
        graph.addSegment(first, add(points[i + 1]));
    }
    ASSERT_GT(graph.segments().size(), 2000u);
    // True if the ends of one segment lie on opposite sides of the other's line. Two segments
    // cross when this holds both ways; the margin lets them share an end or touch.
    const auto parts = [&](const auto& line, const auto& ends) {
        const auto side = [&](std::size_t end) {
            return doubleSignedArea(graph.plan(line.first), graph.plan(line.second), graph.plan(end));
        };
        return side(ends.first) * side(ends.second) < -1e-3;
    };
    for (const auto& a : graph.segments())
        for (const auto& b : graph.segments())
            ASSERT_FALSE(a < b && parts(a, b) && parts(b, a));

    CadTriangulationGraph row(points);
    // Vertex 2 lies at x = 4 on the way from 0 to 10, so the segment becomes {0, 2} and {1, 2}.
    // Adding it again in reverse changes nothing, and vertex 3 at x = 7 later splits {1, 2} into
    // {2, 3} and {1, 3}.
    for (const float x : {0, 10, 4})
        row.addVertex({x, 1, 0}, 0);
    row.addSegment(1, 0);
    row.addSegment(0, 1);
    row.addVertex({7, 1, 0}, 0);
    EXPECT_EQ(row.segments(), (std::set<CadTriangulationGraph::Segment>{{0, 2}, {2, 3}, {1, 3}}));
}

TEST_F(CadMesh, ProjectionTakesTheChosenSurfaceOnTheChosenUnlockedLayers) {
    const auto mesh = makeMesh(flatGrid(2, 5), {0, 0, 2});
    mesh->append(*makeMesh(flatGrid(2, 5), {0, 0, 8}));
    // Gives the mesh another origin than the drawing's, so that projection has to convert between
    // the two.
    mesh->shiftOrigin(kOrigin + Eigen::Vector3d(100, -50, 20));
    drawing::Layer lockedLayer;
    lockedLayer.locked = true;
    const int locked = data.addLayer(lockedLayer), other = data.addLayer({});
    addPoint({3, 4, 99});
    addPoint({30, 4, 99});
    addPoint({3, 4, 99}, locked);
    addPoint({3, 4, 99}, other);
    drawing::Circle circle;
    circle.center = {5, 5, 99};
    data.addCircle(circle, kOrigin);
    const auto heights = [&] {
        std::vector<float> heights{data.circles()[0].center.z()};
        for (const drawing::Point& point : data.points())
            heights.push_back(point.location.z());
        return heights;
    };

    CadToMeshProjection projection(&data, mesh.get());
    StoppedJob stopped;
    // A stopped job must throw before it has changed any height.
    EXPECT_THROW(projection.projectGeometryOntoMesh(&stopped), StopError);
    EXPECT_THAT(heights(), testing::Each(99));
    projection.setLayers(std::set{0, locked});
    projection.projectGeometryOntoMesh();
    // The circle and the first point drop to the lower surface. The point at x = 30 is beside the
    // mesh and gets 5, halfway between the surfaces at 2 and 8. The locked layer stays at 99
    // although it was chosen, the other because it was not.
    EXPECT_THAT(heights(), Pointwise(FloatNear(1e-4), {2, 2, 5, 99, 99}));
    // No set of layers means every layer, yet the locked one still keeps its height.
    projection.setLayers(std::nullopt);
    projection.setMethod(ProjectionMethod::Highest);
    projection.projectGeometryOntoMesh();
    EXPECT_THAT(heights(), Pointwise(FloatNear(1e-4), {8, 8, 5, 99, 8}));
}

TEST_F(CadMesh, VerticesBesideTheMeshFollowTheirNeighboursOnIt) {
    const auto slope = makeMesh(support::gridMesh(2, 5, [](float x, float) { return x; }));
    addLine({{-9, 9, 0}, {-5, 9, 0}, {1, 9, 0}, {1, 12, 0}, {7, 12, 0}, {7, 9, 0}, {20, 9, 0}});
    addLine({{-9, 9, 0}, {-5, 9, 0}});
    CadToMeshProjection(&data, slope.get()).projectGeometryOntoMesh();
    std::vector<float> heights;
    for (const drawing::Line& line : data.lines())
        for (const Eigen::Vector3f& position : line.positions())
            heights.push_back(position.z());
    // Heights equal x on the slope. Ends beyond it copy the nearest vertex that lies on it.
    // Between (1, 9) and (7, 9) the path is 3 + 6 + 3 = 12 m long, so the vertices after 3 and 9 m
    // get 1 + 6 * 3 / 12 = 2.5 and 5.5. The second line has no vertex on the slope and takes the
    // middle height, 5.
    EXPECT_THAT(heights, Pointwise(FloatNear(1e-4), std::vector<float>{1, 1, 1, 2.5, 5.5, 7, 7, 5, 5}));
}

} // namespace
