/*
 * Copies a fusion mesh into the simplifier's own records, reduces it towards a face count, and
 * copies the positions and indices back.
 */
#include "dense/surface/simplify_mesh_io.h"

#include "compute/for_each.h"
#include "geometry/mesh/mesh_simplifier.h"

#include <algorithm>

stereo::MeshIO::Mesh simplifyMeshIO(const stereo::MeshIO::Mesh& mesh, std::size_t targetCount,
                                    const std::vector<int>* movable, const std::function<void(double)>& done) {
    MeshSimplifier<SimplifierVertex> simplifier;
    simplifier.report = done;
    // A treetop's mesh has tens of millions of triangles: they are copied on all cores.
    simplifier.vertices.resize(mesh.vertices.size());
    compute::forEachOnHost(std::ssize(mesh.vertices), [&](std::int64_t vertex) {
        simplifier.vertices[std::size_t(vertex)] = {mesh.vertices[std::size_t(vertex)], movable == nullptr};
    });
    // With a list each vertex began as fixed, and the listed ones are released here; an empty list
    // releases none. The indices must lie within the vertices.
    if (movable)
        for (const int index : *movable)
            simplifier.vertices[index].movable = true;
    simplifier.triangles.resize(mesh.faces.size());
    compute::forEachOnHost(std::ssize(mesh.faces), [&](std::int64_t face) {
        std::ranges::copy(mesh.faces[std::size_t(face)], simplifier.triangles[std::size_t(face)].begin());
    });

    // The target is capped at the present face count: 5,000 asked of a mesh with 1,200 faces
    // becomes 1,200.
    simplifier.simplify(std::int64_t(std::min(targetCount, mesh.faces.size())), true);

    stereo::MeshIO::Mesh result;
    // Sized by what the simplifier holds now, not by the input.
    result.vertices.resize(simplifier.vertices.size());
    std::ranges::transform(simplifier.vertices, result.vertices.begin(), &SimplifierVertex::position);
    result.faces.reserve(simplifier.triangles.size());
    for (const auto& [a, b, c] : simplifier.triangles)
        result.faces.emplace_back(int(a), int(b), int(c));
    return result;
}
