#pragma once

#include "project/cad/elements.h"

#include <optional>
#include <set>
#include <utility>
#include <vector>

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

    /// The elements that move, by their index in the drawing, with their new heights.
    struct Moved {
        std::vector<std::pair<int, drawing::Point>> points;
        std::vector<std::pair<int, drawing::Circle>> circles;
        std::vector<std::pair<int, drawing::Line>> lines;
        std::vector<std::pair<int, drawing::Measurement>> measurements;
    };

    /// `compute`, then `store`: the drawing emits `geomDataModelChanged` once. A mesh without triangles changes
    /// nothing and emits nothing. Throws `std::logic_error` without a mesh, and `StopError`; the drawing is then
    /// unchanged.
    void projectGeometryOntoMesh(Approximator::Proxy* progress = nullptr) const;
    /// Reads the drawing and changes nothing, so it may run on a worker while nobody edits the drawing. Throws as
    /// `projectGeometryOntoMesh`.
    Moved compute(Approximator::Proxy* progress = nullptr) const;
    /// Writes what `compute` found into the drawing, on the drawing's thread, and emits `geomDataModelChanged` once.
    void store(const Moved& moved) const;

private:
    MorvaneGeometryData* m_data;
    const MorvaneMesh* m_mesh;
    std::optional<std::set<int>> m_layers;
    ProjectionMethod m_method = ProjectionMethod::Lowest;
};
