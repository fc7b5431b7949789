#include "stereo/meshfusion/octree/balancing.h"

#include <tbb/parallel_sort.h>

#include <filesystem>

namespace stereo::meshfusion {
namespace {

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

/// The tree is balanced when the neighbours of every inner node exist, which makes their parents inner nodes too.
InnerNodes findInnerNodes(std::span<const NodeRecord> nodes, int mode) {
    const std::vector<CubeOffset> directions = balancedDirections(mode);
    InnerNodes inner;
    for (const NodeRecord& node : nodes)
        if (node.code.level() > 0)
            addUnlessRecent(inner[node.code.level() - 1], node.code.parent());
    for (int level = MortonCode::kMaxLevel - 1; level > 0; --level) {
        sortUnique(inner[level]);
        for (const MortonCode& code : inner[level]) {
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
    std::array<std::size_t, MortonCode::kMaxLevel + 1> nextInner = {};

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
        putLeaf(!spawned.empty() && spawned.front().code == code ? spawned.front() : NodeRecord{code});
    }
};

std::vector<NodeRecord> readChunk(NodeRecordReader& file, const BalancingOptions& options, Checkpoint checkpoint) {
    std::vector<NodeRecord> nodes;
    nodes.reserve(std::min<std::uint64_t>(options.chunkNodes, file.recordsLeft()));
    while (!file.atEnd() && nodes.size() < options.chunkNodes) {
        checkpoint.atRecord(file.recordsLeft());
        if (const NodeRecord node = file.next(); node.data.count >= options.minSamples)
            nodes.push_back(node);
    }
    return nodes;
}

/// The union of balanced octrees is balanced, so each chunk can be balanced without the others.
std::vector<NodeFile> balanceInChunks(const NodeFile& merged, const BalancingOptions& options, Checkpoint checkpoint) {
    const std::string prefix = std::filesystem::path(merged.path).replace_filename("nodes_merged_sparse_balanced_");
    NodeRecordReader file(merged, NodeFormat::WithCount);
    std::vector<NodeFile> chunkFiles;
    for (std::vector<NodeRecord> nodes; !(nodes = readChunk(file, options, checkpoint)).empty();) {
        const std::size_t number = chunkFiles.size();
        NodeRecordWriter writer(prefix + std::to_string(number) + ".bin", NodeFormat::WithCount);
        const std::int64_t start = timingNow();
        std::uint64_t leaves = 0;
        balanceOctree(nodes, options.mode, [&](const NodeRecord& leaf) {
            checkpoint.atRecord(leaves++);
            writer.put(leaf);
        });
        chunkFiles.push_back(writer.close());
        logLine(options.logName, "::mergeAndBalanceOctrees 728 balance_time = ", timingElapsed(start));
        logLine("balanced octree [", number, "]: ", nodes.size(), " -> ", leaves);
    }
    return chunkFiles;
}

} // namespace

void balanceOctree(std::span<const NodeRecord> nodes, int mode, const std::function<void(const NodeRecord&)>& putLeaf) {
    if (!nodes.empty())
        LeafWalk{findInnerNodes(nodes, mode), nodes, putLeaf}.visit({});
}

bool mergeAndBalanceOctrees(const std::vector<NodeFile>& files, const std::string& output,
                            const BalancingOptions& options, Checkpoint checkpoint) {
    if (files.empty())
        return false;
    const NodeFile merged = mergeFiles(files, output + "_tmp.bin", NodeFormat::WithCount, checkpoint);
    const std::vector<NodeFile> chunkFiles = balanceInChunks(merged, options, checkpoint);
    removeIgnoringErrors(merged.path);
    mergeFiles(chunkFiles, output, NodeFormat::ScaleOnly, checkpoint);
    return !chunkFiles.empty();
}

} // namespace stereo::meshfusion
