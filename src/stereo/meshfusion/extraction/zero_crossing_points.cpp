/*
 * Writes one line of text for each pair of neighbouring voxels it finds with a change of sign in
 * u. The loop visits the nodes of set A, partnersOf picks the voxels to pair with each, and
 * zeroCrossing rules out pairs without a change. A kept pair gives its position, then the colour
 * and the normal if asked for, in that order.
 */
#include "core/log.h"
#include "stereo/meshfusion/extraction/mesh_extraction.h"
#include "stereo/meshfusion/extraction/voxel_grid.h"
#include "stereo/meshfusion/optimisation/lanes.h"

#include <fstream>
#include <set>

namespace stereo::meshfusion {
namespace {

constexpr int kPrecision = 8;

/// Each pair within set A comes up once, at its later node.
std::set<int> partnersOf(const VoxelGrid& grid, int node, bool cornerNeighbourhood) {
    // The set merges a voxel met at several corners and fixes the order of the lines.
    std::set<int> partners;
    if (cornerNeighbourhood) {
        // The caller visits set A alone, so a pair with a voxel outside it has to be taken here,
        // whatever its number.
        for (int corner = 0; corner < 8; ++corner)
            for (const int other : distinctVoxels(grid.voxelsAround(node, grid.cornerPosition(node, corner))))
                if (other < node || !grid.nodes().isInSetA(other))
                    partners.insert(other);
    } else {
        for (int face = 0; face < kFaceCount; ++face)
            for (const int other : grid.nodes().neighbours(node, face))
                if (other < node)
                    partners.insert(other);
    }
    return partners;
}

Eigen::Vector3i colourOfLevel(int level) {
    // The product wraps at 32 bits before it is widened. Level 0 stays 0 through all the steps and
    // comes out black.
    const std::uint64_t seed = std::uint32_t(level) * 2654435769u;
    std::uint64_t bits = (seed >> 2) + (seed << 6);
    bits ^= bits << 13;
    bits ^= bits >> 17;
    bits ^= bits << 5;
    return {std::uint8_t(bits >> 16), std::uint8_t(bits >> 8), std::uint8_t(bits)};
}

Eigen::Vector3f normalBetween(const VoxelGrid& grid, int node, int other, bool fromP) {
    if (!fromP)
        return (grid.centre(other) - grid.centre(node)).normalized().cast<float>() * (grid.u(node) < 0 ? 1 : -1);
    // p comes from node if its u is above zero, otherwise from other. A zero p stays zero, since
    // Eigen leaves a vector of norm 0 as it is.
    const DualValues& dual = grid.nodes().dual[grid.u(node) > 0 ? node : other];
    const auto p = [&](int axis) { return PlainLanes::load(dual.rows[axis]).last(); };
    return Eigen::Vector3f(p(0), p(1), p(2)).normalized();
}

template <class Vector>
void writeFields(std::ostream& file, const char* separator, const Vector& fields) {
    file << separator << fields.x() << ' ' << fields.y() << ' ' << fields.z();
}

} // namespace

void writeZeroCrossingPoints(const NodeSet& nodes, const RootCube& root, const std::string& path,
                             const ZeroCrossingOptions& options) {
    if (!path.ends_with(".xyz")) {
        logErr() << "Unsupported file extension: " << path << '\n';
        return;
    }
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        logErr() << "Failed to open file: " << path << '\n';
        return;
    }
    file.precision(kPrecision);
    const VoxelGrid grid(nodes);
    for (int node = 0; node < nodes.sizeOfSetA(); ++node) {
        for (const int other : partnersOf(grid, node, options.cornerNeighbourhood)) {
            const std::optional<double> share = zeroCrossing(grid.u(node), grid.u(other));
            if (!share)
                continue;
            writeFields(file, "", root.toWorld((1 - *share) * grid.centre(node) + *share * grid.centre(other)));
            // The nearer voxel gives the colour: with u of -1 at node and 3 at other, the share is
            // 0.25 and the level of node counts.
            if (options.withColour)
                writeFields(file, " ", colourOfLevel(grid.level(*share < 0.5 ? node : other)));
            if (options.withNormals)
                writeFields(file, " ", normalBetween(grid, node, other, options.normalsFromP));
            file << '\n';
        }
    }
    // Stream errors stick, so one check after the flush covers the writes in the loop too.
    if (!file.flush())
        logErr() << "Failed to write to file: " << path << '\n';
}

} // namespace stereo::meshfusion
