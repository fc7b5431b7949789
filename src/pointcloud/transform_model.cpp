/*
 * Keeps a similarity in editable parts and converts between them and a matrix. The setters store
 * one part and end in `announce`; the edits about a point shift the centre silently and then go
 * through a setter. Rotations are combined as matrices and split into angles again, so the angles
 * may jump where the rotation itself is continuous.
 */
#include "pointcloud/transform_model.h"

#include <Eigen/SVD>
#include <QtMath>

namespace {

Eigen::Matrix3d turn(double degrees, const Eigen::Vector3d& axis) {
    return Eigen::AngleAxisd(qDegreesToRadians(degrees), axis).toRotationMatrix();
}

double degreesOf(double y, double x) {
    return qRadiansToDegrees(std::atan2(y, x));
}

} // namespace

TransformModel::Rotation TransformModel::Rotation::fromMatrix(const Eigen::Matrix3d& matrix) {
    constexpr double kGimbalLock = 1e-8;
    // In Rx · Ry · Rz the first row is (cos phi · cos kappa, -cos phi · sin kappa, sin phi). The
    // root is never negative, so phi stays within ±90 degrees.
    const double cosPhi = std::hypot(matrix(0, 0), matrix(0, 1));
    const double phi = degreesOf(matrix(0, 2), cosPhi);
    // With phi at ±90 degrees, omega and kappa turn about the same line and only their sum or
    // difference is known. Omega takes it all: (30, 90, 20) comes back as (50, 90, 0).
    if (cosPhi < kGimbalLock)
        return {degreesOf(matrix(2, 1), matrix(1, 1)), phi, 0};
    return {degreesOf(-matrix(1, 2), matrix(2, 2)), phi, degreesOf(-matrix(0, 1), matrix(0, 0))};
}

Eigen::Matrix3d TransformModel::Rotation::toMatrix() const {
    return turn(omega, Eigen::Vector3d::UnitX()) * turn(phi, Eigen::Vector3d::UnitY()) *
           turn(kappa, Eigen::Vector3d::UnitZ());
}

Eigen::Affine3d TransformModel::matrix() const {
    Eigen::Affine3d result(m_scale * m_rotation.toMatrix());
    result.translation() = m_center - result.linear() * m_center + m_translation;
    return result;
}

void TransformModel::setTranslation(const Eigen::Vector3d& translation) {
    m_translation = translation;
    announce();
}

void TransformModel::setRotation(const Rotation& rotation) {
    m_rotation = rotation;
    announce();
}

void TransformModel::setScale(double scale) {
    // Negated so that NaN is refused as well.
    if (!(scale > 0))
        throw std::runtime_error("Invalid scale factor");
    m_scale = scale;
    announce();
}

void TransformModel::setCenter(const Eigen::Vector3d& center) {
    m_center = center;
    announce();
}

void TransformModel::moveCenter(const Eigen::Vector3d& center) {
    const Eigen::Vector3d step = m_center - center;
    // The old centre's offset, less its scaled and turned image, is what keeps every point's image
    // in place. It needs the scale and rotation from before an edit, so callers move the centre
    // first.
    m_translation += step - m_scale * m_rotation.toMatrix() * step;
    m_center = center;
}

void TransformModel::recenter(const Eigen::Vector3d& center) {
    moveCenter(center);
    announce();
}

void TransformModel::setFromMatrix(const Eigen::Affine3d& matrix, const Eigen::Vector3d& center) {
    Eigen::Matrix3d rotation;
    Eigen::Matrix3d scaling;
    matrix.computeRotationScaling(&rotation, &scaling);
    m_rotation = Rotation::fromMatrix(rotation);
    m_scale = scaling.trace() / 3;
    // Where the matrix takes the centre, relative to the centre; `matrix` adds the centre back.
    m_translation = matrix * center - center;
    setCenter(center);
}

void TransformModel::rotateAbout(const Eigen::Vector3d& axis, double degrees, const Eigen::Vector3d& center) {
    moveCenter(center);
    // The new turn stands on the left and so acts after the present rotation, about a fixed axis.
    setRotation(Rotation::fromMatrix(turn(degrees, axis) * m_rotation.toMatrix()));
}

void TransformModel::scaleAbout(double factor, const Eigen::Vector3d& center) {
    if (!(factor > 0))
        return;
    moveCenter(center);
    setScale(m_scale * factor);
}

void TransformModel::translateBy(const Eigen::Vector3d& displacement, const Eigen::Vector3d& center) {
    moveCenter(center);
    setTranslation(m_translation + displacement);
}
