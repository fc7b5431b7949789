/*
 * Fits a reconstructed scene to its telemetry, locates ground control points, and measures how
 * well cameras, marks and priors agree. Alignment pairs estimated camera centres with those of the
 * pose priors, fits a similarity, turns it about the flight line if the cameras leave that turn
 * open, and then changes the bundle. A ground control point is found by intersecting rays in a
 * small scene of its own and refined with the cameras fixed; one that cannot be found is NaN,
 * which the later checks read as unlocated. Reprojection residuals are worked out on several
 * threads but handed over on the caller's.
 */
#include "sfm/bundle/bundle_operations.h"

#include "core/log.h"
#include "core/median.h"
#include "image/camera/pinhole.h"
#include "multiview/solvers/similarity_estimation.h"
#include "multiview/solvers/triangulation.h"
#include "sfm/adjustment/bundle_adjustment.h"
#include "sfm/bundle/scene_conversion.h"

#include <Eigen/SVD>
#include <QRectF>

#include <tbb/task_group.h>

#include <atomic>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>

namespace {

namespace sfm = multiview::sfm;
using multiview::Pose3;
using multiview::Similarity3;
using multiview::Vec2;
using multiview::Vec3;

/// A flight is a straight line when its width is small against both its length and the errors of its telemetry.
constexpr double kLineWidthInLengths = 0.02;
constexpr double kLineWidthInErrors = 5;

/// Cameras, and the same cameras as the telemetry has them.
struct PriorPairs {
    // Parallel lists: entry i of both comes from the same view. Views that share a pose each add a
    // pair.
    std::vector<Vec3> centers, priorCenters;
    Vec3 viewing = Vec3::Zero(), priorViewing = Vec3::Zero(); ///< The sums of the optical axes.
};

PriorPairs collectPriorPairs(const Bundle& bundle) {
    PriorPairs pairs;
    for (const auto& [id, view] : bundle.views) {
        const auto prior = bundle.poses_prior.find(view.id_pose);
        if (prior == bundle.poses_prior.end() || !bundle.isPoseAndIntrinsicDefined(view))
            continue;
        // The lookup cannot fail here, because the check above has established that the view's
        // pose is defined.
        const Pose3& pose = bundle.poses.at(view.id_pose);
        pairs.centers.push_back(pose.center());
        pairs.priorCenters.push_back(prior->second.center());
        // The rotation takes scene directions into the camera, so its third row is the camera's z
        // axis, the way it looks, in scene coordinates.
        pairs.viewing += pose.rotation().row(2);
        pairs.priorViewing += prior->second.rotation().row(2);
    }
    return pairs;
}

/// The line in the scene along which the cameras stand, if `similarity` is free to turn about it.
std::optional<Eigen::ParametrizedLine<double, 3>> undeterminedAxis(const PriorPairs& pairs,
                                                                   const Similarity3& similarity) {
    // Needs at least one pair. `alignToPosePriors` gets here only after a similarity was found
    // from the same pairs.
    const auto farthestFrom = [&](const Vec3& point) {
        return std::ranges::max(pairs.centers, {}, [&](const Vec3& center) { return (center - point).norm(); });
    };
    // Two passes find the ends of a nearly straight flight without comparing every pair. With
    // cameras at 10, 0, 20 and 30 along a line, the farthest from the first is 30, and the
    // farthest from that is 0.
    const Vec3 start = farthestFrom(pairs.centers.front()), end = farthestFrom(start);
    const auto line = Eigen::ParametrizedLine<double, 3>::Through(start, end);

    double width = 0;
    std::vector<double> errors;
    for (std::size_t i = 0; i < pairs.centers.size(); ++i) {
        width = std::max(width, line.distance(pairs.centers[i]));
        // The similarity leads into the telemetry's frame, so its error is divided by the scale to
        // be in scene units, like the width it is compared with.
        errors.push_back((similarity(pairs.centers[i]) - pairs.priorCenters[i]).norm() / similarity.scale);
    }
    // Both limits must hold. A flight 1000 long and 15 wide passes the first, as 15 < 20. With a
    // median error of 2 the second fails, 15 against 10, and the width is enough to fix the turn;
    // with an error of 4 the limit is 20 and the line is returned. The median keeps a few bad
    // priors from raising the limit.
    if (width < kLineWidthInLengths * (end - start).norm() && width < kLineWidthInErrors * medianOf(errors))
        return line;
    return std::nullopt;
}

// Leaves the similarity as it is unless the cameras stand on a line. Otherwise it puts a turn
// about that line in front of it, so that the summed viewing directions agree with the telemetry's
// as seen along the line.
Similarity3 settleRoll(const PriorPairs& pairs, const Similarity3& similarity) {
    const auto axis = undeterminedAxis(pairs, similarity);
    if (!axis)
        return similarity;
    const Vec3& along = axis->direction();
    // The cross product drops the part of the viewing direction that runs along the line, which no
    // turn about it can change. The telemetry's direction is first brought back into the scene's
    // frame by the transposed rotation, so that both can be compared there.
    const Vec3 from = along.cross(pairs.viewing);
    const Vec3 to = along.cross(similarity.pose.rotation().transpose() * pairs.priorViewing);
    // The signed angle from `from` to `to` about the line. Both arguments of atan2 carry the same
    // factor, the product of the two lengths, so the sums of axes need no normalising.
    const Eigen::Matrix3d roll = Eigen::AngleAxisd(std::atan2(from.cross(to).dot(along), from.dot(to)), along).matrix();
    // The centre is chosen so that the line's origin maps to itself: R(o - (o - Rᵀo)) = o. A plain
    // rotation would turn about the scene's origin and carry the cameras off the line.
    const Pose3 aboutAxis(roll, axis->origin() - roll.transpose() * axis->origin());
    // The turn is expressed in scene coordinates, so it has to act before the similarity. It
    // leaves scale unchanged.
    return {similarity.pose.compose(aboutAxis), similarity.scale};
}

/// The views that measured the point, with the point as their only landmark.
sfm::SfM_Data sceneOfPoint(const Bundle& bundle, const BundleGroundControlPoint& point) {
    sfm::Landmark landmark;
    std::set<std::uint64_t> views;
    for (const auto& [viewId, observation] : point.observations)
        if (observation.enabled && bundle.isViewOriented(viewId)) {
            views.insert(viewId);
            landmark.observations[multiview::Index(viewId)] = {observation.position};
        }
    // The filter is set even when no view qualifies. An empty set lets no view through, whereas an
    // absent one would bring in the whole bundle.
    sfm::SfM_Data scene = MorvaneIfaceSfmCommon::bundleToSfmData(QDir(), bundle, {.viewFilter = views});
    // Key 0 is the one that `triangulateGcp` reads back.
    scene.structure[0] = std::move(landmark);
    return scene;
}

// Gives a start for the refinement, or nothing when there are fewer than two rays, when they yield
// no point, or when the point lies behind one of the cameras.
std::optional<Vec3> intersectRays(const sfm::SfM_Data& scene, const sfm::Observations& observations) {
    if (observations.size() < 2)
        return std::nullopt;
    std::vector<Pose3> poses;
    std::vector<Vec3> bearings;
    for (const auto& [viewId, observation] : observations) {
        const sfm::PosedCamera view = sfm::posedCamera(scene, viewId);
        // With a moving shutter each pixel has its own instant, so the ray starts from the pose at
        // the time its pixel was exposed, not from one pose for the whole image.
        poses.push_back(view.pose.poseAt(view.camera.timeOfPixel(observation.x)));
        bearings.push_back(view.camera.bearingOfObserved(observation.x));
    }
    const std::optional<Vec3> point = multiview::triangulateFromBearings(poses, bearings);
    if (!point) {
        logOut() << "Failed triangulating point!\n";
        return std::nullopt;
    }
    // Lines also meet behind the cameras, so the point must lie ahead along every bearing and have
    // positive depth in every pose. Writing the depth test as !(z > 0) refuses a NaN depth too.
    for (std::size_t i = 0; i < poses.size(); ++i)
        if (!multiview::pointInFront(bearings[i], poses[i], *point) || !(poses[i].apply(*point).z() > 0))
            return std::nullopt;
    return point;
}

// Skips the first three parameters and looks at the rest. A model with nothing after them has no
// distortion to guess and gives false. The camera must have at least three parameters.
bool hasGuessedDistortion(const CameraModel& camera) {
    const std::span<const double> coefficients = camera.parameters().subspan(3);
    return !coefficients.empty() && std::ranges::all_of(coefficients, [](double value) { return value == 0; });
}

// Needs at least one prior, since an empty box has its corners inverted. A single prior gives a
// rectangle of no size, for which `isNull` is true.
template <class Prior>
QRectF horizontalExtent(const Bundle::ById<Prior>& priors) {
    Eigen::AlignedBox2d box;
    for (const auto& [id, prior] : priors)
        box.extend(prior.position.template head<2>());
    return {QPointF(box.min().x(), box.min().y()), QPointF(box.max().x(), box.max().y())};
}

} // namespace

