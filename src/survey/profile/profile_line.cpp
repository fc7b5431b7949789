/*
 * Reduces the points of a section to one line in two passes. `walk` steps from point to point
 * through a k-d tree, choosing among the nearest unused points by density and direction. The path
 * is then sorted by station and averaged into vertices. The tree is rebuilt as the walk uses
 * points up, so an index into it holds only until the next `compact`.
 */
#include "survey/profile/profile_line.h"

#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// How many of the nearest unused points compete for each step.
constexpr std::size_t kCandidates = 8;
constexpr std::size_t kLeafSize = 24;
constexpr std::size_t kNeverCompactBelow = 1000;
// With 10000 points in the tree, 3000 must be used before it is rebuilt, which spreads the cost of
// a rebuild over many steps.
constexpr double kCompactAtUsedShare = 0.3;
constexpr std::size_t kStepsPerReport = 1024;

double squaredLength(const QPointF& vector) {
    return QPointF::dotProduct(vector, vector);
}

/// Searches the points that the walk has not used yet. They keep their order, but `compact` renumbers them.
class ProfilePointIndex {
public:
    explicit ProfilePointIndex(std::span<const QPointF> points) : m_points(points.begin(), points.end()) { rebuild(); }

    const QPointF& point(std::size_t index) const { return m_points[index]; }
    bool isLast(std::size_t index) const { return index + 1 == m_points.size(); }

    // Must be called once per point, as the count rises without a check. The walk keeps to this,
    // since the searches return unused points only.
    void markUsed(std::size_t index) {
        m_used[index] = true;
        ++m_usedCount;
    }

    /// Drops the used points once they slow the searches down.
    void compact() {
        if (m_points.size() <= kNeverCompactBelow || m_usedCount < kCompactAtUsedShare * m_points.size())
            return;
        std::size_t kept = 0;
        // `kept` never overtakes `i`, so no point is overwritten before it is read. The order
        // survives, and with it the last point's place at the end, on which `isLast` relies.
        for (std::size_t i = 0; i < m_points.size(); ++i)
            if (!m_used[i])
                m_points[kept++] = m_points[i];
        m_points.resize(kept);
        rebuild();
    }

    /// The nearest first.
    std::span<const std::uint32_t> nearest(const QPointF& place, std::array<std::uint32_t, kCandidates>& found) const {
        std::array<double, kCandidates> distances;
        nanoflann::KNNResultSet<double, std::uint32_t> results(kCandidates);
        results.init(found.data(), distances.data());
        search(place, results);
        // Holds fewer than `kCandidates` near the end of the walk, when fewer points are unused.
        return {found.data(), results.size()};
    }

    std::size_t countWithin(const QPointF& place, double radius) const {
        // The tree measures squared distances, hence the squared radius. An unused point at
        // `place` itself is counted too.
        Counter counter{radius * radius};
        search(place, counter);
        return counter.count;
    }

    // What nanoflann asks of a data set.
    std::size_t kdtree_get_point_count() const { return m_points.size(); }
    double kdtree_get_pt(std::size_t i, std::size_t axis) const { return axis ? m_points[i].y() : m_points[i].x(); }
    // False makes nanoflann work out the bounding box itself.
    bool kdtree_get_bbox(auto&) const { return false; }

private:
    using Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, ProfilePointIndex>,
                                                     ProfilePointIndex, 2>;

    // A result set that stores nothing. Its search distance never shrinks, unlike that of a
    // nearest neighbour search, so the whole circle is counted.
    struct Counter {
        double squaredRadius;
        std::size_t count = 0;

        double worstDist() const { return squaredRadius; }
        void addPoint(double, std::uint32_t) { ++count; }
    };

    // Used points stay in the tree until the next `compact`. Without this filter they would take
    // up places among the candidates and count as density.
    template <class Results>
    struct UnusedOnly {
        Results& results;
        const std::vector<std::uint8_t>& used;

        bool full() const { return true; }
        double worstDist() const { return results.worstDist(); }
        bool addPoint(double distance, std::uint32_t index) {
            if (!used[index])
                results.addPoint(distance, index);
            return true;
        }
    };

