/// A similarity transform as the user edits it, with the transform box or with numbers.
#pragma once

#include <Eigen/Geometry>
#include <QObject>

/// A point p goes to scale · R · (p − center) + center + translation, with R = Rx(omega) · Ry(phi) · Rz(kappa).
/// Every change emits `changed` once, with the new matrix.
class TransformModel : public QObject {
    Q_OBJECT

public:
    /// In degrees.
    struct Rotation {
        double omega = 0;
        double phi = 0;
        double kappa = 0;

        /// With phi at ±90, kappa is 0.
        static Rotation fromMatrix(const Eigen::Matrix3d& matrix);
        Eigen::Matrix3d toMatrix() const;
    };

    using QObject::QObject;

    Eigen::Affine3d matrix() const;
    const Eigen::Vector3d& translation() const { return m_translation; }
    const Eigen::Vector3d& center() const { return m_center; }
    const Rotation& rotation() const { return m_rotation; }
    double scale() const { return m_scale; }

    void setTranslation(const Eigen::Vector3d& translation);
    void setRotation(const Rotation& rotation);
    /// Throws `std::runtime_error` unless it is positive.
    void setScale(double scale);
    /// Keeps the translation, and so changes the matrix.
    void setCenter(const Eigen::Vector3d& center);
    /// Keeps the matrix.
    void recenter(const Eigen::Vector3d& center);
    /// Takes the similarity that is nearest to `matrix` and moves `center` to the same place.
    void setFromMatrix(const Eigen::Affine3d& matrix, const Eigen::Vector3d& center);

    // These recentre first; `center` is a point of the object before it is transformed.

    void rotateAbout(const Eigen::Vector3d& axis, double degrees, const Eigen::Vector3d& center);
    /// Ignores a factor that is not positive.
    void scaleAbout(double factor, const Eigen::Vector3d& center);
    void translateBy(const Eigen::Vector3d& displacement, const Eigen::Vector3d& center);

Q_SIGNALS:
    void changed(const Eigen::Affine3d& matrix);

private:
    void moveCenter(const Eigen::Vector3d& center);
    void announce() { Q_EMIT changed(matrix()); }

    Eigen::Vector3d m_translation = Eigen::Vector3d::Zero();
    Eigen::Vector3d m_center = Eigen::Vector3d::Zero();
    Rotation m_rotation;
    double m_scale = 1;
};

Q_DECLARE_METATYPE(TransformModel::Rotation)
