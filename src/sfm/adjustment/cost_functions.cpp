/*
 * Builds the cost terms, and the pose manifold, from which a Ceres problem is put together. The
 * camera's type picks a residual functor. Pinhole kinds are wrapped in a cost with a hand-written
 * chain rule, while spherical cameras and the pose priors go through Ceres' automatic
 * differentiation with weights. One dispatcher serves both ways of making a reprojection term, on
 * the heap or in an arena, and the caller's lambda decides which. Terms keep a pointer to the
 * observed pixel, so the pixels must outlive them.
 */
#include "sfm/adjustment/cost_functions.h"

#include "sfm/adjustment/bundle_adjustment.h"
#include "sfm/adjustment/residual_functors.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/manifold.h>
#include <ceres/sized_cost_function.h>

#include <algorithm>
#include <new>
#include <type_traits>

namespace multiview::sfm {
namespace {

using Vec3View = Eigen::Map<const Vec3>;

// Row-major because Ceres hands out its derivative arrays that way, one row per residual, so that
// `Map` can write into them directly.
template <int Columns>
using Jacobian = Eigen::Matrix<double, 2, Columns, Eigen::RowMajor>;

/// The rotation by an angle-axis vector v, with the matrix J for which R(v + d) = R(J d) R(v) to first order.
struct Turn {
    Mat3 rotation;
    Mat3 jacobian;

    explicit Turn(const Vec3& v) {
        // At or below this squared angle, an angle of 1e-4, the quotients tend to 0/0 and lose
        // their digits, so their limits 1, 1/2 and 1/6 stand in. The largest error is that of `a`,
        // about angle²/6, or 1.7e-9. A zero vector gives the identity for both matrices.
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
        // A small change d of v moves the turned point by (J d) × turned, which equals -[turned]×
        // J d. `turned` must therefore be the point after this rotation, not before it.
        return -byTurned * crossMatrix(turned) * jacobian;
    }
};

/// Differentiates a pinhole functor by the chain rule. Only the lens runs on dual numbers, which is several times
/// faster than carrying all 18 to 23 derivatives through both rotations, and there are millions of these terms.
template <class Functor>
class ReprojectionCost final : public ceres::SizedCostFunction<2, Functor::kCameraSize, pose_block::kSize, 3> {
public:
    explicit ReprojectionCost(const Functor& functor) : m_functor(functor) {}

    // Ceres passes null `jacobians` when it wants residuals alone, and a null entry for a block
    // held constant. The first case runs the functor itself, the other repeats its pose model
    // below, so a change to `transformPointAtTime` must be made here too or the two paths
    // disagree.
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
            // Each column group follows one step of the pose model backwards. The centre is
            // subtracted from the point, hence the minus sign. The motion blocks enter multiplied
            // by the shutter time, hence the factor `time`; at time 0 their columns are zero.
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
        // A constant camera needs only the two derivatives by the image plane, so its duals carry
        // two entries instead of 2 + `kCameraSize`. The residuals are written either way.
        const Jacobian<2> byPlane = byCamera ? differentiateLens<kCameraSize>(camera, onPlane, residuals, byCamera)
                                             : differentiateLens<0>(camera, onPlane, residuals, nullptr);
        Jacobian<3> result;
        // The derivative of (x/z, y/z) by (x, y, z) is [I | -(x/z, y/z)] / z. For the point (2, 4,
        // 2) the plane point is (1, 2): the third column is minus the first minus twice the
        // second, and all of it is halved.
        result << byPlane, -byPlane * onPlane;
        return result / inCamera.z();
    }

    template <int FreeParameters>
    Jacobian<2> differentiateLens(const double* camera, const Vec2& onPlane, double* residuals,
                                  double* byCamera) const {
        using Dual = ceres::Jet<double, 2 + FreeParameters>;
        // Entries 0 and 1 of a dual's derivative belong to the plane point and entry 2 + i to
        // camera parameter i. With no free parameters the camera enters as plain constants.
        std::array<Dual, kCameraSize> parameters;
        for (int i = 0; i < kCameraSize; ++i)
            parameters[i] = i < FreeParameters ? Dual(camera[i], 2 + i) : Dual(camera[i]);
        std::array<Dual, 2> duals;
        m_functor.fromImagePlane(parameters.data(), Dual(onPlane.x(), 0), Dual(onPlane.y(), 1), duals.data());

        Jacobian<2> byPlane;
        for (int row = 0; row < 2; ++row) {
            residuals[row] = duals[row].a;
            byPlane.row(row) = duals[row].v.template head<2>();
            // With three camera parameters the first residual fills entries 0 to 2 of the block
            // and the second 3 to 5.
            if constexpr (FreeParameters > 0)
                std::copy_n(duals[row].v.data() + 2, FreeParameters, byCamera + row * FreeParameters);
        }
        return byPlane;
    }

