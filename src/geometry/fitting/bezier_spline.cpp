/*
 * Computes cubic Bézier segments that pass through given points and join smoothly. firstControls()
 * solves for the first control of all segments together, and the second controls follow from
 * these.
 */
#include "geometry/fitting/bezier_spline.h"

#include <vector>

namespace {

/// Solves the tridiagonal system of the first controls, in which every entry above the diagonal is 1.
std::vector<QVector3D> firstControls(const QList<QVector3D>& points) {
    const int count = points.size() - 1;
    std::vector<float> diagonal = {2};
    std::vector<QVector3D> controls = {points[0] + 2 * points[1]};
    for (int i = 1; i < count; ++i) {
        const bool isLast = i == count - 1;
        // Elimination removes the entry left of the diagonal, which is 2 in the last row and 1
        // before. For the values 0, 1, 2 the diagonal becomes 2, 6 and the controls 1/3, 4/3.
        const float factor = (isLast ? 2 : 1) / diagonal.back();
        const QVector3D right = isLast ? 8 * points[i] + points[i + 1] : 4 * points[i] + 2 * points[i + 1];
        diagonal.push_back((isLast ? 7 : 4) - factor);
        controls.push_back(right - factor * controls.back());
    }
    controls.back() /= diagonal.back();
    for (int i = count - 2; i >= 0; --i)
        controls[i] = (controls[i] - controls[i + 1]) / diagonal[i];
    return controls;
}

} // namespace

QList<BezierSegment> bezierSplineThroughPoints(const QList<QVector3D>& points) {
    if (points.size() < 2)
        return {};
    // firstControls() needs at least two segments, as its first and last rows differ.
    if (points.size() == 2)
        return {{points[0], points[0], points[1], points[1]}};
    const std::vector<QVector3D> controls = firstControls(points);
    QList<BezierSegment> segments;
    for (int i = 0; i + 1 < points.size(); ++i) {
        const QVector3D& end = points[i + 1];
        // Mirroring the next first control at the joint gives both segments the same tangent
        // there. The last segment has no successor; the midpoint makes its curvature vanish at the
        // end.
        const bool isLast = i + 2 == points.size();
        segments.append({points[i], controls[i], isLast ? (end + controls[i]) / 2 : 2 * end - controls[i + 1], end});
    }
    return segments;
}
