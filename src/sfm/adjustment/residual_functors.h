/// The residuals of the bundle adjustment, each written once for doubles and for dual numbers.
///
/// A camera block is (f, ppx, ppy, distortion...), a landmark block a world point, and a pose block is laid out as
/// `pose_block` says. Includes Ceres: for the adjustment's own source files and its tests only.
#pragma once

#include "multiview/camera/lens.h"
#include "multiview/types.h"

#include <ceres/rotation.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace multiview::sfm {

/// At shutter time t the rotation is R(rotation) R(t angular motion), and the centre is centre + t velocity.
/// Both rotations are angle-axis vectors.
namespace pose_block {
inline constexpr int kRotation = 0;
inline constexpr int kCenter = 3;
inline constexpr int kAngularMotion = 6;
inline constexpr int kVelocity = 9;
inline constexpr int kSize = 12;
} // namespace pose_block

/// The world point in camera axes at shutter time `time`.
template <class T>
std::array<T, 3> transformPointAtTime(const T* pose, const T* point, double time) {
    std::array<T, 3> offset, turn, turned, result;
    for (int i = 0; i < 3; ++i) {
        offset[i] = point[i] - (time * pose[pose_block::kVelocity + i] + pose[pose_block::kCenter + i]);
        turn[i] = time * pose[pose_block::kAngularMotion + i];
    }
    ceres::AngleAxisRotatePoint(turn.data(), offset.data(), turned.data());
    ceres::AngleAxisRotatePoint(pose + pose_block::kRotation, turned.data(), result.data());
    return result;
}

/// Projection minus observation, divided by `observationScale`. The observed pixel must stay in place.
template <class Lens>
struct PinholeResidualFunctor {
    static constexpr int kCameraSize = 3 + Lens::kCoefficients;

    const double* observedPixel;
    double observationScale;
    double observationTime;

    template <class T>
    bool operator()(const T* camera, const T* pose, const T* point, T* residuals) const {
        const auto [x, y, z] = transformPointAtTime(pose, point, observationTime);
        fromImagePlane(camera, T(x / z), T(y / z), residuals);
        return true;
    }

    template <class T>
    void fromImagePlane(const T* camera, const T& x, const T& y, T* residuals) const {
        const Eigen::Vector2<T> distorted = Lens::distort(camera + 3, Eigen::Vector2<T>(x, y));
        for (int i = 0; i < 2; ++i)
            residuals[i] = (camera[0] * distorted[i] + camera[1 + i] - observedPixel[i]) / observationScale;
    }
};

using ResidualErrorFunctor_Pinhole_Intrinsic = PinholeResidualFunctor<PerfectLens>;
using ResidualErrorFunctor_Pinhole_Intrinsic_Radial_K1 = PinholeResidualFunctor<RadialK1Lens>;
using ResidualErrorFunctor_Pinhole_Intrinsic_Radial_K3 = PinholeResidualFunctor<RadialK3Lens>;
using ResidualErrorFunctor_Pinhole_Intrinsic_Brown_T2 = PinholeResidualFunctor<BrownT2Lens>;
using ResidualErrorFunctor_Pinhole_Intrinsic_Fisheye = PinholeResidualFunctor<FisheyeLens>;

/// The same for an equirectangular image, which has no camera block and no shutter time.
struct ResidualErrorFunctor_Intrinsic_Spherical {
    const double* observedPixel;
    double observationScale;
    std::uint64_t imageWidth;
    std::uint64_t imageHeight;

    template <class T>
    bool operator()(const T* pose, const T* point, T* residuals) const {
        using std::atan2;
        using std::sqrt;
        const auto [x, y, z] = transformPointAtTime(pose, point, 0);
        const double pixelsPerRadian = double(std::max(imageWidth, imageHeight)) / (2 * std::numbers::pi);
        const T u = atan2(x, z) * pixelsPerRadian + (double(imageWidth) - 1) / 2;
        const T v = atan2(y, sqrt(x * x + z * z)) * pixelsPerRadian + (double(imageHeight) - 1) / 2;
        residuals[0] = (u - observedPixel[0]) / observationScale;
        residuals[1] = (v - observedPixel[1]) / observationScale;
        return true;
    }
};

/// The point `centerOffset`, given in camera axes, minus where the telemetry saw it.
struct PoseCenterConstraintCostFunction {
    Vec3 priorCenter;
    Vec3 centerOffset;

    template <class T>
    bool operator()(const T* pose, T* residuals) const {
        using Vector = Eigen::Matrix<T, 3, 1>;
        const Vector toWorld = -Eigen::Map<const Vector>(pose + pose_block::kRotation);
        const Vector offset = centerOffset.cast<T>();
        ceres::AngleAxisRotatePoint(toWorld.data(), offset.data(), residuals);
        for (int i = 0; i < 3; ++i)
            residuals[i] += pose[pose_block::kCenter + i] - priorCenter[i];
        return true;
    }
};

struct PoseCenterMotionConstraint {
    Vec3 priorVelocity;

    template <class T>
    bool operator()(const T* pose, T* residuals) const {
        for (int i = 0; i < 3; ++i)
            residuals[i] = priorVelocity[i] - pose[pose_block::kVelocity + i];
        return true;
    }
};

/// Multiplies each of the `N` residuals of a functor with one or two blocks by its weight.
template <class Functor, int N>
struct WeightedCostFunction {
    Functor functor;
    Eigen::Matrix<double, N, 1> weights;

    template <class T>
    bool operator()(const T* block, T* residuals) const {
        return functor(block, residuals) && weigh(residuals);
    }

    template <class T>
    bool operator()(const T* first, const T* second, T* residuals) const {
        return functor(first, second, residuals) && weigh(residuals);
    }

    template <class T>
    bool weigh(T* residuals) const {
        for (int i = 0; i < N; ++i)
            residuals[i] *= weights[i];
        return true;
    }
};

} // namespace multiview::sfm