    Functor m_functor;
};

template <int Residuals, int... BlockSizes, class Functor>
std::unique_ptr<ceres::CostFunction> makeWeighted(const Functor& functor,
                                                  const Eigen::Matrix<double, Residuals, 1>& deviations) {
    using Weighted = WeightedCostFunction<Functor, Residuals>;
    return std::make_unique<ceres::AutoDiffCostFunction<Weighted, Residuals, BlockSizes...>>(
        new Weighted{functor, deviations.cwiseInverse()});
}

/// Makes the term of an observation by a camera of its kind with `make<Cost>(arguments...)`.
template <class Make>
auto makeReprojection(const IntrinsicBase& camera, const double* pixel, double scale, double sigma, const Make& make)
    -> decltype(make.template operator()<ReprojectionCost<ResidualErrorFunctor_Pinhole_Intrinsic>>(
        ResidualErrorFunctor_Pinhole_Intrinsic{})) {
    if (sigma == 0)
        sigma = 1;
    const double divisor = scale * sigma;
    // Fixed when the term is made, whereas the pixel is read through its pointer at every
    // evaluation.
    const double time = camera.timeOfPixel({pixel[0], pixel[1]});
    const auto pinhole = [&]<class Functor>(std::type_identity<Functor>) {
        return make.template operator()<ReprojectionCost<Functor>>(Functor{pixel, divisor, time});
    };
    switch (camera.typeId()) {
    case IntrinsicType::Pinhole:
        return pinhole(std::type_identity<ResidualErrorFunctor_Pinhole_Intrinsic>());
    case IntrinsicType::RadialK1:
        return pinhole(std::type_identity<ResidualErrorFunctor_Pinhole_Intrinsic_Radial_K1>());
    case IntrinsicType::RadialK3:
        return pinhole(std::type_identity<ResidualErrorFunctor_Pinhole_Intrinsic_Radial_K3>());
    case IntrinsicType::BrownT2:
        return pinhole(std::type_identity<ResidualErrorFunctor_Pinhole_Intrinsic_Brown_T2>());
    case IntrinsicType::Fisheye:
        return pinhole(std::type_identity<ResidualErrorFunctor_Pinhole_Intrinsic_Fisheye>());
    case IntrinsicType::Spherical: {
        using Weighted = WeightedCostFunction<ResidualErrorFunctor_Intrinsic_Spherical, 2>;
        // There is no camera block, so the pose comes first. The scale divides inside the functor
        // and sigma goes into the weights, which together equal the divisor of the pinhole kinds.
        return make.template operator()<ceres::AutoDiffCostFunction<Weighted, 2, pose_block::kSize, 3>>(
            new Weighted{{pixel, scale, camera.width(), camera.height()}, Vec2(sigma, sigma).cwiseInverse()});
    }
    default:
        // A value-initialised result is null for both a raw and a unique pointer.
        return decltype(pinhole(std::type_identity<ResidualErrorFunctor_Pinhole_Intrinsic>()))();
    }
}

} // namespace

std::unique_ptr<ceres::CostFunction> makeReprojectionCostFunction(const IntrinsicBase& camera,
                                                                  const double* observedPixel, double observationScale,
                                                                  double sigma) {
    return makeReprojection(
        camera, observedPixel, observationScale, sigma,
        []<class Cost, class Argument>(Argument&& argument) -> std::unique_ptr<ceres::CostFunction> {
            return std::make_unique<Cost>(std::forward<Argument>(argument));
        });
}

// The term lies inside a block of the arena, so neither the caller nor a Ceres problem may delete
// it.
ceres::CostFunction* makeReprojectionCostFunction(const IntrinsicBase& camera, const double* observedPixel,
                                                  double observationScale, double sigma, CostArena& arena) {
    return makeReprojection(camera, observedPixel, observationScale, sigma,
                            [&arena]<class Cost, class Argument>(Argument&& argument) -> ceres::CostFunction* {
                                return arena.make<Cost>(std::forward<Argument>(argument));
                            });
}

// The offset is turned into world axes by the inverse of the pose's rotation, so a nonzero offset
// makes this prior act on the rotation as well as on the centre. The motion entries play no part.
std::unique_ptr<ceres::CostFunction> makeCenterPriorCostFunction(const Vec3& priorCenter, const Vec3& centerOffset,
                                                                 const Vec3& precision) {
    return makeWeighted<3, pose_block::kSize>(PoseCenterConstraintCostFunction{priorCenter, centerOffset}, precision);
}

// Under a manifold from `makePoseParameterization` the vertical velocity cannot move, so the third
// residual then stays constant.
std::unique_ptr<ceres::CostFunction> makeMotionPriorCostFunction(const Vec3& priorVelocity, const Vec3& precision) {
    return makeWeighted<3, pose_block::kSize>(PoseCenterMotionConstraint{priorVelocity}, precision);
}

void* CostArena::allocate(std::size_t size, std::size_t alignment) {
    constexpr std::size_t kBlockSize = std::size_t(16) << 20;
    if (size > kBlockSize)
        throw std::bad_alloc();
    // Rounds the offset up to the alignment: with 100 bytes used and an alignment of 16 the next
    // term starts at 112.
    std::size_t start = (m_used + alignment - 1) / alignment * alignment;
    // What is left of the old block stays unused, since only the last block is ever filled.
    if (m_blocks.empty() || start + size > kBlockSize) {
        // New storage is aligned for any type.
        m_blocks.push_back(std::make_unique<std::byte[]>(kBlockSize));
        start = 0;
    }
    m_used = start + size;
    return m_blocks.back().get() + start;
}

// Runs the destructors by hand, as the terms were built by placement new. A count beyond what is
// left stops at the end: with 4 of 10 terms gone, 100 destroys the other 6.
void CostArena::destroy(std::size_t count) {
    const std::size_t end = std::min(m_destroyed + count, m_terms.size());
    for (; m_destroyed < end; ++m_destroyed)
        m_terms[m_destroyed]->~CostFunction();
    // Blocks are freed only here, so a single remaining term keeps them all. Every counter returns
    // to zero with them, which leaves the arena ready for new terms.
    if (m_destroyed == m_terms.size()) {
        m_terms = {};
        m_blocks.clear();
        m_used = 0;
        m_destroyed = 0;
    }
}

std::unique_ptr<ceres::Manifold> makePoseParameterization(int extrinsicMode) {
    // The order must match the layout of `pose_block`, four parts of three entries each, because
    // `entry / 3` is the index: entry 7 gives part 2, the angular motion. `kAdjustPose` thus holds
    // entries 6 to 11, and `kAdjustLinearMotion` alone frees just 9 and 10.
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
