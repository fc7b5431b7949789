/*
 * Moves drawing elements vertically onto a mesh, with one ray for each point, centre or vertex.
 * `compute` copies the elements on unlocked, chosen layers, lets a `Projector` change the copies
 * and returns them with their indices. `store` writes them back by index, so elements must not be
 * added, removed or reordered between the two. Elements hold float offsets from the drawing's
 * origin, while the rays are cast with that origin added.
 */
#include "mesh/cad/cad_to_mesh_projection.h"

#include "core/progress/approximator.h"
#include "project/cad/geometry_data.h"
#include "project/mesh/mesh_interface.h"

namespace {

/// How far outside the mesh's box the rays start, in metres.
constexpr double kRayRunUp = 1;

/// Gives the vertices between two others the heights of an even slope along the polyline.
void interpolateHeights(ElementList<drawing::Vertex>& vertices, int from, int to) {
    // Running lengths in plan, without height. With steps of 3 and 1 they are 0, 3 and 4, so
    // between heights 10 and 20 the middle vertex gets 17.5.
    std::vector<double> lengths{0};
    for (int i = from; i < to; ++i)
        lengths.push_back(lengths.back() + (vertices[i + 1].position - vertices[i].position).head<2>().norm());
    // Does nothing for adjacent hits. Any vertex in between missed the mesh, so it lies elsewhere
    // in plan than the two hits and the total length is above 0.
    for (int i = from + 1; i < to; ++i)
        vertices[i].position.z() = std::lerp(vertices[from].position.z(), vertices[to].position.z(),
                                             float(lengths[i - from] / lengths.back()));
}

/// Works on positions in the frame of the drawing.
class Projector {
public:
    Projector(const MorvaneMesh& mesh, const Eigen::Vector3d& drawingOrigin, ProjectionMethod method)
        : m_caster(mesh), m_origin(drawingOrigin) {
        const Eigen::AlignedBox3d box = mesh.boundingBox().translated(mesh.origin());
        const bool fromAbove = method == ProjectionMethod::Highest;
        // The ray comes from the side of the wanted surface, so that it meets this one first.
        m_direction = {0, 0, fromAbove ? -1.0 : 1.0};
        m_startHeight = fromAbove ? box.max().z() + kRayRunUp : box.min().z() - kRayRunUp;
        // Relative to the drawing, unlike the start height. For a box from 100 to 140 and a
        // drawing origin at 50, rays start at 141 or 99 and the fallback is 70.
        m_fallbackHeight = float(box.center().z() - drawingOrigin.z());
    }

    void project(drawing::Point& point) const { projectPointHeight(point.location); }
    void project(drawing::Circle& circle) const { projectPointHeight(circle.center); }
    void project(drawing::AbstractPolyline& polyline) const { projectPolylineHeights(polyline.vertices); }

private:
    /// False when the position is beside the mesh and got the fallback height.
    bool projectPointHeight(Eigen::Vector3f& position) const {
        Eigen::Vector3d hit;
        // The sum is made in double: near 500000, neighbouring floats are about 0.03 apart.
        const bool isHit = m_caster.intersect({position.x() + m_origin.x(), position.y() + m_origin.y(), m_startHeight},
                                              m_direction, &hit);
        position.z() = isHit ? float(hit.z() - m_origin.z()) : m_fallbackHeight;
        return isHit;
    }

    void projectPolylineHeights(ElementList<drawing::Vertex>& vertices) const {
        std::vector<int> hits;
        for (int i = 0; i < vertices.size(); ++i)
            if (projectPointHeight(vertices[i].position))
                hits.push_back(i);
        // Every vertex already has the fallback height, and `front` and `back` below need at least
        // one hit.
        if (hits.empty())
            return;
        for (std::size_t i = 1; i < hits.size(); ++i)
            interpolateHeights(vertices, hits[i - 1], hits[i]);
        // Levels the ends beyond the outer hits. With hits at 2 and 5 among 8 vertices, 0 and 1
        // take the height of 2, 6 and 7 that of 5, and the rest keep their own.
        for (int i = 0; i < vertices.size(); ++i)
            vertices[i].position.z() = vertices[std::clamp(i, hits.front(), hits.back())].position.z();
    }

    MeshRayIntersection m_caster;
    Eigen::Vector3d m_origin;
    Eigen::Vector3d m_direction;
    double m_startHeight;
    float m_fallbackHeight;
};

} // namespace

void CadToMeshProjection::projectGeometryOntoMesh(Approximator::Proxy* progress) const {
    // Everything is computed before the first write, so a halt can't leave the drawing half moved.
    // A missing mesh throws here, ahead of its use below.
    const Moved moved = compute(progress);
    // `store` emits its signal even when nothing moved, so it has to be skipped for an empty mesh.
    if (m_mesh->triangleCount() > 0)
        store(moved);
}

CadToMeshProjection::Moved CadToMeshProjection::compute(Approximator::Proxy* progress) const {
    if (!m_mesh)
        throw std::logic_error("Mesh is not set");
    if (m_mesh->triangleCount() == 0)
        return {};

    const Projector projector(*m_mesh, m_data->origin(), m_method);
    const auto projected = [&]<class T>(const ElementList<T>& elements) {
        std::vector<std::pair<int, T>> moved;
        for (int index = 0; index < elements.size(); ++index) {
            if (progress)
                progress->checkHalt();
            const int layer = elements[index].layerId;
            // The element is copied into the result first and the copy is projected; the drawing
            // stays as it was.
            if (!m_data->layer(layer).locked && (!m_layers || m_layers->contains(layer)))
                projector.project(moved.emplace_back(index, elements[index]).second);
        }
        return moved;
    };
    return {projected(m_data->points()), projected(m_data->circles()), projected(m_data->lines()),
            projected(m_data->measurements())};
}

void CadToMeshProjection::store(const Moved& moved) const {
    const Eigen::Vector3d origin = m_data->origin();
    const auto storeAll = [&](const auto& elements, auto update) {
        for (const auto& [index, element] : elements)
            (m_data->*update)(index, element, origin, false);
    };
    storeAll(moved.points, &MorvaneGeometryData::updatePoint);
    storeAll(moved.circles, &MorvaneGeometryData::updateCircle);
    storeAll(moved.lines, &MorvaneGeometryData::updateLine);
    storeAll(moved.measurements, &MorvaneGeometryData::updateMeasurement);
    // Emitted once after all four kinds, so listeners find the whole drawing updated.
    Q_EMIT m_data->geomDataModelChanged();
}
