/// Reducing a mesh to a number of triangles. See `MeshSimplifier` for how closely the number is met.
#pragma once

#include "project/mesh/mesh.h"

namespace Approximator {
class Proxy;
}

class MeshSimplification {
public:
    static constexpr std::uint64_t kDefaultMaxTriangles = 2'000'000;

    /// The mesh is only read.
    void setMesh(const MorvaneMesh* mesh) { m_mesh = mesh; }
    const MorvaneMesh* mesh() const { return m_mesh; }
    void setMaxTriangles(std::uint64_t count) { m_maxTriangles = count; }
    std::uint64_t maxTriangles() const { return m_maxTriangles; }

    /// A new mesh with the name and the origin of the source. Its vertices keep their colour and scale, blended; it has
    /// no normals, classes or textures. Throws `StopError`, `std::logic_error` without a mesh, and `tr_exception` for a
    /// target of no triangles, which would leave no mesh.
    MorvaneMesh::Ptr run(Approximator::Proxy& progress) const;

private:
    const MorvaneMesh* m_mesh = nullptr;
    std::uint64_t m_maxTriangles = kDefaultMaxTriangles;
};
