/*
 * Estimates the homography between two views of a plane from matches, some of them wrong.
 * `estimateHomography` wraps the two point spans in a kernel and hands it to `acRansac`, which
 * takes models, errors and refits from there. A sample of four matches has to pass a winding test
 * before the linear solver sees it.
 */
#include "multiview/solvers/homography.h"

#include "multiview/solvers/linear_algebra.h"

#include <Eigen/Geometry>

namespace multiview {

namespace {

// Twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1, the reverse order gives -1,
// and three points on a line give 0.
double turnOf(std::span<const Vec2> points, Index a, Index b, Index c) {
    const Vec2 u = points[b] - points[a];
    const Vec2 v = points[c] - points[a];
    return u.x() * v.y() - u.y() * v.x();
}

struct HomographyKernel {
    using Model = Mat3;
    static constexpr int kSampleSize = 4;
    static constexpr int kMaxModels = 1;

    Chance imageChance;
    std::span<const Vec2> first;
    std::span<const Vec2> second;

    std::size_t size() const { return first.size(); }
    Chance chance() const { return imageChance; }

    /// Two photographs of the same side of a plane show every triangle with the same winding.
    bool keepsWinding(std::span<const Index> sample) const {
        for (int i = 0; i < kSampleSize; ++i) {
            const Index a = sample[i], b = sample[(i + 1) % kSampleSize], c = sample[(i + 2) % kSampleSize];
            // Written as a negated `>` so that NaN fails too. A zero turn also fails, so a
            // repeated point or a collinear triple in either image rejects the sample.
            if (!(turnOf(first, a, b, c) * turnOf(second, a, b, c) > 0))
                return false;
        }
        return true;
    }

    std::vector<Model> fit(std::span<const Index> sample) const {
        if (!keepsWinding(sample))
            return {};
        if (const auto homography = fitProjectiveMap<2>(first, second, sample))
            return {*homography};
        return {};
    }

    double squaredError(const Model& homography, Index i) const {
        return ((homography * first[i].homogeneous()).hnormalized() - second[i]).squaredNorm();
    }

    Model refine(const Model& homography, std::span<const Index> inliers) const {
        return fitProjectiveMap<2>(first, second, inliers).value_or(homography);
    }
};

} // namespace

std::optional<RansacResult<Mat3>> estimateHomography(std::span<const Vec2> first, std::span<const Vec2> second,
                                                     int width, int height, const RansacOptions& options) {
    return acRansac(HomographyKernel{Chance::nearPoint(width, height), first, second}, options);
}

} // namespace multiview
