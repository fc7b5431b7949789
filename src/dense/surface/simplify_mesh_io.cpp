#include "dense/surface/simplify_mesh_io.h"

#include "geometry/mesh/mesh_simplifier.h"

#include <algorithm>

stereo::MeshIO::Mesh simplifyMeshIO(const stereo::MeshIO::Mesh& mesh, std::size_t targetCount,
                                    const std::vector<int>* movable, const std::function<void(double)>& done) {
    MeshSimplifier<SimplifierVertex> simplifier;
    simplifier.report = done;
    simplifier.vertices.reserve(mesh.vertices.size());
    for (const Eigen::Vector3f& position : mesh.vertices)
        simplifier.vertices.push_back({position, movable == nullptr});
    if (movable)
        for (const int index : *movable)
            simplifier.vertices[index].movable = true;
    simplifier.triangles.resize(mesh.faces.size());
    for (std::size_t i = 0; i < mesh.faces.size(); ++i)
        std::ranges::copy(mesh.faces[i], simplifier.triangles[i].begin());

    simplifier.simplify(std::int64_t(std::min(targetCount, mesh.faces.size())), true);

    stereo::MeshIO::Mesh result;
    result.vertices.resize(simplifier.vertices.size());
    std::ranges::transform(simplifier.vertices, result.vertices.begin(), &SimplifierVertex::position);
    result.faces.reserve(simplifier.triangles.size());
    for (const auto& [a, b, c] : simplifier.triangles)
        result.faces.emplace_back(int(a), int(b), int(c));
    return result;
}
