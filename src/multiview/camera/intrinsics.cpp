/*
 * Converts between points in the camera frame, points on the camera plane and pixels, for pinhole
 * cameras with or without a lens and for panoramas. Pinhole cameras divide by depth, distort and
 * then scale to pixels; the way back has to undo the lens by a numerical search. Panoramas use
 * angles in place of the plane and have no parameters. For a camera in motion, a second search
 * finds the moment at which a point is exposed.
 */
#include "multiview/camera/intrinsics.h"

#include <Eigen/Geometry>
#include <Eigen/LU>

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace multiview {

namespace {

// Focal length and principal point come first in every pinhole parameter list, so lens
// coefficients start at index 3.
constexpr int kPinholeParameters = 3;
constexpr double kFullTurn = 2 * std::numbers::pi;

void requireLength(std::span<const double> parameters, std::size_t length) {
    if (parameters.size() != length)
        throw std::invalid_argument("Wrong number of camera parameters");
}

// Forward differences: the columns are the changes of `map` along x and y. `value` must be
// `map(point)`, which the caller already has.
template <class Map>
Eigen::Matrix2d jacobianOf(const Map& map, const Vec2& point, const Vec2& value) {
    constexpr double kStep = 1e-7;
    Eigen::Matrix2d jacobian;
    jacobian << map(point + Vec2(kStep, 0)) - value, map(point + Vec2(0, kStep)) - value;
    return jacobian / kStep;
}

/// Newton's method from the centre outwards. A polynomial lens folds back beyond the field it was calibrated in, and
/// has false solutions there; so a step is halved until it both comes closer and ends before the fold.
template <class Map>
Vec2 invertLens(const Map& distort, const Vec2& target) {
    constexpr int kMaxEvaluations = 60;
    constexpr double kSquaredTolerance = 1e-24;
    // Without this, a NaN target would skip the loop and come back as the centre.
    if (!target.allFinite())
        return target;

    // The starting error is right for a lens that leaves the centre in place. The first candidate
    // is the target itself, which is the answer if there is no distortion.
    Vec2 point = Vec2::Zero();
    Vec2 step = target;
    double error = target.squaredNorm();
    for (int i = 0; i < kMaxEvaluations && error > kSquaredTolerance; ++i) {
        const Vec2 candidate = point + step;
        const Vec2 value = distort(candidate);
        const Eigen::Matrix2d jacobian = jacobianOf(distort, candidate, value);
        const double candidateError = (target - value).squaredNorm();
        // Both tests are needed to detect the fold. For a lens that takes radius r to r(1 -
        // 0.1r²), the derivatives along and across the radius are 1 - 0.3r² and 1 - 0.1r². At r =
        // 2 they are -0.2 and 0.6, so the determinant is negative; at r = 4 they are -3.8 and
        // -0.6, so only the trace shows it.
        if (candidateError < error && jacobian.determinant() > 0 && jacobian.trace() > 0) {
            point = candidate;
            error = candidateError;
            step = jacobian.inverse() * (target - value);
            // No step is longer than the distance already covered from the centre: at 0.5, a step
            // of 0.8 is cut to 0.5.
            step *= std::min(1.0, point.norm() / step.norm());
        } else {
            step /= 2;
        }
    }
    return point;
}

// Pixel centres have whole coordinates, so a width of 4 has its centre at 1.5.
Vec2 imageCentre(const IntrinsicBase& camera) {
    return {camera.width() * 0.5 - 0.5, camera.height() * 0.5 - 0.5};
}

} // namespace

// Mode 10 (focal length and distortion) gives 1 and 2, the principal point. Mode 3 has the fixed
// bit and gives every index, as does mode 0.
std::vector<int> IntrinsicBase::constantParameterIndices(int mode) const {
    const int adjusted = mode & kIntrinsicsFixed ? 0 : mode;
    const int count = int(parameters().size());
    std::vector<int> constant;
    for (int i = 0; i < count; ++i) {
        const int bit = i == 0                   ? kAdjustFocalLength
                        : i < kPinholeParameters ? kAdjustPrincipalPoint
                                                 : kAdjustDistortion;
        if (!(adjusted & bit))
            constant.push_back(i);
    }
    return constant;
}

Vec2 IntrinsicBase::undistortedPixel(const Vec2& pixel) const {
    return hasDistortion() ? cameraToImage(removeDistortion(imageToCamera(pixel))) : pixel;
}

Mat3 Pinhole_Intrinsic::K() const {
    return (Mat3() << m_focal, 0, m_principalPoint.x(), 0, m_focal, m_principalPoint.y(), 0, 0, 1).finished();
}

std::vector<double> Pinhole_Intrinsic::parameters() const {
    return {m_focal, m_principalPoint.x(), m_principalPoint.y()};
}

void Pinhole_Intrinsic::setParameters(std::span<const double> parameters) {
    requireLength(parameters, kPinholeParameters);
    m_focal = parameters[0];
    m_principalPoint = {parameters[1], parameters[2]};
}

Vec3 Pinhole_Intrinsic::bearing(const Vec2& undistorted) const {
    // The depth is set to 1 before normalizing, so the direction points to the front.
    return imageToCamera(undistorted).homogeneous().normalized();
}

template <class LensModel>
std::vector<double> DistortedPinhole<LensModel>::parameters() const {
    std::vector<double> all = Pinhole_Intrinsic::parameters();
    for (const double coefficient : m_coefficients)
        all.push_back(coefficient);
    return all;
}

template <class LensModel>
void DistortedPinhole<LensModel>::setParameters(std::span<const double> parameters) {
    // Checking the whole length first means that a wrong one changes nothing. The base class
    // accepts exactly its own three, hence `first`.
    requireLength(parameters, kPinholeParameters + m_coefficients.size());
    Pinhole_Intrinsic::setParameters(parameters.first(kPinholeParameters));
    std::copy_n(parameters.begin() + kPinholeParameters, m_coefficients.size(), m_coefficients.begin());
}

template <class LensModel>
Vec2 DistortedPinhole<LensModel>::removeDistortion(const Vec2& point) const {
    return invertLens([this](const Vec2& candidate) { return addDistortion(candidate); }, point);
}

// The member templates are defined only here and declared `extern` in the header, so a new lens
// needs a line in both places to link.
template class DistortedPinhole<RadialK1Lens>;
template class DistortedPinhole<RadialK3Lens>;
template class DistortedPinhole<BrownT2Lens>;
template class DistortedPinhole<FisheyeLens>;

// Longitude is 0 along z and grows towards x; latitude grows with y. In a panorama of 4000 x 2000,
// the point (1, 0, 0) lies a quarter turn to the side, at 0.25 * 4000 + 1999.5 = 2999.5, in row
// 999.5.
Vec2 Intrinsic_Spherical::project(const Vec3& point, bool) const {
    const double longitude = std::atan2(point.x(), point.z());
    const double latitude = std::atan2(point.y(), std::hypot(point.x(), point.z()));
    return cameraToImage(Vec2(longitude, latitude) / kFullTurn);
}

Vec3 Intrinsic_Spherical::bearing(const Vec2& undistorted) const {
    const Vec2 angles = imageToCamera(undistorted) * kFullTurn;
    const double across = std::cos(angles.y());
    // Already of unit length, as the squares of sine and cosine add up to 1.
    return {across * std::sin(angles.x()), std::sin(angles.y()), across * std::cos(angles.x())};
}

Vec2 Intrinsic_Spherical::cameraToImage(const Vec2& point) const {
    // One scale serves both axes: a full turn spans the longer side. `imageToCamera` must use the
    // same.
    return point * double(std::max(width(), height())) + imageCentre(*this);
}

Vec2 Intrinsic_Spherical::imageToCamera(const Vec2& pixel) const {
    return (pixel - imageCentre(*this)) / double(std::max(width(), height()));
}

std::unique_ptr<IntrinsicBase> makeIntrinsic(IntrinsicType type, std::uint32_t width, std::uint32_t height,
                                             double focal, double ppx, double ppy) {
    switch (type) {
    case IntrinsicType::Pinhole:
        return std::make_unique<Pinhole_Intrinsic>(width, height, focal, ppx, ppy);
    case IntrinsicType::RadialK1:
        return std::make_unique<Pinhole_Intrinsic_Radial_K1>(width, height, focal, ppx, ppy);
    case IntrinsicType::RadialK3:
        return std::make_unique<Pinhole_Intrinsic_Radial_K3>(width, height, focal, ppx, ppy);
    case IntrinsicType::BrownT2:
        return std::make_unique<Pinhole_Intrinsic_Brown_T2>(width, height, focal, ppx, ppy);
    case IntrinsicType::Fisheye:
        return std::make_unique<Pinhole_Intrinsic_Fisheye>(width, height, focal, ppx, ppy);
    case IntrinsicType::Spherical:
        return std::make_unique<Intrinsic_Spherical>(width, height);
    }
    return nullptr;
}

Vec2 projectWithPose(const IntrinsicBase& camera, const AbstractShutter& shutter, const Pose3& pose, const Vec3& point,
                     bool ignoreDistortion, double timeTolerance) {
    if (!pose.hasMotion())
        return camera.project(pose.apply(point), ignoreDistortion);

    // Bisection over shutter times from -1 to 1. If the point, projected at time 0, lands on a row
    // exposed at 0.3, the search goes on in 0 to 1 and tries 0.5 next.
    double earliest = -1;
    double latest = 1;
    while (true) {
        const double time = (earliest + latest) / 2;
        const Vec2 pixel = camera.project(pose.transformAt(point, time), ignoreDistortion);
        const double exposed = shutter.timeOfPixel(pixel, camera.width(), camera.height());
        (time > exposed ? latest : earliest) = time;
        // Either a narrow interval or a close enough time ends the search; with a tolerance of
        // 1e-4 that takes at most 15 rounds. The negated form also ends it when `exposed` is NaN.
        if (!(latest - earliest > timeTolerance && std::abs(exposed - time) > timeTolerance))
            return pixel;
    }
}

} // namespace multiview
