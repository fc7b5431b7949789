#pragma once

#include <optional>
#include <set>

class MorvaneGeometryData;
class MorvaneMesh;

namespace Approximator {
class Proxy;
}

/// Which surface is taken where a vertical meets the mesh more than once.
enum class ProjectionMethod { Lowest = 0, Highest = 1 };

/// Moves CAD points, circles and the vertices of lines and measurements vertically onto a mesh.
///
/// A vertex beside the mesh takes its height from the nearest ones along its polyline that are on it. Where there are
/// none, and for points and circles, the height is that of the centre of the mesh's box.
class CadToMeshProjection {
public:
    /// Neither is owned.
    CadToMeshProjection(MorvaneGeometryData* data, const MorvaneMesh* mesh) : m_data(data), m_mesh(mesh) {}

    MorvaneGeometryData* geometryData() const { return m_data; }
    /// Without a set, all layers. Locked layers are always left alone.
    void setLayers(std::optional<std::set<int>> layers) { m_layers = std::move(layers); }
    const std::optional<std::set<int>>& layers() const { return m_layers; }
    void setMethod(ProjectionMethod method) { m_method = method; }
    ProjectionMethod method() const { return m_method; }

    /// The drawing emits `geomDataModelChanged` once. A mesh without triangles changes nothing. Throws
    /// `std::logic_error` without a mesh, and `StopError`; the drawing is then unchanged.
    void projectGeometryOntoMesh(Approximator::Proxy* progress = nullptr) const;

private:
    MorvaneGeometryData* m_data;
    const MorvaneMesh* m_mesh;
    std::optional<std::set<int>> m_layers;
    ProjectionMethod m_method = ProjectionMethod::Lowest;
};
