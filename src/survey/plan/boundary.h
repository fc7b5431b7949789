#pragma once

#include "survey/plan/convex_polygon.h"

#include <Eigen/Geometry>
#include <QPolygonF>

#include <span>
#include <vector>

/// Throws `std::invalid_argument` for a polygon that is not finite or whose corners all lie on one line.
void checkPolygon(const QPolygonF& polygon);

Eigen::AlignedBox2d boundsOf(std::span<const QPointF> points);

/// The area inside some polygons by the odd-even rule: a polygon within another is a hole, and so is an overlap.
/// The polygons may be open or closed, of either winding, and cross themselves. Any number of threads may read it.
class Boundary {
public:
    /// Works in coordinates relative to `origin`. Throws as `checkPolygon` does.
    explicit Boundary(std::span<const QPolygonF> polygons, const Eigen::Vector3d& origin = Eigen::Vector3d::Zero());

    const Eigen::AlignedBox2d& bounds() const { return m_bounds; }
    bool contains(const QPointF& point) const;

    /// Where the outlines cross the line at height `y`, ascending. The inside runs from each entry at an even position
    /// up to the next one.
    std::vector<double> crossingsAt(double y) const;

    enum class Overlap { None, Whole, Part };

    /// Replaces `pieces` by the inside of `polygon`. For `Whole` that is the polygon itself.
    Overlap cut(const ConvexPolygon& polygon, std::vector<ConvexPolygon>& pieces) const;

private:
    std::size_t bandAt(double y) const;
    std::vector<std::size_t> edgesThrough(const ConvexPolygon& polygon) const;
    template <class Visit>
    void forEachCrossing(double y, Visit visit) const;

    std::vector<QLineF> m_edges; ///< Each from its lower end to its upper one.
    Eigen::AlignedBox2d m_bounds;
    std::vector<std::vector<std::uint32_t>> m_bands; ///< The edges that reach into each horizontal strip of the bounds.
    double m_bandsPerUnit = 0;
};
