/// The key of an octree node. The octree exists only as sorted arrays and files of these.
#pragma once

#include "stereo/meshfusion/octree/cube_tables.h"
#include "stereo/meshfusion/octree/voxel_values.h"

#include <Eigen/Geometry>

#include <compare>
#include <iosfwd>
#include <optional>

namespace stereo::meshfusion {

/// How much two cubes that do not overlap have in common, from the least to the most.
enum class Contact { None = -1, Corner, Edge, Face };

/// A path of 96 bits, with a group 4x + 2y + z for each level from the top bits down, and the level. Codes sort depth
/// first, an ancestor before its descendants. The default is the root, which is the unit cube.
class MortonCode {
public:
    static constexpr int kMaxLevel = 32;
    /// Three little-endian words of the path, the highest first, and the level.
    using Bytes = std::array<std::uint8_t, 13>;

    MortonCode() = default;
    static MortonCode fromCoordinates(const Cell& cell);
    /// The node that contains a point, which is clamped to the unit cube.
    static MortonCode fromNormalized(const Eigen::Vector3d& point, int level);
    /// Empty when the bytes are no code.
    static std::optional<MortonCode> fromBytes(const Bytes& bytes);

    Cell toCoordinates() const;
    Bytes toBytes() const;
    int level() const { return std::uint8_t(m_low); }
    Eigen::Vector3d cellCentre() const;
    double side() const { return 1 / double(std::uint64_t(1) << level()); }

    /// These throw `std::runtime_error` unless the result is coarser than this node.
    MortonCode parent() const;
    MortonCode ancestor(int ancestorLevel) const;

    MortonCode child(int group) const { return {path() | Path(group) << shiftOf(level() + 1), level() + 1}; }

    /// On the same level. Empty outside the root.
    std::optional<MortonCode> neighbour(const CubeOffset& direction) const;

    /// Whether this is the other node or one of its ancestors.
    bool contains(const MortonCode& other) const {
        return level() <= other.level() && (path() ^ other.path()) >> shiftOf(level()) == 0;
    }
    bool isAncestorOf(const MortonCode& other) const { return level() < other.level() && contains(other); }

    Contact contactWith(const MortonCode& other) const;

    auto operator<=>(const MortonCode&) const = default;

private:
    using Path = unsigned __int128;

    MortonCode(Path path, int level) : m_high(std::uint64_t(path >> 32)), m_low(std::uint64_t(path) << 32 | level) {}
    Path path() const { return Path(m_high) << 32 | m_low >> 32; }
    static int shiftOf(int level) { return 3 * (kMaxLevel - level); }

    std::uint64_t m_high = 0;
    std::uint64_t m_low = 0; ///< The last 32 bits of the path, above the level.
};

std::ostream& operator<<(std::ostream& stream, const MortonCode& code);

/// Where the octree lies in the world.
struct RootCube {
    Eigen::Vector3f origin = Eigen::Vector3f::Zero();
    float extent = 1;

    /// The smallest cube at the box's minimum that contains the box.
    static RootCube around(const Eigen::AlignedBox3f& box) { return {box.min(), box.sizes().maxCoeff()}; }

    Eigen::Vector3f toWorld(const Eigen::Vector3d& normalized) const {
        return (double(extent) * normalized + origin.cast<double>()).cast<float>();
    }
    Eigen::AlignedBox3f boxOf(const MortonCode& code) const;
};

} // namespace stereo::meshfusion
