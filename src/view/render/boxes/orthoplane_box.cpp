#include "view/render/boxes/orthoplane_box.h"

#include "view/camera/box_handling.h"
#include "view/camera/render_area_camera.h"

#include <Eigen/SVD>
#include <QApplication>
#include <QMouseEvent>

#include <cmath>
#include <limits>

namespace {

constexpr int kWidthFace = 1;
constexpr int kDepthFace = 2;
constexpr int kHeightFace = 5;

Eigen::Vector3d unitOrZero(const Eigen::Vector3d& vector) {
    const double length = vector.norm();
    return length > 0 ? Eigen::Vector3d(vector / length) : Eigen::Vector3d::Zero();
}

double radians(double degrees) {
    return degrees * EIGEN_PI / 180;
}

double degrees(double radians) {
    return radians * 180 / EIGEN_PI;
}

} // namespace

void QvOrthoplaneBox::resetAround(const Eigen::Vector3d& center) {
    const double h = 2.5;
    m_corners = {center + Eigen::Vector3d(-h, -h, -h), center + Eigen::Vector3d(h, -h, -h),
                 center + Eigen::Vector3d(h, h, -h),   center + Eigen::Vector3d(-h, h, -h),
                 center + Eigen::Vector3d(h, -h, h),   center + Eigen::Vector3d(-h, -h, h),
                 center + Eigen::Vector3d(-h, h, h),   center + Eigen::Vector3d(h, h, h)};
    Q_EMIT changed();
}

void QvOrthoplaneBox::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT changed();
}

Eigen::Vector3d QvOrthoplaneBox::boundingBox(Eigen::Vector3d& min, Eigen::Vector3d& max) const {
    min.setConstant(std::numeric_limits<double>::max());
    max.setConstant(-std::numeric_limits<double>::max());
    for (const Eigen::Vector3d& corner : m_corners) {
        min = min.cwiseMin(corner);
        max = max.cwiseMax(corner);
    }
    return (min + max) / 2;
}

void QvOrthoplaneBox::setPosition(const Eigen::Vector3d& position) {
    const Eigen::Vector3d shift = position - m_corners[0];
    for (Eigen::Vector3d& corner : m_corners)
        corner += shift;
    Q_EMIT changed();
}

Eigen::Vector3d QvOrthoplaneBox::sizes() const {
    const Corners& c = m_corners;
    return {(c[1] - c[0]).norm(), (c[5] - c[0]).norm(), (c[3] - c[0]).norm()};
}

void QvOrthoplaneBox::setSizes(double width, double height, double depth) {
    if (!(width > 0 && height > 0 && depth > 0))
        return;
    setFaceDistance(kWidthFace, width);
    setFaceDistance(kHeightFace, height);
    setFaceDistance(kDepthFace, depth);
    Q_EMIT changed();
}

void QvOrthoplaneBox::setFaceDistance(int face, double distance) {
    const OrientedBox::Face& f = OrientedBox::kFaces[std::size_t(face)];
    const Eigen::Vector3d difference = m_corners[std::size_t(f.corners[0])] - m_corners[std::size_t(f.inner)];
    const double length = difference.norm();
    const Eigen::Vector3d outward = length > 0 ? Eigen::Vector3d(difference / length) : difference;
    for (const int corner : f.corners)
        m_corners[std::size_t(corner)] += (distance - length) * outward;
}

void QvOrthoplaneBox::flip() {
    std::swap(m_corners[0], m_corners[2]);
    std::swap(m_corners[1], m_corners[3]);
    std::swap(m_corners[4], m_corners[6]);
    std::swap(m_corners[5], m_corners[7]);
    Q_EMIT changed();
}

OrientedBox QvOrthoplaneBox::shape() const {
    OrientedBox box;
    box.corners = m_corners;
    return box;
}

Eigen::Matrix4d QvOrthoplaneBox::boxMatrix() const {
    const Corners& c = m_corners;
    Eigen::Matrix4d matrix = Eigen::Matrix4d::Identity();
    matrix.block<3, 1>(0, 0) = (c[1] - c[0]) / 2;
    matrix.block<3, 1>(0, 1) = (c[5] - c[0]) / 2;
    matrix.block<3, 1>(0, 2) = c[3] - c[0];
    matrix.block<3, 1>(0, 3) = (c[0] + c[1] + c[4] + c[5]) / 4;
    return matrix;
}

