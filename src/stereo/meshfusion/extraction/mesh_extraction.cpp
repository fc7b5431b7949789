#include "stereo/meshfusion/extraction/mesh_extraction.h"

#include "stereo/meshfusion/extraction/methods.h"
#include "stereo/meshfusion/mesh/vertex_welder.h"

namespace stereo::meshfusion {
namespace {

/// The share of the blocks of nodes in the work of a method, as the primal contouring's time on a treetop of ten
/// million nodes: the sort and the polygons after its blocks took a fifth. The other methods are done with their
/// blocks.
double blocksShare(MeshExtractionMethod method) {
    return method == MeshExtractionMethod::PrimalContouring ? 0.8 : 1;
}

} // namespace

MeshIO::Mesh extractMesh(const NodeSet& nodes, const RootCube& root, MeshExtractionMethod method,
                         const std::function<void(double)>& done) {
    std::function<void()> afterBlock;
    std::function<void(double)> afterBlocks;
    if (done) {
        const double share = blocksShare(method);
        const double blocks = double(std::max<std::int64_t>((nodes.size() + kBlockNodes - 1) / kBlockNodes, 1));
        afterBlock = [&done, share, blocks, calls = 0]() mutable { done(share * std::min(1.0, ++calls / blocks)); };
        afterBlocks = [&done, share](double rest) { done(share + (1 - share) * rest); };
    }
    static constexpr std::pair<MeshExtractionMethod, decltype(&primalContouring)> kMethods[] = {
        {MeshExtractionMethod::PrimalContouring, primalContouring},
        {MeshExtractionMethod::DualContouring, dualContouring},
        {MeshExtractionMethod::MarchingTetrahedra, marchingTetrahedra},
        {MeshExtractionMethod::SetBVoxelFaces, setBVoxelFaces},
        {MeshExtractionMethod::AllVoxelFaces, allVoxelFaces},
    };
    for (const auto& [known, extract] : kMethods)
        if (known == method)
            return extract(VoxelGrid(nodes, std::move(afterBlock), std::move(afterBlocks)), root);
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
