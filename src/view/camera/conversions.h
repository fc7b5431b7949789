/// Between Qt's single-precision types, which the view hands around, and Eigen's doubles, in which it calculates.
#pragma once

#include <Eigen/Geometry>
#include <QMatrix4x4>
#include <QVector3D>

inline Eigen::Vector3d toEigen(const QVector3D& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Eigen::Matrix4d toEigen(const QMatrix4x4& matrix) {
    return Eigen::Map<const Eigen::Matrix4f>(matrix.constData()).cast<double>();
}

inline QVector3D toQVector(const Eigen::Vector3d& vector) {
    return {static_cast<float>(vector.x()), static_cast<float>(vector.y()), static_cast<float>(vector.z())};
}

inline QVector3D offsetToQVector(const Eigen::Vector3f& offset) {
    return {offset.x(), offset.y(), offset.z()};
}

inline QMatrix4x4 toQMatrix(const Eigen::Matrix4d& matrix) {
    QMatrix4x4 result;
    Eigen::Map<Eigen::Matrix4f>(result.data()) = matrix.cast<float>();
    return result;
}

inline Eigen::Matrix4d translationMatrix(const Eigen::Vector3d& offset) {
    return Eigen::Affine3d(Eigen::Translation3d(offset)).matrix();
}

/// With the division by w.
inline Eigen::Vector3d mapPoint(const Eigen::Matrix4d& matrix, const Eigen::Vector3d& point) {
    return (matrix * point.homogeneous()).hnormalized();
}

/// Of a pose: 0 right, 1 up, 2 backward, 3 the eye.
inline QVector3D columnOf(const QMatrix4x4& matrix, int index) {
    return matrix.column(index).toVector3D();
}
