#include "survey/volume/overlay_mesh.h"

#include "core/platform/huge_pages.h"

#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();
/// Neighbouring triangles arrive at the height of a common corner with different rounding. In metres.
constexpr float kSameHeight = 1e-3f;

bool samePlace(const OverlayMesh::Vertex& a, const OverlayMesh::Vertex& b) {
    return a.x == b.x && a.y == b.y;
}

bool sameVertex(const OverlayMesh::Vertex& a, const OverlayMesh::Vertex& b) {
    return samePlace(a, b) && std::abs(a.before - b.before) < kSameHeight && std::abs(a.after - b.after) < kSameHeight;
}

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
    makeRoomFor(vertices);
}

void OverlayMesh::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (!samePlace(a, b) && !samePlace(b, c) && !samePlace(a, c))
        m_triangles.push_back({addVertex(a), addVertex(b), addVertex(c)});
}

void OverlayMesh::append(const OverlayMesh& other) {
    std::vector<std::uint32_t> ids;
    ids.reserve(other.m_vertices.size());
    for (const Vertex& vertex : other.m_vertices)
        ids.push_back(addVertex(vertex));
    for (const auto& [a, b, c] : other.m_triangles)
        m_triangles.push_back({ids[a], ids[b], ids[c]});
}

std::uint32_t OverlayMesh::addVertex(const Vertex& vertex) {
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
    while (m_slots[position] != kFree && !sameVertex(m_vertices[m_slots[position]], vertex))
        position = (position + 1) & mask;
    return m_slots[position];
}

void OverlayMesh::makeRoomFor(std::size_t vertices) {
    if (2 * vertices <= m_slots.size())
        return;
    const std::size_t slotCount = std::bit_ceil(2 * vertices);
    m_slots.clear();
    reserveHugePages(m_slots, slotCount);
    m_slots.resize(slotCount, kFree);
    for (std::uint32_t id = 0; id < m_vertices.size(); ++id)
        slotOf(m_vertices[id]) = id;
}
