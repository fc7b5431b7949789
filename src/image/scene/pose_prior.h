#pragma once

#include "multiview/camera/pose3.h"

#include <Eigen/Core>

#include <cstdint>
#include <limits>

/// What telemetry tells of a camera's pose before orientation: where its carrier was and how the camera sits on it.
///
/// Angles are in degrees. Yaw turns clockwise from the project's y axis (north), and pitch rises from the horizon, so
/// the default prior looks straight down with north at the top of the image. The carrier's frame is x forward, y right
/// and z down.
struct BundlePosePrior {
    std::uint64_t id_view = std::numeric_limits<std::uint64_t>::max(); ///< Not stored in the project file.
    Eigen::Vector3d position = Eigen::Vector3d::Zero();                ///< Of the carrier.
    Eigen::Vector3d position_precision = Eigen::Vector3d::Zero();      ///< Standard deviations.
    double yaw = 0;
    double pitch = -90;
    double roll = 0;
    double angle_precision = 0;
    Eigen::Vector3d position_offset = Eigen::Vector3d::Zero(); ///< The camera's lever arm, in the carrier's frame.
    double yaw_relative = 0;
    double pitch_relative = 0;
    double roll_relative = 0;
    double height_above_ground_level = std::numeric_limits<double>::quiet_NaN();
    multiview::Pose3::Motion motion;
    double sensor_readout_time = std::numeric_limits<double>::quiet_NaN();

    void setPosition(double x, double y, double z) { position = {x, y, z}; }
    void setPositionPrecision(double x, double y, double z) { position_precision = {x, y, z}; }
    void setHorizontalVerticalPrecision(double horizontal, double vertical) {
        setPositionPrecision(horizontal, horizontal, vertical);
    }
    /// A negative `precision` keeps the present one.
    void setAngles(double yaw, double pitch, double roll, double precision = -1);
    void setRelative(double x, double y, double z, double yaw, double pitch, double roll);

    bool hasPositionPrecision() const;
    bool hasHeightAboveGround() const;
    bool hasMotion() const { return motion.isMoving(); }

    /// The camera's pose in the frame of a camera that sits on the carrier without offset or turn.
    multiview::Pose3 relativePose() const;
    /// From the world to the camera.
    Eigen::Matrix3d rotation() const;
    /// Of the camera, in the project frame.
    Eigen::Vector3d center() const;
};