    template <class Results>
    void search(const QPointF& place, Results& results) const {
        UnusedOnly<Results> unused{results, m_used};
        m_tree->findNeighbors(unused, std::array{place.x(), place.y()}.data(), nanoflann::SearchParams());
    }

    void rebuild() {
        m_used.assign(m_points.size(), false);
        m_usedCount = 0;
        // The tree refers to this object and reads the points through it. So the index must stay
        // where it is, and each change of `m_points` needs a new tree.
        m_tree = std::make_unique<Tree>(2, *this, nanoflann::KDTreeSingleIndexAdaptorParams(kLeafSize));
    }

    std::vector<QPointF> m_points;
    std::vector<std::uint8_t> m_used;
    std::size_t m_usedCount = 0;
    std::unique_ptr<Tree> m_tree;
};

/// 1 for a step along the stations, 0 for one against them.
double forwardness(const QPointF& step) {
    // A step of (3, 4) gives (1 + 0.6) / 2 = 0.8, and one straight up gives 0.5, as does a step to
    // a duplicate point, which has no direction.
    const double length = std::sqrt(squaredLength(step));
    return length > 0 ? (1 + step.x() / length) / 2 : 0.5;
}

/// There is one as long as the last point is unused.
std::size_t nextPoint(const ProfilePointIndex& index, const QPointF& from, double radius) {
    std::array<std::uint32_t, kCandidates> found{};
    std::size_t best = 0;
    double bestScore = -1;
    for (const std::uint32_t candidate : index.nearest(from, found)) {
        const QPointF& point = index.point(candidate);
        // Ten neighbours at a forwardness of 0.8 score 8 and beat six straight ahead. On a tie the
        // nearer candidate stays, and starting from -1 lets even a score of 0, straight backwards,
        // be chosen.
        const double score = static_cast<double>(index.countWithin(point, radius)) * forwardness(point - from);
        if (score > bestScore)
            std::tie(best, bestScore) = std::pair(candidate, score);
    }
    return best;
}

std::vector<QPointF> walk(std::span<const QPointF> points, double radius, Approximator::Stepper& stepper) {
    ProfilePointIndex index(points);
    std::vector<QPointF> path = {points.front()};
    // Each turn uses up one point and the last one ends the loop, so the walk finishes and a
    // candidate is left for every step.
    for (std::size_t current = 0; !index.isLast(current);) {
        stepper.checkHalt();
        index.markUsed(current);
        // This may renumber the points and make `current` meaningless, so the next step starts
        // from the position in `path`.
        index.compact();
        current = nextPoint(index, path.back(), radius);
        path.push_back(index.point(current));
        if (path.size() % kStepsPerReport == 0)
            stepper.advance(kStepsPerReport);
    }
    // Reports what the loop did not, including the points passed by. Of 5000 points with a path of
    // 2500, the loop reported 2048 and 2952 remain.
    stepper.advance(points.size() - path.size() / kStepsPerReport * kStepsPerReport);
    return path;
}

QPolygonF averaged(std::span<const QPointF> path, double segmentLength) {
    QPolygonF line;
    line << path.front();
    QPointF sum;
    int count = 0;
    for (const QPointF& point : path.subspan(1)) {
        sum += point;
        // The mean covers the points since the last vertex. With a segment length of 0.5 and level
        // points at 0, 0.4 and 0.8, the means are 0.4 and 0.6, and the second becomes a vertex.
        if (const QPointF mean = sum / ++count; squaredLength(mean - line.last()) > segmentLength * segmentLength) {
            line << mean;
            sum = {};
            count = 0;
        }
    }
    // Both ends are kept as they are, so the line spans the whole section. A single point gives
    // two equal vertices.
    line << path.back();
    return line;
}

} // namespace

QPolygonF profileLineThrough(std::span<const QPointF> points, double radius, double segmentLength,
                             Approximator::Stepper& stepper) {
    if (points.empty())
        return {};
    std::vector<QPointF> path = walk(points, radius, stepper);
    // The walk may step backwards, but the line has to run along the stations. Being stable, the
    // sort keeps the order of the walk at equal stations, so the first and last points stay at the
    // ends.
    std::ranges::stable_sort(path, {}, &QPointF::x);
    return averaged(path, segmentLength);
}
