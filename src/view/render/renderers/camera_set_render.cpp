/*
 * Draws the centres, frusta, sparse points and path of a batch of cameras, writes the cameras'
 * names over the view and finds those inside a polygon. Drawing, labels, selection, box and origin
 * all go through `content()`, which builds the batch and its vertex buffers on first use and keeps
 * them until `invalidate()`. Centres, names and ids are read in parallel: one index means the same
 * camera in all three.
 */
#include "view/render/renderers/camera_set_render.h"

#include "view/camera/polygon_selection.h"
#include "view/widgets/look/painter_wrapper.h"

void CameraSetRender::setSource(Source source) {
    m_source = std::move(source);
    invalidate();
}

void CameraSetRender::invalidate() {
    // Dropped before the announcement, so that a box or origin asked for in answer to it comes
    // from a new batch.
    m_content.reset();
    announceNewData();
}

CameraSetRender::Content& CameraSetRender::content() const {
    if (m_content)
        return *m_content;
    m_content = std::make_unique<Content>();
    RenderUtility::CameraGlyphBatch& batch = m_content->batch;
    if (m_source)
        batch = m_source();
    Polylines frusta;
    // The vertices come as one flat run, cut into a line after every `kFrustumVertices` of them.
    // The exchange leaves the batch's own vector empty.
    for (const RenderUtility::ColoredVertex& vertex : std::exchange(batch.frustumVertices, {})) {
        frusta.vertices.push_back(vertex);
        if (frusta.vertices.size() % RenderUtility::CameraGlyphBatch::kFrustumVertices == 0)
            frusta.endLine();
    }
    m_content->frusta.assign(std::move(frusta));
    // Copied, not moved like the points and the path: `paint` and `viewIdsInPolygon` still read
    // the centres from the batch.
    m_content->centers.assign(batch.centers);
    m_content->sparsePoints.assign(std::move(batch.sparsePoints));
    m_content->path.assign(std::move(batch.path));
    return *m_content;
}

std::vector<std::uint64_t> CameraSetRender::viewIdsInPolygon(const QvRenderAreaCamera& camera,
                                                             const QPolygon& polygon) const {
    std::vector<QVector3D> positions;
    for (const RenderUtility::ColoredVertex& center : content().batch.centers)
        positions.push_back(center.position());
    std::vector<std::uint64_t> ids;
    for (const std::size_t index : RenderUtility::selectPositionsInPolygon(positions, origin(), camera, polygon))
        ids.push_back(content().batch.viewIds[index]);
    return ids;
}

void CameraSetRender::render(const QvRenderAreaCamera& camera) {
    constexpr float kCenterDiameter = 5;
    constexpr float kPathWidth = 3;
    PrimitivePass pass(camera, {origin()});
    pass.draw(GL_POINTS, content().sparsePoints);
    pass.drawDots(content().centers, {0, content().centers.size()}, kCenterDiameter);
    pass.drawPolylines(content().frusta);
    pass.setLineWidth(kPathWidth);
    pass.draw(GL_LINE_STRIP, content().path, Qt::white);
}

void CameraSetRender::paint(const QvRenderAreaCamera& camera, QPainter* painter) {
    if (!m_showLabels)
        return;
    const PainterWrapper guard(painter);
    painter->setPen(QColor(255, 127, 0));
    painter->setFont(labelFont(8));
    for (std::size_t index = 0; index < content().batch.centers.size(); ++index)
        if (const auto place = camera.project(origin(), content().batch.centers[index].position()))
            paintLabel(painter, *place, content().batch.names[index], 0.25);
}
