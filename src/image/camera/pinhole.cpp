/*
 * Implements the pinhole models on one flat parameter vector, from which an intrinsic is built
 * that does the projecting and distorting. makeIntrinsic has to run before the geometry is used,
 * and it also measures the valid radius that projectWithinView tests before projecting. setFocal
 * triggers that rebuild through cameraChanged, whereas takeIntrinsicParameters leaves the signal
 * to its caller.
 */
#include "image/camera/pinhole.h"

#include <algorithm>
#include <cmath>

using Eigen::Vector2d;
using Eigen::Vector3d;
using multiview::IntrinsicType;

namespace {

constexpr int kStepsToCorner = 1000;
/// A fisheye's distorted radius can stay below the corner's for ever.
constexpr int kMostStepsPerCorner = 20 * kStepsToCorner;

std::unique_ptr<Pinhole> emptyModel(IntrinsicType type) {
    switch (type) {
    case IntrinsicType::Pinhole:
        return std::make_unique<Pinhole>();
    case IntrinsicType::RadialK1:
        return std::make_unique<PinholeRadialK1>();
    case IntrinsicType::RadialK3:
        return std::make_unique<PinholeRadialK3>();
    case IntrinsicType::BrownT2:
        return std::make_unique<PinholeBrownT2>();
    case IntrinsicType::Fisheye:
        return std::make_unique<PinholeFisheye>();
    default:
        return nullptr;
    }
}

} // namespace

std::unique_ptr<Pinhole> Pinhole::create(IntrinsicType type, QSize size, std::span<const double> parameters) {
    auto model = emptyModel(type);
    if (!model)
        return nullptr;
    model->m_size = size;
    // The shorter length bounds the copy: three values given to a Brown model leave its five
    // coefficients at 0.
    std::copy_n(parameters.begin(), std::min(parameters.size(), model->m_parameters.size()),
                model->m_parameters.begin());
    return model;
}

Eigen::Matrix3d Pinhole::calibrationMatrix() const {
    return Eigen::Matrix3d{{focal(), 0, principalPointX()}, {0, focal(), principalPointY()}, {0, 0, 1}};
}

bool Pinhole::setFocal(double focal) {
    if (focal == m_parameters[0])
        return false;
    m_parameters[0] = focal;
    Q_EMIT cameraChanged();
    return true;
}

Vector2d Pinhole::project(const Vector3d& point, bool ignoreDistortion) const {
    return m_intrinsic->project(point, ignoreDistortion);
}

// Passes the model's own shutter, because that of the intrinsic is global.
Vector2d Pinhole::projectWithPose(const multiview::Pose3& pose, const Vector3d& worldPoint,
                                  bool ignoreDistortion) const {
    return multiview::projectWithPose(*m_intrinsic, shutter(), pose, worldPoint, ignoreDistortion);
}

Vector3d Pinhole::bearing(const Vector2d& pixel) const {
    return m_intrinsic->bearingOfObserved(pixel);
}

Vector2d Pinhole::addDistortion(const Vector2d& point) const {
    return m_intrinsic->addDistortion(point);
}

Vector2d Pinhole::removeDistortion(const Vector2d& point) const {
    return m_intrinsic->removeDistortion(point);
}

Vector2d Pinhole::cameraToImage(const Vector2d& point) const {
    return m_intrinsic->cameraToImage(point);
}

Vector2d Pinhole::imageToCamera(const Vector2d& pixel) const {
    return m_intrinsic->imageToCamera(pixel);
}

std::unique_ptr<CameraModel> Pinhole::clone() const {
    auto copy = create(intrinsicType(), m_size, m_parameters);
    copy->setShutter(shutterType());
    copy->setLocked(isLocked());
    // Nothing above emits cameraChanged, so the radius and the intrinsic are copied by hand. With
    // a radius of 0 the copy would refuse every point.
    copy->m_validRadius = m_validRadius;
    if (m_intrinsic)
        copy->m_intrinsic = m_intrinsic->clone();
    return copy;
}

