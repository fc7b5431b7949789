/// The octree and its values on disk, from which one treetop at a time is brought into memory.
#pragma once

#include "stereo/meshfusion/octree/node_set.h"
#include "stereo/meshfusion/octree/treetops.h"

namespace stereo::meshfusion {

/// Values are saved as "current" and loaded as "previous", so within a round every treetop sees the others as the last
/// round left them. Every operation throws `FileError` for a file that is missing, short or cannot be written.
class TreetopStore {
public:
    TreetopStore(std::string folder, StageTimer& timer, Checkpoint checkpoint);

    /// Where the leaves of the balanced octree are expected.
    std::string balancedNodesPath() const { return m_folder + "/nodes_merged_balanced.bin"; }

    /// Cuts that octree. Until then there is no treetop.
    void cutIntoTreetops(std::uint64_t budget, int ctfLevels);
    /// Needed before a level above a treetop's finest is loaded.
    void sortByLevel() const;

    const std::vector<Treetop>& treetops() const { return m_treetops; }
    /// Whether a finished round has left values for the treetop.
    bool hasValues(std::size_t treetop) const { return m_previous[treetop].has_value(); }

    /// Set A is the treetop, cut off at `level`. Set B is what has at least `contact` with it, of those other treetops
    /// that have previous values. A node that is new at this level has its parent's w and r, and 0 for u.
    NodeSet loadSubtree(std::size_t treetop, int level, Contact contact) const;

    /// `nodes` needs its connectivity. Drops the treetop's previous values of set A, which only its own load reads:
    /// until the round's end it cannot be loaded again, while its border stays for its neighbours.
    void saveValues(std::size_t treetop, const NodeSet& nodes);

    /// Makes the current values the previous ones. A treetop that saved none keeps what it had. Tells the store's
    /// checkpoint the share of the treetops done, and so throws on a stop.
    void finishRound();

    /// Tells `checkpoint` the share of their bytes gone.
    void removeFiles(const Checkpoint& checkpoint) const;

private:
    /// What the value files of a treetop hold.
    struct SavedValues {
        std::uint64_t boundaryNodes = 0;
    };

    std::string sortedNodesPath() const { return m_folder + "/nodes_merged_balanced_sorted.bin"; }
    std::string valuePath(const char* age, const char* part, std::size_t treetop) const;
    std::vector<NodeData> loadSetB(std::size_t treetop, Contact contact, Checkpoint checkpoint) const;
    void loadTreetopLeaves(const Treetop& treetop, NodeSet& nodes, Checkpoint checkpoint) const;
    void loadTreetopLevel(const Treetop& treetop, int level, NodeSet& nodes, Checkpoint checkpoint) const;
    void loadValues(std::size_t treetop, NodeSet& nodes, Checkpoint checkpoint) const;

    std::string m_folder;
    StageTimer& m_timer;
    Checkpoint m_checkpoint;
    std::vector<Treetop> m_treetops;
    std::vector<std::optional<SavedValues>> m_current;
    std::vector<std::optional<SavedValues>> m_previous;
};

} // namespace stereo::meshfusion
