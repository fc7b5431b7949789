/*
 * Matches scene marks to project candidates by pricing the ordered choices of candidates and
 * keeping the cheapest. The price is the squared error left by the best similarity over the
 * anchors, whose pairing is fixed, and the marks as that choice pairs them. What the choices share
 * is summed up once and then only read, so parallel lanes use one cost object. Ties go to the
 * earlier combination, so the result does not depend on the number of lanes.
 */
#include "orientation/georeferencing/mark_assignment.h"

#include "orientation/georeferencing/k_permutations.h"

#include <Eigen/Geometry>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <numeric>

using Eigen::Matrix3d;
using Eigen::Vector3d;

namespace {

constexpr double kNoFit = std::numeric_limits<double>::infinity();

/// The largest trace of `covariance` under a rotation, which is the largest root of a quartic: far cheaper than the
/// singular values that it adds up. NaN for points on one line.
double bestCorrelation(const Matrix3d& covariance, double upperBound) {
    constexpr int kMaxIterations = 50;
    constexpr double kTolerance = 1e-13;
    constexpr double kLineRatio = 1e-20;
    const Vector3d a = covariance.col(0), b = covariance.col(1), c = covariance.col(2);
    // Singular values 3, 2 and 1 give squares 14, minors 49 and determinant 6 or -6. For 6 the
    // root is 3 + 2 + 1 = 6, as 22 * 22 - 288 - 196 = 0; for -6 it is 3 + 2 - 1 = 4, so a mirrored
    // match scores lower.
    const double squares = covariance.squaredNorm();
    const double minors = a.cross(b).squaredNorm() + b.cross(c).squaredNorm() + c.cross(a).squaredNorm();
    const double determinant = a.cross(b).dot(c);
    if (!(minors > kLineRatio * squares * squares))
        return std::numeric_limits<double>::quiet_NaN();

    // Newton's method descends to the largest root only from above it, so the start must be no
    // smaller than any reachable trace.
    double root = upperBound;
    for (int i = 0; i < kMaxIterations; ++i) {
        const double excess = root * root - squares;
        const double step =
            (excess * excess - 8 * determinant * root - 4 * minors) / (4 * root * excess - 8 * determinant);
        // Negated so that a NaN step ends the loop as well.
        if (!(step > kTolerance * root))
            break;
        root -= step;
    }
    return root;
}

/// The sum of the squared errors of the best similarity, from moments alone: there are millions of selections.
class SelectionCost {
public:
    SelectionCost(const PointPairs& anchors, std::span<const Vector3d> marks, std::span<const Vector3d> candidates)
        : m_count(double(anchors.size() + marks.size())) {
        const auto sumOf = [](std::span<const Vector3d> points) {
            return std::accumulate(points.begin(), points.end(), Vector3d(0, 0, 0));
        };
        // Every choice uses all anchors and marks, so the scene's centroid and squares hold for
        // all of them.
        const Vector3d centroid = (sumOf(anchors.scene) + sumOf(marks)) / m_count;
        // Measuring from a nearby origin keeps the squares small, so that large project
        // coordinates do not cost digits when the mean is subtracted.
        const Vector3d& origin = candidates.front();
        for (std::size_t i = 0; i < anchors.size(); ++i) {
            m_anchored.add(anchors.scene[i] - centroid, anchors.project[i] - origin);
            m_sceneSquares += (anchors.scene[i] - centroid).squaredNorm();
        }
        for (const Vector3d& mark : marks)
            m_sceneSquares += m_marks.emplace_back(mark - centroid).squaredNorm();
        for (const Vector3d& candidate : candidates)
            m_candidates.emplace_back(candidate - origin);
    }

    double operator()(std::span<const std::size_t> selection) const {
        Moments moments = m_anchored;
        for (std::size_t i = 0; i < selection.size(); ++i)
            moments.add(m_marks[i], m_candidates[selection[i]]);
        const double projectSquares = moments.squares - moments.sum.squaredNorm() / m_count;
        const double trace = bestCorrelation(moments.covariance, std::sqrt(m_sceneSquares * projectSquares));
        // The best scale is trace / m_sceneSquares. Scene squares 2, project squares 8 and trace 4
        // give scale 2 and cost 8 - 16 / 2 = 0.
        const double cost = projectSquares - trace * trace / m_sceneSquares;
        return std::isfinite(cost) ? cost : kNoFit;
    }

private:
    /// Of the project positions. The scene positions are centred, so the covariance needs no correction.
    struct Moments {
        Matrix3d covariance = Matrix3d::Zero();
        Vector3d sum = Vector3d::Zero();
        double squares = 0;

        void add(const Vector3d& inScene, const Vector3d& inProject) {
            covariance.noalias() += inScene * inProject.transpose();
            sum += inProject;
            squares += inProject.squaredNorm();
        }
    };

    double m_count;
    double m_sceneSquares = 0;
    Moments m_anchored;
    std::vector<Vector3d> m_marks;
    std::vector<Vector3d> m_candidates;
};

struct BestSelection {
    double cost = kNoFit;
    std::size_t combination = 0; ///< Of equal costs the earliest wins.
    std::vector<std::size_t> selection;
};

/// Searches every `laneCount`-th combination.
BestSelection searchLane(const SelectionCost& costOf, KPermutations selections, std::size_t lane,
                         std::size_t laneCount) {
    BestSelection best;
    std::size_t combination = 0;
    do {
        // Each lane steps through all combinations but prices only its own: of four lanes, lane 1
        // takes numbers 1, 5 and 9, counted from 0.
        if (combination++ % laneCount != lane)
            continue;
        do {
            const auto selection = selections.selection();
            if (const double cost = costOf(selection); cost < best.cost)
                best = {cost, combination, {selection.begin(), selection.end()}};
        } while (selections.nextOrder());
    } while (selections.nextCombination());
    return best;
}

} // namespace

std::vector<std::size_t> assignMarks(const PointPairs& anchors, std::span<const Vector3d> marks,
                                     std::span<const Vector3d> candidates) {
    if (marks.empty() || anchors.size() + marks.size() < PointPairs::kFewestForFit)
        return {};
    // Throws when there are fewer candidates than marks, and so must precede the cost, which reads
    // the first candidate.
    const KPermutations selections(candidates.size(), marks.size());
    const SelectionCost costOf(anchors, marks, candidates);
    std::vector<BestSelection> lanes(tbb::this_task_arena::max_concurrency());
    tbb::parallel_for(std::size_t(0), lanes.size(),
                      [&](std::size_t lane) { lanes[lane] = searchLane(costOf, selections, lane, lanes.size()); });
    const auto rank = [](const BestSelection& best) { return std::pair(best.cost, best.combination); };
    // Empty when no choice had a finite cost.
    return std::ranges::min(lanes, {}, rank).selection;
}