double Pinhole::groundSampleDistance(const Vector2d& pixel, const Vector3d& normal, double distance) const {
    // The reciprocal cosine between the viewing ray and the normal. A surface tilted by 60 degrees
    // gives 2, so at a distance of 100 and a focal length of 4000 a pixel covers 0.05 instead of
    // 0.025.
    const auto obliqueness = float(1 / -bearing(pixel).dot(normal));
    return obliqueness * distance / focal();
}

void Pinhole::makeIntrinsic() {
    auto built =
        multiview::makeIntrinsic(intrinsicType(), width(), height(), focal(), principalPointX(), principalPointY());
    // The factory takes only the focal length and principal point; the distortion arrives with the
    // whole vector.
    built->setParameters(m_parameters);
    m_intrinsic = std::move(built);
    // Must follow the assignment, because reachTowards distorts through m_intrinsic.
    updateValidRadius();
}

bool Pinhole::takeIntrinsicParameters(const IntrinsicPtr& adjusted) {
    // A plain pinhole accepts any kind of pinhole intrinsic, and the other models only their own
    // kind.
    const bool takesAnyPinhole = intrinsicType() == IntrinsicType::Pinhole;
    if (!adjusted || !(takesAnyPinhole ? adjusted->isPinhole() : adjusted->typeId() == intrinsicType()))
        return false;
    const QSize size(int(adjusted->width()), int(adjusted->height()));
    std::vector<double> values = adjusted->parameters();
    // Cuts eight Brown values to the three of a plain pinhole. As this precedes the comparison,
    // dropped coefficients do not count as a change.
    values.resize(m_parameters.size());
    const bool changed = size != m_size || values != m_parameters;
    m_size = size;
    m_parameters = std::move(values);
    return changed;
}

bool Pinhole::projectWithinView(const Vector3d& point, bool ignoreDistortion, Vector2d* pixel) const {
    // Written so that NaN is refused too; with a radius of 0 there may be no intrinsic.
    if (!(point.hnormalized().squaredNorm() < m_validRadius * m_validRadius))
        return false;
    const Vector2d projected = project(point, ignoreDistortion);
    if (pixel)
        *pixel = projected;
    return contains(projected);
}

void Pinhole::updateValidRadius() {
    // Stays 0 for an unusable focal length, such as the -1 of an empty model, and then no point
    // counts as visible.
    m_validRadius = 0;
    if (!std::isfinite(focal()) || focal() <= 0)
        return;
    // The outer edges of the corner pixels, the same limits as in contains(): -0.5 and 3999.5 for
    // a width of 4000. All four are tried because an off-centre principal point puts them at
    // different distances.
    for (const double y : {-0.5, height() - 0.5})
        for (const double x : {-0.5, width() - 0.5})
            m_validRadius = std::max(m_validRadius, reachTowards({x, y}));
}

/// The largest distorted radius on the way from the axis to a corner, before the lens turns points around or takes
/// them past the corner.
double Pinhole::reachTowards(const Vector2d& cornerPixel) const {
    const Vector2d corner = imageToCamera(cornerPixel);
    const double cornerRadius = corner.norm();
    const Vector2d direction = corner.normalized();
    double reach = 0;
    // Each step is a thousandth of the corner's radius. Without distortion the walk ends about
    // step 1000; a lens that pulls points inwards needs more, up to the limit of 20 radii.
    for (int step = 0; step < kMostStepsPerCorner; ++step) {
        const Vector2d distorted = addDistortion(direction * (step * cornerRadius / kStepsToCorner));
        const double radius = distorted.norm();
        // A negative product means that the point has flipped to the other side of the axis. The
        // negated form also stops at NaN.
        if (!(distorted.dot(direction) >= 0 && radius <= cornerRadius))
            break;
        // The radius can shrink again before the point flips. If r maps to r(1 - 0.3r²) and the
        // corner is at 0.8, it climbs to 0.70 near r = 1.05 and then falls to 0 near 1.83; the
        // peak is kept.
        reach = std::max(reach, radius);
    }
    return reach;
}
