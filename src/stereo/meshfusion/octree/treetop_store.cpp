/*
 * Keeps the octree's leaves and the values of its nodes in files, and builds a `NodeSet` from them
 * for one treetop at a time. The octree is cut first; after that, rounds of `loadSubtree`,
 * `saveValues` and `finishRound` follow. A load takes set A from one of two leaf files, depending
 * on the level, and set B from the boundary files of other treetops. `m_current` and `m_previous`
 * record per treetop which value files count, and how many boundary records they hold.
 */
#include "stereo/meshfusion/octree/treetop_store.h"

#include "stereo/errors.h"

#include <tbb/parallel_sort.h>

#include <filesystem>

namespace stereo::meshfusion {
namespace {

constexpr const char* kCurrent = "current";
constexpr const char* kPrevious = "previous";
constexpr const char* kAllNodes = "";
constexpr const char* kBoundaryNodes = "B_";

/// What follows the code in a value file.
struct ValueBlock {
    float u;
    std::uint16_t w[3];
    std::uint16_t r[6];
    // Fills the block to 24 bytes, a multiple of the float's alignment. As a named field it is
    // zeroed by the initialiser in `writeValues`, so no undefined bytes reach the file.
    std::uint16_t padding;
};
constexpr std::size_t kValueRecordBytes = sizeof(MortonCode::Bytes) + sizeof(ValueBlock);
// 13 bytes of code and 24 of values. Readers and writers must agree on this layout.
static_assert(kValueRecordBytes == 37);

/// The rows and columns of xx, yy, zz, xy, xz and yz.
constexpr int kEntriesOfR[6][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {0, 2}, {1, 2}};

// The dual rows form a symmetric matrix, so six of the nine entries are enough. The 16-bit values
// are copied as bits, without conversion, and come back unchanged. The radius is not stored.
void writeValues(BinaryWriter& file, const NodeSet& nodes, int node) {
    ValueBlock block = {nodes.primal[node].u};
    std::copy_n(nodes.primal[node].w.bits, 3, block.w);
    for (int entry = 0; const auto& [row, column] : kEntriesOfR)
        block.r[entry++] = nodes.dual[node].rows[row].bits[column];
    file.put(nodes.code(node).toBytes(), block);
}

// The code comes first and the block after it, as `writeValues` puts them. Each entry off the
// diagonal is written to both of its places. The radius stays 0.
NodeData readValues(BinaryReader& file) {
    NodeData node = {readCode(file)};
    const auto block = file.get<ValueBlock>();
    node.primal.u = block.u;
    std::copy_n(block.w, 3, node.primal.w.bits);
    for (int entry = 0; const auto& [row, column] : kEntriesOfR)
        node.dual.rows[row].bits[column] = node.dual.rows[column].bits[row] = block.r[entry++];
    return node;
}

// A face counts as soon as none of its neighbours is in set A. That includes a face with no
// neighbours at all, so nodes at the outside of the octree are boundary nodes too. Needs the
// connectivity.
bool isBoundaryNode(const NodeSet& nodes, int node) {
    for (int face = 0; face < kFaceCount; ++face)
        if (std::ranges::none_of(nodes.neighbours(node, face), [&](int other) { return nodes.isInSetA(other); }))
            return true;
    return false;
}

/// The shares of loading a level's cut, as their times on a large flight: reading its leaves, sorting them and
/// building the cut.
constexpr double kReadingShare = 0.55;
// The remaining 0.3 goes to building the cut.
constexpr double kSortingShare = 0.15;
constexpr int kNodesPerReport = 1 << 16;

/// The leaves of a level's cut, and how far its building has come through them.
struct LevelCut {
    std::span<const NodeRecord> leaves; ///< Those left.
    std::size_t total;
    Checkpoint checkpoint;
};

/// `cut.leaves` are those not finer than `level`. Nodes of that level stand in for the others.
void buildLevelCut(const MortonCode& code, LevelCut& cut, int level, NodeSet& nodes) {
    // Leaves are taken from the front as the descent meets them, so they must be in code order and
    // lie under the first `code`. At level 5, a leaf of level 4 is taken as it is, with its
    // radius, while a region with leaves of level 7 becomes nodes of level 5 with radius 0, which
    // use up no leaf.
    if (!cut.leaves.empty() && cut.leaves.front().code == code) {
        nodes.appendToSetA({code, cut.leaves.front().data.meanScale});
        cut.leaves = cut.leaves.subspan(1);
    } else if (code.level() >= level) {
        nodes.appendToSetA({code});
    } else {
        for (int group = 0; group < 8; ++group)
            buildLevelCut(code.child(group), cut, level, nodes);
        return;
    }
    // Only reached after a node was appended. The share is that of the leaves used up; the maximum
    // avoids dividing by zero when all leaves are finer than the level.
    if (nodes.sizeOfSetA() % kNodesPerReport == 0)
        cut.checkpoint.done(1 - double(cut.leaves.size()) / double(std::max<std::size_t>(cut.total, 1)));
}

void readSetBFile(const std::string& path, std::uint64_t records, const MortonCode& treetop, Contact contact,
                  std::vector<NodeData>& setB) {
    if (!std::filesystem::exists(path))
        throw UnreadableFile("Couldn't open set B file: " + path);
    BinaryReader file(path, kValueRecordBytes);
    // `setB` gathers nodes from several files, so only growth during this call shows that this
    // file contributed. The caller asks only for treetops with enough contact, so finding nothing
    // is an error.
    const std::size_t sizeBefore = setB.size();
    for (std::uint64_t record = 0; record < records; ++record)
        if (const NodeData node = readValues(file); node.code.contactWith(treetop) >= contact)
            setB.push_back(node);
    if (setB.size() == sizeBefore)
        throw std::runtime_error("no elements from set B although determined to be relevant!");
}

} // namespace

TreetopStore::TreetopStore(std::string folder, StageTimer& timer, Checkpoint checkpoint)
    : m_folder(std::move(folder)), m_timer(timer), m_checkpoint(checkpoint) {}

// A new cut forgets all saved values. Both lists get one empty entry per treetop, since
// `hasValues` and `saveValues` index them without a check.
void TreetopStore::cutIntoTreetops(std::uint64_t budget, int ctfLevels) {
    m_treetops = identifyTreetops(balancedNodesPath(), budget, ctfLevels, m_checkpoint);
    m_current.assign(m_treetops.size(), {});
    m_previous = m_current;
}

void TreetopStore::sortByLevel() const {
    if (!m_treetops.empty())
        sortNodesByTreetop(balancedNodesPath(), sortedNodesPath(), m_treetops, m_checkpoint);
}

NodeSet TreetopStore::loadSubtree(std::size_t treetop, int level, Contact contact) const {
    // The shares of the work, as the times of a treetop's parts on a large flight.
    const bool values = hasValues(treetop);
    const Checkpoint setBPart = m_checkpoint.part(0, 0.05);
    const Checkpoint nodesPart = m_checkpoint.part(0.05, values ? 0.6 : 1);
    std::vector<NodeData> setB;
    m_timer.measureAndLog("set b", [&] { setB = loadSetB(treetop, contact, setBPart); });
    NodeSet nodes;
    m_timer.measureAndLog("load subtree", [&] {
        // The leaf count bounds set A at any level, as a node that stands in for finer leaves
        // replaces several. Set B is loaded before this so that its size is known.
        nodes.reserve(m_treetops[treetop].count + setB.size());
        // From the finest level on, the leaves are the cut, and the balanced file already has them
        // in code order. Below it the file written by `sortByLevel` is needed.
        if (level < m_treetops[treetop].maxLevel)
            loadTreetopLevel(m_treetops[treetop], level, nodes, nodesPart);
        else
            loadTreetopLeaves(m_treetops[treetop], nodes, nodesPart);
        // `loadSetB` goes through the treetops in code order, and each boundary file is in code
        // order too, so the nodes arrive as `appendToSetB` demands.
        for (const NodeData& node : setB)
            nodes.appendToSetB(node);
    });
    logLine("octree size: ", nodes.sizeOfSetA(), " + ", setB.size(), " = ", nodes.size());
    if (values)
        m_timer.measureAndLog("load values", [&] { loadValues(treetop, nodes, m_checkpoint.part(0.6, 1)); });
    return nodes;
}

void TreetopStore::saveValues(std::size_t treetop, const NodeSet& nodes) {
    // Only this treetop reads its previous values of all nodes, and it has: removing that file of hundreds of megabytes
    // here, where the bar moves with this treetop's own pass, spares the round's end its time. Unlinked at once, it
    // stood the bar for half a second: it goes in steps, with the share of the saving that its time had on a flight.
    constexpr double kRemovalShare = 0.25;
    const Checkpoint writing = m_checkpoint.part(hasValues(treetop) ? kRemovalShare : 0, 1);
    if (hasValues(treetop))
        removeIgnoringErrors(std::vector{valuePath(kPrevious, kAllNodes, treetop)},
                             m_checkpoint.part(0, kRemovalShare));
    BinaryWriter all(valuePath(kCurrent, kAllNodes, treetop), "Could not write code data to file");
    BinaryWriter boundary(valuePath(kCurrent, kBoundaryNodes, treetop), "Could not write code boundary data to file");
    SavedValues saved;
    for (int node = 0; node < nodes.sizeOfSetA(); ++node) {
        writing.atRecord(std::uint64_t(node), std::uint64_t(nodes.sizeOfSetA()));
        writeValues(all, nodes, node);
        // Boundary nodes are written to both files, so that a neighbour can load its set B without
        // reading the whole treetop.
        if (isBoundaryNode(nodes, node)) {
            writeValues(boundary, nodes, node);
            ++saved.boundaryNodes;
        }
    }
    all.close();
    boundary.close();
    // Set only once both files are closed: if writing throws, `finishRound` does not take up the
    // incomplete files.
    m_current[treetop] = saved;
}

void TreetopStore::finishRound() {
    const auto saved =
        std::ranges::count_if(m_current, [](const std::optional<SavedValues>& values) { return values.has_value(); });
    std::ptrdiff_t finished = 0;
    for (std::size_t treetop = 0; treetop < m_treetops.size(); ++treetop) {
        if (!m_current[treetop])
            continue;
        for (const char* part : {kAllNodes, kBoundaryNodes}) {
            const std::string path = valuePath(kCurrent, part, treetop);
            std::error_code error;
            // Replaces the file of an earlier round, if there is one.
            std::filesystem::rename(path, valuePath(kPrevious, part, treetop), error);
            if (error)
                throw FileError(FileReason::kWrite, "Could not rename " + path + ": " + error.message());
        }
        // Emptying the current entry keeps the next round from renaming again. It comes before the
        // checkpoint, so a stop thrown there leaves this treetop's files and entries in agreement.
        m_previous[treetop] = std::exchange(m_current[treetop], std::nullopt);
        m_checkpoint.done(double(++finished) / double(saved));
    }
}

void TreetopStore::removeFiles(const Checkpoint& checkpoint) const {
    std::vector<std::string> paths;
    for (std::size_t treetop = 0; treetop < m_treetops.size(); ++treetop)
        for (const char* part : {kAllNodes, kBoundaryNodes})
            paths.push_back(valuePath(kPrevious, part, treetop));
    paths.push_back(balancedNodesPath());
    paths.push_back(sortedNodesPath());
    removeIgnoringErrors(paths, checkpoint);
}

std::string TreetopStore::valuePath(const char* age, const char* part, std::size_t treetop) const {
    return m_folder + "/octree_values_" + age + '_' + part + std::to_string(treetop) + ".bin";
}

std::vector<NodeData> TreetopStore::loadSetB(std::size_t treetop, Contact contact, Checkpoint checkpoint) const {
    const MortonCode& code = m_treetops[treetop].code;
    std::vector<NodeData> setB;
    for (std::size_t other = 0; other < m_treetops.size(); ++other) {
        // In the first round no treetop has values, so set B is empty.
        if (other == treetop || !hasValues(other) || m_treetops[other].code.contactWith(code) < contact)
            continue;
        readSetBFile(valuePath(kPrevious, kBoundaryNodes, other), m_previous[other]->boundaryNodes, code, contact,
                     setB);
        checkpoint.done(double(other + 1) / double(m_treetops.size()));
    }
    return setB;
}

void TreetopStore::loadTreetopLeaves(const Treetop& treetop, NodeSet& nodes, Checkpoint checkpoint) const {
    NodeRecordReader file(balancedNodesPath(), NodeFormat::ScaleOnly);
    file.seekRecord(treetop.first);
    for (std::uint64_t record = 0; record < treetop.count; ++record) {
        checkpoint.atRecord(record, treetop.count);
        const NodeRecord leaf = file.next();
        nodes.appendToSetA({leaf.code, leaf.data.meanScale});
    }
}

void TreetopStore::loadTreetopLevel(const Treetop& treetop, int level, NodeSet& nodes, Checkpoint checkpoint) const {
    NodeRecordReader file(sortedNodesPath(), NodeFormat::ScaleOnly);
    file.seekRecord(treetop.first);
    std::vector<NodeRecord> leaves;
    const Checkpoint reading = checkpoint.part(0, kReadingShare);
    while (leaves.size() < treetop.count) {
        reading.atRecord(leaves.size(), treetop.count);
        const NodeRecord leaf = file.next();
        // Within a treetop the sorted file runs from coarse to fine, so the first leaf beyond the
        // level ends the reading. With leaves of levels 4, 6 and 7 and a level of 6, those of
        // level 7 are left unread but for the first.
        if (leaf.code.level() > level)
            break;
        leaves.push_back(leaf);
    }
    // The file is in code order only within each level, while `buildLevelCut` needs it across all
    // of them.
    tbb::parallel_sort(leaves, byCode);
    // The cut only views `leaves`, which must stay unchanged until it is built.
    LevelCut cut = {leaves, leaves.size(), checkpoint.part(kReadingShare + kSortingShare, 1)};
    cut.checkpoint.done(0);
    buildLevelCut(treetop.code, cut, level, nodes);
}

void TreetopStore::loadValues(std::size_t treetop, NodeSet& nodes, Checkpoint checkpoint) const {
    BinaryReader file(valuePath(kPrevious, kAllNodes, treetop), kValueRecordBytes);
    NodeData stored = readValues(file);
    for (int node = 0; node < nodes.sizeOfSetA(); ++node) {
        checkpoint.atRecord(std::uint64_t(node), std::uint64_t(nodes.sizeOfSetA()));
        // Both sequences are in code order, so one pass is enough. A stored node is kept for as
        // long as it contains the next one: when a node was split, its eight children all read the
        // same record. The new cut must not be coarser than the stored one, or no record would
        // contain its nodes.
        while (!stored.code.contains(nodes.code(node)))
            stored = readValues(file);
        nodes.primal[node] = {stored.primal.w, stored.code == nodes.code(node) ? stored.primal.u : 0};
        nodes.dual[node] = stored.dual;
    }
}

} // namespace stereo::meshfusion
