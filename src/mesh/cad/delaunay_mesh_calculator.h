#pragma once

#include "project/mesh/mesh.h"

#include <set>

class MorvaneGeometryData;

namespace Approximator {
class Proxy;
}

/// Triangulates CAD data in plan: points and the vertices of lines become mesh vertices, and lines become mesh edges.
/// See `CadTriangulationGraph` for elements that coincide or cross.
class DelaunayMeshCalculator {
public:
    /// The drawing is only read.
    void setGeometryData(const MorvaneGeometryData* data) { m_data = data; }
    /// Whether they are visible or locked does not matter.
    void setLayers(std::set<int> layers) { m_layers = std::move(layers); }

    /// A named mesh with the drawing's origin, in the colours of the elements. Throws `tr_exception` for fewer than
    /// three distinct points, `StopError`, and `std::logic_error` without a drawing.
    MorvaneMesh::Ptr calculate(Approximator::Proxy* progress = nullptr) const;

private:
    const MorvaneGeometryData* m_data = nullptr;
    std::set<int> m_layers;
};
