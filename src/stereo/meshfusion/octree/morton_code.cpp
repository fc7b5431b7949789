/*
 * Interleaves cell coordinates into path keys and back, and steps between nodes on those keys.
 * `fromCoordinates` packs through `spread` and `toCoordinates` unpacks through `gather`. Ancestors
 * and neighbours come from the path bits alone, while centres, contacts and boxes go through the
 * coordinates. The arithmetic relies on zero path bits below a node's level, which `fromBytes`
 * enforces for stored keys.
 */
#include "stereo/meshfusion/octree/morton_code.h"

#include <algorithm>
#include <cstring>
#include <ostream>
#include <stdexcept>

namespace stereo::meshfusion {
namespace {

using Path = unsigned __int128;

constexpr std::uint64_t kEveryThirdBit = 0x249249249249;

/// Moves bit i of 16 to bit 3 i.
std::uint64_t spreadHalf(std::uint64_t bits) {
    // Each step halves the runs of adjacent bits, from 8 down to 1: 0b11 ends as 0b1001.
    bits = (bits | bits << 16) & 0x0000ff0000ff;
    bits = (bits | bits << 8) & 0x00f00f00f00f;
    bits = (bits | bits << 4) & 0x0c30c30c30c3;
    return (bits | bits << 2) & kEveryThirdBit;
}

std::uint32_t gatherHalf(std::uint64_t bits) {
    bits &= kEveryThirdBit;
    bits = (bits | bits >> 2) & 0x0c30c30c30c3;
    bits = (bits | bits >> 4) & 0x00f00f00f00f;
    bits = (bits | bits >> 8) & 0x0000ff0000ff;
    // The upper byte is still in its old place beside its shifted copy, and the cast cuts it off.
    return std::uint16_t(bits | bits >> 16);
}

Path spread(std::uint32_t bits) {
    return Path(spreadHalf(bits >> 16)) << 48 | spreadHalf(bits & 0xffff);
}

std::uint32_t gather(Path bits) {
    return gatherHalf(std::uint64_t(bits >> 48)) << 16 | gatherHalf(std::uint64_t(bits));
}

/// Within a group.
int bitOfAxis(int axis) {
    return 2 - axis;
}

} // namespace

MortonCode MortonCode::fromCoordinates(const Cell& cell) {
    // Cell (1, 0, 1) of level 1 gives the group 4 + 1 = 5, which the shift moves to the top three
    // of the 96 bits.
    const Path groups = spread(cell.xyz[0]) << 2 | spread(cell.xyz[1]) << 1 | spread(cell.xyz[2]);
    return {groups << shiftOf(cell.level), cell.level};
}

MortonCode MortonCode::fromNormalized(const Eigen::Vector3d& point, int level) {
    Cell cell{.level = std::uint8_t(level)};
    for (int axis = 0; axis < 3; ++axis) {
        // The upper clamp puts a coordinate of 1 into the last cell, not past it, and 64 bits keep
        // the shift by 32 for level 0 defined. 0.75 on level 2 gives 3.
        const auto finest = std::uint64_t(std::clamp(point[axis] * 0x1p32, 0.0, 0x1p32 - 1));
        cell.xyz[axis] = std::uint32_t(finest >> (kMaxLevel - level));
    }
    return fromCoordinates(cell);
}

std::optional<MortonCode> MortonCode::fromBytes(const Bytes& bytes) {
    std::uint32_t words[3];
    std::memcpy(words, bytes.data(), sizeof words);
    const Path path = Path(words[0]) << 64 | Path(words[1]) << 32 | words[2];
    const int level = bytes.back();
    // The level is tested first, since a larger one would make the shift negative. Path bits below
    // the level are refused because one node would then have several unequal keys.
    if (level > kMaxLevel || path >> shiftOf(level) << shiftOf(level) != path)
        return {};
    return MortonCode(path, level);
}

Cell MortonCode::toCoordinates() const {
    const Path groups = path() >> shiftOf(level());
    return {{gather(groups >> 2), gather(groups >> 1), gather(groups)}, std::uint8_t(level())};
}

MortonCode::Bytes MortonCode::toBytes() const {
    const std::uint32_t words[3] = {std::uint32_t(m_high >> 32), std::uint32_t(m_high), std::uint32_t(m_low >> 32)};
    Bytes bytes;
    std::memcpy(bytes.data(), words, sizeof words);
    bytes.back() = std::uint8_t(level());
    return bytes;
}

Eigen::Vector3d MortonCode::cellCentre() const {
    const Cell cell = toCoordinates();
    return Eigen::Vector3d(cell.xyz[0] + 0.5, cell.xyz[1] + 0.5, cell.xyz[2] + 0.5) * side();
}

MortonCode MortonCode::parent() const {
    // `ancestor` would accept a level of -1, so the root has to be stopped here.
    if (level() == 0)
        throw std::runtime_error("Root node at zero level has no parent!");
    return ancestor(level() - 1);
}

MortonCode MortonCode::ancestor(int ancestorLevel) const {
    if (ancestorLevel >= level())
        throw std::runtime_error("Ancestor level should be smaller!");
    return {path() >> shiftOf(ancestorLevel) << shiftOf(ancestorLevel), ancestorLevel};
}

std::optional<MortonCode> MortonCode::neighbour(const CubeOffset& direction) const {
    Path result = path();
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0)
            continue;
        // Counts on the bits of one axis, with the carry passing through those of the others.
        const Path mask = (Path(kEveryThirdBit) << 48 | kEveryThirdBit) << bitOfAxis(axis);
        const Path unit = Path(1) << (shiftOf(level()) + bitOfAxis(axis));
        const Path before = result & mask;
        // Going up, ones in the other axes' bits hand the carry on. With two levels and x = 1,
        // 000100 is filled to 011111, adding 000100 gives 100011, and the mask leaves 100000,
        // which is x = 2. Going down, zeros there hand on the borrow.
        const Path after = (direction[axis] > 0 ? (before | ~mask) + unit : before - unit) & mask;
        // A step up from the last cell wraps to 0, and a step down from the first starts at 0:
        // both leave the root.
        if ((direction[axis] > 0 ? after : before) == 0)
            return {};
        result = (result & ~mask) | after;
    }
    return MortonCode(result, level());
}

