/*
 * Fits planes to point sets by three routes: directly for up to three points, by least squares, or
 * by a least median over sampled triples. fitPlane() picks the route from the number of points and
 * the robust flag. The robust fit keeps its triples and residuals in a workspace per thread, which
 * is rebuilt when the number of points or of draws changes.
 */
#include "geometry/fitting/plane_fit.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr double kAbsentReference = 1e-12;
// A fixed seed makes the same sizes give the same triples, on which the repeatable results rest.
constexpr std::mt19937::result_type kSeed = 5489;

using Triple = std::array<std::size_t, 3>;

std::vector<Triple> drawTriples(std::size_t pointCount, std::size_t count) {
    std::mt19937 random(kSeed);
    std::vector<std::size_t> indices(pointCount);
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<Triple> triples(count);
    for (Triple& triple : triples) {
        for (std::size_t j = 0; j < 3; ++j) {
            // A partial shuffle: position j swaps with one at or after it, so the three indices
            // differ. The array stays a permutation and needs no reset between triples. There must
            // be at least three points.
            std::swap(indices[j], indices[std::uniform_int_distribution<std::size_t>(j, pointCount - 1)(random)]);
            triple[j] = indices[j];
        }
    }
    return triples;
}

/// Normal estimation fits millions of equally large neighbourhoods, and the draws depend on that size alone.
struct Workspace {
    void prepare(std::size_t pointCount, std::size_t iterations) {
        if (residuals.size() == pointCount && triples.size() == iterations)
            return;
        triples = drawTriples(pointCount, iterations);
        residuals = std::vector<double>(pointCount);
    }

    std::vector<Triple> triples;
    std::vector<double> residuals;
};

} // namespace

std::optional<Plane3d> fitPlane(std::span<const Eigen::Vector3d> points, const Eigen::Vector3d& reference,
                                bool robust) {
    if (points.empty() || (points.size() < 3 && reference.cwiseAbs().maxCoeff() <= kAbsentReference))
        return std::nullopt;
    if (points.size() == 1)
        return Plane3d(-reference, points[0]);
    // The cross product is at right angles to the line and to the reference, so it leads to a
    // third point of the plane.
    if (points.size() == 2)
        return planeThrough(points[0], points[1], points[0] + (points[1] - points[0]).cross(reference));
    if (points.size() == 3)
        return planeThrough(points[0], points[1], points[2]);
    if (!robust)
        return fitPlaneLeastSquares(points);
    const auto fit = fitPlaneRobust(points);
    return fit ? std::optional(fit->plane) : std::nullopt;
}

std::optional<Plane3d> fitPlaneLeastSquares(std::span<const Eigen::Vector3d> points) {
    if (points.size() < 3)
        return std::nullopt;
    Eigen::Vector3d sum = Eigen::Vector3d::Zero();
    // Summing offsets from the first point keeps precision when the coordinates are large and the
    // points close together.
    for (const Eigen::Vector3d& point : points)
        sum += point - points[0];
    const Eigen::Vector3d centroid = points[0] + sum / double(points.size());
    Eigen::Matrix3d scatter = Eigen::Matrix3d::Zero();
    for (const Eigen::Vector3d& point : points)
        scatter += (point - centroid) * (point - centroid).transpose();
    const Eigen::Matrix3d axes = Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d>(scatter).eigenvectors();
    // The solver sorts its eigenvalues in increasing order, so the last two axes span the plane
    // and their cross product is the direction of least spread.
    return Plane3d(axes.col(1).cross(axes.col(2)).normalized(), centroid);
}

std::optional<RobustPlaneFit> fitPlaneRobust(std::span<const Eigen::Vector3d> points, double outlierRatio,
                                             double confidence) {
    if (points.size() < 4)
        return std::nullopt;
    const double inlierRatio = 1 - outlierRatio;
    // Enough draws to hit one triple without outliers at the given confidence: with the defaults,
    // log(0.01) / log(1 - 0.125) = 34.5, cut to 34. Both arguments must be below 1 for this to be
    // finite.
    const double iterations = std::log(1 - confidence) / std::log(1 - std::pow(inlierRatio, 3));
    // Ten points at a ratio of 0.5 give rank 5, the sixth smallest residual. Without outliers the
    // product would be 10, one past the end, hence the cap.
    const std::size_t rank = std::min(std::size_t(inlierRatio * double(points.size())), points.size() - 1);
    thread_local Workspace workspace;
    workspace.prepare(points.size(), std::max<std::size_t>(1, std::size_t(iterations)));
    std::vector<double>& residuals = workspace.residuals;

    std::optional<RobustPlaneFit> best;
    for (const Triple& triple : workspace.triples) {
        const Plane3d plane = planeThrough(points[triple[2]], points[triple[1]], points[triple[0]]);
        // The median can only improve when enough residuals are below the best one, and then it is among those.
        const double limit = best ? best->medianResidual : std::numeric_limits<double>::max();
        std::size_t below = 0;
        for (const Eigen::Vector3d& point : points) {
            // Overwrites the last residual unless that was below the limit, so the useful ones
            // gather at the front. NaN and infinity compare false and drop out.
            residuals[below] = plane.absDistance(point);
            below += residuals[below] < limit;
        }
        if (below > rank) {
            std::nth_element(residuals.begin(), residuals.begin() + rank, residuals.begin() + below);
            best = RobustPlaneFit{plane, residuals[rank]};
        }
    }
    return best;
}