bool alignToPosePriors(Bundle& bundle) {
    // The bundle is touched only after a similarity is found, so a false result leaves it as it
    // was.
    const PriorPairs pairs = collectPriorPairs(bundle);
    const std::optional<Similarity3> found = multiview::estimateSimilarity(pairs.centers, pairs.priorCenters);
    if (!found)
        return false;
    const Similarity3 similarity = settleRoll(pairs, *found);
    bundle.applySimilarity(similarity.pose, similarity.scale);
    return true;
}

// Intersects the rays first, then lets the adjustment minimise the reprojection errors from there.
// The bundle stays unchanged, as the work is done on a scene built for this point.
bool triangulateGcp(const Bundle& bundle, BundleGroundControlPoint& point) {
    sfm::SfM_Data scene = sceneOfPoint(bundle, point);
    // A reference into the scene, so that the start written to it below is what the adjustment
    // begins from, and its result can be read from the same place.
    sfm::Landmark& landmark = scene.structure.at(0);
    const std::optional<Vec3> start = intersectRays(scene, landmark.observations);
    // Set before the refinement: without a start the point becomes NaN, and if the adjustment
    // fails it stays where the rays met, with false returned.
    point.position = landmark.X = start.value_or(Vec3::Constant(std::numeric_limits<double>::quiet_NaN()));
    if (!start)
        return false;

    sfm::CeresSolverSettings settings(false, false);
    // With the cameras fixed below, the three coordinates of the point are all there is to solve
    // for, so a dense solver is enough.
    settings.useDenseSolver();
    if (!sfm::Bundle_Adjustment_Ceres(settings).adjust(
            scene, {.intrinsicMode = multiview::kIntrinsicsFixed, .extrinsicMode = sfm::kExtrinsicsFixed}))
        return false;
    point.position = landmark.X;
    return true;
}

