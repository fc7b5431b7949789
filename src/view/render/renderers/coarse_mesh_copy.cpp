#include "view/render/renderers/coarse_mesh_copy.h"

CoarseMeshCopy::CoarseMeshCopy() : m_turn([this] { copyNextPart(); }) {}

void CoarseMeshCopy::start(CoarseMeshSource source, std::size_t parts, CopyPart copyPart, std::size_t targetTriangles,
                           Take take) {
    drop();
    m_copying = Copying{std::move(source), std::max<std::size_t>(parts, 1), 0, std::move(copyPart), targetTriangles,
                        std::move(take)};
    m_turn.start();
}

void CoarseMeshCopy::drop() {
    m_turn.stop();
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
