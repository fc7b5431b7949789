/// The members of the family of extraction methods, and the loops they share.
#pragma once

#include "core/pipeline.h"
#include "stereo/meshfusion/extraction/voxel_grid.h"
#include "stereo/meshfusion/mesh/mesh.h"

#include <tbb/task_arena.h>

#include <functional>

namespace stereo::meshfusion {

/// One vertex for each corner of the grid around which u changes sign, and one polygon for each face across which it
/// does. Some vertices may be left without a triangle.
MeshIO::Mesh primalContouring(const VoxelGrid& grid, const RootCube& root);

/// One vertex for each voxel on whose surface the interpolated u changes sign, and one polygon for each edge along
/// which it does. The mesh ends on the faces of the treetop, where it does not join that of the next.
MeshIO::Mesh dualContouring(const VoxelGrid& grid, const RootCube& root);

/// Contours the six tetrahedra between the centres of the voxels around each corner.
MeshIO::Mesh marchingTetrahedra(const VoxelGrid& grid, const RootCube& root);

/// The faces between voxels, to show the octree.
MeshIO::Mesh setBVoxelFaces(const VoxelGrid& grid, const RootCube& root);
MeshIO::Mesh allVoxelFaces(const VoxelGrid& grid, const RootCube& root);

/// Calls `produce(node, part)` for the first `count` nodes on all cores, with one `Part` for each block of them, and
/// `consume(part)` for one block after the other, and then `afterBlock`, when given, on the same thread. So the result
/// does not depend on the threads.
constexpr int kBlockNodes = 4096;

template <class Part, class Produce, class Consume>
void collectInOrder(int count, Produce produce, Consume consume, const std::function<void()>& afterBlock = {}) {
    using Block = std::pair<int, int>;
    int next = 0;
    const auto nextBlock = [&](tbb::flow_control& flow) {
        if (next == count)
            flow.stop();
        const int begin = next;
        next += std::min(kBlockNodes, count - next);
        return Block(begin, next);
    };
    const auto produceBlock = [&](Block block) {
        Part part;
        for (int node = block.first; node < block.second; ++node)
            produce(node, part);
        return part;
    };
    const auto consumeBlock = [&](const Part& part) {
        consume(part);
        if (afterBlock)
            afterBlock();
    };
    GuardedPipeline pipeline;
    pipeline.run(4 * tbb::this_task_arena::max_concurrency(),
                 pipeline.source<Block>(nextBlock) &
                     pipeline.stage<Block, Part>(tbb::filter_mode::parallel, produceBlock) &
                     pipeline.sink<Part>(tbb::filter_mode::serial_in_order, consumeBlock));
}

/// Triangles by the positions of their corners in the unit cube.
using Triangle = std::array<Eigen::Vector3d, 3>;
using Triangles = std::vector<Triangle>;

/// The mesh of what `addTriangles` gives for the first `count` nodes, with one vertex for each position in the world.
MeshIO::Mesh weldTriangles(int count, const RootCube& root, const std::function<void(int, Triangles&)>& addTriangles,
                           const std::function<void()>& afterBlock = {});

} // namespace stereo::meshfusion