// One camera over the limit is enough. Cameras that lack an adjusted or a prior model, or whose
// prior is guessed, are passed over.
bool isCameraModelOveradjusted(const Bundle& bundle) {
    for (const auto& [id, prior] : bundle.intrinsics_prior) {
        const auto adjusted = bundle.intrinsics.find(id);
        if (adjusted == bundle.intrinsics.end() || !adjusted->second.camera || !prior.camera ||
            hasGuessedDistortion(*prior.camera))
            continue;
        // The focal length is the first parameter. From 3650 to 3500 the change is 150 / 3500 =
        // 0.043, which passes; from 3700 it is 0.057, above the limit of 0.05.
        const double focal = adjusted->second.camera->parameters().front();
        if (std::abs(prior.camera->parameters().front() - focal) / focal > kOveradjustedFocalChange)
            return true;
    }
    return false;
}

bool arePriorExtentsMisaligned(const Bundle::ById<BundleGroundControlPointPrior>& gcpPriors,
                               const Bundle::ById<BundlePosePrior>& posePriors, bool local) {
    if (local || gcpPriors.empty() || posePriors.empty())
        return false;
    // Taken after the check for empty priors, which `horizontalExtent` relies on.
    const QRectF ground = horizontalExtent(gcpPriors), flight = horizontalExtent(posePriors);
    // `QRectF::intersects` is false for a rectangle of no size, so extents that shrink to one spot
    // are compared as points. A single camera at (50, 50) over control points from (0, 0) to (100,
    // 100) is contained and so not misaligned.
    if (ground.isNull() && flight.isNull())
        return ground != flight;
    if (ground.isNull())
        return !flight.contains(ground.center());
    if (flight.isNull())
        return !ground.contains(flight.center());
    return !ground.intersects(flight);
}

