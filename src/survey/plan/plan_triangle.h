#pragma once

#include "geometry/primitives/planar.h"
#include "project/mesh/mesh.h"
#include "survey/plan/boundary.h"

/// A triangle of a mesh as it is seen from above, in double precision. The mesh must outlive it.
class PlanTriangle {
public:
    /// `offset` is added to the mesh's local coordinates.
    PlanTriangle(const MorvaneMesh& mesh, std::size_t index, const Eigen::Vector3d& offset = Eigen::Vector3d::Zero()) {
        for (int i = 0; i < 3; ++i) {
            m_vertices[i] = &mesh.point(mesh.triangle(index)[i]);
            m_corners[i] = {m_vertices[i]->x + offset.x(), m_vertices[i]->y + offset.y()};
            m_heights[i] = m_vertices[i]->z + offset.z();
        }
        m_doubleArea = doubleSignedArea(m_corners[0], m_corners[1], m_corners[2]);
    }

    /// In the mesh's order.
    const Triangle2D& corners() const { return m_corners; }
    const PointXYZRGBL& vertex(int corner) const { return *m_vertices[corner]; }
    Eigen::AlignedBox2d bounds() const { return boundsOf(m_corners); }
    bool isClockwise() const { return m_doubleArea < 0; }
    /// False for a vertical triangle and for one that is not finite. Only one with an area answers what follows.
    bool hasArea() const { return m_doubleArea != 0 && std::isfinite(m_doubleArea + m_heights.sum()); }

    ConvexPolygon counterClockwise() const {
        return {m_corners[0], m_corners[isClockwise() ? 2 : 1], m_corners[isClockwise() ? 1 : 2]};
    }

    /// The share of each corner in a place; exact at the corners.
    Eigen::Vector3d weightsAt(const QPointF& place) const {
        const double second = doubleSignedArea(m_corners[0], place, m_corners[2]) / m_doubleArea;
        const double third = doubleSignedArea(m_corners[0], m_corners[1], place) / m_doubleArea;
        return {1 - second - third, second, third};
    }

    double height(const Eigen::Vector3d& weights) const { return weights.dot(m_heights); }

    /// Opaque.
    QRgb color(const Eigen::Vector3d& weights) const {
        const auto mixed = [&](int (*channel)(QRgb)) {
            const Eigen::Vector3d values(channel(vertex(0).color), channel(vertex(1).color), channel(vertex(2).color));
            return static_cast<int>(std::clamp(weights.dot(values) + 0.5, 0.0, 255.0));
        };
        return qRgb(mixed(qRed), mixed(qGreen), mixed(qBlue));
    }

private:
    std::array<const PointXYZRGBL*, 3> m_vertices;
    Triangle2D m_corners;
    Eigen::Vector3d m_heights;
    double m_doubleArea;
};
