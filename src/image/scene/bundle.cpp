/*
 * Copies, queries and moves the scene's maps. A view holds only keys, so the queries follow its
 * `id_pose` and `id_intrinsic` into `poses` and `intrinsics`, and presence in both makes it
 * oriented. The prior maps serve as fallback for a camera model and as reference for the
 * deviations. `transform` derives a frame and a scale, leaves the work to `applySimilarity` and
 * signals once the maps agree again.
 */
#include "image/scene/bundle.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Copying a record copies only the pointer to its model, so each model is replaced by a clone to
// detach it from the source scene. Null models stay null.
void cloneModels(BundleData::ById<CameraIntrinsicParameters>& cameras) {
    for (auto& [id, record] : cameras)
        if (record.camera)
            record.camera = record.camera->clone();
}

} // namespace

Bundle::Bundle(QObject* parent) : QObject(parent) {
    setName(QCoreApplication::translate("OrientationData", "gcp"));
}

// A change made inside a camera model through the copy shows in this scene too. The camera priors
// are copied even without `withPriors`.
Bundle::Ptr Bundle::clone(bool withLandmarks, bool withPriors) const {
    auto copy = std::make_shared<Bundle>();
    copy->local = local;
    copy->views = views;
    copy->intrinsics = intrinsics;
    copy->intrinsics_prior = intrinsics_prior;
    copy->poses = poses;
    copy->ground_control_points = ground_control_points;
    if (withPriors) {
        copy->poses_prior = poses_prior;
        copy->ground_control_points_prior = ground_control_points_prior;
        copy->gcp_adjustment = gcp_adjustment;
    }
    if (withLandmarks)
        copy->landmarks = landmarks;
    return copy;
}

void Bundle::copyFrom(const Bundle& other) {
    BundleData::operator=(other);
    cloneModels(intrinsics);
    cloneModels(intrinsics_prior);
    Q_EMIT bundleChanged();
}

void Bundle::clear() {
    BundleData::operator=({});
    Q_EMIT bundleChanged();
    Q_EMIT posesPriorChanged();
}

// The adjusted record decides by its presence: if its model is null, the result is null and the
// prior is not consulted.
std::shared_ptr<CameraModel> Bundle::cameraModel(std::uint64_t cameraId, bool priorOnly) const {
    if (const auto adjusted = intrinsics.find(cameraId); !priorOnly && adjusted != intrinsics.end())
        return adjusted->second.camera;
    const auto prior = intrinsics_prior.find(cameraId);
    return prior == intrinsics_prior.end() ? nullptr : prior->second.camera;
}

bool Bundle::isPoseAndIntrinsicDefined(const View& view) const {
    return poses.contains(view.id_pose) && intrinsics.contains(view.id_intrinsic);
}

bool Bundle::isViewOriented(std::uint64_t viewId) const {
    const auto view = views.find(viewId);
    return view != views.end() && isPoseAndIntrinsicDefined(view->second);
}

bool Bundle::hasOrientedViews() const {
    return std::ranges::any_of(views, [this](const auto& entry) { return isPoseAndIntrinsicDefined(entry.second); });
}

size_t Bundle::orientedViewCount() const {
    return std::ranges::count_if(views, [this](const auto& entry) { return isPoseAndIntrinsicDefined(entry.second); });
}

// Views without landmarks get an empty list. The lists need no sorting, as the landmarks are
// walked by ascending id: landmark 3 seen by views 0 and 1, and landmark 7 by view 1, give 0: {3}
// and 1: {3, 7}.
Bundle::ById<std::vector<std::uint64_t>> Bundle::landmarksPerView() const {
    ById<std::vector<std::uint64_t>> seen;
    for (const auto& [viewId, view] : views)
        seen.try_emplace(seen.end(), viewId);
    for (const auto& [landmarkId, landmark] : landmarks)
        for (const auto& [viewId, observation] : landmark.observations)
            seen.at(viewId).push_back(landmarkId);
    return seen;
}

QMap<std::uint64_t, Eigen::Vector3d> Bundle::priorCenterDeviations() const {
    QMap<std::uint64_t, Eigen::Vector3d> deviations;
    for (const auto& [viewId, view] : views) {
        const auto prior = poses_prior.find(view.id_pose);
        // The check for an oriented view must come first, as `poses.at` throws for a missing pose.
        if (prior != poses_prior.end() && isPoseAndIntrinsicDefined(view))
            deviations.insert(view.id_view, prior->second.center() - poses.at(view.id_pose).center());
    }
    return deviations;
}

void Bundle::transform(const Eigen::Matrix<double, 3, 4>& similarity) {
    const double scale = similarity.col(2).norm();
    // The true inverse, and not the transpose, keeps a shift of millions of metres exact when the rotation was rounded.
    const Eigen::Matrix3d rotation = similarity.leftCols<3>() / scale;
    // sRX + t equals sR(X - C) for C = -R⁻¹t / s. With s = 2, no rotation and t = (10, 0, 0), C is
    // (-5, 0, 0), and X = (1, 0, 0) goes to 2 * (1 + 5) = 12 either way.
    applySimilarity({rotation, -(rotation.inverse() * similarity.col(3)) / scale}, scale);
    Q_EMIT bundleChanged();
}

void Bundle::applySimilarity(const multiview::Pose3& frame, double scale) {
    const multiview::Pose3 inverse = frame.inverse();
    for (auto& [id, pose] : poses) {
        pose = pose.compose(inverse);
        // Scaling follows the change of frame, since the landmarks too are scaled about the new
        // origin. Velocity is a length per time and scales alike.
        pose.center() *= scale;
        pose.motion().velocity *= scale;
    }
    for (auto& [id, landmark] : landmarks)
        landmark.position = scale * frame.apply(landmark.position);
    // Points that are not triangulated yet keep their NaN position through this arithmetic.
    for (auto& [id, point] : ground_control_points)
        point.position = scale * frame.apply(point.position);
}