bool isPriorDataMisaligned(const Bundle& bundle) {
    return arePriorExtentsMisaligned(bundle.ground_control_points_prior, bundle.poses_prior, bundle.local);
}

// Keyed by view although poses are looked up by pose id, so views that share a pose each count in
// the statistics built on this.
Bundle::ById<Eigen::Vector3d> cameraPositionErrors(const Bundle& scene) {
    Bundle::ById<Eigen::Vector3d> errors;
    for (const auto& [viewId, view] : scene.views) {
        const auto prior = scene.poses_prior.find(view.id_pose);
        if (scene.isPoseAndIntrinsicDefined(view) && prior != scene.poses_prior.end())
            errors[viewId] = prior->second.center() - scene.poses.at(view.id_pose).center();
    }
    return errors;
}

Sighting sightPoint(const Pinhole& camera, const Pose3& pose, const Vec3& point) {
    // Depth is tested first, because a point behind the camera can still project to a plausible
    // pixel.
    const Vec3 inCamera = pose.apply(point);
    if (!CameraModel::isInFront(inCamera))
        return {};
    // NaN marks a pixel that the projection did not fill. If the call fails, a finite value means
    // beside the frame, and NaN beyond the lens's reach.
    Vec2 pixel = Vec2::Constant(std::numeric_limits<double>::quiet_NaN());
    if (camera.projectToImage(inCamera, false, &pixel))
        return {PointSight::InPhotograph, camera.projectWithPose(pose, point)};
    // Within the lens's reach the pixel is filled: there the distortion holds, beyond it it folds back.
    return {PointSight::OutsidePhotograph,
            pixel.allFinite() ? camera.projectWithPose(pose, point) : camera.project(inCamera, true)};
}

namespace {

// Counts marks by the same rule as `sceneOfPoint`. Of three marks with one disabled and one in an
// unoriented view, one is usable, hence too few. With two or more, the rays themselves did not
// give a point.
PointSight whyNotLocated(const Bundle& scene, const BundleGroundControlPoint& point) {
    const auto usable = std::ranges::count_if(point.observations, [&](const auto& entry) {
        return entry.second.enabled && scene.isViewOriented(entry.first);
    });
    return usable < 2 ? PointSight::TooFewMarks : PointSight::NotLocated;
}

} // namespace

std::vector<MarkResidual> markResiduals(const Bundle& scene) {
    std::vector<MarkResidual> residuals;
    for (const auto& [gcpId, point] : scene.ground_control_points) {
        const bool located = point.position.allFinite();
        for (const auto& [viewId, mark] : point.observations) {
            // A mark placed by hand stays listed when disabled, whereas a disabled automatic one
            // is dropped.
            if ((mark.automatic && !mark.enabled) || !scene.isViewOriented(viewId))
                continue;
            const View& view = scene.views.at(viewId);
            // The cast also yields null for other camera models, whose marks are then left out.
            const auto* camera = dynamic_cast<const Pinhole*>(scene.intrinsics.at(view.id_intrinsic).camera.get());
            if (!camera)
                continue;
            MarkResidual residual{.gcpId = gcpId, .viewId = viewId, .enabled = mark.enabled};
            if (!located) {
                residual.sight = whyNotLocated(scene, point);
            } else {
                const Sighting sighting = sightPoint(*camera, scene.poses.at(view.id_pose), point.position);
                residual.sight = sighting.sight;
                // Infinity sorts a point behind the camera ahead of any measured distance.
                residual.pixels = sighting.sight == PointSight::BehindCamera ? std::numeric_limits<double>::infinity()
                                                                             : (sighting.pixel - mark.position).norm();
            }
            residuals.push_back(residual);
        }
    }
    // Unlocated marks keep 0 pixels, which would otherwise mix them with marks that fit perfectly,
    // so they are ranked separately.
    const auto unlocated = [](const MarkResidual& mark) {
        return mark.sight == PointSight::TooFewMarks || mark.sight == PointSight::NotLocated;
    };
    // The sort has to be stable: marks with equal distances, the unlocated ones among them, then
    // keep the order in which they were gathered.
    std::ranges::stable_sort(residuals, [&](const MarkResidual& a, const MarkResidual& b) {
        if (unlocated(a) != unlocated(b))
            return unlocated(b);
        return a.pixels > b.pixels;
    });
    return residuals;
}

