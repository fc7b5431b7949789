/*
 * Converts between world points and the scene of a section image, and cuts world segments to the
 * section box. A world point passes through the world transform into box space, then into the
 * frame's local axes, and is finally offset by the scene rectangle's corner; unproject walks the
 * same path backwards. Scene and box space share one unit, so nothing is scaled on the way.
 */
#include "view/render2d/render_area_view.h"

#include <algorithm>
#include <limits>

namespace Render2d {
namespace {

constexpr double kFrameTolerance = 0.001;

// A zero vector is returned as it is, since dividing by its length would fill the axis with NaN.
Eigen::Vector3d normalizedOrSame(const Eigen::Vector3d& v) {
    const double length = v.norm();
    return length > 0 ? Eigen::Vector3d(v / length) : v;
}

} // namespace

// For u = (2, 0, 0), v = (0, 1, 0) and centre (0, 0, 0), the origin is (-2, -1, 0), the width 4
// and the height 2. The z axis follows from the other two, here (0, 0, -1), so the sign of w has
// no influence on it.
RenderAreaView::Frame::Frame(const Eigen::Matrix4d& box, double depth) : depth(depth) {
    const Eigen::Vector3d u = box.block<3, 1>(0, 0);
    const Eigen::Vector3d v = box.block<3, 1>(0, 1);
    const Eigen::Vector3d w = box.block<3, 1>(0, 2);
    const Eigen::Vector3d centre = box.block<3, 1>(0, 3);
    origin = centre - u - v;
    xAxis = normalizedOrSame(u);
    yAxis = normalizedOrSame(v);
    zAxis = yAxis.cross(xAxis);
    width = 2 * u.norm();
    height = 2 * v.norm();
    depthExtent = w.norm();
}

// The dot products are true coordinates, and fromLocal their inverse, as long as u and v are
// perpendicular and not zero.
Eigen::Vector3d RenderAreaView::Frame::local(const Eigen::Vector3d& point) const {
    const Eigen::Vector3d d = point - origin;
    return {xAxis.dot(d), yAxis.dot(d), zAxis.dot(d)};
}

Eigen::Vector3d RenderAreaView::Frame::fromLocal(const Eigen::Vector3d& l) const {
    return origin + l.x() * xAxis + l.y() * yAxis + l.z() * zAxis;
}

bool RenderAreaView::Frame::contains(const Eigen::Vector3d& l) const {
    return l.minCoeff() >= -kFrameTolerance && l.x() <= width + kFrameTolerance && l.y() <= height + kFrameTolerance &&
           l.z() <= depthExtent + kFrameTolerance;
}

RenderAreaView::RenderAreaView(const Eigen::Affine3d& worldTransform, const Eigen::Matrix4d& box, double depth,
                               const QRectF& sceneRect)
    : m_worldTransform(worldTransform), m_frame(box, depth), m_sceneRect(sceneRect) {}

// A point outside the box still gets its scene position, with inView false. With the scene corner
// at (100, 50), local (3, 2, z) lands on (103, 52).
ProjectedPoint RenderAreaView::project(const Eigen::Vector3d& world) const {
    const Eigen::Vector3d l = m_frame.local(m_worldTransform * world);
    return {{m_sceneRect.left() + l.x(), m_sceneRect.top() + l.y()}, m_frame.contains(l)};
}

Eigen::Vector3d RenderAreaView::toWorld(const Eigen::Vector3d& local) const {
    return m_worldTransform.inverse() * m_frame.fromLocal(local);
}

// Projection drops the depth, so the frame's depth stands in for it. Projecting a point and coming
// back returns the same point if it lay on that plane.
Eigen::Vector3d RenderAreaView::unproject(const QPointF& scene) const {
    return toWorld({scene.x() - m_sceneRect.left(), scene.y() - m_sceneRect.top(), m_frame.depth});
}

QPointF RenderAreaView::clampToView(const QPointF& scene) const {
    const double x = std::clamp(scene.x() - m_sceneRect.left(), 0.0, m_frame.width);
    const double y = std::clamp(scene.y() - m_sceneRect.top(), 0.0, m_frame.height);
    return {x + m_sceneRect.left(), y + m_sceneRect.top()};
}

// Intersects the line with the three pairs of box faces. The direction has length 1, so t is a
// distance: 0 at a, length at b. For a width of 10 and x running from -5 to 15, t0 is 4.999 and t1
// is 15.001, which puts the ends at x = -0.001 and 10.001.
bool RenderAreaView::clipSegment(Eigen::Vector3d& a, Eigen::Vector3d& b) const {
    const Eigen::Vector3d la = m_frame.local(m_worldTransform * a);
    const Eigen::Vector3d lb = m_frame.local(m_worldTransform * b);
    const Eigen::Vector3d low = Eigen::Vector3d::Constant(-kFrameTolerance);
    const Eigen::Vector3d high(m_frame.width + kFrameTolerance, m_frame.height + kFrameTolerance,
                               m_frame.depthExtent + kFrameTolerance);
    const double length = (lb - la).norm();
    const Eigen::Vector3d d = length > 0 ? Eigen::Vector3d((lb - la) / length) : Eigen::Vector3d(lb - la);

    double t0 = -std::numeric_limits<double>::infinity();
    double t1 = std::numeric_limits<double>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces, the line is either between them or misses the box;
        // dividing by 0 is avoided. A segment of zero length takes this branch on all three axes
        // and is thus tested as a point.
        if (d[axis] == 0) {
            if (la[axis] < low[axis] || la[axis] > high[axis])
                return false;
            continue;
        }
        double near = (low[axis] - la[axis]) / d[axis];
        double far = (high[axis] - la[axis]) / d[axis];
        // Against the axis, the high face is met first.
        if (near > far)
            std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
    }
    if (t0 > t1 || t1 < 0 || t0 > length)
        return false;
    const Eigen::Vector3d start = la;
    // An end that lies inside is not sent through the transforms and back, which would round it.
    if (t0 > 0)
        a = toWorld(start + t0 * d);
    if (t1 < length)
        b = toWorld(start + t1 * d);
    return true;
}

} // namespace Render2d
