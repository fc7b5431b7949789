/// What orientation and georeferencing do to a `Bundle` in common, and the checks that the window shows afterwards.
/// None of these emits a signal.
#pragma once

#include "image/scene/bundle.h"
#include "sfm/scene/statistics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Pinhole;

/// Moves the scene onto the camera centres of its telemetry, up to half of which may be wrong. Where the flight is one
/// straight line, the telemetry's viewing directions settle the turn about it. False, with nothing changed, when fewer
/// than three oriented views have a prior or no transform is found.
bool alignToPosePriors(Bundle& bundle);

/// Sets the position of `point` from its enabled observations in oriented views. It becomes NaN, and the result false,
/// when there are fewer than two, or when they meet behind a camera. Cheap enough to call after every edit.
bool triangulateGcp(const Bundle& bundle, BundleGroundControlPoint& point);

/// The change of the focal length, as a share of the adjusted one, above which a camera counts as over-adjusted.
inline constexpr double kOveradjustedFocalChange = 0.05;

/// Priors whose distortion coefficients are all zero were only guessed, and do not count.
bool isCameraModelOveradjusted(const Bundle& bundle);

/// Whether the ground control points and the telemetry cover different ground. Never in a `local` frame.
bool arePriorExtentsMisaligned(const Bundle::ById<BundleGroundControlPointPrior>& gcpPriors,
                               const Bundle::ById<BundlePosePrior>& posePriors, bool local);
bool isPriorDataMisaligned(const Bundle& bundle);

/// Telemetry minus estimated camera centre, in metres, for the views that have a pose, a camera model and telemetry.
Bundle::ById<Eigen::Vector3d> cameraPositionErrors(const Bundle& scene);

/// Where `camera` at `pose` shows `point` of the scene: `pixel` is set in front of the camera, within the frame or
/// beside it; beyond the reach of the lens's distortion it is the pixel that the lens without distortion would give.
struct Sighting {
    PointSight sight = PointSight::BehindCamera;
    Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
};
Sighting sightPoint(const Pinhole& camera, const multiview::Pose3& pose, const Eigen::Vector3d& point);

/// A mark of a ground control point, placed or reviewed: not a prediction that is left off.
struct MarkResidual {
    std::uint64_t gcpId = 0;
    std::uint64_t viewId = 0;
    /// From the mark to where the photograph shows the point's position, within its frame or beside it: infinite
    /// behind the camera, and 0 where the point has no position.
    double pixels = 0;
    PointSight sight = PointSight::InPhotograph;
    /// Whether the mark takes part.
    bool enabled = true;
};

/// Of every mark of a GCP in an oriented view, worst first and then by GCP and view id. Marks of points without a
/// position come last, each with the reason.
std::vector<MarkResidual> markResiduals(const Bundle& scene);

/// How far a georeferenced scene lies from its telemetry, in metres: plan is the horizontal distance, height the
/// vertical one. All zero without a view that `cameraPositionErrors` counts.
struct PriorResiduals {
    std::size_t views = 0;
    double planRms = 0;
    double planLargest = 0;
    double heightRms = 0;
    double heightLargest = 0;
};
PriorResiduals priorResiduals(const Bundle& scene);

/// Beyond these a scene placed by its telemetry is too far off to survey with: the residuals' RMS in plan or in height,
/// in metres, and the tilt of the cameras' plane, in degrees.
inline constexpr double kPoorPlacementRms = 5;
inline constexpr double kPoorPlacementTilt = 20;
bool isPlacedPoorly(const PriorResiduals& residuals, std::optional<double> tilt);

/// Whether the scene stands in a frame of its own rather than in the project's coordinates, where its positions cannot
/// be compared with surveyed ones: three or more located ground control points, or cameras with telemetry, are there,
/// and the similarity that best carries them onto their surveyed positions or their telemetry changes scale by a tenth
/// or more, or turns by ten degrees or more. False when too few are there to tell.
bool isSceneInOwnFrame(const Bundle& bundle);

/// The angle between the vertical and the normal of the plane that fits the oriented camera centres best, in degrees.
/// Nothing for fewer than three cameras or for cameras along one line.
std::optional<double> cameraPlaneTilt(const Bundle& bundle);

/// Over all landmark observations. Throws std::out_of_range for one whose view is not oriented.
multiview::sfm::ReprojectionErrorStats meanReprojectionError(const Bundle& bundle);

/// Which observations `forEachReprojectionResidual` takes: all, or those of the views whose pose and camera model are
/// defined (`Bundle::isPoseAndIntrinsicDefined`).
enum class ObservedViews { All, Oriented };

/// Calls `add` with the view's id and the reprojection residual of every landmark observation of `views`, in the order
/// of the landmarks' ids and then of the views' ids, each in its view's camera posed at the instant its pixel was
/// exposed. The residuals are computed on several threads first; `add` runs on the calling thread, so that sums over
/// them come out the same whatever the number of threads. With all views, throws std::out_of_range, before any call,
/// when a view observed is not oriented.
void forEachReprojectionResidual(const Bundle& bundle, ObservedViews views,
                                 const std::function<void(std::uint64_t viewId, const Eigen::Vector2d&)>& add);

/// The same walk a slice of landmarks at a time, so that sums over a large scene can be made in steps that each hold
/// the calling thread briefly; taken together, the slices call `add` in the same order as the whole walk. The cameras
/// are posed once, from the scene as it is when the walk starts: it must outlive the walk, and a change of it calls for
/// a new one. A landmark added or removed meanwhile cannot break it, but the sums then belong to no one scene.
class ReprojectionResidualWalk {
public:
    ReprojectionResidualWalk(const Bundle& bundle, ObservedViews views);
    ReprojectionResidualWalk(const ReprojectionResidualWalk&) = delete;
    ReprojectionResidualWalk& operator=(const ReprojectionResidualWalk&) = delete;
    ~ReprojectionResidualWalk();

    /// Walks whole landmarks, from the one after the last that a call before walked, until `observations` of them
    /// have been walked or none is left, and returns the number walked. With all views, throws std::out_of_range,
    /// before any call of this slice, when a view observed in it is not oriented.
    std::size_t walk(std::size_t observations,
                     const std::function<void(std::uint64_t viewId, const Eigen::Vector2d&)>& add);
    /// No landmark is left to walk.
    bool done() const;

private:
    struct Cameras;

    const Bundle& m_bundle;
    std::unique_ptr<Cameras> m_cameras;
    /// The id of the next landmark to walk; none once the last has been.
    std::optional<std::uint64_t> m_next;
};