// Errors of (3, 4, 0) and (0, 0, 2) have plan distances 5 and 0 and heights 0 and 2. The RMS is
// √(25 / 2) = 3.54 in plan and √(4 / 2) = 1.41 in height, and the largest are 5 and 2.
PriorResiduals priorResiduals(const Bundle& scene) {
    PriorResiduals residuals;
    double planSquares = 0, heightSquares = 0;
    for (const auto& [viewId, error] : cameraPositionErrors(scene)) {
        const double plan = error.head<2>().norm(), height = std::abs(error.z());
        planSquares += plan * plan;
        heightSquares += height * height;
        residuals.planLargest = std::max(residuals.planLargest, plan);
        residuals.heightLargest = std::max(residuals.heightLargest, height);
        ++residuals.views;
    }
    // Without views the RMS would be 0 / 0, so the zeros are kept.
    if (residuals.views > 0) {
        residuals.planRms = std::sqrt(planSquares / double(residuals.views));
        residuals.heightRms = std::sqrt(heightSquares / double(residuals.views));
    }
    return residuals;
}

namespace {

/// A scene placed by its GCPs or its telemetry meets them within their errors, which bend a block by far less.
constexpr double kMaxFrameScaleChange = 0.1;
constexpr double kMaxFrameTurnDegrees = 10;
/// Cameras whose second spread is below this share of the first stand on a line, which tilts any way.
constexpr double kMinPlaneWidth = 0.1;

/// Nothing when the pairs are too few, or on a line.
std::optional<bool> isNearIdentity(std::span<const Vec3> scene, std::span<const Vec3> project) {
    const std::optional<Similarity3> fit = multiview::estimateSimilarity(scene, project);
    if (!fit)
        return std::nullopt;
    const double turn = Eigen::AngleAxisd(fit->pose.rotation()).angle();
    return std::abs(fit->scale - 1) < kMaxFrameScaleChange && turn < kMaxFrameTurnDegrees * M_PI / 180;
}

} // namespace

// An unknown tilt counts as 0, so it cannot condemn a scene by itself. Values exactly at a limit
// still pass.
bool isPlacedPoorly(const PriorResiduals& residuals, std::optional<double> tilt) {
    return residuals.planRms > kPoorPlacementRms || residuals.heightRms > kPoorPlacementRms ||
           tilt.value_or(0) > kPoorPlacementTilt;
}

bool isSceneInOwnFrame(const Bundle& bundle) {
    // Entry i of both lists belongs to the same control point. Unlocated points are left out, as
    // their NaN would spoil the fit.
    std::vector<Vec3> located, surveyed;
    for (const auto& [id, point] : bundle.ground_control_points)
        if (const auto prior = bundle.ground_control_points_prior.find(id);
            prior != bundle.ground_control_points_prior.end() && point.position.allFinite()) {
            located.push_back(point.position);
            surveyed.push_back(prior->second.position);
        }
    const PriorPairs cameras = collectPriorPairs(bundle);
    const std::optional<bool> byGcps = isNearIdentity(located, surveyed);
    const std::optional<bool> byTelemetry = isNearIdentity(cameras.centers, cameras.priorCenters);
    // Agreement with either source settles it, even if the other disagrees.
    if (byGcps.value_or(false) || byTelemetry.value_or(false))
        return false;
    // Tests whether a value is there, not what it is: any result left at this point is false. If
    // the control points disagree and the telemetry cannot tell, the answer is true; if neither
    // can tell, it is false.
    return byGcps || byTelemetry;
}

