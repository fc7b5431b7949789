/*
 * Removes badly supported vertices from a mesh in two independent ways. `trimMesh` works on
 * connected parts by confidence, size and an optional box, and builds the result from the vertex
 * lists that are left. `removeLowDensityRegions` marks sparse regions in a mask and copies the
 * rest. Both leave the source object unchanged and return or assign a new mesh.
 */
#include "mesh/mesh_trimming.h"

#include "geometry/mesh/mesh_edges.h"
#include "project/mesh/mesh_cleanup.h"

#include <algorithm>

namespace {

using Component = MeshVertexTriangles::Component;
using Components = std::vector<Component>;
/// One flag for each vertex.
using VertexMask = std::vector<bool>;

constexpr float kLowDensityShareOfMean = 0.8f;

/// The first of the largest. There must be one.
Component& largestOf(Components& components) {
    return *std::ranges::max_element(components, {}, &Component::size);
}

// Touches only the listed vertices, so one mask can be set and then partly cleared.
void mark(VertexMask& mask, const Component& vertices, bool value) {
    for (const std::uint32_t vertex : vertices)
        mask[vertex] = value;
}

// Holds references to the mesh and the options, which must outlive it, and builds the vertex index
// once for all steps.
class Trimmer {
public:
    Trimmer(const MorvaneMesh& mesh, const MeshTrimOptions& options)
        : m_mesh(mesh), m_options(options), m_index(mesh.triangles(), mesh.size()) {}

    MorvaneMesh::Ptr run() const {
        Components parts = m_index.connectedComponents();
        if (!parts.empty()) {
            dropMinorParts(parts);
            // The part is shortened in place within `parts`. `largestOf` needs at least one part,
            // hence the check above.
            cutLargestUnreliableRegion(largestOf(parts));
        }
        // Clipping comes last, so part sizes are judged on the unclipped mesh.
        if (m_options.clipToBox)
            clipToBox(parts);
        return extractComponents(m_mesh, m_index, parts);
    }

private:
    bool isReliable(std::size_t vertex) const {
        return m_mesh.point(vertex).confidence > m_options.confidenceThreshold;
    }

    bool isScrap(const Component& part) const {
        // A closed part is never scrap, however small.
        return part.size() < m_options.minVertexCount && !m_index.isClosedComponent(part);
    }

    void dropMinorParts(Components& parts) const {
        const std::size_t maxSize = largestOf(parts).size();
        std::erase_if(parts, [&](const Component& part) {
            // Parts as large as the largest always stay. With the default minimum of 200 beside a
            // part of 5000, an open one of 150 goes, a closed one of 150 stays if it has a
            // reliable vertex, and one of 3000 without any goes.
            return part.size() < maxSize &&
                   (std::ranges::none_of(part, [&](std::size_t vertex) { return isReliable(vertex); }) ||
                    isScrap(part));
        });
    }

    void cutLargestUnreliableRegion(Component& part) const {
        VertexMask inPart(m_mesh.size());
        mark(inPart, part, true);
        Components regions =
            m_index.connectedComponents([&](std::size_t vertex) { return inPart[vertex] && !isReliable(vertex); });
        if (regions.empty())
            return;
        // Only the largest region is cut; smaller unreliable ones stay. If the whole part is
        // unreliable, it ends up empty.
        mark(inPart, largestOf(regions), false);
        // The cut can split the part, so what is left is searched again for pieces.
        for (const Component& piece : m_index.connectedComponents([&](std::size_t vertex) { return inPart[vertex]; }))
            if (isScrap(piece))
                mark(inPart, piece, false);
        std::erase_if(part, [&](std::uint32_t vertex) { return !inPart[vertex]; });
    }

    void clipToBox(Components& parts) const {
        // The origin is subtracted in double, before narrowing to float, to keep precision:
        // 500010.25 with an origin of 500000 becomes 10.25.
        const Eigen::Array3f lower = (m_options.boxMin - m_mesh.origin()).cast<float>();
        const Eigen::Array3f upper = (m_options.boxMax - m_mesh.origin()).cast<float>();
        for (Component& part : parts) {
            std::erase_if(part, [&](std::uint32_t vertex) {
                const Eigen::Array3f position = m_mesh.point(vertex).position();
                return !(lower < position && position < upper).all();
            });
        }
    }

    const MorvaneMesh& m_mesh;
    const MeshTrimOptions& m_options;
    MeshVertexTriangles m_index;
};

Components lowDensityRegions(const MorvaneMesh& mesh) {
    double sum = 0;
    for (const PointXYZRGBL& vertex : mesh)
        sum += vertex.scale;
    // With a mean scale of 10, vertices below 8 count as sparse.
    const float threshold = float(sum / double(mesh.size())) * kLowDensityShareOfMean;
    return MeshVertexTriangles(mesh.triangles(), mesh.size()).connectedComponents([&](std::size_t vertex) {
        return mesh.point(vertex).scale < threshold;
    });
}

VertexMask borderMask(const MorvaneMesh& mesh) {
    VertexMask border(mesh.size());
    for (const std::size_t vertex : borderVertices(mesh.triangles(), mesh.size()))
        border[vertex] = true;
    return border;
}

/// Vertices and triangles keep their order.
MorvaneMesh::Ptr withoutVertices(const MorvaneMesh& mesh, const VertexMask& removed) {
    auto result = std::make_shared<MorvaneMesh>();
    result->setName(mesh.name());
    result->setOrigin(mesh.origin());
    result->setHasNormals(mesh.hasNormals());
    std::vector<std::uint32_t> newIds(mesh.size());
    for (std::size_t vertex = 0; vertex < mesh.size(); ++vertex) {
        // A removed vertex gets an id too, but no triangle that is kept uses it. Removing vertex 1
        // of four gives 0, 1, 1, 2.
        newIds[vertex] = std::uint32_t(result->pointCount());
        if (!removed[vertex])
            result->addPoint(mesh.point(vertex));
    }
    result->resetHistory();
    for (const auto& [a, b, c] : mesh.triangles())
        if (!removed[a] && !removed[b] && !removed[c])
            result->triangles().push_back({newIds[a], newIds[b], newIds[c]});
    return result;
}

} // namespace

MorvaneMesh::Ptr trimMesh(std::shared_ptr<const MorvaneMesh> mesh, const MeshTrimOptions& options) {
    return Trimmer(*mesh, options).run();
}

void removeLowDensityRegions(MorvaneMesh::Ptr& mesh) {
    Components regions = lowDensityRegions(*mesh);
    const VertexMask border = borderMask(*mesh);
    VertexMask removed(mesh->size());
    // With a border, every sparse region that touches it goes and enclosed ones stay. Without one,
    // no region could touch it, so the largest is taken instead.
    if (std::find(border.begin(), border.end(), true) != border.end()) {
        for (const Component& region : regions)
            if (std::ranges::any_of(region, [&](std::uint32_t vertex) { return border[vertex]; }))
                mark(removed, region, true);
    } else if (!regions.empty()) {
        mark(removed, largestOf(regions), true);
    }
    mesh = withoutVertices(*mesh, removed);
}
