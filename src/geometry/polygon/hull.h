/// Outlines of point sets in the plane, as indices of points in clockwise order (with y up).
#pragma once

#include <QPolygon>

#include <span>
#include <vector>

namespace Geometry::Hull {

struct Point {
    float x = 0;
    float y = 0;
};

/// Only true corners, from the lowest index among them. The points must be finite.
std::vector<std::size_t> calculateConvex(std::span<const Point> points);

/// The convex hull with its edges dug inwards while they are longer than `edgeFraction` of its outline.
/// Starts at the lowest index on it.
std::vector<std::size_t> calculateConcave(std::span<const Point> points, double edgeFraction);

} // namespace Geometry::Hull

/// The concave hull with edges of about a fortieth of the outline, truncated to integers.
QPolygon hullPolygon(std::span<const Geometry::Hull::Point> points);
