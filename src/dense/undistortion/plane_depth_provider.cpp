/*
 * Fits a plane to the landmarks of a view, so that a depth can be computed for each pixel.
 * PlaneKernel supplies the least-median search with candidate planes through three points and with
 * the error of each point.
 */
#include "dense/undistortion/plane_depth_provider.h"

#include "multiview/robust/least_median.h"

namespace dense {
namespace {

using multiview::Vec3;

constexpr double kOutlierRatio = 0.05;
/// Three points lie on a line when the sine of their angle is below this.
constexpr double kMinSine = 1e-6;

struct PlaneKernel {
    using Model = Plane3d;
    static constexpr int kSampleSize = 3;

    std::vector<Vec3> points;

    std::size_t size() const { return points.size(); }

    std::vector<Plane3d> fit(std::span<const multiview::Index> sample) const {
        const Vec3& corner = points[sample[0]];
        const Vec3 first = points[sample[1]] - corner;
        const Vec3 second = points[sample[2]] - corner;
        const Vec3 normal = first.cross(second);
        // The cross product is as long as both sides times the sine of their angle. Written as a
        // negation, the test also rejects coinciding points, where it reads 0 > 0, and NaN.
        if (!(normal.norm() > kMinSine * first.norm() * second.norm()))
            return {};
        return {Plane3d(normal.normalized(), corner)};
    }

    double squaredError(const Plane3d& plane, multiview::Index index) const {
        return std::pow(plane.signedDistance(points[index]), 2);
    }
};

} // namespace

std::optional<PlaneDepthProvider> PlaneDepthProvider::fit(const multiview::Pose3& pose, std::span<const Vec3> points) {
    if (!pose.hasMotion())
        return std::nullopt;
    PlaneKernel kernel;
    // The plane must be in the camera frame, because depth() meets it with rays that start at the
    // camera centre.
    for (const Vec3& point : points)
        kernel.points.push_back(pose(point));
    const auto best = multiview::leastMedianOfSquares(kernel, {.outlierRatio = kOutlierRatio});
    return best ? std::optional(PlaneDepthProvider(best->model)) : std::nullopt;
}

} // namespace dense