Eigen::Matrix3d QvOrthoplaneBox::orientation() const {
    const Corners& c = m_corners;
    Eigen::Matrix3d rows;
    rows.row(0) = unitOrZero(c[1] - c[0]).transpose();
    rows.row(1) = unitOrZero(c[5] - c[0]).transpose();
    rows.row(2) = unitOrZero(c[3] - c[0]).transpose();
    const Eigen::JacobiSVD<Eigen::Matrix3d> svd(rows, Eigen::ComputeFullU | Eigen::ComputeFullV);
    return svd.matrixU() * svd.matrixV().transpose();
}

void QvOrthoplaneBox::angles(double& yaw, double& pitch, double& roll) const {
    const Eigen::Matrix3d r = orientation();
    yaw = degrees(std::atan2(r(2, 0), r(2, 1)));
    pitch = degrees(std::atan2(r(2, 2), std::hypot(r(0, 2), r(1, 2))));
    roll = degrees(std::atan2(-r(0, 2), r(1, 2)));
}

void QvOrthoplaneBox::setAngles(double yaw, double pitch, double roll) {
    const double sy = std::sin(radians(yaw)), cy = std::cos(radians(yaw));
    const double sp = std::sin(radians(pitch)), cp = std::cos(radians(pitch));
    const double sq = std::sin(radians(roll)), cq = std::cos(radians(roll));
    Eigen::Matrix3d target;
    target << sp * sq * sy + cy * cq, sp * cy * sq - cq * sy, -cp * sq, //
        sq * cy - sp * cq * sy, -cq * cy * sp - sq * sy, cq * cp,       //
        cp * sy, cp * cy, sp;
    const Eigen::Matrix3d turn = target.transpose() * orientation();
    const Eigen::Vector3d pivot = m_corners[0];
    for (Eigen::Vector3d& corner : m_corners)
        corner = pivot + turn * (corner - pivot);
    Q_EMIT changed();
}

void QvOrthoplaneBox::fitToDefinitionLine(const Eigen::Vector3d& start, const std::optional<Eigen::Vector3d>& end) {
    if (!end) {
        const Eigen::Vector3d s = start;
        m_corners = {s + Eigen::Vector3d(0, -2.5, 0), s + Eigen::Vector3d(5, -2.5, 0), s + Eigen::Vector3d(5, 2.5, 0),
                     s + Eigen::Vector3d(0, 2.5, 0),  s + Eigen::Vector3d(5, -2.5, 5), s + Eigen::Vector3d(0, -2.5, 5),
                     s + Eigen::Vector3d(0, 2.5, 5),  s + Eigen::Vector3d(5, 2.5, 5)};
        Q_EMIT changed();
        return;
    }
    const Eigen::Vector3d middle = (start + *end) / 2;
    const Eigen::Vector3d line = *end - start;
    // The horizontal direction is normalised, so that the width is the run and both ends lie on the box.
    const Eigen::Vector3d horizontal = unitOrZero({line.x(), line.y(), 0});
    const double run = std::hypot(line.x(), line.y());
    const Eigen::Vector3d a1 = run / 2 * horizontal;
    const Eigen::Vector3d a2 = std::abs(line.z()) / 2 * Eigen::Vector3d::UnitZ();
    const Eigen::Vector3d a3 = 0.1 * run / 2 * Eigen::Vector3d(-horizontal.y(), horizontal.x(), 0);
    m_corners = {middle - a1 - a2 - a3, middle + a1 - a2 - a3, middle + a1 - a2 + a3, middle - a1 - a2 + a3,
                 middle + a1 + a2 - a3, middle - a1 + a2 - a3, middle - a1 + a2 + a3, middle + a1 + a2 + a3};
    Q_EMIT changed();
}

void QvOrthoplaneBox::mousePressEvent(QMouseEvent* event, const QvRenderAreaCamera& camera) {
    if (!m_enabled)
        return;
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->localPos();
    if (event->button() != Qt::RightButton)
        return;
    m_grabbed = pick(event->localPos(), camera);
    if (m_grabbed.isValid()) {
        m_lastMousePosition = event->localPos();
        Q_EMIT changed();
    }
}

void QvOrthoplaneBox::mouseMoveEvent(QMouseEvent* event, const QvRenderAreaCamera& camera) {
    if (!m_enabled)
        return;
    if (!m_grabbed.isValid() || !(event->buttons() & Qt::RightButton))
        return updateHover(event->localPos(), camera);
    dragBy(event->localPos() - m_lastMousePosition, event->modifiers(), camera);
    m_lastMousePosition = event->localPos();
    Q_EMIT changed();
}