std::optional<double> cameraPlaneTilt(const Bundle& bundle) {
    std::vector<Vec3> centres;
    for (const auto& [id, view] : bundle.views)
        if (bundle.isPoseAndIntrinsicDefined(view))
            centres.push_back(bundle.poses.at(view.id_pose).center());
    if (centres.size() < 3)
        return std::nullopt;
    Eigen::Matrix3Xd points(3, std::ssize(centres));
    for (std::size_t index = 0; index < centres.size(); ++index)
        points.col(std::ptrdiff_t(index)) = centres[index];
    // Centred first, so that the singular values measure the spread about the mean rather than the
    // distance from the origin.
    points.colwise() -= points.rowwise().mean();
    const Eigen::JacobiSVD<Eigen::Matrix3Xd> svd(points, Eigen::ComputeFullU);
    const Vec3 spread = svd.singularValues();
    // Singular values come in descending order. Spreads of 100 and 8 count as a line, since 8 <=
    // 10. Equality is included so that cameras all at one place, with spreads of 0, give nothing
    // too.
    if (spread(1) <= kMinPlaneWidth * spread(0))
        return std::nullopt;
    // The third left singular vector is the direction of least spread, the plane's normal. Its
    // sign is arbitrary, hence the absolute value, and rounding may carry it just above 1, where
    // acos would give NaN. A z of 0.866 means a tilt of 30 degrees.
    const double upright = std::clamp(std::abs(svd.matrixU().col(2).z()), 0.0, 1.0);
    return std::acos(upright) * 180 / M_PI;
}

sfm::ReprojectionErrorStats meanReprojectionError(const Bundle& bundle) {
    sfm::ReprojectionErrorSum sum;
    // The residuals arrive on this thread, so the sum needs no lock.
    forEachReprojectionResidual(bundle, ObservedViews::All,
                                [&sum](std::uint64_t, const Vec2& residual) { sum.add(residual); });
    return sum.stats();
}

void forEachReprojectionResidual(const Bundle& bundle, ObservedViews views,
                                 const std::function<void(std::uint64_t viewId, const Vec2&)>& add) {
    // With no limit on the observations, a single slice covers every landmark.
    ReprojectionResidualWalk(bundle, views).walk(std::numeric_limits<std::size_t>::max(), add);
}

/// Each view's camera is posed once: a large scene has a million observations. Null for a view that has no pose or no
/// camera model. The poses refer into `scene`.
struct ReprojectionResidualWalk::Cameras {
    // Declared before `posed`, and so destroyed after the cameras that refer into it.
    sfm::SfM_Data scene;
    std::unordered_map<std::uint64_t, std::optional<sfm::PosedCamera>> posed;
    bool all = false;
};

ReprojectionResidualWalk::ReprojectionResidualWalk(const Bundle& bundle, ObservedViews views)
    : m_bundle(bundle), m_cameras(std::make_unique<Cameras>()) {
    Cameras& cameras = *m_cameras;
    // Stored in its final place before any camera is posed, because the posed cameras keep
    // references into it.
    cameras.scene = MorvaneIfaceSfmCommon::bundleToSfmData(QDir(), bundle);
    cameras.all = views == ObservedViews::All;
    for (const auto& [id, view] : bundle.views)
        if (cameras.all || bundle.isPoseAndIntrinsicDefined(view))
            try {
                cameras.posed.emplace(id, sfm::posedCamera(cameras.scene, multiview::Index(id)));
            } catch (const std::out_of_range&) {
                // An unposable view is recorded as empty and not reported yet: it matters only if
                // a landmark is observed in it.
                cameras.posed.emplace(id, std::nullopt);
            }
    if (!bundle.landmarks.empty())
        m_next = bundle.landmarks.begin()->first;
}

