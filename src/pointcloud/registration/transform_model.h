#pragma once

#include <Eigen/Geometry>
#include <QObject>

/// The similarity that the transform box and its popup edit: p goes to scale · R · (p - center) + center + translation.
/// Every operation emits `changed` once, with the new matrix.
class TransformModel : public QObject {
    Q_OBJECT

public:
    /// In degrees: R = Rx(omega) · Ry(phi) · Rz(kappa).
    struct Rotation {
        double omega = 0;
        double phi = 0;
        double kappa = 0;
        bool operator==(const Rotation&) const = default;
    };

    using QObject::QObject;

    Eigen::Affine3d matrix() const;
    const Eigen::Vector3d& translation() const { return m_translation; }
    const Eigen::Vector3d& center() const { return m_center; }
    const Rotation& rotation() const { return m_rotation; }
    double scale() const { return m_scale; }

    void setTranslation(const Eigen::Vector3d& translation);
    void setRotation(const Rotation& rotation);
    /// Throws `std::runtime_error` unless it is finite and positive.
    void setScale(double scale);
    /// Keeps the translation, so the matrix changes.
    void setCenter(const Eigen::Vector3d& center);
    /// Keeps the matrix.
    void recenter(const Eigen::Vector3d& center);
    /// Takes the nearest rotation and the mean scale of a matrix that is no similarity.
    void setFromMatrix(const Eigen::Affine3d& matrix, const Eigen::Vector3d& center);

    /// These recentre first. `axis` is in the world.
    void rotateAbout(const Eigen::Vector3d& axis, double degrees, const Eigen::Vector3d& center);
    /// A factor that is not finite and positive counts as 1.
    void scaleAbout(double factor, const Eigen::Vector3d& center);
    void translateBy(const Eigen::Vector3d& displacement, const Eigen::Vector3d& center);

Q_SIGNALS:
    void changed(const Eigen::Affine3d& matrix);

private:
    Eigen::Matrix3d rotationMatrix() const;
    void takeRotation(const Eigen::Matrix3d& rotation);
    void moveCenter(const Eigen::Vector3d& center);

    Eigen::Vector3d m_translation = Eigen::Vector3d::Zero();
    Eigen::Vector3d m_center = Eigen::Vector3d::Zero();
    Rotation m_rotation;
    double m_scale = 1;
};

/// So that `changed` and rotations travel in queued signals. The application calls this at start.
void registerTransformModelMetaTypes();

Q_DECLARE_METATYPE(Eigen::Affine3d)
Q_DECLARE_METATYPE(TransformModel::Rotation)