void QvOrthoplaneBox::mouseReleaseEvent(QMouseEvent* event, const QvRenderAreaCamera& camera) {
    if (!m_enabled)
        return;
    if (event->button() == Qt::RightButton)
        return updateHover(event->localPos(), camera);
    if (event->button() != Qt::LeftButton)
        return;
    const auto pressed = std::exchange(m_pressPosition, std::nullopt);
    const bool click = pressed && (event->localPos() - *pressed).manhattanLength() < QApplication::startDragDistance();
    if (!m_definitionLine || !click)
        return;
    if (m_definitionLine->end) {
        m_definitionLine.reset();
        m_savedCorners.reset();
        Q_EMIT definitionLineConfirmed();
    } else if (m_definitionLine->start) {
        m_definitionLine->end = m_definitionLine->start;
    }
}

void QvOrthoplaneBox::onToolSwitched(int tool) {
    if (tool == kDefinitionLineTool) {
        m_definitionLine.emplace();
        m_savedCorners = m_corners;
        return;
    }
    m_definitionLine.reset();
    if (m_savedCorners) {
        m_corners = *std::exchange(m_savedCorners, std::nullopt);
        Q_EMIT changed();
    }
}

void QvOrthoplaneBox::onHoveredPoint(const Eigen::Vector3d& point) {
    if (!m_definitionLine)
        return;
    (m_definitionLine->end ? m_definitionLine->end : m_definitionLine->start) = point;
    fitToDefinitionLine(*m_definitionLine->start, m_definitionLine->end);
}

BoxElement QvOrthoplaneBox::pick(const QPointF& position, const QvRenderAreaCamera& camera) const {
    return pickEdgeOrFace(shape().translated(-camera.worldCenter()), camera, position);
}

void QvOrthoplaneBox::updateHover(const QPointF& position, const QvRenderAreaCamera& camera) {
    const BoxElement hovered = pick(position, camera);
    if (hovered != m_hovered) {
        m_hovered = hovered;
        m_grabbed = {};
        Q_EMIT changed();
    } else if (m_grabbed.isValid()) {
        m_grabbed = {};
        Q_EMIT changed();
    }
}

void QvOrthoplaneBox::dragBy(const QPointF& pixels, Qt::KeyboardModifiers modifiers, const QvRenderAreaCamera& camera) {
    const BoxDrag motion(camera, pixels, modifiers & Qt::ShiftModifier);
    const OrientedBox box = shape();
    if (m_grabbed.kind == BoxElement::Edge) {
        const Eigen::Vector3d axis = box.edgeDirection(m_grabbed.index);
        rotateAboutEdge(m_grabbed.index, motion.degreesAbout(axis));
    } else if (m_grabbed.kind == BoxElement::Face) {
        const Eigen::Vector3d inward = box.facePlane(m_grabbed.index).normal();
        moveFace(m_grabbed.index, motion.shiftAlong(inward), modifiers & Qt::ControlModifier);
    }
}

void QvOrthoplaneBox::rotateAboutEdge(int edge, double degrees) {
    const Eigen::Vector3d axis = shape().edgeDirection(edge);
    if (!axis.allFinite())
        return;
    const Eigen::Matrix3d turn = Eigen::AngleAxisd(radians(degrees), axis).toRotationMatrix();
    const Eigen::Vector3d pivot = m_corners[0];
    for (Eigen::Vector3d& corner : m_corners)
        corner = pivot + turn * (corner - pivot);
}

void QvOrthoplaneBox::moveFace(int face, Eigen::Vector3d shift, bool pair) {
    const OrientedBox::Face& f = OrientedBox::kFaces[std::size_t(face)];
    const Eigen::Vector3d& first = m_corners[std::size_t(f.corners[0])];
    const Eigen::Vector3d toInner = m_corners[std::size_t(f.inner)] - first;
    const double depth = toInner.norm();
    const Eigen::Vector3d inward = unitOrZero(toInner);
    // A face that would reach the far side stops one unit short of it.
    if (depth > 0 && shift.dot(inward) >= depth)
        shift = (depth - 1) * inward;
    std::array<bool, 8> moves{};
    for (const int corner : f.corners)
        moves[std::size_t(corner)] = true;
    if (pair)
        moves.fill(true);
    for (std::size_t corner = 0; corner < moves.size(); ++corner)
        if (moves[corner])
            m_corners[corner] += shift;
}
