/*
 * Joins views to their poses and cameras by id, and measures world points against pixels through
 * the two. posedCamera throws when either is absent, so code that may meet a view without them
 * asks hasPoseAndIntrinsic first. The pose it hands out is a reference into the scene's map and
 * ends with that entry.
 */
#include "sfm/scene/sfm_data.h"

namespace multiview::sfm {

View::View(std::string imagePath, Index viewId, Index intrinsicId, Index poseId, std::uint32_t width,
           std::uint32_t height)
    : image_path(std::move(imagePath)),
      id_view(viewId),
      id_intrinsic(intrinsicId),
      id_pose(poseId),
      width(width),
      height(height) {}

bool hasPoseAndIntrinsic(const SfM_Data& scene, const View* view) {
    return view && view->id_pose != kUndefinedIndex && scene.poses.contains(view->id_pose) &&
           findIntrinsic(scene, *view);
}

std::set<Index> viewsWithPoseAndIntrinsic(const SfM_Data& scene) {
    std::set<Index> ids;
    // The map yields its ids in ascending order, so the hint at the end of the set makes each
    // insertion cheap.
    for (const auto& [id, view] : scene.views)
        if (hasPoseAndIntrinsic(scene, view.get()))
            ids.insert(ids.end(), id);
    return ids;
}

const Pose3& poseOfView(const SfM_Data& scene, const View& view) {
    return scene.poses.at(view.id_pose);
}

const IntrinsicBase* findIntrinsic(const SfM_Data& scene, const View& view) {
    const auto found = scene.intrinsics.find(view.id_intrinsic);
    // An undefined id means no camera, even if the map had an entry under it.
    return view.id_intrinsic == kUndefinedIndex || found == scene.intrinsics.end() ? nullptr : found->second.get();
}

Vec2 PosedCamera::residual(const Vec3& point, const Vec2& pixel) const {
    return camera.residual(pose.apply(point), pixel);
}

Vec2 PosedCamera::residualInMotion(const Vec3& point, const Vec2& pixel) const {
    if (!pose.hasMotion())
        return residual(point, pixel);
    return camera.residual(pose.transformAt(point, camera.timeOfPixel(pixel)), pixel);
}

Vec3 PosedCamera::ray(const Vec2& pixel) const {
    // The transpose of a rotation is its inverse, so this turns a direction from camera axes back
    // to world axes. The position of the camera plays no part.
    return pose.rotation().transpose() * camera.bearingOfObserved(pixel);
}

PosedCamera posedCamera(const SfM_Data& scene, Index viewId) {
    const View& view = *scene.views.at(viewId);
    return {poseOfView(scene, view), *scene.intrinsics.at(view.id_intrinsic)};
}

std::map<Index, std::set<Index>> covisibleViewMap(const SfM_Data& scene) {
    std::map<Index, std::set<Index>> covisible;
    for (const auto& [id, landmark] : scene.structure)
        for (const auto& [view, observation] : landmark.observations) {
            // The entry is made before any other view is looked at, so a view that shares no
            // landmark still gets an empty set. A landmark seen by 1, 2 and 3 gives 1 the set {2,
            // 3}.
            std::set<Index>& others = covisible[view];
            for (const auto& other : landmark.observations)
                if (other.first != view)
                    others.insert(other.first);
        }
    return covisible;
}

} // namespace multiview::sfm
