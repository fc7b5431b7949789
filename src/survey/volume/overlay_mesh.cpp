/*
 * Welds the corners of triangles into an indexed mesh through a hash table keyed by their place in
 * plan. Triangles added singly go through `addVertex` and `slotOf`. Whole meshes are joined by
 * `Joining`, which sorts the vertices into partitions, finds each one's earliest twin, numbers the
 * survivors and gathers the result. Both ways rely on `hashOf` and `sameVertex` and on the order
 * of the vertices, so a change to one must suit the other.
 */
#include "survey/volume/overlay_mesh.h"

#include "core/platform/huge_pages.h"

#include <tbb/parallel_for.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Marks an empty slot, so no vertex may have this number.
constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();
/// Vertices at one place in plan fall into one partition, whatever the part that holds them.
constexpr int kPartitionBits = 6;
constexpr std::size_t kPartitions = std::size_t{1} << kPartitionBits;
/// Marks the number of a vertex that is the first at its place.
constexpr std::uint32_t kFirstBit = 1u << 31;
/// Neighbouring triangles arrive at the height of a common corner with different rounding. In metres.
constexpr float kSameHeight = 1e-3f;

bool samePlace(const OverlayMesh::Vertex& a, const OverlayMesh::Vertex& b) {
    return a.x == b.x && a.y == b.y;
}

// Colours are not compared: the first vertex keeps its own. Corners at one place with clearly
// different heights, as at a step, stay apart. The order matters, since closeness does not carry
// over: of the heights 0, 0.0008 and 0.0016 the second joins the first, but the third is compared
// with the first and stays.
bool sameVertex(const OverlayMesh::Vertex& a, const OverlayMesh::Vertex& b) {
    return samePlace(a, b) && std::abs(a.before - b.before) < kSameHeight && std::abs(a.after - b.after) < kSameHeight;
}

// Hashes the place alone. Heights that count as equal may differ in their bits, and hashing them
// would send twins to different slots.
std::uint64_t hashOf(const OverlayMesh::Vertex& vertex) {
    constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
    const auto bits = [](float value) -> std::uint64_t { return std::bit_cast<std::uint32_t>(value + 0.0f); }; // No -0.
    const std::uint64_t mixed = (bits(vertex.x) << 32 | bits(vertex.y)) * kGoldenRatio;
    return (mixed ^ mixed >> 32) * kGoldenRatio >> 32;
}

} // namespace

void OverlayMesh::reserve(std::size_t vertices, std::size_t triangles) {
    reserveHugePages(m_vertices, vertices);
    reserveHugePages(m_triangles, triangles);
    // Sizing the table up front spares the repeated rehashing while triangles arrive.
    makeRoomFor(vertices);
}

void OverlayMesh::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Welding never joins different places, so the three indices of a triangle that passes are
    // distinct. The braces make the corners get their numbers in the order a, b, c.
    if (!samePlace(a, b) && !samePlace(b, c) && !samePlace(a, c))
        m_triangles.push_back({addVertex(a), addVertex(b), addVertex(c)});
}

/// Vertices are counted through all parts in their order. A vertex that meets an earlier one, as `sameVertex` has it,
/// becomes that one, as it would in one table that took them in this order. Vertices that meet share their place, so
/// each partition of the places is welded on its own.
class OverlayMesh::Joining {
public:
    explicit Joining(std::span<OverlayMesh> parts) : m_parts(parts), m_firstVertex(parts.size() + 1) {
        for (std::size_t part = 0; part < parts.size(); ++part)
            m_firstVertex[part + 1] = m_firstVertex[part] + parts[part].m_vertices.size();
        // The top bit of a number serves as `kFirstBit`, so all vertices together must stay below
        // 2^31. The sum is taken in `std::size_t` and does not wrap first.
        if (m_firstVertex.back() >= kFirstBit)
            throw std::bad_alloc();
    }

