#include "sfm/global/triplet_solver.h"

#include "core/median.h"
#include "multiview/robust/least_median.h"
#include "multiview/solvers/linear_algebra.h"
#include "sfm/scene/filters.h"
#include "sfm/scene/statistics.h"

#include <Eigen/LU>

#include <numbers>

namespace multiview::sfm {
namespace {

constexpr std::size_t kFewestInliers = 8;
constexpr int kRefits = 2;
constexpr double kSmallestParallax = 0.5; // degrees

/// The rotations and the calibration are still rough, so a point is judged against the other points of its triplet.
constexpr double kSmallestThreshold = 4; // pixels
constexpr double kThresholdInMedians = 4;
constexpr double kLargestMedianError = std::numbers::pi / 180;

/// One point. The distance of X from the ray r of a camera at c is |(I - r r')(X - c)|.
class RayTriple {
public:
    explicit RayTriple(const Mat3& rays) : m_rays(rays) {
        constexpr double kKeepsParallelRaysSolvable = 1e-10;
        m_inverse = ((3 + kKeepsParallelRaysSolvable) * Mat3::Identity() - rays * rays.transpose()).inverse();
    }

    /// In columns, from each of the centres to the point that is nearest to all three rays.
    Mat3 toPoint(const Mat3& centers) const {
        const Vec3 along = m_rays.cwiseProduct(centers).colwise().sum();
        const Vec3 point = m_inverse * (centers.rowwise().sum() - m_rays * along);
        return (-centers).colwise() + point;
    }

    Vec3 depths(const Mat3& centers) const { return m_rays.cwiseProduct(toPoint(centers)).colwise().sum(); }

    /// The squared tangent of the largest of the three angles by which the point misses its rays.
    double squaredError(const Mat3& centers) const {
        const Mat3 offsets = toPoint(centers);
        const Eigen::Array3d depth = m_rays.cwiseProduct(offsets).colwise().sum();
        if (!(depth.minCoeff() > 0))
            return std::numeric_limits<double>::infinity();
        return (offsets.colwise().squaredNorm().transpose().array() / depth.square()).maxCoeff() - 1;
    }

    /// The sum of the squared distances as a quadratic form in the second and third centre, the first being 0.
    Eigen::Matrix<double, 6, 6> quadraticForm() const {
        Eigen::Matrix<double, 3, 6> across;
        across << acrossRay(1), acrossRay(2);
        Eigen::Matrix<double, 6, 6> form = -across.transpose() * m_inverse * across;
        form.topLeftCorner<3, 3>() += across.leftCols<3>();
        form.bottomRightCorner<3, 3>() += across.rightCols<3>();
        return form;
    }

private:
    Mat3 acrossRay(int camera) const { return Mat3::Identity() - m_rays.col(camera) * m_rays.col(camera).transpose(); }

    Mat3 m_rays;
    Mat3 m_inverse;
};

class TripletKernel {
public:
    using Model = Mat3;
    static constexpr int kSampleSize = 3;

    explicit TripletKernel(std::span<const Mat3> rays) : m_points(rays.begin(), rays.end()) {}

    std::size_t size() const { return m_points.size(); }
    double squaredError(const Mat3& centers, Index point) const { return m_points[point].squaredError(centers); }

    /// With `earlier` centres, each point is weighted so that angles count and not distances.
    std::vector<Mat3> fit(std::span<const Index> points, const Mat3* earlier = nullptr) const {
        Eigen::Matrix<double, 6, 6> form = Eigen::Matrix<double, 6, 6>::Zero();
        for (const Index point : points)
            form += m_points[point].quadraticForm() / (earlier ? m_points[point].toPoint(*earlier).squaredNorm() : 1);
        const auto solution = smallestEigenvector(Eigen::MatrixXd(form));
        if (!solution)
            return {};

        Mat3 centers;
        centers << Vec3::Zero(), solution->head<3>(), solution->tail<3>();
        centers.colwise() -= Vec3(centers.rowwise().mean());
        const auto inFront =
            std::ranges::count_if(points, [&](Index i) { return m_points[i].depths(centers).sum() > 0; });
        return {(2 * inFront >= std::ssize(points) ? 1 : -1) * centers.normalized()};
    }

    std::vector<double> squaredErrors(const Mat3& centers) const {
        std::vector<double> errors;
        for (const RayTriple& point : m_points)
            errors.push_back(point.squaredError(centers));
        return errors;
    }

private:
    std::vector<RayTriple> m_points;
};

std::vector<Index> selectInliers(const std::vector<double>& squaredErrors, double pixelAngle) {
    const double median = std::sqrt(std::max(medianOf(std::vector(squaredErrors)), 0.0));
    if (median > kLargestMedianError)
        return {};
    const double threshold = std::max(kSmallestThreshold * pixelAngle, kThresholdInMedians * median);
    std::vector<Index> inliers;
    for (Index i = 0; i < squaredErrors.size(); ++i)
        if (squaredErrors[i] <= threshold * threshold)
            inliers.push_back(i);
    return inliers;
}

double medianParallax(std::span<const Mat3> rays, std::span<const Index> inliers) {
    std::vector<double> angles;
    for (const Index i : inliers)
        angles.push_back(std::max(angleBetweenRays(rays[i].col(0), rays[i].col(1)),
                                  angleBetweenRays(rays[i].col(0), rays[i].col(2))));
    return medianOf(angles);
}

} // namespace

std::optional<TripletFit> estimateTripletCenters(std::span<const Mat3> rays, double pixelAngle) {
    if (rays.size() < kFewestInliers)
        return std::nullopt;
    const TripletKernel kernel(rays);
    const auto start = leastMedianOfSquares(kernel);
    if (!start)
        return std::nullopt;

    TripletFit result{start->model, selectInliers(kernel.squaredErrors(start->model), pixelAngle)};
    for (int i = 0; i < kRefits && result.inliers.size() >= kFewestInliers; ++i)
        for (const Mat3& centers : kernel.fit(result.inliers, &result.centers))
            result = {centers, selectInliers(kernel.squaredErrors(centers), pixelAngle)};

    if (result.inliers.size() < kFewestInliers || medianParallax(rays, result.inliers) < kSmallestParallax)
        return std::nullopt;
    return result;
}

} // namespace multiview::sfm
