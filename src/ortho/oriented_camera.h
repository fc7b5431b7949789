/// A photograph's camera as it stands in the world.
#pragma once

#include "image/camera/pinhole.h"
#include "image/scene/bundle.h"

#include <Eigen/Geometry>

class MorvaneImageSet;

/// Refers to the model in the scene, which must outlive it. Safe from any number of threads.
class OrientedCamera {
public:
    /// Throws `std::out_of_range` for a view that is not oriented.
    OrientedCamera(const Bundle& bundle, std::uint64_t viewId);

    std::uint64_t viewId() const { return m_viewId; }
    const Pinhole& model() const { return *m_model; }
    const multiview::Pose3& pose() const { return m_pose; }

    /// Whether a world point falls into the image. It may be hidden there.
    bool sees(const Eigen::Vector3d& point) const { return m_model->projectToImage(m_pose(point), false); }
    /// False only when no point of the box can fall into the image.
    bool maySee(const Eigen::AlignedBox3d& box) const;
    /// Where a point that it sees appears, rolling shutter included. Pixel centres are whole numbers.
    Eigen::Vector2d pixelOf(const Eigen::Vector3d& point) const { return m_model->projectWithPose(m_pose, point); }

private:
    std::uint64_t m_viewId;
    const Pinhole* m_model;
    multiview::Pose3 m_pose;
};

/// In the order of the view ids.
std::vector<OrientedCamera> orientedCameras(const Bundle& bundle);
/// Those of the enabled images.
std::vector<OrientedCamera> usableCameras(const MorvaneImageSet& images);
