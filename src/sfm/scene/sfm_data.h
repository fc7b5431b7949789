/// The scene while it is being oriented: views, poses, cameras, tie points and ground control points.
///
/// All coordinates are doubles in one frame, which may be a map frame. Pixel (0, 0) is the centre of the top-left
/// pixel. A lookup of an id that the scene lacks throws std::out_of_range.
#pragma once

#include "multiview/camera/intrinsics.h"
#include "multiview/camera/pose3.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace multiview::sfm {

struct View {
    explicit View(std::string imagePath = {}, Index viewId = kUndefinedIndex, Index intrinsicId = kUndefinedIndex,
                  Index poseId = kUndefinedIndex, std::uint32_t width = kUndefinedIndex,
                  std::uint32_t height = kUndefinedIndex);
    virtual ~View() = default;

    std::string image_path; ///< Relative to the scene's `root_path`.
    Index id_view;
    Index id_intrinsic;
    Index id_pose;
    std::uint32_t width;
    std::uint32_t height;
};

/// A view with telemetry. `center_weight` and `motion_weight` are standard deviations for each axis, not weights.
struct ViewPriors : View {
    using View::View;

    bool use_pose_center_prior = false;
    Vec3 center_weight = Vec3::Ones();
    Vec3 center = Vec3::Zero(); ///< Of the carrier, not of the camera.

    /// Exported, but no adjustment reads the rotation prior.
    bool use_pose_rotation_prior = false;
    double rotation_weight = 1;
    Mat3 rotation = Mat3::Identity();

    Pose3 relative_pose; ///< Its centre is the lever arm from the camera to `center`, in camera axes.

    bool use_motion_prior = false;
    Vec3 motion_weight = Vec3::Ones();
    Vec3 motion_velocity = Vec3::Zero(); ///< For one unit of shutter time.
};

struct Observation {
    Vec2 x = Vec2::Zero(); ///< The pixel as measured, with its distortion.
    Index id_feat = kUndefinedIndex;
    float scale = 1; ///< The adjustment divides the residual by it.
};

/// By view id.
using Observations = std::map<Index, Observation>;

struct Landmark {
    Vec3 X = Vec3::Zero();
    Observations observations;
};

using Landmarks = std::map<Index, Landmark>;
using Poses = std::map<Index, Pose3>;

/// A copy has poses and landmarks of its own, and shares the views and the cameras with the original.
struct SfM_Data {
    std::map<Index, std::shared_ptr<View>> views;
    Poses poses;
    std::map<Index, std::shared_ptr<IntrinsicBase>> intrinsics;
    Landmarks structure;
    Landmarks control_points;
    std::string root_path;
};

/// False for a null view.
bool hasPoseAndIntrinsic(const SfM_Data& scene, const View* view);
std::set<Index> viewsWithPoseAndIntrinsic(const SfM_Data& scene);

const Pose3& poseOfView(const SfM_Data& scene, const View& view);

/// Null when the view has no camera.
const IntrinsicBase* findIntrinsic(const SfM_Data& scene, const View& view);

/// The pose and the camera of an oriented view. It refers into the scene.
struct PosedCamera {
    const Pose3& pose;
    const IntrinsicBase& camera;

    /// `pixel` minus the projection of the world point, with the pose taken as standing still.
    Vec2 residual(const Vec3& point, const Vec2& pixel) const;

    /// The same with the pose at the instant at which `pixel` was exposed.
    Vec2 residualInMotion(const Vec3& point, const Vec2& pixel) const;

    /// The unit direction, in world axes, in which the measured `pixel` looks.
    Vec3 ray(const Vec2& pixel) const;
};

PosedCamera posedCamera(const SfM_Data& scene, Index viewId);

/// For each view that observes a landmark, the other views that share a landmark with it.
std::map<Index, std::set<Index>> covisibleViewMap(const SfM_Data& scene);

} // namespace multiview::sfm
