/*
 * Fits the similarity, a rotation, scale and shift, that takes one point set to another.
 * `fitSimilarity` trusts the pairs it is given and fits them in one go, after ruling out sets that
 * are nearly a line. `estimateSimilarity` expects wrong pairs: it searches by least median of
 * squares, gathers the pairs near the best model and fits those. Both end in the same
 * `leastSquares`.
 */
#include "multiview/solvers/similarity_estimation.h"

#include "geometry/fitting/similarity_fit.h"
#include "multiview/robust/least_median.h"

#include <numeric>

namespace multiview {

namespace {

constexpr double kMinSine = 1e-6;
/// A pair agrees with a model when it is within this many median errors of it.
constexpr double kInlierFactor = 3;

bool spansPlane(std::span<const Vec3> points, std::span<const Index> triple) {
    const Vec3 u = points[triple[1]] - points[triple[0]];
    const Vec3 v = points[triple[2]] - points[triple[0]];
    // Compares the sine of the angle at the first point. Repeated points make both sides 0 and
    // fail the strict test.
    return u.cross(v).norm() > kMinSine * u.norm() * v.norm();
}

/// Compares the second moments of the points across and along their main axis.
bool isLine(Eigen::Matrix3Xd points, double maxWidth) {
    points.colwise() -= Vec3(points.rowwise().mean());
    const Mat3 scatter = points.lazyProduct(points.transpose());
    const double along = scatter.trace();
    // With the eigenvalues a, b, c of the scatter this is ab + bc + ca, found without decomposing
    // it. For 100, 1, 0 it is (10201 - 10001) / 2 = 100, against 25.5 for a `maxWidth` of 0.05 (no
    // line) and 408 for 0.2 (a line).
    const double alongTimesAcross = (along * along - scatter.squaredNorm()) / 2;
    // The negation makes coincident points and NaN count as a line.
    return !(alongTimesAcross > maxWidth * maxWidth * along * along);
}

Eigen::Matrix3Xd columnsOf(std::span<const Vec3> points, std::span<const Index> chosen) {
    Eigen::Matrix3Xd columns(3, chosen.size());
    for (std::size_t i = 0; i < chosen.size(); ++i)
        columns.col(i) = points[chosen[i]];
    return columns;
}

struct SimilarityKernel {
    using Model = Similarity3;
    static constexpr int kSampleSize = 3;

    std::span<const Vec3> from;
    std::span<const Vec3> to;

    std::size_t size() const { return from.size(); }

    std::vector<Model> fit(std::span<const Index> sample) const {
        if (!spansPlane(from, sample) || !spansPlane(to, sample))
            return {};
        return {leastSquares(sample)};
    }

    double squaredError(const Model& similarity, Index i) const { return (similarity(from[i]) - to[i]).squaredNorm(); }

    /// The scale is fitted here, because one taken from path lengths grows with the noise of neighbouring points.
    Model leastSquares(std::span<const Index> chosen) const {
        Eigen::Matrix3Xd source = columnsOf(from, chosen);
        Eigen::Matrix3Xd target = columnsOf(to, chosen);
        const Vec3 sourceCentre = source.rowwise().mean();
        const Vec3 targetCentre = target.rowwise().mean();
        source.colwise() -= sourceCentre;
        target.colwise() -= targetCentre;
        const Mat3 rotation = Find3DAffineTransform(source, target, true).linear();
        // The best scale for a fixed rotation: with no rotation, offsets of -1 and 1 going to -2
        // and 2 give 4 / 2 = 2.
        const double scale = rotation.lazyProduct(source).cwiseProduct(target).sum() / source.squaredNorm();
        // The centre C solves targetCentre = scale * R * (sourceCentre - C).
        return {Pose3(rotation, sourceCentre - rotation.transpose() * targetCentre / scale), scale};
    }
};

} // namespace

std::optional<Similarity3> fitSimilarity(std::span<const Vec3> from, std::span<const Vec3> to, double minWidth) {
    if (from.size() != to.size() || from.size() < SimilarityKernel::kSampleSize)
        return std::nullopt;
    std::vector<Index> all(from.size());
    std::iota(all.begin(), all.end(), 0);
    if (isLine(columnsOf(from, all), minWidth) || isLine(columnsOf(to, all), minWidth))
        return std::nullopt;
    const Similarity3 similarity = SimilarityKernel{from, to}.leastSquares(all);
    // A scale that is zero, negative or NaN fails this comparison and yields nothing.
    return similarity.scale > std::numeric_limits<double>::epsilon() ? std::optional(similarity) : std::nullopt;
}

std::optional<Similarity3> estimateSimilarity(std::span<const Vec3> from, std::span<const Vec3> to) {
    if (from.size() != to.size())
        return std::nullopt;
    const SimilarityKernel kernel{from, to};
    const auto found = leastMedianOfSquares(kernel);
    if (!found)
        return std::nullopt;
    std::vector<Index> inliers;
    for (Index i = 0; i < kernel.size(); ++i) {
        // Both sides are squared: a median squared error of 4 admits up to 36, a distance of 6.
        // With `<=`, exact pairs still pass when the median is 0.
        if (kernel.squaredError(found->model, i) <= kInlierFactor * kInlierFactor * found->squaredError)
            inliers.push_back(i);
    }
    return kernel.leastSquares(inliers);
}

} // namespace multiview
