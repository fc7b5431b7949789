#include "sfm/adjustment/cost_functions.h"

#include "sfm/adjustment/bundle_adjustment.h"
#include "sfm/adjustment/residual_functors.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/manifold.h>
#include <ceres/sized_cost_function.h>

namespace multiview::sfm {
namespace {

using Vec3View = Eigen::Map<const Vec3>;

template <int Columns>
using Jacobian = Eigen::Matrix<double, 2, Columns, Eigen::RowMajor>;

/// The rotation by an angle-axis vector v, with the matrix J for which R(v + d) = R(J d) R(v) to first order.
struct Turn {
    Mat3 rotation;
    Mat3 jacobian;

    explicit Turn(const Vec3& v) {
        constexpr double kSeriesLimit = 1e-8;
        double a = 1, b = 1.0 / 2, c = 1.0 / 6;
        if (const double angle2 = v.squaredNorm(); angle2 > kSeriesLimit) {
            const double angle = std::sqrt(angle2);
            a = std::sin(angle) / angle;
            b = (1 - std::cos(angle)) / angle2;
            c = (1 - a) / angle2;
        }
        const Mat3 cross = crossMatrix(v);
        const Mat3 cross2 = cross * cross;
        rotation = Mat3::Identity() + a * cross + b * cross2;
        jacobian = Mat3::Identity() + b * cross + c * cross2;
    }

    /// The derivative by v of a residual, from its derivative by the point `turned` that this rotation gave.
    Jacobian<3> derivative(const Jacobian<3>& byTurned, const Vec3& turned) const {
        return -byTurned * crossMatrix(turned) * jacobian;
    }
};

/// Differentiates a pinhole functor by the chain rule. Only the lens runs on dual numbers, which is several times
/// faster than carrying all 18 to 23 derivatives through both rotations, and there are millions of these terms.
template <class Functor>
class ReprojectionCost final : public ceres::SizedCostFunction<2, Functor::kCameraSize, pose_block::kSize, 3> {
public:
    explicit ReprojectionCost(const Functor& functor) : m_functor(functor) {}

    bool Evaluate(const double* const* blocks, double* residuals, double** jacobians) const override {
        const double *camera = blocks[0], *pose = blocks[1], *point = blocks[2];
        if (!jacobians)
            return m_functor(camera, pose, point, residuals);

        const double time = m_functor.observationTime;
        const Turn attitude{Vec3View(pose + pose_block::kRotation)};
        const Turn motion{time * Vec3View(pose + pose_block::kAngularMotion)};
        const Vec3 center = Vec3View(pose + pose_block::kCenter) + time * Vec3View(pose + pose_block::kVelocity);
        const Vec3 turned = motion.rotation * (Vec3View(point) - center);
        const Vec3 inCamera = attitude.rotation * turned;

        const Jacobian<3> byInCamera = project(camera, inCamera, residuals, jacobians[0]);
        const Jacobian<3> byTurned = byInCamera * attitude.rotation;
        const Jacobian<3> byPoint = byTurned * motion.rotation;
        if (jacobians[1]) {
            Eigen::Map<Jacobian<pose_block::kSize>> byPose(jacobians[1]);
            byPose.middleCols<3>(pose_block::kRotation) = attitude.derivative(byInCamera, inCamera);
            byPose.middleCols<3>(pose_block::kCenter) = -byPoint;
            byPose.middleCols<3>(pose_block::kAngularMotion) = time * motion.derivative(byTurned, turned);
            byPose.middleCols<3>(pose_block::kVelocity) = -time * byPoint;
        }
        if (jacobians[2])
            Jacobian<3>::Map(jacobians[2]) = byPoint;
        return true;
    }

private:
    static constexpr int kCameraSize = Functor::kCameraSize;

    /// Writes the residuals and, where it is wanted, their derivative by the camera. Returns that by `inCamera`.
    Jacobian<3> project(const double* camera, const Vec3& inCamera, double* residuals, double* byCamera) const {
        const Vec2 onPlane = inCamera.hnormalized();
        const Jacobian<2> byPlane = byCamera ? differentiateLens<kCameraSize>(camera, onPlane, residuals, byCamera)
                                             : differentiateLens<0>(camera, onPlane, residuals, nullptr);
        Jacobian<3> result;
        result << byPlane, -byPlane * onPlane;
        return result / inCamera.z();
    }

