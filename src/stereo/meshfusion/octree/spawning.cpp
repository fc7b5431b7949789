/*
 * Turns depth maps, or a regular grid, into node files whose records are in code order.
 * `spawnFromViews` hands batches of consecutive views to threads; within a batch each view's nodes
 * come from `spawnNodes`, are merged into one sorted list and go to disk as one file. Equal codes
 * are combined within a view and within a batch, but not across files. `DenseGrid` needs no depth
 * maps: it counts through its voxels and writes a file whenever enough nodes have gathered.
 * Batches share only the spawner's view counter and the checkpoint, and put their results into
 * slots of their own.
 */
#include "stereo/meshfusion/octree/spawning.h"

#include "stereo/meshfusion/view_loader.h"
#include "stereo/workspace/pixel_footprint.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>
#include <tbb/task_arena.h>

#include <atomic>

namespace stereo::meshfusion {
namespace {

constexpr int kViewsPerBatch = 3;
constexpr int kMaxBatchesInMemory = 8;
// The widest a node may be, in pixel widths, before `levelOffset` makes it coarser.
constexpr double kPixelsPerNode = 1.5;
/// Seconds on one core for each pixel of the views' depth maps: loading the map, making a node of each depth and
/// sorting them. As its time on `beach` at High on an idle machine: 0.66 s for 40.5 million pixels on six threads.
/// Cores that other work shares make it slower, while the rest of the octree's building, on one core, keeps its pace:
/// on seven cores under a load of 20 it took 2.3 s.
constexpr double kSpawningSecondsPerPixel = 0.98e-7;
/// The nodes spawned for each pixel, as foreseen before the spawning: 0.20 on `beach` at High, where many pixels have
/// no depth, 0.38 on `ranch` and 0.31 on the rendered flight at Medium.
constexpr double kNodesPerPixel = 0.25;

double pixelsOf(const Workspace& workspace) {
    double pixels = 0;
    for (const WorkspaceView& view : workspace.views)
        pixels += double(view.width) * double(view.height);
    return pixels;
}

// A node of level n is `rootExtent` / 2^n wide. With an extent of 96 and a half footprint of 1,
// the quotient is 48 / 1.5 = 32 and the level 5: nodes 3 wide for pixels 2 wide. Rounding up keeps
// the node within the limit.
int levelForFootprint(float halfFootprint, float rootExtent, int levelOffset) {
    const double fitting = std::ceil(std::log2(rootExtent * 0.5 / (halfFootprint * kPixelsPerNode)));
    const double finest = MortonCode::kMaxLevel;
    // The inner clamp comes before the offset, so that a pixel too small for the finest level
    // still ends `levelOffset` levels above it. The outer one catches an offset that leaves the
    // range at either end.
    return int(std::clamp(std::clamp(fitting, 0.0, finest) - levelOffset, 0.0, finest));
}

// Equal codes must be adjacent. Compacts in place: `kept` never passes the node being read, so
// nothing unread is overwritten. Codes A, A, B leave A with the data of both, then B.
void combineEqualNodes(std::vector<NodeRecord>& sorted) {
    std::size_t kept = 0;
    for (const NodeRecord& node : sorted) {
        if (kept > 0 && sorted[kept - 1].code == node.code)
            sorted[kept - 1].data.combine(node.data);
        else
            sorted[kept++] = node;
    }
    sorted.resize(kept);
}

// Both lists must be in code order, as `spawnNodes` returns them. The merge uses the iterator that
// `insert` returns, since growing the vector invalidates older ones.
void addNodes(std::vector<NodeRecord>& sorted, const std::vector<NodeRecord>& more) {
    const auto firstNew = sorted.insert(sorted.end(), more.begin(), more.end());
    std::inplace_merge(sorted.begin(), firstNew, sorted.end(), byCode);
    combineEqualNodes(sorted);
}

// One spawner serves all threads at once, so the view counter is atomic. It holds references,
// which must outlive the parallel loop.
struct BatchSpawner {
    const Workspace& workspace;
    const std::string& folder;
    const AdaptiveMeshFusionOptions& options;
    Checkpoint checkpoint;
    std::atomic<int> spawnedViews = 0;

