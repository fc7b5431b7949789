/// The five kinds of camera model. Focal length and principal point are in pixels. An empty model has size 0 x 0,
/// focal length -1 and every other parameter 0.
#pragma once

#include "image/camera/camera_model.h"

#include <vector>

class Pinhole : public CameraModel {
public:
    explicit Pinhole(QObject* parent = nullptr) : Pinhole(0, 0, -1, 0, 0, parent) {}
    Pinhole(int width, int height, double focal, double ppx, double ppy, QObject* parent = nullptr)
        : Pinhole({width, height}, {focal, ppx, ppy}, parent) {}

    /// A model of that `type`, or null when there is no such kind. Missing parameters keep the
    /// values of an empty model, and surplus ones are dropped. The intrinsic is not built.
    static std::unique_ptr<Pinhole> create(multiview::IntrinsicType type, QSize size = {0, 0},
                                           std::span<const double> parameters = {});

    double focal() const { return m_parameters[0]; }
    double principalPointX() const { return m_parameters[1]; }
    double principalPointY() const { return m_parameters[2]; }
    Eigen::Matrix3d calibrationMatrix() const;

    /// Emits `cameraChanged` and answers true when the value differs.
    bool setFocal(double focal);

    /// Points this far from the axis on the camera plane (x/z, y/z) are never seen: beyond it a distortion
    /// polynomial folds back into the image. 0 until the intrinsic is built.
    double validRadius() const { return m_validRadius; }

    /// The pixel of a point of the camera frame, without any test.
    Eigen::Vector2d project(const Eigen::Vector3d& point, bool ignoreDistortion = false) const;
    /// The pixel of a world point. With a rolling shutter and a moving pose, the pose is that of the pixel's own row.
    Eigen::Vector2d projectWithPose(const multiview::Pose3& pose, const Eigen::Vector3d& worldPoint,
                                    bool ignoreDistortion = false) const;
    /// The unit direction in which a pixel looks.
    Eigen::Vector3d bearing(const Eigen::Vector2d& pixel) const;

    /// From the camera plane to the camera plane.
    Eigen::Vector2d addDistortion(const Eigen::Vector2d& point) const;
    Eigen::Vector2d removeDistortion(const Eigen::Vector2d& point) const;
    /// Between the camera plane and pixels, without distortion.
    Eigen::Vector2d cameraToImage(const Eigen::Vector2d& point) const;
    Eigen::Vector2d imageToCamera(const Eigen::Vector2d& pixel) const;

    QString typeName() const override { return "Pinhole"; }
    multiview::IntrinsicType intrinsicType() const override { return multiview::IntrinsicType::Pinhole; }
    std::span<const double> parameters() const final { return m_parameters; }
    std::unique_ptr<CameraModel> clone() const final;
    double groundSampleDistance(const Eigen::Vector2d& pixel, const Eigen::Vector3d& normal,
                                double distance) const final;
    void makeIntrinsic() final;
    bool takeIntrinsicParameters(const IntrinsicPtr& adjusted) final;

protected:
    Pinhole(QSize size, std::vector<double> parameters, QObject* parent)
        : CameraModel(size, parent), m_parameters(std::move(parameters)) {}

    double coefficient(size_t index) const { return m_parameters[3 + index]; }

private:
    bool projectWithinView(const Eigen::Vector3d& point, bool ignoreDistortion, Eigen::Vector2d* pixel) const final;
    void updateValidRadius();
    double reachTowards(const Eigen::Vector2d& cornerPixel) const;

    std::vector<double> m_parameters;
    double m_validRadius = 0;
};

class PinholeRadialK1 : public Pinhole {
public:
    explicit PinholeRadialK1(QObject* parent = nullptr) : PinholeRadialK1(0, 0, -1, 0, 0, 0, parent) {}
    PinholeRadialK1(int width, int height, double focal, double ppx, double ppy, double k1, QObject* parent = nullptr)
        : Pinhole({width, height}, {focal, ppx, ppy, k1}, parent) {}

    double k1() const { return coefficient(0); }

    QString typeName() const override { return "PinholeRadialK1"; }
    multiview::IntrinsicType intrinsicType() const override { return multiview::IntrinsicType::RadialK1; }

protected:
    PinholeRadialK1(QSize size, std::vector<double> parameters, QObject* parent)
        : Pinhole(size, std::move(parameters), parent) {}
};

class PinholeRadialK3 : public PinholeRadialK1 {
public:
    explicit PinholeRadialK3(QObject* parent = nullptr) : PinholeRadialK3(0, 0, -1, 0, 0, 0, 0, 0, parent) {}
    PinholeRadialK3(int width, int height, double focal, double ppx, double ppy, double k1, double k2, double k3,
                    QObject* parent = nullptr)
        : PinholeRadialK1({width, height}, {focal, ppx, ppy, k1, k2, k3}, parent) {}

    double k2() const { return coefficient(1); }
    double k3() const { return coefficient(2); }

    QString typeName() const override { return "PinholeRadialK3"; }
    multiview::IntrinsicType intrinsicType() const override { return multiview::IntrinsicType::RadialK3; }

protected:
    PinholeRadialK3(QSize size, std::vector<double> parameters, QObject* parent)
        : PinholeRadialK1(size, std::move(parameters), parent) {}
};

/// Note the order: OpenCV and the drones' own calibrations put k3 after the tangential terms.
class PinholeBrownT2 final : public PinholeRadialK3 {
public:
    explicit PinholeBrownT2(QObject* parent = nullptr) : PinholeBrownT2(0, 0, -1, 0, 0, 0, 0, 0, 0, 0, parent) {}
    PinholeBrownT2(int width, int height, double focal, double ppx, double ppy, double k1, double k2, double k3,
                   double t1, double t2, QObject* parent = nullptr)
        : PinholeRadialK3({width, height}, {focal, ppx, ppy, k1, k2, k3, t1, t2}, parent) {}

    double t1() const { return coefficient(3); }
    double t2() const { return coefficient(4); }

    QString typeName() const override { return "PinholeBrownT2"; }
    multiview::IntrinsicType intrinsicType() const override { return multiview::IntrinsicType::BrownT2; }
};

class PinholeFisheye final : public PinholeRadialK3 {
public:
    explicit PinholeFisheye(QObject* parent = nullptr) : PinholeFisheye(0, 0, -1, 0, 0, 0, 0, 0, 0, parent) {}
    PinholeFisheye(int width, int height, double focal, double ppx, double ppy, double k1, double k2, double k3,
                   double k4, QObject* parent = nullptr)
        : PinholeRadialK3({width, height}, {focal, ppx, ppy, k1, k2, k3, k4}, parent) {}

    double k4() const { return coefficient(3); }

    QString typeName() const override { return "PinholeFisheye"; }
    multiview::IntrinsicType intrinsicType() const override { return multiview::IntrinsicType::Fisheye; }
};
