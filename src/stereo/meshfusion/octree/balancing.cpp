#include "stereo/meshfusion/octree/balancing.h"

#include <tbb/parallel_sort.h>

#include <cmath>
#include <filesystem>
#include <numeric>

namespace stereo::meshfusion {
namespace {

/// Seconds on one core for each record that a part goes through: the merge of the spawned nodes for each of them, the
/// balancing, with the reading of its chunks, for each merged node, and the merge of the balanced chunks for each leaf.
/// On `beach` at High they took 0.94 s, 1.85 s and 1.80 s for 8.05, 4.57 and 13.07 million, as much on a loaded
/// machine as on an idle one. With the spawning's time they foresee the octree's building within 10 % on `beach` at
/// High (5.25 s), on `ranch` at Medium (4.90 s) and on the rendered flight at Medium (20.8 s), whose merge reads 56
/// files against the beach's 6: the merge's time goes with its records, not with the number of its files.
constexpr double kNodesMergeSeconds = 1.17e-7;
constexpr double kBalancingSeconds = 4.04e-7;
constexpr double kLeavesMergeSeconds = 1.38e-7;
/// The leaves of the balanced octree for each merged node: 2.86 on `beach` at High, 2.98 on `ranch` at Medium, 3.02 on
/// the rendered flight at Medium.
constexpr double kLeavesPerNode = 2.9;
/// The merged nodes for each spawned one, as foreseen before the merge, fall with the root of the files to merge: the
/// more batches of views, the more of them see each place. 0.57 on `beach` at High of 6 files, 0.33 on `ranch` at
/// Medium of 25 and 0.18 on the rendered flight at Medium of 56; this foresees 0.59, 0.29 and 0.19.
constexpr double kMergedPerSpawnedOfOneFile = 1.45;

double foreseenMergedNodes(double spawnedNodes, std::size_t files) {
    return spawnedNodes *
           std::min(1.0, kMergedPerSpawnedOfOneFile / std::sqrt(double(std::max<std::size_t>(files, 1))));
}

/// `part` of `whole`, or none of nothing.
double shareOf(double part, double whole) {
    return whole > 0 ? part / whole : 0;
}

double balancingAndLeavesSeconds(double mergedNodes) {
    return kBalancingSeconds * mergedNodes + kLeavesMergeSeconds * kLeavesPerNode * mergedNodes;
}

/// The nodes that have children, by level, each level in code order.
using InnerNodes = std::array<std::vector<MortonCode>, MortonCode::kMaxLevel + 1>;

std::vector<CubeOffset> balancedDirections(int mode) {
    const std::span<const CubeOffset> byContact[] = {cubeCornerOffsets, cubeEdgeOffsets, cubeFaceOffsets};
    std::vector<CubeOffset> directions;
    for (int contact = std::max(mode, 0); contact < std::ssize(byContact); ++contact)
        directions.insert(directions.end(), byContact[contact].begin(), byContact[contact].end());
    return directions;
}

/// Drops the repeats that lie close, which are most, before they cost memory and sorting time.
void addUnlessRecent(std::vector<MortonCode>& codes, const MortonCode& code) {
    constexpr std::ptrdiff_t kRecent = 8;
    if (std::find(codes.end() - std::min(kRecent, std::ssize(codes)), codes.end(), code) == codes.end())
        codes.push_back(code);
}

void sortUnique(std::vector<MortonCode>& codes) {
    tbb::parallel_sort(codes);
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    codes.shrink_to_fit();
}

/// The inner nodes of the levels above one of `count`, about a third of which are there in a balanced octree.
std::uint64_t innerNodesAbove(std::uint64_t count) {
    return count / 3 + 1;
}

/// The tree is balanced when the neighbours of every inner node exist, which makes their parents inner nodes too.
/// Takes about as long as the walk that writes the leaves. The first loop's share of the work is as far as a
/// checkpoint can know; the levels' is foreseen from the finest one.
InnerNodes findInnerNodes(std::span<const NodeRecord> nodes, int mode, Checkpoint checkpoint) {
    const std::vector<CubeOffset> directions = balancedDirections(mode);
    InnerNodes inner;
    const Checkpoint parents = checkpoint.part(0, 0.3);
    for (std::uint64_t seen = 0; const NodeRecord& node : nodes) {
        parents.atRecord(seen++, nodes.size());
        if (node.code.level() > 0)
            addUnlessRecent(inner[node.code.level() - 1], node.code.parent());
    }
    const Checkpoint levels = checkpoint.part(0.3, 1);
    std::uint64_t seen = 0;
    std::uint64_t foreseen = 0;
    for (int level = MortonCode::kMaxLevel - 1; level > 0; --level) {
        sortUnique(inner[level]);
        foreseen = std::max(foreseen, seen + inner[level].size() + innerNodesAbove(inner[level].size()));
        for (const MortonCode& code : inner[level]) {
            levels.atRecord(seen++, foreseen);
            const MortonCode parent = code.parent();
            addUnlessRecent(inner[level - 1], parent);
            for (const CubeOffset& direction : directions)
                if (const auto neighbour = code.neighbour(direction); neighbour && !parent.contains(*neighbour))
                    addUnlessRecent(inner[level - 1], neighbour->parent());
        }
    }
    return inner;
}

/// Walks the tree depth first, which meets the entries of every sorted list in their order.
struct LeafWalk {
    const InnerNodes& inner;
    std::span<const NodeRecord> spawned;
    const std::function<void(const NodeRecord&)>& putLeaf;
    Checkpoint checkpoint;
    std::array<std::size_t, MortonCode::kMaxLevel + 1> nextInner = {};
    std::uint64_t leaves = 0;
    /// Each inner node turns a leaf into eight.
    std::uint64_t leafCount = 1 + 7 * std::transform_reduce(inner.begin(), inner.end(), std::uint64_t(0), std::plus(),
                                                            [](const auto& level) { return level.size(); });

