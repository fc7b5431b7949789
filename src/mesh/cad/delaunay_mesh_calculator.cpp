/*
 * Turns the points and lines on the chosen layers into a triangle mesh. The elements become chains
 * of positions, the chains are fed into one graph that merges and splits them, and the graph is
 * triangulated with its segments as constraints. Vertex ids of the graph serve as point indices
 * throughout, so the order of its vertices must survive until they are stored in the mesh.
 */
#include "mesh/cad/delaunay_mesh_calculator.h"

#include "core/progress/approximator.h"
#include "core/tr_exception.h"
#include "mesh/cad/cad_triangulation_graph.h"
#include "project/cad/geometry_data.h"
#include "project/object_names.h"

namespace {

/// A line, or a point as a line of one vertex.
struct Chain {
    std::vector<Eigen::Vector3f> positions;
    bool closed;
    QRgb color;
};

std::vector<Chain> chainsOnLayers(const MorvaneGeometryData& data, const std::set<int>& layers) {
    // An element's own colour comes first, then that of its layer, then black.
    const auto colorOf = [&](const auto& element) {
        return element.color.value_or(data.layer(element.layerId).color.value_or(qRgb(0, 0, 0)));
    };
    std::vector<Chain> chains;
    for (const drawing::Point& point : data.points())
        if (layers.contains(point.layerId))
            chains.push_back({{point.location}, false, colorOf(point)});
    for (const drawing::Line& line : data.lines())
        if (layers.contains(line.layerId) && line.vertices.size() > 1)
            chains.push_back({line.positions(), line.closed, colorOf(line)});
    return chains;
}

void addChain(CadTriangulationGraph& graph, const Chain& chain) {
    const auto connect = [&](const Eigen::Vector3f& from, const Eigen::Vector3f& to) {
        // The end is added in a statement of its own because the order in which call arguments are
        // evaluated is unspecified, and the vertex ids depend on it.
        const std::size_t end = graph.addVertex(to, chain.color);
        graph.addSegment(graph.addVertex(from, chain.color), end);
    };
    if (chain.positions.size() == 1)
        graph.addVertex(chain.positions.front(), chain.color);
    for (std::size_t i = 1; i < chain.positions.size(); ++i)
        connect(chain.positions[i - 1], chain.positions[i]);
    // Closing a chain of two vertices asks for the segment that is already there, and addSegment
    // skips it.
    if (chain.closed)
        connect(chain.positions.back(), chain.positions.front());
}

CadTriangulationGraph buildGraph(const std::vector<Chain>& chains, const Approximator::Base& progress) {
    // The grid is laid out once from its sample, so all positions are collected before the first
    // is added.
    std::vector<QPointF> sample;
    for (const Chain& chain : chains)
        for (const Eigen::Vector3f& position : chain.positions)
            sample.emplace_back(position.x(), position.y());
    CadTriangulationGraph graph(sample);
    for (const Chain& chain : chains) {
        progress.checkHalt();
        addChain(graph, chain);
    }
    return graph;
}

MorvaneMesh::Triangles triangulate(const CadTriangulationGraph& graph) {
    std::vector<QPointF> points;
    for (std::size_t vertex = 0; vertex < graph.vertices().size(); ++vertex)
        points.push_back(graph.plan(vertex));
    const std::vector<CadTriangulationGraph::Segment> segments(graph.segments().begin(), graph.segments().end());
    MorvaneMesh::Triangles triangles;
    for (const auto& [a, b, c] :
         algorithms::delaunay::triangulate(points, segments, std::numeric_limits<float>::epsilon()))
        triangles.push_back({std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)});
    return triangles;
}

} // namespace

MorvaneMesh::Ptr DelaunayMeshCalculator::calculate(Approximator::Proxy* progress) const {
    if (!m_data)
        throw std::logic_error("CAD data is not set");
    Approximator::Root unobserved;
    const auto stepper = (progress ? *progress : unobserved).toStepper(2);

    const CadTriangulationGraph graph = buildGraph(chainsOnLayers(*m_data, m_layers), *stepper);
    // Counted after merging: three points of which two coincide make two vertices and are refused.
    if (graph.vertices().size() < 3)
        throw tr_exception("DelaunayMeshCalculator", "too_few_points");
    stepper->advance();

    auto mesh = std::make_shared<MorvaneMesh>();
    mesh->setName(newObjectName(ObjectKind::TriangulatedMesh));
    mesh->setOrigin(m_data->origin());
    mesh->triangles() = triangulate(graph);
    mesh->storedPoints() = graph.vertices();
    mesh->resetHistory();
    stepper->advance();
    // The triangulation takes no progress object, so a halt requested meanwhile takes effect here.
    stepper->checkHalt();
    return mesh;
}
