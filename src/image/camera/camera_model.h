/// The calibration of one physical camera, and the geometric questions that are asked about it.
///
/// Points and normals are in the camera frame, with z along the optical axis. Pixel (0, 0) is the centre of the
/// top-left pixel. The geometry needs the intrinsic, which is null until `makeIntrinsic` has run or `cameraChanged`
/// was emitted. Any number of threads may call the const operations while none changes the model.
#pragma once

#include "multiview/camera/intrinsics.h"

#include <Eigen/Core>
#include <QObject>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <span>

/// The parameters that a user can see, as translation keys.
inline constexpr std::array<const char*, 11> cameraParameterNames = {"shutter_type", "f",  "ppx", "ppy", "k1",    "k2",
                                                                     "k3",           "k4", "t1",  "t2",  "locked"};

class CameraModel : public QObject {
    Q_OBJECT

public:
    using IntrinsicPtr = std::shared_ptr<multiview::IntrinsicBase>;

    ~CameraModel() override;

    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }
    QSize imageSize() const { return m_size; }

    /// A locked calibration is not refined by bundle adjustment.
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }

    const multiview::AbstractShutter& shutter() const { return *m_shutter; }
    multiview::ShutterType shutterType() const { return m_shutter->type(); }
    /// Emits nothing.
    void setShutter(multiview::ShutterType type) { m_shutter = multiview::makeShutter(type); }

    /// The name of the class, as in the names of calibration files.
    virtual QString typeName() const = 0;
    virtual multiview::IntrinsicType intrinsicType() const = 0;
    /// Focal length, principal point x and y, then the distortion coefficients in the constructor's order.
    virtual std::span<const double> parameters() const = 0;
    /// A model without parent that shares nothing with this one.
    virtual std::unique_ptr<CameraModel> clone() const = 0;

    /// Both cover the size, the kind of shutter and the parameters, and not the lock.
    uint hash(uint seed = 0) const;
    bool hasSameCalibration(const CameraModel& other) const;

    static bool isFacing(const Eigen::Vector3d& point, const Eigen::Vector3d& normal) { return point.dot(normal) < 0; }
    static bool isInFront(const Eigen::Vector3d& point) { return point.z() > 0; }
    bool contains(const Eigen::Vector2d& pixel) const {
        return pixel.x() > -0.5 && pixel.x() < width() - 0.5 && pixel.y() > -0.5 && pixel.y() < height() - 0.5;
    }

    /// Whether a point in front of the camera is seen in the image. `pixel` is also filled for a point that is
    /// refused only because it lands outside the image.
    bool projectToImage(const Eigen::Vector3d& point, bool ignoreDistortion, Eigen::Vector2d* pixel = nullptr) const {
        return isInFront(point) && projectWithinView(point, ignoreDistortion, pixel);
    }
    /// The same for a point of a surface, which must face the camera.
    bool projectFacing(const Eigen::Vector3d& point, const Eigen::Vector3d& normal, bool ignoreDistortion,
                       Eigen::Vector2d* pixel = nullptr) const {
        return isFacing(point, normal) && projectWithinView(point, ignoreDistortion, pixel);
    }

    /// The length that one pixel covers on a surface with the unit `normal`, `distance` away along the pixel's ray.
    /// Negative when the surface faces away.
    virtual double groundSampleDistance(const Eigen::Vector2d& pixel, const Eigen::Vector3d& normal,
                                        double distance) const = 0;
    double groundSampleDistanceAt(const Eigen::Vector3d& point, const Eigen::Vector3d& normal) const;

    /// Its shutter is global, whatever the model's own is.
    const IntrinsicPtr& intrinsic() const { return m_intrinsic; }
    virtual void makeIntrinsic() = 0;
    /// Takes size, parameters and shutter from an adjusted intrinsic. Emits `cameraChanged` and answers true when
    /// anything differed.
    bool updateFromIntrinsic(const IntrinsicPtr& adjusted);
    /// Takes size and parameters without a signal or a new intrinsic. False when they were the same, or when
    /// `adjusted` is of another kind.
    virtual bool takeIntrinsicParameters(const IntrinsicPtr& adjusted) = 0;

Q_SIGNALS:
    /// The intrinsic is rebuilt in the emitting thread, before any other receiver runs.
    void cameraChanged();

protected:
    CameraModel(QSize size, QObject* parent);

    virtual bool projectWithinView(const Eigen::Vector3d& point, bool ignoreDistortion,
                                   Eigen::Vector2d* pixel) const = 0;

    QSize m_size;
    IntrinsicPtr m_intrinsic;

private:
    std::unique_ptr<multiview::AbstractShutter> m_shutter = std::make_unique<multiview::GlobalShutter>();
    bool m_locked = false;
};
