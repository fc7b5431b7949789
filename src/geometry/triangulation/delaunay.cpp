/*
 * Turns points and segments into a sorted list of triangles. Input that is out of range or too
 * flat ends early with no triangles. Otherwise duplicates are mapped to their first point, three
 * outer corners are appended behind the input, and a DelaunayMesh takes the points in a shuffled
 * but local order. The segments follow once the points are in, and the inner triangles are read
 * out last.
 */
#include "geometry/triangulation/delaunay.h"

#include "geometry/triangulation/delaunay_mesh.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>
#include <stdexcept>

namespace algorithms::delaunay {
namespace {

using Index = DelaunayMesh::Index;

// The range in which the predicates are exact.
constexpr double kLargestCoordinate = 1e60;
constexpr double kSmallestCoordinate = 1e-40;

// NaN fails both comparisons, so it counts as out of range.
bool isInRange(const QPointF& point) {
    return std::abs(point.x()) <= kLargestCoordinate && std::abs(point.y()) <= kLargestCoordinate;
}

std::vector<QPointF> withTinyValuesAsZero(std::span<const QPointF> points) {
    const auto flushed = [](double value) { return std::abs(value) < kSmallestCoordinate ? 0 : value; };
    std::vector<QPointF> result;
    // Leaves room for the three outer corners that are appended later.
    result.reserve(points.size() + 3);
    for (const QPointF& point : points)
        result.emplace_back(flushed(point.x()), flushed(point.y()));
    return result;
}

/// The equilateral triangle around the circle that holds the box with a margin of a tenth on each side.
void appendSuperTriangle(std::vector<QPointF>& points, const Eigen::AlignedBox2d& box) {
    const Eigen::Vector2d centre = box.center();
    // Far from the origin, a tiny box would have outer corners that round onto its own points.
    // This floor grows with the distance of the centre.
    const double beyondRounding = 16 * std::numeric_limits<double>::epsilon() * centre.norm();
    // Half the diagonal reaches the box corners, and the other tenth is the margin.
    const double radius = std::max(0.6 * box.diagonal().norm(), beyondRounding);
    for (int k = 0; k < 3; ++k) {
        const double angle = std::numbers::pi * (0.5 + k * 2.0 / 3);
        // The inscribed circle of an equilateral triangle has half the radius of the outer one,
        // hence the 2. A diagonal of 10 gives a circle of 6 and corners 12 from the centre,
        // counter-clockwise from the top.
        points.emplace_back(centre.x() + 2 * radius * std::cos(angle), centre.y() + 2 * radius * std::sin(angle));
    }
}

/// For each point, the lowest index of a point at its place.
std::vector<Index> firstOccurrences(std::span<const QPointF> points) {
    const auto place = [&](Index i) { return std::pair(points[i].x(), points[i].y()); };
    std::vector<Index> sorted(points.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    // Stability keeps equal places in index order, so the lowest index leads its group. The loop
    // below hands it on: places A, B, A give 0, 1, 0.
    std::ranges::stable_sort(sorted, {}, place);
    std::vector<Index> first(points.size());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        first[sorted[i]] = i > 0 && place(sorted[i]) == place(sorted[i - 1]) ? first[sorted[i - 1]] : sorted[i];
    return first;
}

std::uint64_t zOrderKey(const QPointF& point, const Eigen::AlignedBox2d& box) {
    constexpr int kBits = 31;
    // The longer side maps to 2^31, so its far end needs bit 31 and the loop below covers 32 bits
    // per axis. The box must have an extent above zero.
    const double scale = double(1u << kBits) / box.sizes().maxCoeff();
    const auto x = std::uint64_t((point.x() - box.min().x()) * scale);
    const auto y = std::uint64_t((point.y() - box.min().y()) * scale);
    std::uint64_t key = 0;
    // Interleaves the bits with y above x: x = 2 and y = 1 give binary 0110, which is 6.
    for (int bit = kBits; bit >= 0; --bit)
        key = key << 2 | (y >> bit & 1) << 1 | (x >> bit & 1);
    return key;
}

/// Random rounds of doubling size keep the flips few; a space-filling curve within each keeps the walks short.
std::vector<Index> insertionOrder(std::span<const QPointF> points, const std::vector<Index>& first,
                                  const Eigen::AlignedBox2d& box) {
    // The default seed makes the order, and so the result, the same on each run.
    std::minstd_rand random;
    std::vector<std::tuple<int, std::uint64_t, Index>> keys;
    // About half the draws have no trailing zero bit, a quarter have one, and so on. Negated, the
    // rare high counts sort first, so the rounds grow towards the end. Points that repeat an
    // earlier place are left out.
    for (Index i = 0; i < first.size(); ++i)
        if (first[i] == i)
            keys.emplace_back(-std::countr_zero(random()), zOrderKey(points[i], box), i);
    std::ranges::sort(keys);
    std::vector<Index> order(keys.size());
    std::ranges::transform(keys, order.begin(), [](const auto& key) { return std::get<Index>(key); });
    return order;
}

} // namespace

std::vector<Triangle> triangulate(std::span<const QPointF> points, std::span<const Segment> segments,
                                  double minimumExtent) {
    if (points.size() > DelaunayMesh::kMostPoints)
        throw std::length_error("Too many points to triangulate.");
    Eigen::AlignedBox2d box;
    for (const QPointF& point : points)
        box.extend(Eigen::Vector2d(point.x(), point.y()));
    // The range test comes before the extent, since a box around NaN has no meaningful size. Three
    // points at one height have an extent of 0 and stop here.
    if (points.size() < 3 || !std::ranges::all_of(points, isInRange) ||
        box.sizes().minCoeff() < std::max(minimumExtent, kSmallestCoordinate))
        return {};

    std::vector<QPointF> vertices = withTinyValuesAsZero(points);
    // Must run before the outer corners are appended, so that it has entries for the input points
    // alone.
    const std::vector<Index> first = firstOccurrences(vertices);
    appendSuperTriangle(vertices, box);
    DelaunayMesh mesh(std::move(vertices));
    // The keys use the unflushed points, as the box was built from them and no point may lie below
    // its minimum.
    for (const Index vertex : insertionOrder(points, first, box))
        mesh.insertVertex(vertex);
    // at() throws for an index past the input, which also keeps segments from naming an outer
    // corner.
    for (const auto& [from, to] : segments)
        mesh.insertSegment(first.at(from), first.at(to));
    std::vector<Triangle> triangles = mesh.innerTriangles();
    // Sorting makes the output independent of the order in which the mesh yields its triangles.
    std::ranges::sort(triangles);
    return triangles;
}

} // namespace algorithms::delaunay
