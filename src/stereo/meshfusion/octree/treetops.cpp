/*
 * Divides the octree into treetops, subtrees with no more leaves than the budget, and regroups
 * their leaves by level. `TreetopFinder` reads the leaf file once, front to back, and counts
 * leaves on the way up. `identifyTreetops` then adds the level at which each treetop starts.
 * `sortNodesByTreetop` uses the leaf ranges found there, so it has to come after.
 */
#include "stereo/meshfusion/octree/treetops.h"

#include <algorithm>

namespace stereo::meshfusion {
namespace {

class TreetopFinder {
public:
    TreetopFinder(const std::string& leafFile, std::uint64_t budget, Checkpoint checkpoint)
        : m_file(leafFile, NodeFormat::ScaleOnly),
          m_budget(budget),
          m_checkpoint(checkpoint),
          m_leavesInFile(m_file.recordsLeft()) {}

    std::vector<Treetop> run() {
        // A subtree is offered by its parent, and only when that is over budget. The root has no
        // parent, so it is offered here.
        keepIfItFits(readSubtree({}));
        if (!m_file.atEnd())
            m_file.fail();
        // A large child's own children are kept before its smaller siblings, so the list is not
        // yet in code order.
        std::ranges::sort(m_found, {}, &Treetop::code);
        return m_found;
    }

private:
    Treetop readSubtree(const MortonCode& code) {
        // The next leaf is held back while the recursion descends to its code, and released only
        // there.
        if (!m_nextLeaf)
            m_nextLeaf = m_file.next().code;
        if (*m_nextLeaf == code) {
            m_nextLeaf.reset();
            m_checkpoint.atRecord(m_leavesRead, m_leavesInFile);
            return {code, 1, m_leavesRead++, code.level()};
        }
        // The leaf lies neither here nor below, so the leaves have a gap or are out of order.
        if (!code.isAncestorOf(*m_nextLeaf))
            m_file.fail();

        Treetop subtree = {code, 0, m_leavesRead};
        Treetop children[8];
        for (int group = 0; group < 8; ++group) {
            children[group] = readSubtree(code.child(group));
            subtree.count += children[group].count;
            subtree.maxLevel = std::max(subtree.maxLevel, children[group].maxLevel);
        }
        // With a budget of 100, children of 106, 1, 1, 1, 1, 1, 1 and 1 leaves make 113. The seven
        // small ones are kept, each as a treetop; the first has already offered its own children.
        if (subtree.count > m_budget)
            for (const Treetop& child : children)
                keepIfItFits(child);
        return subtree;
    }

    void keepIfItFits(const Treetop& subtree) {
        if (subtree.count <= m_budget)
            m_found.push_back(subtree);
    }

    NodeRecordReader m_file;
    std::uint64_t m_budget;
    Checkpoint m_checkpoint;
    std::uint64_t m_leavesInFile;
    std::optional<MortonCode> m_nextLeaf;
    std::uint64_t m_leavesRead = 0;
    std::vector<Treetop> m_found;
};

} // namespace

std::vector<Treetop> identifyTreetops(const std::string& leafFile, std::uint64_t budget, int ctfLevels,
                                      Checkpoint checkpoint) {
    std::vector<Treetop> treetops = TreetopFinder(leafFile, budget, checkpoint).run();
    // For a treetop of level 3 with leaves down to level 10, `ctfLevels` of 4 gives 6, while 9 or
    // a negative number gives 3.
    for (Treetop& treetop : treetops)
        treetop.startLevel = std::max(treetop.code.level(), ctfLevels < 0 ? 0 : treetop.maxLevel - ctfLevels);
    return treetops;
}

void sortNodesByTreetop(const std::string& leafFile, const std::string& sortedFile, std::span<const Treetop> treetops,
                        Checkpoint checkpoint) {
    NodeRecordReader input(leafFile, NodeFormat::ScaleOnly);
    NodeRecordWriter output(sortedFile, NodeFormat::ScaleOnly);
    std::uint64_t total = 0;
    for (const Treetop& treetop : treetops)
        total += treetop.count;
    // Each leaf is read once and written once.
    std::uint64_t done = 0;
    for (const Treetop& treetop : treetops) {
        // Leaves keep their code order within each level. Only one treetop is in memory at a time,
        // and its leaves fill as many records as they did in the input.
        std::array<std::vector<NodeRecord>, MortonCode::kMaxLevel + 1> byLevel;
        input.seekRecord(treetop.first);
        for (std::uint64_t record = 0; record < treetop.count; ++record) {
            checkpoint.atRecord(done++, 2 * total);
            const NodeRecord leaf = input.next();
            byLevel[leaf.code.level()].push_back(leaf);
        }
        for (const std::vector<NodeRecord>& leaves : byLevel) {
            for (const NodeRecord& leaf : leaves) {
                checkpoint.atRecord(done++, 2 * total);
                output.put(leaf);
            }
        }
    }
    output.close();
}

} // namespace stereo::meshfusion
