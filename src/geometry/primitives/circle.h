/// Circles as polygons.
#pragma once

#include <Eigen/Core>

#include <numbers>
#include <vector>

/// How far a chord of a drawn or exported circle may lie from the true one, in project units.
constexpr float kCircleTolerance = 0.001f;

namespace CadUtils {

/// The fewest chords that stay within `tolerance` of the circle, and at least 16.
int circleSegmentCount(float radius, float tolerance = kCircleTolerance);

inline double circleCircumference(double radius) {
    return radius * 2 * std::numbers::pi;
}

} // namespace CadUtils

/// A level, counter-clockwise ring that starts east of the centre. The first point is not repeated.
std::vector<Eigen::Vector3f> circleToPolygon(const Eigen::Vector3f& centre, float radius);
