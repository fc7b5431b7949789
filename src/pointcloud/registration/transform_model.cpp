/*
 * Holds a similarity as scale, three angles, centre and translation, and builds the matrix from
 * them whenever it is asked for or emitted. Edits about a point first move the centre without
 * changing the matrix, then alter a single part. The private helpers emit nothing, which lets each
 * public operation emit once, after its last change.
 */
#include "pointcloud/registration/transform_model.h"

#include "core/rotation_angles.h"

#include <QtMath>

#include <stdexcept>

namespace {

Eigen::AngleAxisd turn(double degrees, const Eigen::Vector3d& axis) {
    return {qDegreesToRadians(degrees), axis};
}

bool isScale(double factor) {
    return std::isfinite(factor) && factor > 0;
}

} // namespace

Eigen::Affine3d TransformModel::matrix() const {
    Eigen::Affine3d result(m_scale * rotationMatrix());
    result.translation() = m_center - result.linear() * m_center + m_translation;
    return result;
}

void TransformModel::setTranslation(const Eigen::Vector3d& translation) {
    m_translation = translation;
    Q_EMIT changed(matrix());
}

void TransformModel::setRotation(const Rotation& rotation) {
    m_rotation = rotation;
    Q_EMIT changed(matrix());
}

void TransformModel::setScale(double scale) {
    if (!isScale(scale))
        throw std::runtime_error("Invalid scale factor");
    m_scale = scale;
    Q_EMIT changed(matrix());
}

void TransformModel::setCenter(const Eigen::Vector3d& center) {
    m_center = center;
    Q_EMIT changed(matrix());
}

void TransformModel::recenter(const Eigen::Vector3d& center) {
    moveCenter(center);
    Q_EMIT changed(matrix());
}

void TransformModel::setFromMatrix(const Eigen::Affine3d& matrix, const Eigen::Vector3d& center) {
    Eigen::Matrix3d rotation, scaling;
    // Splits the linear part into rotation · scaling. Stretches of 2, 2 and 5 along the axes give
    // a mean scale of 3.
    matrix.computeRotationScaling(&rotation, &scaling);
    takeRotation(rotation);
    m_scale = scaling.trace() / 3;
    // The translation is how far the centre itself travels, since the scaled rotation leaves it in
    // place.
    m_translation = matrix * center - center;
    // Last, because it emits: by now the other parts must be set.
    setCenter(center);
}

void TransformModel::rotateAbout(const Eigen::Vector3d& axis, double degrees, const Eigen::Vector3d& center) {
    moveCenter(center);
    // Multiplied from the left, so that the axis is one of the world and not of the turned cloud.
    takeRotation(turn(degrees, axis.normalized()) * rotationMatrix());
    Q_EMIT changed(matrix());
}

void TransformModel::scaleAbout(double factor, const Eigen::Vector3d& center) {
    moveCenter(center);
    // Testing the product also keeps out a factor that would overflow the scale to infinity or
    // underflow it to 0.
    if (isScale(m_scale * factor))
        m_scale *= factor;
    Q_EMIT changed(matrix());
}

void TransformModel::translateBy(const Eigen::Vector3d& displacement, const Eigen::Vector3d& center) {
    moveCenter(center);
    setTranslation(m_translation + displacement);
}

Eigen::Matrix3d TransformModel::rotationMatrix() const {
    return (turn(m_rotation.omega, Eigen::Vector3d::UnitX()) * turn(m_rotation.phi, Eigen::Vector3d::UnitY()) *
            turn(m_rotation.kappa, Eigen::Vector3d::UnitZ()))
        .matrix();
}

void TransformModel::takeRotation(const Eigen::Matrix3d& rotation) {
    rotationToEulerAngles(rotation, m_rotation.omega, m_rotation.phi, m_rotation.kappa);
}

void TransformModel::moveCenter(const Eigen::Vector3d& center) {
    const Eigen::Vector3d shift = m_center - center;
    // Makes up for the new centre, using the old one, so it must precede the assignment. At scale
    // 2 without rotation, going from 0 to (1, 0, 0) adds (-1, 0, 0) + (2, 0, 0) = (1, 0, 0).
    m_translation += shift - m_scale * (rotationMatrix() * shift);
    m_center = center;
}

void registerTransformModelMetaTypes() {
    qRegisterMetaType<Eigen::Affine3d>("Eigen::Affine3d");
    qRegisterMetaType<TransformModel::Rotation>("TransformModel::Rotation");
}