    OverlayMesh run(const Approximator::Base& progress) {
        const std::vector<std::uint32_t> sorted = sortByPartition();
        progress.checkHalt();
        findEarlierTwins(sorted);
        progress.checkHalt();
        const std::uint32_t count = numberVertices();
        progress.checkHalt();
        return gather(count);
    }

private:
    // Takes the top 6 bits of the 32-bit hash. The tables use the low bits, so the vertices of one
    // partition still spread over their table.
    static std::size_t partitionOf(const Vertex& vertex) { return hashOf(vertex) >> (32 - kPartitionBits); }

    const Vertex& vertex(std::uint32_t number) const {
        // Empty parts are skipped. With the starts 0, 3, 3, 7, number 3 belongs to part 2, as its
        // first vertex.
        const auto part = std::ranges::upper_bound(m_firstVertex, number) - m_firstVertex.begin() - 1;
        return m_parts[part].m_vertices[number - m_firstVertex[part]];
    }

    /// The numbers of all vertices, by partition, and in their order within each.
    std::vector<std::uint32_t> sortByPartition() {
        std::vector<std::array<std::size_t, kPartitions>> counts(m_parts.size());
        tbb::parallel_for(std::size_t{0}, m_parts.size(), [&](std::size_t part) {
            counts[part].fill(0);
            for (const Vertex& vertex : m_parts[part].m_vertices)
                ++counts[part][partitionOf(vertex)];
        });
        m_partitionStart.assign(kPartitions + 1, 0);
        for (std::size_t partition = 0, start = 0; partition < kPartitions; ++partition) {
            m_partitionStart[partition] = start;
            // Turns the counts into the positions where each part starts writing. If partition 0
            // has 2 vertices in the first part and 3 in the second, these write from 0 and 2, and
            // partition 1 starts at 5.
            for (std::array<std::size_t, kPartitions>& partCounts : counts)
                start += std::exchange(partCounts[partition], start);
        }
        m_partitionStart[kPartitions] = m_firstVertex.back();
        std::vector<std::uint32_t> sorted(m_firstVertex.back());
        // Each part writes to ranges of its own, so no locking is needed, and within a partition
        // the numbers ascend.
        tbb::parallel_for(std::size_t{0}, m_parts.size(), [&](std::size_t part) {
            auto number = static_cast<std::uint32_t>(m_firstVertex[part]);
            for (const Vertex& vertex : m_parts[part].m_vertices)
                sorted[counts[part][partitionOf(vertex)]++] = number++;
        });
        return sorted;
    }

    void findEarlierTwins(const std::vector<std::uint32_t>& sorted) {
        m_numbers.resize(m_firstVertex.back());
        std::size_t largest = 0;
        for (std::size_t partition = 0; partition < kPartitions; ++partition)
            largest = std::max(largest, m_partitionStart[partition + 1] - m_partitionStart[partition]);
        // One block for all tables, which goes back to the system as a whole afterwards.
        const std::size_t side = std::bit_ceil(2 * largest + 1), mask = side - 1;
        // Each table has a power of two of slots, so that the mask wraps positions, and more than
        // twice the members of the largest partition: 16 for 5 members. A probe therefore always
        // meets a free slot. The memory starts uninitialised, and each task fills its own table.
        const auto slots = std::make_unique_for_overwrite<std::uint32_t[]>(kPartitions * side);
        tbb::parallel_for(std::size_t{0}, kPartitions, [&](std::size_t partition) {
            const std::span members(sorted.begin() + m_partitionStart[partition],
                                    sorted.begin() + m_partitionStart[partition + 1]);
            std::uint32_t* const table = slots.get() + partition * side;
            std::fill_n(table, side, kFree);
            // The members come in ascending order, so a slot holds the earliest of the vertices
            // that meet there.
            for (const std::uint32_t number : members) {
                const Vertex& added = vertex(number);
                std::size_t position = hashOf(added) & mask;
                while (table[position] != kFree && !sameVertex(vertex(table[position]), added))
                    position = (position + 1) & mask;
                if (table[position] == kFree)
                    table[position] = number;
                m_numbers[number] = table[position];
            }
        });
    }