    /// No file when none of the views has a depth in the box.
    std::optional<NodeFile> spawnViewRange(int begin, int end) {
        const Eigen::AlignedBox3f sceneBox(options.sceneMin, options.sceneMax);
        std::vector<NodeRecord> nodes;
        // The ids of the views that were loaded, which name the file: views 3 and 5 give
        // `nodes_3_5.bin`. No two batches share a view, so their names differ.
        std::string ids;
        for (int id = begin; id < end; ++id) {
            if (!viewSeesBox(workspace.views[id], sceneBox))
                continue;
            const auto view = loadDepthView(workspace, id, options.geometricDepthmaps, options.filteredSpawning);
            if (!view)
                continue;
            checkpoint.done(double(spawnedViews) / double(workspace.views.size()));
            addNodes(nodes, spawnNodes(*view, sceneBox, options.levelOffset));
            ids += '_' + std::to_string(id);
            // The count is kept in a local, so that the log line and the report agree even if
            // another thread counts a view in between. Skipped views are not counted.
            const int spawned = ++spawnedViews;
            logLine("spawning nodes for view ", id, " - ", spawned, '/', workspace.views.size(),
                    " - nodes size: ", nodes.size());
            checkpoint.done(double(spawned) / double(workspace.views.size()));
        }
        if (ids.empty())
            return {};
        return writeNodeFile(folder + "/nodes" + ids + ".bin", nodes, "Could not write nodes to file");
    }
};

// Sorts the caller's nodes in place. Each voxel is made once, so there are no equal codes to
// combine.
NodeFile writeDenseNodeFile(const std::string& folder, std::size_t number, std::vector<NodeRecord>& nodes) {
    const std::string path = folder + "/nodes_dense_" + std::to_string(number) + ".bin";
    tbb::parallel_sort(nodes, byCode);
    return writeNodeFile(path, nodes, "Could not write codes to file");
}

} // namespace

std::vector<NodeRecord> spawnNodes(const View& view, const Eigen::AlignedBox3f& sceneBox, int levelOffset) {
    const RootCube root = RootCube::around(sceneBox);
    std::vector<NodeRecord> nodes;
    // A pixel makes at most one node, so the vector never has to grow.
    nodes.reserve(view.depth.pixels().size());
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            if (view.depth(y, x) == 0)
                continue;
            const Eigen::Array3f point = view.unprojectPixel(x, y);
            // The box includes its minimum and excludes its maximum. Written as a negation, the
            // test also drops points with a NaN coordinate.
            if (!(point >= sceneBox.min().array() && point < sceneBox.max().array()).all())
                continue;
            const float halfFootprint = std::abs(halfPixelSize(view, x, y));
            const Eigen::Vector3d normalized = (point.matrix() - root.origin).cast<double>() / root.extent;
            const int level = levelForFootprint(halfFootprint, root.extent, levelOffset);
            nodes.push_back({MortonCode::fromNormalized(normalized, level), {halfFootprint, 1}});
        }
    }
    // Pixels arrive in image order. Sorting brings equal codes together for combining, and gives
    // the order that `addNodes` needs.
    std::ranges::sort(nodes, byCode);
    combineEqualNodes(nodes);
    return nodes;
}

// The number of files is an upper bound, as a batch from which no view was loaded writes none.
SpawningForecast forecastSpawning(const Workspace& workspace) {
    const double pixels = pixelsOf(workspace);
    return {.seconds = kSpawningSecondsPerPixel * pixels / spawningThreads(workspace.views.size()),
            .nodes = kNodesPerPixel * pixels,
            .files = (workspace.views.size() + kViewsPerBatch - 1) / kViewsPerBatch};
}