Contact MortonCode::contactWith(const MortonCode& other) const {
    // Exact, since all of these are small multiples of a power of two.
    const Eigen::Array3d gaps = (cellCentre() - other.cellCentre()).array().abs() - (side() + other.side()) / 2;
    if ((gaps > 0).any())
        return Contact::None;
    // A negative gap is an overlap along that axis, and their number is the `Contact` value. Cells
    // (0, 0, 0) and (1, 1, 0) of level 1 overlap along z alone, which makes an `Edge`. The cubes
    // must not be nested, as that would count 3.
    return Contact((gaps < 0).count());
}

std::ostream& operator<<(std::ostream& stream, const MortonCode& code) {
    stream << "MortonCode {lvl=" << code.level() << ' ';
    if (code.level() == 0)
        return stream << "root x=0 y=0 z=0 from [0; 1)}";
    const auto [x, y, z] = code.toCoordinates().xyz;
    stream << "x=" << x << " y=" << y << " z=" << z << " from [0; " << (std::uint64_t(1) << code.level()) << ")\txyz=";
    for (int bit = code.level() - 1; bit >= 0; --bit)
        stream << (x >> bit & 1) << (y >> bit & 1) << (z >> bit & 1) << (bit > 0 ? '.' : '}');
    return stream;
}

Eigen::AlignedBox3f RootCube::boxOf(const MortonCode& code) const {
    // Both corners are exact until `toWorld` rounds them, so cells that share a corner get
    // identical floats for it.
    const Eigen::Vector3d half = Eigen::Vector3d::Constant(code.side() / 2);
    return {toWorld(code.cellCentre() - half), toWorld(code.cellCentre() + half)};
}

} // namespace stereo::meshfusion