// Defined here, where `Cameras` is complete, as the unique_ptr needs that to delete it.
ReprojectionResidualWalk::~ReprojectionResidualWalk() = default;

bool ReprojectionResidualWalk::done() const {
    return !m_next;
}

std::size_t ReprojectionResidualWalk::walk(std::size_t observations,
                                           const std::function<void(std::uint64_t viewId, const Vec2&)>& add) {
    if (!m_next)
        return 0;
    // The landmarks are walked in order on this thread, which is most of the time on a large scene, while their
    // observations are worked out a batch at a time on the others. One slot for each observation, in order; those of
    // views not taken stay out of the sums.
    struct Slot {
        Vec2 residual;
        std::uint64_t viewId = 0;
        bool taken = false;
    };
    struct Batch {
        std::vector<const BundleLandmark*> landmarks;
        std::size_t observations = 0;
        std::vector<Slot> slots;
    };
    // The number of landmarks in a full batch. 10000 landmarks make batches of 4096, 4096 and
    // 1808; the first two go to the workers and the last is done on this thread.
    constexpr std::size_t kBatchLandmarks = 4096;
    // A deque, because appending leaves references to its elements valid: workers are still using
    // earlier batches while new ones are added.
    std::deque<Batch> batches;
    // Several workers may set it. They only raise the flag, and the exception is thrown on the
    // calling thread once all have finished.
    std::atomic<bool> unoriented = false;
    const auto work = [&posed = m_cameras->posed, &unoriented, all = m_cameras->all](Batch& batch) {
        batch.slots.resize(batch.observations);
        Slot* slot = batch.slots.data();
        for (const BundleLandmark* landmark : batch.landmarks)
            for (const auto& [viewId, seen] : landmark->observations) {
                slot->viewId = viewId;
                const auto camera = posed.find(viewId);
                if (camera == posed.end() || !camera->second) {
                    // Left out, unless every view counts.
                    if (all)
                        unoriented = true;
                } else {
                    slot->residual = camera->second->residualInMotion(landmark->position, seen.position);
                    slot->taken = true;
                }
                ++slot;
            }
    };
    tbb::task_group workers;
    std::size_t walked = 0;
    // Searches by id instead of keeping an iterator, so if the next landmark was removed between
    // calls, the walk goes on with the one after it.
    auto landmark = m_bundle.landmarks.lower_bound(*m_next);
    // At least one landmark, so that every slice moves on.
    for (; landmark != m_bundle.landmarks.end() && (batches.empty() || walked < observations); ++landmark) {
        if (batches.empty() || batches.back().landmarks.size() == kBatchLandmarks) {
            // A batch is handed over only when the next landmark needs a new one, so nothing is
            // added to it afterwards. The reference is bound now, before `back()` comes to mean
            // another batch.
            if (!batches.empty())
                workers.run([&work, &batch = batches.back()] { work(batch); });
            batches.emplace_back().landmarks.reserve(kBatchLandmarks);
        }
        batches.back().landmarks.push_back(&landmark->second);
        batches.back().observations += landmark->second.observations.size();
        // The limit is checked between landmarks, so a slice may exceed it: with a limit of 10 and
        // 4 observations each, three landmarks are walked and 12 is returned.
        walked += landmark->second.observations.size();
    }
    // Moved on before the results are checked, so a slice that throws below is not walked again by
    // the next call.
    m_next.reset();
    if (landmark != m_bundle.landmarks.end())
        m_next = landmark->first;
    if (!batches.empty())
        work(batches.back());
    // Must come before the slots and the flag are read, and before the locals that the workers
    // refer to go away.
    workers.wait();
    if (unoriented)
        throw std::out_of_range("A landmark is observed in a view that is not oriented");
    // Goes through batches and slots in the order they were filled, so the calls do not depend on
    // which worker finished first.
    for (const Batch& batch : batches)
        for (const Slot& slot : batch.slots)
            if (slot.taken)
                add(slot.viewId, slot.residual);
    return walked;
}
