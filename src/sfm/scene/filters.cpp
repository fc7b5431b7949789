/*
 * Drops badly determined observations, landmarks and poses from a scene, and moves a scene by a
 * similarity. Landmarks and observations are removed through retainLandmarks, so those predicates
 * run on several threads and may change nothing but the landmark they are given. Losing a pose can
 * leave landmarks too short, and losing those can leave another pose with too few observations,
 * which is why the two removals alternate.
 */
#include "sfm/scene/filters.h"

#include "sfm/scene/landmark_loop.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

namespace multiview::sfm {
namespace {

// Rounding can push the dot product of two unit vectors past 1, where acos gives NaN. With this
// bound the smallest angle is about 0.0081 degrees, which even two equal rays reach.
constexpr double kLargestCosine = 0.99999999;

bool spansAngle(const SfM_Data& scene, const Landmark& landmark, double minimumAngle) {
    std::vector<Vec3> rays;
    rays.reserve(landmark.observations.size());
    for (const auto& [viewId, observation] : landmark.observations) {
        const Vec3 ray = posedCamera(scene, viewId).ray(observation.x);
        // Each ray meets all the earlier ones, so the cost grows with the square of the track
        // length, but the first wide enough pair ends the search.
        for (const Vec3& earlier : rays)
            if (angleBetweenRays(earlier, ray) >= minimumAngle)
                return true;
        rays.push_back(ray);
    }
    // A landmark with fewer than two observations has no pair to compare and stays only when no
    // angle is demanded.
    return minimumAngle <= 0;
}

template <class Predicate>
std::size_t removeObservationsIf(SfM_Data& scene, unsigned minimumTrackLength, Predicate remove) {
    // Atomic because the lambda below adds to it from several threads.
    std::atomic<std::size_t> removed = 0;
    retainLandmarks(scene.structure, [&](Landmark& landmark) {
        const std::size_t count = std::erase_if(
            landmark.observations, [&](const auto& entry) { return remove(landmark.X, entry.first, entry.second); });
        if (count > 0)
            removed += count;
        // A landmark without observations goes even for a minimum of 0. Observations that vanish
        // with a short landmark are not counted: with a minimum of 3, a track of three that loses
        // one adds 1, not 3.
        return landmark.observations.size() >= std::max(minimumTrackLength, 1U);
    });
    return removed;
}

void transformLandmarks(const Similarity3& similarity, Landmarks& landmarks) {
    for (auto& [id, landmark] : landmarks)
        landmark.X = similarity.apply(landmark.X);
}

} // namespace

double angleBetweenRays(const Vec3& first, const Vec3& second) {
    return std::acos(std::clamp(first.dot(second), -kLargestCosine, kLargestCosine)) * 180 / std::numbers::pi;
}

std::size_t removeTracksWithSmallAngle(SfM_Data& scene, double minimumAngle) {
    return retainLandmarks(scene.structure,
                           [&](const Landmark& landmark) { return spansAngle(scene, landmark, minimumAngle); });
}

std::size_t removeObservationsWithLargeResidual(SfM_Data& scene, double maximumResidual, unsigned minimumTrackLength) {
    return removeObservationsIf(
        scene, minimumTrackLength, [&](const Vec3& point, Index viewId, const Observation& observation) {
            const double residual = posedCamera(scene, viewId).residual(point, observation.x).norm();
            // NaN compares false with everything, so without its own test such an observation
            // would stay.
            return std::isnan(residual) || residual > maximumResidual;
        });
}

bool removeUnstablePoses(SfM_Data& scene, unsigned minimumPerPose) {
    std::map<Index, std::size_t> counts;
    // Starting from zero lets a pose that no landmark observes be found and dropped.
    for (const auto& [id, pose] : scene.poses)
        counts[id] = 0;
    for (const auto& [id, landmark] : scene.structure)
        for (const auto& [viewId, observation] : landmark.observations)
            ++counts[scene.views.at(viewId)->id_pose];

    bool dropped = false;
    for (const auto& [id, count] : counts)
        if (count < minimumPerPose) {
            scene.poses.erase(id);
            dropped = true;
        }
    return dropped;
}

bool removeObservationsOfMissingPoses(SfM_Data& scene, unsigned minimumPerLandmark) {
    return removeObservationsIf(scene, minimumPerLandmark, [&](const Vec3&, Index viewId, const Observation&) {
               return !scene.poses.contains(scene.views.at(viewId)->id_pose);
           }) > 0;
}

bool removeUnstablePosesAndObservations(SfM_Data& scene, unsigned minimumPerPose, unsigned minimumPerLandmark) {
    // Landmarks that are already too short go first, so that their observations don't help to keep
    // a pose.
    removeObservationsOfMissingPoses(scene, minimumPerLandmark);
    bool removed = false;
    // The order matters: observations are looked at only after a pose was dropped. Every further
    // round has removed at least one observation, so the loop ends.
    while (removeUnstablePoses(scene, minimumPerPose) && removeObservationsOfMissingPoses(scene, minimumPerLandmark))
        removed = true;
    return removed;
}

void transformScene(const Similarity3& similarity, SfM_Data& scene, bool withPriors) {
    transformLandmarks(similarity, scene.structure);
    for (auto& [id, pose] : scene.poses)
        pose = similarity.apply(pose);
    if (!withPriors)
        return;

    // Copies of a scene share their views, so the priors move for all of them, whereas poses and
    // landmarks move in this scene alone. A plain View fails the cast and is skipped.
    for (const auto& [id, view] : scene.views)
        if (auto* priors = dynamic_cast<ViewPriors*>(view.get())) {
            priors->center = similarity.apply(priors->center);
            // A velocity is a difference of positions, so the translation must not enter it.
            priors->motion_velocity = similarity.applyToVector(priors->motion_velocity);
        }
    transformLandmarks(similarity, scene.control_points);
}

} // namespace multiview::sfm
