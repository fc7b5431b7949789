#include "stereo/meshfusion/octree/balancing.h"

#include <tbb/parallel_sort.h>

#include <filesystem>
#include <numeric>

namespace stereo::meshfusion {
namespace {

/// The shares of the merge of the spawned nodes and of the merge of the balanced chunks, as their times on a large
/// flight; the balancing has the rest.
constexpr double kMergeShare = 0.4;
constexpr double kFinalMergeShare = 0.25;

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

} // namespace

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
    NodeFile merged;
    timed(kNodesMergeTiming, [&] {
        merged = mergeFiles(files, output + "_tmp.bin", NodeFormat::WithCount, checkpoint.part(0, kMergeShare));
    });
    std::vector<NodeFile> chunkFiles;
    timed(kBalancingTiming, [&] {
        chunkFiles = balanceInChunks(merged, options, checkpoint.part(kMergeShare, 1 - kFinalMergeShare));
        removeIgnoringErrors(merged.path);
    });
    timed(kLeavesMergeTiming,
          [&] { mergeFiles(chunkFiles, output, NodeFormat::ScaleOnly, checkpoint.part(1 - kFinalMergeShare, 1)); });
    return !chunkFiles.empty();
}

} // namespace stereo::meshfusion
