/// A few oriented photographs at map coordinates whose cameras have strong lens distortion, with pictures on disk, and
/// a triangulation of image marks of our own to judge the program's by.
#pragma once

#include "image/camera/pinhole.h"
#include "project/project.h"

#include <Eigen/Core>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace support {

struct ObservedSceneOptions {
    int viewCount = 5;
    /// These views have no picture on disk.
    std::vector<std::uint64_t> missingPictures;
};

/// Cameras 50 m above the ground on a circle of 15 m about `target`, each looking at it, with a distorted lens of
/// 800 x 600 pixels. View i is named "view_i" and its picture, a grey checkerboard, lies in the given folder.
struct ObservedScene {
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    ObservedScene(const QString& folder, const ObservedSceneOptions& options = {});

    const Pinhole& camera() const { return *model; }
    const multiview::Pose3& pose(std::uint64_t viewId) const;
    /// With distortion.
    Eigen::Vector2d pixelOf(std::uint64_t viewId, const Eigen::Vector3d& world) const;

    std::shared_ptr<MorvaneProject> project = MorvaneProject::create();
    std::shared_ptr<Pinhole> model;
    Eigen::Vector3d target;
};

/// One mark of a point in a photograph.
struct ImageMark {
    const Pinhole* camera;
    multiview::Pose3 pose;
    Eigen::Vector2d pixel;
};

/// The point whose projections best fit the marks' undistorted rays in the linear (DLT) sense, the rows of each view
/// normalised, each mark seen from where a rolling shutter had the camera at its row. Needs two marks or more.
Eigen::Vector3d triangulateLinear(const std::vector<ImageMark>& marks);

} // namespace support
