/*
 * `weld` finds a position by linear probing in a table that holds only indices into `m_vertices`,
 * and appends the position when the probe ends at a free slot.
 */
#include "stereo/meshfusion/mesh/vertex_welder.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace stereo::meshfusion {
namespace {

constexpr int kFree = -1;
constexpr std::size_t kFirstSlotCount = 1024;

/// Its high bits are the well mixed ones.
std::uint64_t positionHash(const Eigen::Vector3f& position) {
    std::uint64_t hash = 0;
    // -0 is hashed as 0, since the two compare equal but differ in their bits.
    for (const float coordinate : position)
        hash =
            (std::rotl(hash, 29) ^ std::bit_cast<std::uint32_t>(coordinate == 0 ? 0 : coordinate)) * 0x9e3779b97f4a7c15;
    return hash;
}

} // namespace

VertexWelder::Result VertexWelder::weld(const Eigen::Vector3f& position) {
    // Growing comes before `slotOf`, whose reference into the table it would invalidate, and
    // leaves free slots for a probe to end at.
    if (2 * m_vertices.size() >= m_slots.size())
        grow();
    int& slot = slotOf(position);
    if (slot != kFree)
        return {slot, false};
    if (size() == std::numeric_limits<int>::max())
        throw std::runtime_error("Too many triangles for int indexing.");
    slot = size();
    m_vertices.push_back(position);
    return {slot, true};
}

int& VertexWelder::slotOf(const Eigen::Vector3f& position) {
    const std::size_t mask = m_slots.size() - 1;
    // For 1024 slots the mask has 54 leading zeros, so the hash's top 10 bits choose the slot.
    std::size_t slot = positionHash(position) >> std::countl_zero(mask);
    while (m_slots[slot] != kFree && m_vertices[m_slots[slot]] != position)
        slot = (slot + 1) & mask;
    return m_slots[slot];
}

void VertexWelder::grow() {
    m_slots.assign(std::max(kFirstSlotCount, 2 * m_slots.size()), kFree);
    // A slot depends on the table's length, so each vertex is placed anew.
    for (int index = 0; index < size(); ++index)
        slotOf(m_vertices[index]) = index;
}

} // namespace stereo::meshfusion