    template <int FreeParameters>
    Jacobian<2> differentiateLens(const double* camera, const Vec2& onPlane, double* residuals,
                                  double* byCamera) const {
        using Dual = ceres::Jet<double, 2 + FreeParameters>;
        std::array<Dual, kCameraSize> parameters;
        for (int i = 0; i < kCameraSize; ++i)
            parameters[i] = i < FreeParameters ? Dual(camera[i], 2 + i) : Dual(camera[i]);
        std::array<Dual, 2> duals;
        m_functor.fromImagePlane(parameters.data(), Dual(onPlane.x(), 0), Dual(onPlane.y(), 1), duals.data());

        Jacobian<2> byPlane;
        for (int row = 0; row < 2; ++row) {
            residuals[row] = duals[row].a;
            byPlane.row(row) = duals[row].v.template head<2>();
            if constexpr (FreeParameters > 0)
                std::copy_n(duals[row].v.data() + 2, FreeParameters, byCamera + row * FreeParameters);
        }
        return byPlane;
    }

    Functor m_functor;
};

template <class Functor>
std::unique_ptr<ceres::CostFunction> makePinholeCostFunction(const double* pixel, double divisor, double time) {
    return std::make_unique<ReprojectionCost<Functor>>(Functor{pixel, divisor, time});
}

template <int Residuals, int... BlockSizes, class Functor>
std::unique_ptr<ceres::CostFunction> makeWeighted(const Functor& functor,
                                                  const Eigen::Matrix<double, Residuals, 1>& deviations) {
    using Weighted = WeightedCostFunction<Functor, Residuals>;
    return std::make_unique<ceres::AutoDiffCostFunction<Weighted, Residuals, BlockSizes...>>(
        new Weighted{functor, deviations.cwiseInverse()});
}

std::unique_ptr<ceres::CostFunction> makeSphericalCostFunction(const IntrinsicBase& camera, const double* pixel,
                                                               double scale, double sigma) {
    return makeWeighted<2, pose_block::kSize, 3>(
        ResidualErrorFunctor_Intrinsic_Spherical{pixel, scale, camera.width(), camera.height()}, {sigma, sigma});
}

} // namespace

std::unique_ptr<ceres::CostFunction> makeReprojectionCostFunction(const IntrinsicBase& camera,
                                                                  const double* observedPixel, double observationScale,
                                                                  double sigma) {
    if (sigma == 0)
        sigma = 1;
    const double divisor = observationScale * sigma;
    const double time = camera.timeOfPixel({observedPixel[0], observedPixel[1]});
    switch (camera.typeId()) {
    case IntrinsicType::Pinhole:
        return makePinholeCostFunction<ResidualErrorFunctor_Pinhole_Intrinsic>(observedPixel, divisor, time);
    case IntrinsicType::RadialK1:
        return makePinholeCostFunction<ResidualErrorFunctor_Pinhole_Intrinsic_Radial_K1>(observedPixel, divisor, time);
    case IntrinsicType::RadialK3:
        return makePinholeCostFunction<ResidualErrorFunctor_Pinhole_Intrinsic_Radial_K3>(observedPixel, divisor, time);
    case IntrinsicType::BrownT2:
        return makePinholeCostFunction<ResidualErrorFunctor_Pinhole_Intrinsic_Brown_T2>(observedPixel, divisor, time);
    case IntrinsicType::Fisheye:
        return makePinholeCostFunction<ResidualErrorFunctor_Pinhole_Intrinsic_Fisheye>(observedPixel, divisor, time);
    case IntrinsicType::Spherical:
        return makeSphericalCostFunction(camera, observedPixel, observationScale, sigma);
    default:
        return nullptr;
    }
}

std::unique_ptr<ceres::CostFunction> makeCenterPriorCostFunction(const Vec3& priorCenter, const Vec3& centerOffset,
                                                                 const Vec3& precision) {
    return makeWeighted<3, pose_block::kSize>(PoseCenterConstraintCostFunction{priorCenter, centerOffset}, precision);
}

std::unique_ptr<ceres::CostFunction> makeMotionPriorCostFunction(const Vec3& priorVelocity, const Vec3& precision) {
    return makeWeighted<3, pose_block::kSize>(PoseCenterMotionConstraint{priorVelocity}, precision);
}

std::unique_ptr<ceres::Manifold> makePoseParameterization(int extrinsicMode) {
    constexpr std::array<int, 4> kBitOfPart = {kAdjustRotation, kAdjustCenter, kAdjustAngularMotion,
                                               kAdjustLinearMotion};
    constexpr int kVerticalVelocity = pose_block::kVelocity + 2;
    std::vector<int> constant;
    for (int entry = 0; entry < pose_block::kSize; ++entry)
        if (entry == kVerticalVelocity || !(extrinsicMode & kBitOfPart[entry / 3]))
            constant.push_back(entry);
    return std::make_unique<ceres::SubsetManifold>(pose_block::kSize, constant);
}

} // namespace multiview::sfm
