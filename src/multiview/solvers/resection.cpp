/*
 * Finds a camera's pose, and its calibration when that is unknown, from pixels of known world
 * points. Both entry points first move the points to a local origin, run `acRansac` with a kernel
 * over the offsets, and add the origin back to the camera's centre at the end. The calibrated
 * kernel solves for poses from three points and refines them by reprojection error; the
 * uncalibrated one fits a 3 x 4 matrix linearly and splits it afterwards.
 */
#include "multiview/solvers/resection.h"

#include "core/median.h"
#include "multiview/solvers/minimal_solvers.h"
#include "multiview/solvers/small_least_squares.h"

#include <Eigen/Geometry>
#include <Eigen/LU>

namespace multiview {

namespace {

class ThreePointKernel {
public:
    using Model = Pose3;
    static constexpr int kSampleSize = 3;
    static constexpr int kMaxModels = 4;

    ThreePointKernel(const IntrinsicBase& camera, std::span<const Vec2> pixels, std::span<const Vec3> points)
        : m_camera(camera), m_pixels(pixels), m_points(points) {
        for (const Vec2& pixel : pixels)
            m_bearings.push_back(camera.bearing(pixel));
    }

    std::size_t size() const { return m_pixels.size(); }
    Chance chance() const { return Chance::nearPoint(m_camera.width(), m_camera.height()); }

    std::vector<Model> fit(std::span<const Index> sample) const {
        return solveThreePoints(gather<3>(m_bearings, sample), gather<3>(m_points, sample));
    }

    double squaredError(const Model& pose, Index i) const {
        const Vec3 point = pose.apply(m_points[i]);
        // Being in front is judged along the pixel's own bearing rather than by z, so it also
        // holds for rays more than 90 degrees off the axis.
        return point.dot(m_bearings[i]) > 0 ? m_camera.residual(point, m_pixels[i], true).squaredNorm() : kUnbounded;
    }

    Model refine(const Model& pose, std::span<const Index> inliers) const {
        // Steps of the centre are scaled by the distance to one inlier, which makes them
        // comparable to angles: at distance 500 a step of 0.001 moves the camera by 0.5 and shifts
        // the view by about 0.001 radians. `inliers` must not be empty.
        const double distance = pose.apply(m_points[inliers.front()]).norm();
        const auto residualsOf = [&](const Model& tried) {
            Eigen::VectorXd residuals(2 * inliers.size());
            for (std::size_t k = 0; k < inliers.size(); ++k)
                residuals.segment<2>(2 * k) =
                    m_camera.residual(tried.apply(m_points[inliers[k]]), m_pixels[inliers[k]], true);
            return residuals;
        };
        return minimiseSquares<6>(pose, residualsOf, [&](const Model& from, const Eigen::Vector<double, 6>& step) {
            return Pose3(rotationOf(step.head<3>()) * from.rotation(), from.center() + distance * step.tail<3>());
        });
    }

private:
    const IntrinsicBase& m_camera;
    std::span<const Vec2> m_pixels;
    std::span<const Vec3> m_points;
    std::vector<Vec3> m_bearings;
};

/// With this sign the third coordinate of a projected point is positive in front of the camera.
Mat34 facingForward(const Mat34& projection) {
    // Negating a projection negates this 3 x 3 determinant, so a determinant of -8 flips the
    // matrix and becomes 8.
    return projection * std::copysign(1.0, projection.leftCols<3>().determinant());
}

struct SixPointKernel {
    using Model = Mat34;
    // A projection has 11 unknowns up to scale and a point gives two equations, so five points
    // would fall one short.
    static constexpr int kSampleSize = 6;
    static constexpr int kMaxModels = 1;

    Chance imageChance;
    std::span<const Vec2> pixels;
    std::span<const Vec3> points;

    std::size_t size() const { return pixels.size(); }
    Chance chance() const { return imageChance; }

