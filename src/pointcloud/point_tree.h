/// Nearest-neighbour searches among the points of a cloud.
#pragma once

#include "project/cloud/cloud.h"

#include <nanoflann.hpp>

#include <optional>

/// Some or all shown points of a cloud, numbered by their position in the list. It owns neither cloud nor list.
class PointSubset {
public:
    explicit PointSubset(const MorvaneCloud& cloud) : m_points(cloud.begin()), m_size(cloud.size()) {}
    PointSubset(const MorvaneCloud& cloud, std::span<const std::size_t> indices)
        : m_points(cloud.begin()), m_indices(indices.data()), m_size(indices.size()) {}

    std::size_t size() const { return m_size; }
    std::size_t cloudIndex(std::size_t position) const { return m_indices ? m_indices[position] : position; }
    const PointXYZRGBL& operator[](std::size_t position) const { return m_points[cloudIndex(position)]; }

    // What nanoflann asks of a data set.
    std::size_t kdtree_get_point_count() const { return m_size; }
    float kdtree_get_pt(std::size_t position, std::size_t axis) const {
        const PointXYZRGBL& point = (*this)[position];
        return axis == 0 ? point.x : axis == 1 ? point.y : point.z;
    }
    bool kdtree_get_bbox(auto&) const { return false; }

private:
    const PointXYZRGBL* m_points;
    const std::size_t* m_indices = nullptr;
    std::size_t m_size;
};

/// A k-d tree in space or, with two dimensions, in plan. The points must be finite and stay where they are. Places are
/// in the cloud's frame, and results are positions in the subset. Any number of threads may search.
template <int Dimensions>
class PointTree {
public:
    using Position = std::uint32_t;

    explicit PointTree(const PointSubset& points)
        : m_points(checked(points)),
          m_tree(Dimensions, m_points, nanoflann::KDTreeSingleIndexAdaptorParams(kLeafSize)) {}

    const PointSubset& points() const { return m_points; }
    /// All positions, neighbours together. Searching in this order is several times faster than at random.
    std::span<const Position> spatialOrder() const { return m_tree.vAcc; }

    /// Fills `found`, the nearest first, as far as there are points. `squaredDistances` must be as long.
    void nearest(const Eigen::Vector3f& place, std::span<Position> found, std::span<float> squaredDistances) const {
        m_tree.knnSearch(place.data(), found.size(), found.data(), squaredDistances.data());
    }

    /// The nearest point that is strictly nearer than `radius`.
    std::optional<Position> nearestWithin(const Eigen::Vector3f& place,
                                          double radius = std::numeric_limits<double>::infinity()) const {
        std::optional<Position> nearest;
        search(place, radius, [&](Position position, float squaredDistance) {
            nearest = position;
            return squaredDistance;
        });
        return nearest;
    }

    /// Calls `visit(point)` for the points that are strictly nearer than `radius`.
    template <class Visit>
    void forEachWithin(const Eigen::Vector3f& place, double radius, Visit visit) const {
        search(place, radius, [&](Position position, float) {
            visit(m_points[position]);
            return static_cast<float>(radius * radius);
        });
    }

private:
    static constexpr std::size_t kLeafSize = 32;

    /// `found(position, squaredDistance)` answers the squared radius within which the search goes on.
    template <class Found>
    struct Results {
        Found found;
        float limit;

        bool full() const { return true; }
        float worstDist() const { return limit; }
        bool addPoint(float squaredDistance, Position position) {
            if (squaredDistance < limit)
                limit = found(position, squaredDistance);
            return true;
        }
    };

    template <class Found>
    void search(const Eigen::Vector3f& place, double radius, Found found) const {
        Results<Found> results{found, static_cast<float>(radius * radius)};
        m_tree.findNeighbors(results, place.data(), nanoflann::SearchParams());
    }

    static const PointSubset& checked(const PointSubset& points) {
        if (points.size() > std::numeric_limits<Position>::max())
            throw std::length_error("Too many points in cloud");
        return points;
    }

    PointSubset m_points;
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PointSubset>, PointSubset, Dimensions>
        m_tree;
};
