/*
 * Draws the scene's ground control points in two passes: `render()` puts dots and upright lines
 * into one vertex buffer, and `paint()` writes the names at the line tops. Both read the points
 * from the bundle at each frame, so the buffer is only a cache, refilled when the computed
 * vertices differ from those last drawn. The bundle's signals ask for new frames.
 */
#include "view/render/renderers/ground_control_points_render.h"

#include "image/scene/bundle.h"
#include "view/camera/conversions.h"
#include "view/camera/measurement.h"
#include "view/camera/render_area_camera.h"
#include "view/widgets/look/painter_wrapper.h"

namespace {

constexpr QVector3D kLine(0, 0, 5);
constexpr float kDotDiameter = 7.5f;

QColor colorOf(const BundleGroundControlPointPrior& point) {
    return RenderUtility::markerColor(point.control, false);
}

} // namespace

GroundControlPointsRender::GroundControlPointsRender(std::shared_ptr<const Bundle> bundle)
    : m_bundle(std::move(bundle)) {
    connect(m_bundle.get(), &Bundle::bundleChanged, this, &GroundControlPointsRender::announceNewData);
    connect(m_bundle.get(), &Bundle::bundleRenderChanged, this, &GroundControlPointsRender::announceVisibility);
}

void GroundControlPointsRender::setForcedVisible(bool forced) {
    if (std::exchange(m_forcedVisible, forced) != forced)
        announceVisibility();
}

bool GroundControlPointsRender::isVisible() const {
    return AbstractRenderedObject::isVisible() && (m_forcedVisible || m_bundle->isRendered());
}

Eigen::Vector3d GroundControlPointsRender::origin() const {
    // The vertices are stored relative to the first point, so that their floats stay precise where
    // world coordinates are large.
    const auto& points = m_bundle->ground_control_points_prior;
    return points.empty() ? Eigen::Vector3d::Zero() : points.begin()->second.position;
}

std::vector<RenderUtility::ColoredVertex> GroundControlPointsRender::currentVertices() const {
    std::vector<RenderUtility::ColoredVertex> vertices;
    for (const auto& [id, point] : m_bundle->ground_control_points_prior)
        vertices.emplace_back(toQVector(point.position - origin()), RgbColor::fromQRgb(colorOf(point).rgb()));
    // The loop reads a copy, since inserting into the vector being iterated would invalidate its
    // iterators. Points A and B give A, B, then A, A + kLine, B, B + kLine.
    for (const RenderUtility::ColoredVertex& dot : std::vector(vertices))
        vertices.insert(vertices.end(), {dot, {dot.position() + kLine, dot.color}});
    return vertices;
}

void GroundControlPointsRender::render(const QvRenderAreaCamera& camera) {
    // Editors change the points without a signal. They are few, so comparing costs nothing.
    if (auto vertices = currentVertices(); vertices != m_drawnVertices) {
        m_drawnVertices = vertices;
        m_buffer.assign(std::move(vertices));
    }
    // Each point takes three vertices: 4 points make 12, with the dots at 0 to 3 and the line ends
    // at 4 to 11.
    const int count = m_buffer.size() / 3;
    // Moving all points alike leaves the relative vertices equal, so the origin is taken anew for
    // each frame.
    PrimitivePass pass(camera, {origin(), true});
    pass.draw(GL_LINES, m_buffer, {count, 2 * count});
    pass.drawDots(m_buffer, {0, count}, kDotDiameter);
}

void GroundControlPointsRender::paint(const QvRenderAreaCamera& camera, QPainter* painter) {
    const PainterWrapper guard(painter);
    painter->setFont(labelFont(12, QFont::Bold));
    for (const auto& [id, point] : m_bundle->ground_control_points_prior) {
        painter->setPen(colorOf(point));
        if (const auto place = camera.project(point.position, kLine))
            paintLabel(painter, *place, point.name, 0);
    }
}

Eigen::AlignedBox3d GroundControlPointsRender::boundingBox() const {
    Eigen::AlignedBox3d box;
    for (const auto& [id, point] : m_bundle->ground_control_points_prior)
        box.extend(point.position).extend(point.position + toEigen(kLine));
    return box;
}
