#include "view/render/boxes/plane_render.h"

#include "view/camera/render_area_camera.h"
#include "view/render/gl/gl_functions.h"
#include "view/render/render_area.h"

#include <climits>
#include <cmath>

namespace {

const QColor kPlaneColor(40, 216, 186, 70);
const QColor kChangingColor(255, 231, 146, 120);
const QColor kPointColor(0, 0, 220);
const QColor kGridColor = QColor::fromRgbF(0.9, 0.9, 0.9, 0.3);
const QColor kDepthOnly(0, 0, 0, 0);
constexpr double kDirectionEpsilon = 1e-12;
constexpr double kMostLinesPerSide = 1024;
constexpr float kPointDiameter = 8;

/// The largest component i of `n`, j = (i + 1) mod 3: p[j] = -n[i], p[i] = n[j]. Not normalised.
Eigen::Vector3d perpendicularVector(const Eigen::Vector3d& n) {
    Eigen::Index i = 0;
    n.cwiseAbs().maxCoeff(&i);
    const Eigen::Index j = (i + 1) % 3;
    Eigen::Vector3d p = Eigen::Vector3d::Zero();
    p[j] = -n[i];
    p[i] = n[j];
    return p;
}

RenderUtility::ColoredVertex vertexAt(const Eigen::Vector3d& offset) {
    return RenderUtility::ColoredVertex(QVector3D(float(offset.x()), float(offset.y()), float(offset.z())));
}

} // namespace

PlaneRender::PlaneRender(const QvRenderArea& view) : m_view(view) {}

void PlaneRender::setPlane(const Plane& plane) {
    m_plane = plane;
    m_built = false;
    Q_EMIT visibleChanged();
    Q_EMIT requestUpdate();
}

void PlaneRender::setChanging(bool changing) {
    m_changing = changing;
    Q_EMIT snapperEnabledChanged();
    Q_EMIT requestUpdate();
}

void PlaneRender::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) == visible)
        return;
    Q_EMIT visibleChanged();
    Q_EMIT requestUpdate();
}

void PlaneRender::setExtent(double extent) {
    if (extent == m_extent)
        return;
    m_extent = extent;
    m_built = false;
    Q_EMIT boundingBoxChanged();
}

bool PlaneRender::isPlaneValid() const {
    const double length = m_plane.normal.norm();
    return std::min(length, 1.0) >= 1e12 * std::abs(length - 1) && std::isfinite(m_extent) && m_extent > 0;
}

Eigen::AlignedBox3d PlaneRender::boundingBox() const {
    Eigen::AlignedBox3d box;
    if (!isPlaneValid())
        return box;
    const Eigen::Vector3d p = perpendicularVector(m_plane.normal);
    const Eigen::Vector3d q = m_plane.normal.cross(p);
    for (const double a : {-m_extent, m_extent})
        for (const double b : {-m_extent, m_extent})
            box.extend(m_plane.origin + a * p + b * q);
    return box;
}

std::pair<Eigen::Vector3d, Eigen::Vector3d> PlaneRender::basis() const {
    const Eigen::Vector3d& n = m_plane.normal;
    Eigen::Vector3d u = perpendicularVector(n);
    if ((m_plane.direction.array().abs() > kDirectionEpsilon).any()) {
        const Eigen::Vector3d inPlane = m_plane.direction - n.dot(m_plane.direction) * n;
        if ((inPlane.array().abs() > kDirectionEpsilon).any())
            u = inPlane.normalized();
    }
    return {u, n.cross(u)};
}

std::optional<PlaneRender::Triangles> PlaneRender::triangles() const {
    if (!isPlaneValid())
        return std::nullopt;
    const auto [u, v] = basis();
    const double e = m_extent;
    const std::array<Eigen::Vector3d, 4> strip{e * (u - v), e * (u + v), e * (-u - v), e * (-u + v)};
    Triangles corners;
    for (const auto& [slot, corner] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 1}, {5, 3}})
        corners[std::size_t(slot)] = strip[std::size_t(corner)].cast<float>();
    return corners;
}

void PlaneRender::updateSpacing(const QvRenderAreaCamera& camera) {
    const float distance = camera.pose().column(3).toVector3D().length();
    const double rounded = distance > 0 ? std::exp2(std::floor(std::log2(double(distance)) - 4)) : 0;
    const double least = m_extent * 2 / kMostLinesPerSide;
    const double spacing = rounded > least ? rounded : least;
    if (!(spacing == m_gridSpacing)) {
        m_gridSpacing = spacing;
        m_built = false;
    }
}

void PlaneRender::build() {
    const auto [u, v] = basis();
    const double s = m_gridSpacing, e = m_extent;
    const Eigen::Vector3d p1 = e * (u - v), p2 = -e * (u + v), p3 = e * (-u + v), p4 = e * (u + v);
    m_square.assign({vertexAt(p1), vertexAt(p4), vertexAt(p2), vertexAt(p3)});

    std::vector<RenderUtility::ColoredVertex> lines;
    for (const auto& [from, to] : {std::pair{p3, p4}, {p4, p1}, {p1, p2}, {p2, p3}}) {
        lines.push_back(vertexAt(from));
        lines.push_back(vertexAt(to));
    }
    const double k = std::floor(e / s);
    if (2 * k < INT_MAX) {
        const auto count = static_cast<int>(2 * k);
        for (const bool alongV : {true, false})
            for (int i = 0; i <= count; ++i) {
                const double t = i - count / 2;
                const Eigen::Vector3d across = alongV ? Eigen::Vector3d(t * s * u) : Eigen::Vector3d(t * s * v);
                const Eigen::Vector3d reach = alongV ? Eigen::Vector3d(e * v) : Eigen::Vector3d(e * u);
                lines.push_back(vertexAt(across + (alongV ? reach : -reach)));
                lines.push_back(vertexAt(across - (alongV ? reach : -reach)));
            }
    }
    m_grid.assign(std::move(lines));

    std::vector<RenderUtility::ColoredVertex> points;
    for (const Eigen::Vector3d& point : m_plane.points)
        points.push_back(vertexAt(point - m_plane.origin));
    m_points.assign(std::move(points));
    m_built = true;
}

void PlaneRender::renderPass(GlPass pass, const QvRenderAreaCamera& camera) {
    if (pass != GlPass::Plane || !m_visible)
        return;
    setExtent(m_view.sceneBox(false).diagonal().norm());
    if (!isPlaneValid())
        return;
    updateSpacing(camera);
    if (!m_built)
        build();

    PrimitivePass primitives(camera, {m_plane.origin, true});
    if (m_changing && m_points.size() > 0)
        primitives.drawDots(m_points, {0, m_points.size()}, kPointDiameter, kPointColor);
    gl().glDepthMask(GL_FALSE);
    primitives.draw(GL_TRIANGLE_STRIP, m_square, m_changing ? kChangingColor : kPlaneColor);
    gl().glDepthMask(GL_TRUE);
    primitives.draw(GL_LINES, m_grid, kGridColor);
    // Writes only depth, so that what is drawn later lies behind the plane.
    primitives.draw(GL_TRIANGLE_STRIP, m_square, kDepthOnly);
}
