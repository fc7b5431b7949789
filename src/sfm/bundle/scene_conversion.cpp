/*
 * Translates between the application's bundle and the scene that the multiview library adjusts. On
 * the way out, the views that have a camera model and pass the filter bring their cameras and
 * poses along, and landmarks and control points follow if the options ask for them. On the way
 * back, cameras are updated in place or created from their priors, poses are replaced as a whole,
 * and landmarks are matched by id. Ids are carried over in both directions, which is what lets the
 * results find their records again.
 */
#include "sfm/bundle/scene_conversion.h"

#include "core/log.h"
#include "image/scene/bundle.h"

namespace MorvaneIfaceSfmCommon {
namespace {

namespace sfm = multiview::sfm;
using multiview::Index;

/// The standard deviation of a velocity from telemetry, in scene units a second.
constexpr double kVelocityDeviation = 0.1;

// An absent filter passes every view, an empty one none.
bool passes(const ConversionOptions& options, std::uint64_t viewId) {
    return !options.viewFilter || options.viewFilter->contains(viewId);
}

// The position counts as a prior only if it has a precision, and the motion only if the readout
// time is finite and positive.
std::shared_ptr<sfm::View> viewWithPriors(const BundlePosePrior& prior) {
    auto view = std::make_shared<sfm::ViewPriors>();
    view->use_pose_center_prior = prior.hasPositionPrecision();
    view->center_weight = prior.position_precision;
    view->center = prior.position;
    view->relative_pose = prior.relativePose().inverse();
    if (prior.hasMotion() && std::isfinite(prior.sensor_readout_time) && prior.sensor_readout_time > 0) {
        // Motion is expressed per half readout, so velocity and deviation are scaled alike. With a
        // readout of 0.03 s the unit is 0.015 s: a velocity of 10 becomes 0.15, and the deviation
        // of 0.1 becomes 0.0015.
        const double secondsOfShutterUnit = prior.sensor_readout_time / 2;
        view->use_motion_prior = true;
        view->motion_velocity = secondsOfShutterUnit * prior.motion.velocity;
        view->motion_weight.setConstant(secondsOfShutterUnit * kVelocityDeviation);
    }
    return view;
}

std::shared_ptr<sfm::View> convertView(const QDir& baseFolder, const Bundle& bundle, const View& source,
                                       const CameraModel& camera) {
    // Looked up by pose, so views that share a pose share its telemetry. Without any, a plain view
    // without priors is made.
    const auto prior = bundle.poses_prior.find(source.id_pose);
    auto view = prior == bundle.poses_prior.end() ? std::make_shared<sfm::View>() : viewWithPriors(prior->second);
    view->image_path = baseFolder.relativeFilePath(source.image_path).toStdString();
    view->id_view = Index(source.id_view);
    view->id_intrinsic = Index(source.id_intrinsic);
    view->id_pose = Index(source.id_pose);
    view->width = camera.width();
    view->height = camera.height();
    return view;
}

std::shared_ptr<multiview::IntrinsicBase> convertCamera(const CameraModel& camera) {
    // The zeros merely fill the arguments; the camera's own parameters are set on the next line.
    auto intrinsic = multiview::makeIntrinsic(camera.intrinsicType(), camera.width(), camera.height(), 0, 0, 0);
    intrinsic->setParameters(camera.parameters());
    intrinsic->setShutter(camera.shutterType());
    return intrinsic;
}

sfm::Landmarks convertLandmarks(const Bundle& bundle, const ConversionOptions& options) {
    sfm::Landmarks landmarks;
    for (const auto& [id, source] : bundle.landmarks) {
        sfm::Landmark landmark{source.position, {}};
        for (const auto& [viewId, seen] : source.observations)
            if (passes(options, viewId))
                landmark.observations[Index(viewId)] = {seen.position, Index(seen.id_feature), seen.scale};
        // A landmark that the filter leaves without observations is dropped. The source is walked
        // in ascending id, so the end is the right hint for each insertion.
        if (!landmark.observations.empty())
            landmarks.emplace_hint(landmarks.end(), Index(id), std::move(landmark));
    }
    return landmarks;
}

sfm::Landmarks convertControlPoints(const Bundle& bundle, const ConversionOptions& options) {
    sfm::Landmarks points;
    for (const auto& [id, prior] : bundle.ground_control_points_prior) {
        // Points flagged `control` stay out of the scene, so they have no influence on an
        // adjustment of it.
        const bool isValidationPoint = prior.control;
        if (isValidationPoint)
            continue;
        // Takes the surveyed position, not the triangulated one. Unlike a landmark, the point is
        // kept even without a single mark.
        sfm::Landmark& point = points[Index(id)] = {prior.position, {}};
        const auto measured = bundle.ground_control_points.find(id);
        if (measured == bundle.ground_control_points.end())
            continue;
        for (const auto& [viewId, seen] : measured->second.observations)
            if (seen.enabled && passes(options, viewId) && bundle.isViewOriented(viewId))
                point.observations[Index(viewId)] = {seen.position};
    }
    return points;
}

void storeCameras(const sfm::SfM_Data& scene, Bundle& bundle) {
    for (const auto& [id, intrinsic] : scene.intrinsics) {
        if (!bundle.intrinsics.contains(id)) {
            // A camera not adjusted before starts from its prior record; `at` throws if there is
            // none. It is cloned so that unlocking and updating it leave the prior's camera alone.
            CameraIntrinsicParameters record = bundle.intrinsics_prior.at(id);
            record.camera = record.camera->clone();
            record.camera->setLocked(false);
            record.camera->makeIntrinsic();
            bundle.intrinsics.emplace(id, std::move(record));
        }
        bundle.intrinsics.at(id).camera->updateFromIntrinsic(intrinsic);
    }
}

void storePoses(const sfm::SfM_Data& scene, Bundle& bundle) {
    constexpr const char* kPrefix = "MorvaneIfaceSfmCommon::SfmDataToBundle pose: ";
    // Replaces all poses: any that the scene lacks, such as those of views left out by a filter,
    // are gone from the bundle afterwards.
    bundle.poses = {scene.poses.begin(), scene.poses.end()};
    for (const auto& [id, pose] : scene.poses)
        logOut() << kPrefix << id << " motion: " << pose.motion().velocity << '\n'
                 << kPrefix << id << " rotation: " << pose.motion().rate << '\n';
}

void storeLandmarks(const sfm::SfM_Data& scene, Bundle& bundle) {
    // Landmarks missing from the scene are removed, so a scene converted without landmarks empties
    // the bundle of them.
    std::erase_if(bundle.landmarks, [&](const auto& entry) { return !scene.structure.contains(Index(entry.first)); });
    for (const auto& [id, source] : scene.structure) {
        // Surviving landmarks are updated in place, which keeps their other fields; new ids are
        // added. The observations are rebuilt, so those dropped from the scene vanish.
        BundleLandmark& landmark = bundle.landmarks[id];
        landmark.position = source.X;
        landmark.observations.clear();
        // The two sides mark a missing feature with different values, so the scene's has to be
        // translated, not copied as an ordinary id.
        for (const auto& [viewId, seen] : source.observations)
            landmark.observations[viewId] = {seen.id_feat == multiview::kUndefinedIndex ? kUndefinedId : seen.id_feat,
                                             seen.x, seen.scale};
    }
}

} // namespace

// A view without a camera model is skipped, while one without a pose is kept and simply has no
// entry in `poses`. Ids of locked cameras are added to `lockedCameraIds` if it is given; what it
// already holds stays.
sfm::SfM_Data bundleToSfmData(const QDir& baseFolder, const Bundle& bundle, const ConversionOptions& options,
                              std::set<Index>* lockedCameraIds) {
    sfm::SfM_Data scene{.root_path = baseFolder.path().toStdString()};
    for (const auto& [id, source] : bundle.views) {
        const auto camera = bundle.cameraModel(source.id_intrinsic, options.usePriorCameras);
        if (!camera || !passes(options, source.id_view))
            continue;
        const sfm::View& view =
            *(scene.views[Index(source.id_view)] = convertView(baseFolder, bundle, source, *camera));
        scene.intrinsics[view.id_intrinsic] = convertCamera(*camera);
        if (const auto pose = bundle.poses.find(source.id_pose); pose != bundle.poses.end())
            scene.poses[view.id_pose] = pose->second;
        if (lockedCameraIds && camera->isLocked())
            lockedCameraIds->insert(view.id_intrinsic);
    }
    if (options.withLandmarks)
        scene.structure = convertLandmarks(bundle, options);
    if (options.withControlPoints)
        scene.control_points = convertControlPoints(bundle, options);
    return scene;
}

void SfmDataToBundle(const sfm::SfM_Data& scene, Bundle& bundle) {
    storeCameras(scene, bundle);
    storePoses(scene, bundle);
    storeLandmarks(scene, bundle);
}

} // namespace MorvaneIfaceSfmCommon
