/*
 * Computes each value directly from its arguments and keeps no state; the differences behind
 * heights and angles are taken in double precision.
 */
#include "view/camera/measurement.h"

#include "geometry/primitives/vectors.h"
#include "view/camera/conversions.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace RenderUtility {

float distance2D(const QVector3D& a, const QVector3D& b) {
    return static_cast<float>(planarDistance(toEigen(a), toEigen(b)));
}

float distance3D(const QVector3D& a, const QVector3D& b) {
    return a.distanceToPoint(b);
}

double heightDifference(const QVector3D& a, const QVector3D& b) {
    return double{a.z()} - b.z();
}

QVector3D midpoint(const QVector3D& a, const QVector3D& b) {
    return (a + b) / 2;
}

double slopeAngle(const QVector3D& a, const QVector3D& b) {
    // atan2 copes with a run of 0: a vertical segment gives 90, and coinciding points give 0.
    return qRadiansToDegrees(std::atan2(std::abs(heightDifference(a, b)), planarDistance(toEigen(a), toEigen(b))));
}

double azimuth(const QVector3D& a, const QVector3D& b) {
    const Eigen::Vector3d step = toEigen(b) - toEigen(a);
    if (step.x() == 0 && step.y() == 0)
        return std::numeric_limits<double>::quiet_NaN();
    // With x passed before y, the angle starts at +y and grows towards +x. Due west comes out as
    // -90 and becomes 270, while due north becomes 360, which the remainder takes back to 0.
    return std::fmod(qRadiansToDegrees(std::atan2(step.x(), step.y())) + 360, 360);
}

double lineAngle(const QPointF& a, const QPointF& b) {
    const QPointF step = b - a;
    // Swapping the points changes nothing: steps of (10, 10) and (-10, -10) both give 45, so a
    // text is never laid upside down.
    return step.x() == 0 ? 90 : qRadiansToDegrees(std::atan(step.y() / step.x()));
}

QColor markerColor(bool validationPoint, bool greyed) {
    if (greyed)
        return validationPoint ? QColor(128, 128, 128) : QColor(80, 80, 80);
    return validationPoint ? QColor(128, 255, 0) : QColor(255, 128, 0);
}

QVector<int> defaultSnapModes() {
    return {0, 2, 3, 4};
}

} // namespace RenderUtility
