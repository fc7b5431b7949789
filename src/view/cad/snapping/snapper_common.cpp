/*
 * Measures between space and window through the camera, the only state used here; a position that
 * does not project comes out infinitely deep or far, so it loses a comparison for the nearest.
 */
#include "view/cad/snapping/snapper_common.h"

#include "geometry/primitives/vectors.h"
#include "view/camera/conversions.h"

#include <QMouseEvent>

using RenderUtility::SimplePoint;

SimplePoint SnapperCommon::segmentMidpoint(const SimplePoint& a, const SimplePoint& b) {
    return RenderUtility::simplePoint((a.position + b.position) * 0.5f);
}

SimplePoint SnapperCommon::pointOnSegment(const QLineF& screenLine, const QPointF& screenPoint, const SimplePoint& a,
                                          const SimplePoint& b) const {
    // The exact match hands back the end's own coordinates, free of the rounding that a way
    // through the ray would add. Only the position is taken over, not the colour.
    if (screenPoint == screenLine.p1())
        return RenderUtility::simplePoint(a.position);
    if (screenPoint == screenLine.p2())
        return RenderUtility::simplePoint(b.position);
    const QvRenderAreaCamera::Ray ray = m_camera->ray(screenPoint);
    // Worked out in doubles; only the result is narrowed to float.
    const Eigen::Vector3d nearest = segmentPointNearestRay(a.position.cast<double>(), b.position.cast<double>(),
                                                           toEigen(ray.origin), toEigen(ray.direction));
    return RenderUtility::simplePoint(nearest.cast<float>());
}

float SnapperCommon::depthOf(const SimplePoint& position) const {
    const auto placed = m_camera->projectWithDepth(RenderUtility::toQVector(position));
    return placed ? placed->z() : noDepth();
}

double SnapperCommon::screenDistance(const SimplePoint& position, const QMouseEvent& event) const {
    const auto placed = m_camera->projectLocal(RenderUtility::toQVector(position));
    return placed ? QLineF(*placed, event.localPos()).length() : std::numeric_limits<double>::infinity();
}