    std::vector<Model> fit(std::span<const Index> sample) const {
        if (const auto projection = fitProjectiveMap<3>(points, pixels, sample))
            return {facingForward(*projection)};
        return {};
    }

    double squaredError(const Model& projection, Index i) const {
        const Vec3 projected = projection * points[i].homogeneous();
        return projected.z() > 0 ? (projected.hnormalized() - pixels[i]).squaredNorm() : kUnbounded;
    }

    Model refine(const Model& projection, std::span<const Index> inliers) const {
        // The refit comes from an eigenvector of arbitrary sign, so it has to be turned forward
        // again before `squaredError` tests z.
        return facingForward(fitProjectiveMap<3>(points, pixels, inliers).value_or(projection));
    }
};

struct LocalPoints {
    Vec3 origin = Vec3::Zero();
    std::vector<Vec3> offsets;

    explicit LocalPoints(std::span<const Vec3> points) {
        // The median of each axis: a mean would follow one stray point to the horizon.
        std::vector<double> values;
        for (int axis = 0; axis < 3; ++axis) {
            values.clear();
            for (const Vec3& point : points) {
                // A point with one bad coordinate is left out of the median on all three axes. It
                // still gets an entry in `offsets`, which keeps the indices in step with the
                // pixels.
                if (point.allFinite())
                    values.push_back(point[axis]);
            }
            origin[axis] = medianOf(values, origin[axis]);
        }
        for (const Vec3& point : points)
            offsets.push_back(point - origin);
    }
};

} // namespace

ProjectiveCamera decomposeProjection(const Mat34& projection) {
    const Mat34 forward = facingForward(projection);
    const Mat3 left = forward.leftCols<3>();
    // RQ by orthogonalising the rows from the last upwards.
    const Vec3 z = left.row(2).normalized();
    // For left = K R the last row is a multiple of the third axis, and the middle row mixes the
    // second and third, so its cross product with z leaves the first. This makes the last two
    // diagonal entries of K positive; the first is then positive because `facingForward` made the
    // determinant so.
    const Vec3 x = Vec3(left.row(1)).cross(z).normalized();
    Mat3 rotation;
    rotation << x.transpose(), z.cross(x).transpose(), z.transpose();
    const Mat3 calibration = (left * rotation.transpose()).triangularView<Eigen::Upper>();
    // The centre C is the point that projects to zero: left * C + column 3 = 0. The scale of the
    // projection cancels there, while K has to be divided by its last entry.
    return {calibration / calibration(2, 2), Pose3(rotation, -left.inverse() * forward.col(3))};
}

std::optional<RansacResult<Pose3>> resectCalibrated(const IntrinsicBase& camera, std::span<const Vec2> pixels,
                                                    std::span<const Vec3> points, const RansacOptions& options) {
    // The kernel keeps a view of `local.offsets`, so `local` must outlive the search.
    const LocalPoints local(points);
    auto found = acRansac(ThreePointKernel(camera, pixels, local.offsets), options);
    if (!found || !hasSupport(found->inliers.size(), ThreePointKernel::kSampleSize))
        return std::nullopt;
    // Shifting the world moves the centre and leaves the rotation as it is.
    found->model.center() += local.origin;
    return found;
}

std::optional<RansacResult<ProjectiveCamera>> resectUncalibrated(std::uint32_t width, std::uint32_t height,
                                                                 std::span<const Vec2> pixels,
                                                                 std::span<const Vec3> points,
                                                                 const RansacOptions& options) {
    const LocalPoints local(points);
    auto found = acRansac(SixPointKernel{Chance::nearPoint(width, height), pixels, local.offsets}, options);
    if (!found || !hasSupport(found->inliers.size(), SixPointKernel::kSampleSize))
        return std::nullopt;
    ProjectiveCamera camera = decomposeProjection(found->model);
    camera.pose.center() += local.origin;
    return RansacResult<ProjectiveCamera>{camera, std::move(found->inliers), found->threshold};
}

} // namespace multiview