// Ten views make four batches, so at most four threads; a hundred make 34, capped at eight. At
// least one is returned even without views, which `forecastSpawning` relies on when it divides by
// it.
int spawningThreads(std::size_t views) {
    const auto batches = int((views + kViewsPerBatch - 1) / kViewsPerBatch);
    return std::max(1, std::min({batches, kMaxBatchesInMemory, tbb::this_task_arena::max_concurrency()}));
}

std::vector<NodeFile> spawnFromViews(const Workspace& workspace, const std::string& folder,
                                     const AdaptiveMeshFusionOptions& options, Checkpoint checkpoint) {
    const int viewCount = int(workspace.views.size());
    // With seven views there are three slots, and the last batch covers view 6 alone. Slots keep
    // the files in view order, whichever thread finishes first.
    std::vector<std::optional<NodeFile>> batches((viewCount + kViewsPerBatch - 1) / kViewsPerBatch);
    BatchSpawner spawner{workspace, folder, options, checkpoint};
    const int threads = spawningThreads(workspace.views.size());
    logLine("spawning from ", viewCount, " views of ", std::uint64_t(pixelsOf(workspace)), " pixels on ", threads,
            " threads");
    // The arena's size limits how many batches run side by side, and with them the memory in use.
    tbb::task_arena(threads).execute([&] {
        tbb::parallel_for(0, int(batches.size()), [&](int batch) {
            const int begin = batch * kViewsPerBatch;
            batches[batch] = spawner.spawnViewRange(begin, std::min(begin + kViewsPerBatch, viewCount));
        });
    });
    std::vector<NodeFile> files;
    for (std::optional<NodeFile>& batch : batches)
        if (batch)
            files.push_back(std::move(*batch));
    return files;
}

DenseGrid::DenseGrid(const Eigen::AlignedBox3f& box, float voxelSize) : m_voxelSize(voxelSize) {
    const Eigen::Array3f counts = (box.sizes() / voxelSize).array().ceil();
    // Also rejects a voxel size of zero or NaN, whose counts are infinite or NaN.
    if (!(counts >= 1 && counts <= 0x1p32f).all())
        throw std::runtime_error("The dense voxel size does not fit the scene box.");
    m_counts = counts.cast<std::uint64_t>();
    // The smallest power of two that holds the longest side: 5 voxels give bit_width(4) = 3, thus
    // 8 voxels across, and 8 voxels give 3 as well. With voxels of 0.5 the root is then 4 wide.
    m_level = std::uint8_t(std::bit_width(m_counts.maxCoeff() - 1));
    m_root = {box.min(), std::ldexp(voxelSize, m_level)};
}

std::vector<NodeFile> DenseGrid::writeNodeFiles(const std::string& folder, std::size_t nodesPerFile,
                                                Checkpoint checkpoint) const {
    const std::uint64_t total = m_counts.prod();
    logLine("voxels: ", m_counts.x(), ' ', m_counts.y(), ' ', m_counts.z());
    logLine("level: ", int(m_level));
    logLine("total voxels: ", total);
    logLine("expected files: ", (total + nodesPerFile - 1) / nodesPerFile);

    std::vector<NodeFile> files;
    std::vector<NodeRecord> nodes;
    for (std::uint64_t voxel = 0; voxel < total; ++voxel) {
        checkpoint.atRecord(voxel, total);
        // x runs fastest, then y, then z. In a grid of 4 by 3 by 2, voxel 17 has x = 1 and row 4,
        // hence y = 1 and z = 1.
        const std::uint64_t row = voxel / m_counts.x();
        const Cell cell = {
            {std::uint32_t(voxel % m_counts.x()), std::uint32_t(row % m_counts.y()), std::uint32_t(row / m_counts.y())},
            m_level};
        nodes.push_back({MortonCode::fromCoordinates(cell), {m_voxelSize / 2, 1}});
        // The second condition writes out the last file, which may be only partly full.
        if (nodes.size() == nodesPerFile || voxel + 1 == total) {
            files.push_back(writeDenseNodeFile(folder, files.size(), nodes));
            nodes.clear();
        }
    }
    return files;
}

} // namespace stereo::meshfusion