    void visit(const MortonCode& code) {
        std::size_t& next = nextInner[code.level()];
        if (next < inner[code.level()].size() && inner[code.level()][next] == code) {
            ++next;
            for (int group = 0; group < 8; ++group)
                visit(code.child(group));
            return;
        }
        while (!spawned.empty() && spawned.front().code < code)
            spawned = spawned.subspan(1);
        checkpoint.atRecord(leaves++, leafCount);
        putLeaf(!spawned.empty() && spawned.front().code == code ? spawned.front() : NodeRecord{code});
    }
};

/// Passes `checkpoint` with the share of the rest of the file read.
std::vector<NodeRecord> readChunk(NodeRecordReader& file, const BalancingOptions& options, Checkpoint checkpoint) {
    std::vector<NodeRecord> nodes;
    nodes.reserve(std::min<std::uint64_t>(options.chunkNodes, file.recordsLeft()));
    const std::uint64_t left = file.recordsLeft();
    while (!file.atEnd() && nodes.size() < options.chunkNodes) {
        checkpoint.atRecord(left - file.recordsLeft(), left);
        if (const NodeRecord node = file.next(); node.data.count >= options.minSamples)
            nodes.push_back(node);
    }
    return nodes;
}

/// The union of balanced octrees is balanced, so each chunk can be balanced without the others. A chunk's share of
/// the work is that of the merged file's records that it reads, and a tenth of that goes to the reading.
std::vector<NodeFile> balanceInChunks(const NodeFile& merged, const BalancingOptions& options, Checkpoint checkpoint) {
    constexpr double kReadingShare = 0.1;
    const std::string prefix = std::filesystem::path(merged.path).replace_filename("nodes_merged_sparse_balanced_");
    NodeRecordReader file(merged, NodeFormat::WithCount);
    const std::uint64_t records = file.recordsLeft();
    const auto share = [&] { return records > 0 ? 1 - double(file.recordsLeft()) / double(records) : 1; };
    std::vector<NodeFile> chunkFiles;
    for (;;) {
        // The reading's share ends where the chunk's ends, as a tenth of its records.
        const double from = share();
        std::vector<NodeRecord> nodes =
            readChunk(file, options, checkpoint.part(from, from + kReadingShare * (1 - from)));
        if (nodes.empty())
            break;
        const double to = from + kReadingShare * (share() - from);
        const double end = share();
        const std::size_t number = chunkFiles.size();
        NodeRecordWriter writer(prefix + std::to_string(number) + ".bin", NodeFormat::WithCount);
        const std::int64_t start = timingNow();
        std::uint64_t leaves = 0;
        balanceOctree(
            nodes, options.mode,
            [&](const NodeRecord& leaf) {
                ++leaves;
                writer.put(leaf);
            },
            checkpoint.part(to, end));
        chunkFiles.push_back(writer.close());
        logLine(options.logName, "::mergeAndBalanceOctrees 728 balance_time = ", timingElapsed(start));
        logLine("balanced octree [", number, "]: ", nodes.size(), " -> ", leaves);
    }
    return chunkFiles;
}

std::uint64_t recordsIn(std::span<const NodeFile> files) {
    std::uint64_t records = 0;
    for (const NodeFile& file : files)
        records += file.records;
    return records;
}

} // namespace

double mergeAndBalanceSeconds(double spawnedNodes, std::size_t files) {
    return kNodesMergeSeconds * spawnedNodes + balancingAndLeavesSeconds(foreseenMergedNodes(spawnedNodes, files));
}

void balanceOctree(std::span<const NodeRecord> nodes, int mode, const std::function<void(const NodeRecord&)>& putLeaf,
                   Checkpoint checkpoint) {
    if (!nodes.empty())
        LeafWalk{findInnerNodes(nodes, mode, checkpoint.part(0, 0.5)), nodes, putLeaf, checkpoint.part(0.5, 1)}.visit(
            {});
}

bool mergeAndBalanceOctrees(const std::vector<NodeFile>& files, const std::string& output,
                            const BalancingOptions& options, Checkpoint checkpoint, StageTimer* timer) {
    if (files.empty())
        return false;
    const auto timed = [timer](const std::string& name, const auto& work) {
        if (timer)
            timer->measureAndLog(name, work);
        else
            work();
    };
    // Each part is weighed by the records it goes through, known as it begins, against those foreseen after it.
    const double spawned = double(recordsIn(files));
    const double merging = kNodesMergeSeconds * spawned;
    const double mergeEnd =
        shareOf(merging, merging + balancingAndLeavesSeconds(foreseenMergedNodes(spawned, files.size())));
    NodeFile merged;
    timed(kNodesMergeTiming, [&] {
        merged = mergeFiles(files, output + "_tmp.bin", NodeFormat::WithCount, checkpoint.part(0, mergeEnd));
    });
    const Checkpoint rest = checkpoint.part(mergeEnd, 1);
    const double balancing = kBalancingSeconds * double(merged.records);
    const double balanceEnd = shareOf(balancing, balancingAndLeavesSeconds(double(merged.records)));
    std::vector<NodeFile> chunkFiles;
    timed(kBalancingTiming, [&] {
        chunkFiles = balanceInChunks(merged, options, rest.part(0, balanceEnd));
        removeIgnoringErrors(merged.path);
    });
    timed(kLeavesMergeTiming, [&] { mergeFiles(chunkFiles, output, NodeFormat::ScaleOnly, rest.part(balanceEnd, 1)); });
    return !chunkFiles.empty();
}

} // namespace stereo::meshfusion