    /// Replaces each earlier twin by the new number of the vertex, which has `kFirstBit` for the first at a place.
    std::uint32_t numberVertices() {
        std::uint32_t count = 0;
        // Has to run in order: a twin is always earlier, so its entry already holds the new
        // number. The entries 0, 1, 0, 3 become 0, 1, 0, 2, flagged except for the third, and the
        // count is 3.
        for (std::uint32_t number = 0; number < m_numbers.size(); ++number)
            m_numbers[number] =
                m_numbers[number] == number ? count++ | kFirstBit : m_numbers[m_numbers[number]] & ~kFirstBit;
        return count;
    }

    OverlayMesh gather(std::uint32_t vertexCount) {
        std::vector<std::size_t> firstTriangle(m_parts.size() + 1);
        for (std::size_t part = 0; part < m_parts.size(); ++part)
            firstTriangle[part + 1] = firstTriangle[part] + m_parts[part].m_triangles.size();
        OverlayMesh joined;
        reserveHugePages(joined.m_vertices, vertexCount);
        joined.m_vertices.resize(vertexCount);
        reserveHugePages(joined.m_triangles, firstTriangle.back());
        joined.m_triangles.resize(firstTriangle.back());
        tbb::parallel_for(std::size_t{0}, m_parts.size(), [&](std::size_t part) {
            OverlayMesh& mesh = m_parts[part];
            const std::uint32_t* const numbers = m_numbers.data() + m_firstVertex[part];
            // Each joined vertex has one flagged source, so no two parts write to the same
            // element.
            for (std::size_t i = 0; i < mesh.m_vertices.size(); ++i)
                if (numbers[i] & kFirstBit)
                    joined.m_vertices[numbers[i] & ~kFirstBit] = mesh.m_vertices[i];
            const auto numberOf = [&](std::uint32_t local) { return numbers[local] & ~kFirstBit; };
            std::ranges::transform(mesh.m_triangles, joined.m_triangles.begin() + firstTriangle[part],
                                   [&](const TriangleIndices& triangle) -> TriangleIndices {
                                       return {numberOf(triangle[0]), numberOf(triangle[1]), numberOf(triangle[2])};
                                   });
            // Releases the part as soon as it is copied, which limits how long both copies are in
            // memory.
            mesh = OverlayMesh();
        });
        return joined;
    }

    std::span<OverlayMesh> m_parts;
    std::vector<std::size_t> m_firstVertex; ///< Of each part, and the count of all after the last.
    std::vector<std::size_t> m_partitionStart;
    // First the earliest twin of each vertex, then its number in the joined mesh.
    std::vector<std::uint32_t> m_numbers;
};

OverlayMesh OverlayMesh::join(std::span<OverlayMesh> parts, const Approximator::Base& progress) {
    return Joining(parts).run(progress);
}

std::uint32_t OverlayMesh::addVertex(const Vertex& vertex) {
    // Must come before `slotOf`, as growing replaces the table and would leave the reference
    // dangling.
    makeRoomFor(m_vertices.size() + 1);
    std::uint32_t& slot = slotOf(vertex);
    if (slot == kFree) {
        slot = static_cast<std::uint32_t>(m_vertices.size());
        m_vertices.push_back(vertex);
    }
    return slot;
}

std::uint32_t& OverlayMesh::slotOf(const Vertex& vertex) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t position = hashOf(vertex) & mask;
    // Ends because the table is at most half full. The result is either the slot of a matching
    // vertex or the free one where it belongs.
    while (m_slots[position] != kFree && !sameVertex(m_vertices[m_slots[position]], vertex))
        position = (position + 1) & mask;
    return m_slots[position];
}

void OverlayMesh::makeRoomFor(std::size_t vertices) {
    if (2 * vertices <= m_slots.size())
        return;
    const std::size_t slotCount = std::bit_ceil(2 * vertices);
    // Cleared first so that growing does not copy old slots. The table can be rebuilt from the
    // vertices at any time, also after `finish`.
    m_slots.clear();
    reserveHugePages(m_slots, slotCount);
    m_slots.resize(slotCount, kFree);
    // The stored vertices differ from each other, so each finds a free slot and keeps its number.
    for (std::uint32_t id = 0; id < m_vertices.size(); ++id)
        slotOf(m_vertices[id]) = id;
}
