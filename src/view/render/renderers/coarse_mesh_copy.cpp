#include "view/render/renderers/coarse_mesh_copy.h"

namespace {

/// Every element is written, so that the pages of the arrays are touched here and not as the parts are copied.
CoarseMeshSource roomFor(const CoarseMeshCopy::Room& room) {
    CoarseMeshSource source;
    source.positions.assign(room.elements, Eigen::Vector3f::Zero());
    if (room.uvs)
        source.uvs.assign(room.elements, Eigen::Vector2f::Zero());
    source.triangles.assign(room.triangles, TriangleIndices{});
    source.trianglesPerTexture = room.trianglesPerTexture;
    return source;
}

} // namespace

CoarseMeshCopy::CoarseMeshCopy() : m_turn([this] { copyNextPart(); }) {}

void CoarseMeshCopy::start(Room room, std::size_t parts, CopyPart copyPart, std::size_t targetTriangles, Take take) {
    drop();
    m_copying = Copying{{}, std::max<std::size_t>(parts, 1), 0, std::move(copyPart), targetTriangles, std::move(take)};
    // A room that comes belongs to this start: a later start or a drop forgets it with the copy.
    m_room.start([room = std::move(room)] { return roomFor(room); },
                 [this](CoarseMeshSource source) {
                     m_copying->source = std::move(source);
                     m_turn.start();
                 });
}

void CoarseMeshCopy::drop() {
    m_turn.stop();
    m_room.drop();
    m_copying.reset();
    m_made.drop();
}

void CoarseMeshCopy::copyNextPart() {
    if (!m_copying)
        return;
    Copying& copying = *m_copying;
    copying.copyPart(copying.source, copying.next, copying.parts);
    if (++copying.next < copying.parts) {
        m_turn.start();
        return;
    }
    Copying done = *std::exchange(m_copying, std::nullopt);
    m_made.start(
        [source = std::move(done.source), target = done.targetTriangles] { return makeCoarseMesh(source, target); },
        std::move(done.take));
}
