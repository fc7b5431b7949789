/// Cutting mesh triangles into pieces in plan, and the heights and colours of the pieces' corners.
#pragma once

#include "geometry/primitives/planar.h"

#include <QVector>

#include <cstdint>

QPolygonF closedTriangle(const QPointF& p0, const QPointF& p1, const QPointF& p2);

/// Appends triangles that cover the odd-even area of a closed polygon; an open one gives none. They are
/// counter-clockwise, except that a polygon that is a triangle is appended as it is.
void triangulatePiece(const QPolygonF& piece, QVector<Triangle2D>& triangles);

/// The common part as a closed polygon with the winding of `subject`, or an empty one. `clip` must be
/// counter-clockwise: a clockwise one has no inside.
QPolygonF intersectTriangles(const Triangle2D& subject, const Triangle2D& clip);

/// Clamps to [0, 1]; not a number gives 0.
inline double clampUnit(double value) {
    return value > 0 ? std::min(value, 1.0) : 0;
}

/// Height and colour as linear functions of x and y over one triangle, and beyond it.
class TrianglePlanes {
public:
    struct Point {
        Eigen::Vector3f position;
        std::array<std::uint8_t, 3> color = {}; ///< Red, green, blue.
    };

    static TrianglePlanes fromTriangle(const std::array<Point, 3>& corners);

    /// None for a vertical triangle.
    std::optional<Point> interpolate(const QPointF& at) const;

private:
    // The rows are height, red, green and blue.
    Eigen::Vector2d m_origin;
    Eigen::Vector4d m_valuesAtOrigin;
    Eigen::Matrix<double, 4, 2> m_gradients;
};
