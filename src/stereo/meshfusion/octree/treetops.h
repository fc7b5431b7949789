/// Cuts the balanced octree into subtrees that fit in memory.
#pragma once

#include "stereo/meshfusion/octree/node_files.h"

namespace stereo::meshfusion {

struct Treetop {
    MortonCode code;
    std::uint64_t count = 0; ///< Of leaves.
    std::uint64_t first = 0; ///< The number of the first one in the leaf file.
    int maxLevel = 0;        ///< Of the finest leaf.
    int startLevel = 0;      ///< The coarsest level that is computed.

    std::uint64_t end() const { return first + count; }
};

/// The largest subtrees with at most `budget` leaves, in code order. Each starts `ctfLevels` above its finest level,
/// or with -1 at its root. Throws `FileError` unless the file holds the leaves of a complete octree.
std::vector<Treetop> identifyTreetops(const std::string& leafFile, std::uint64_t budget, int ctfLevels,
                                      Checkpoint checkpoint);

/// Copies the leaves with those of each treetop ordered by level, so that a coarse level needs only the first ones.
void sortNodesByTreetop(const std::string& leafFile, const std::string& sortedFile, std::span<const Treetop> treetops,
                        Checkpoint checkpoint);

} // namespace stereo::meshfusion
