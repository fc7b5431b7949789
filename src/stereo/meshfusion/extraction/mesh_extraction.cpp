#include "stereo/meshfusion/extraction/mesh_extraction.h"

#include "stereo/meshfusion/extraction/methods.h"
#include "stereo/meshfusion/mesh/vertex_welder.h"

namespace stereo::meshfusion {

MeshIO::Mesh extractMesh(const NodeSet& nodes, const RootCube& root, MeshExtractionMethod method,
                         std::function<void()> afterBlock) {
    static constexpr std::pair<MeshExtractionMethod, decltype(&primalContouring)> kMethods[] = {
        {MeshExtractionMethod::PrimalContouring, primalContouring},
        {MeshExtractionMethod::DualContouring, dualContouring},
        {MeshExtractionMethod::MarchingTetrahedra, marchingTetrahedra},
        {MeshExtractionMethod::SetBVoxelFaces, setBVoxelFaces},
        {MeshExtractionMethod::AllVoxelFaces, allVoxelFaces},
    };
    for (const auto& [known, extract] : kMethods)
        if (known == method)
            return extract(VoxelGrid(nodes, std::move(afterBlock)), root);
    throw std::runtime_error("Bad mesh extraction enum provided.");
}

MeshIO::Mesh weldTriangles(int count, const RootCube& root, const std::function<void(int, Triangles&)>& addTriangles,
                           const std::function<void()>& afterBlock) {
    MeshIO::Mesh mesh;
    VertexWelder welder;
    const auto indexOf = [&](const Eigen::Vector3d& corner) { return welder.weld(root.toWorld(corner)).index; };
    collectInOrder<Triangles>(
        count, addTriangles,
        [&](const Triangles& triangles) {
            for (const auto& [a, b, c] : triangles)
                mesh.faces.push_back({indexOf(a), indexOf(b), indexOf(c)});
        },
        afterBlock);
    mesh.vertices = std::move(welder).takeVertices();
    return mesh;
}

} // namespace stereo::meshfusion
