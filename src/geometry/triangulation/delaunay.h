/// Constrained Delaunay triangulation in the plane, with exact predicates.
///
/// - Triangles are counter-clockwise and sorted. Nothing is removed outside an outline or inside a hole.
/// - Very flat triangles along the convex hull are left out, unless a segment asks for them.
/// - Of points at one place the first is used, also by the segments that name the others.
/// - A segment is split at the points that lie on it. One that crosses an earlier segment replaces it.
/// - There are no triangles for collinear points, or when a coordinate is not a number or beyond 1e60.
#pragma once

#include <Eigen/Core>
#include <QPointF>

#include <compare>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace algorithms::delaunay {

struct Triangle {
    std::size_t a = 0;
    std::size_t b = 0;
    std::size_t c = 0;
    auto operator<=>(const Triangle&) const = default;
};

using Segment = std::pair<std::size_t, std::size_t>;

/// Points whose extent in x or y is below `minimumExtent` count as collinear.
/// Throws std::out_of_range for a segment that names no point.
std::vector<Triangle> triangulate(std::span<const QPointF> points, std::span<const Segment> segments = {},
                                  double minimumExtent = std::numeric_limits<double>::epsilon());

template <typename T>
class PointProvider2dInterface {
public:
    virtual ~PointProvider2dInterface() = default;
    virtual std::size_t pointCount() const = 0;
    virtual Eigen::Vector2<T> point(std::size_t index) const = 0;
    virtual std::size_t segmentCount() const = 0;
    virtual Segment segment(std::size_t index) const = 0;
};

/// The triangulation of the points and segments of a provider, in float or double.
template <typename T>
class Triangulation {
public:
    void setProvider(std::unique_ptr<PointProvider2dInterface<T>> provider) { m_provider = std::move(provider); }
    const PointProvider2dInterface<T>& provider() const { return *m_provider; }

    /// Needs a provider.
    const std::vector<Triangle>& triangulate() {
        std::vector<QPointF> points(m_provider->pointCount());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Eigen::Vector2<T> point = m_provider->point(i);
            points[i] = {point.x(), point.y()};
        }
        std::vector<Segment> segments(m_provider->segmentCount());
        for (std::size_t i = 0; i < segments.size(); ++i)
            segments[i] = m_provider->segment(i);
        m_triangles = delaunay::triangulate(points, segments, std::numeric_limits<T>::epsilon());
        return m_triangles;
    }

private:
    std::unique_ptr<PointProvider2dInterface<T>> m_provider;
    std::vector<Triangle> m_triangles;
};

} // namespace algorithms::delaunay
