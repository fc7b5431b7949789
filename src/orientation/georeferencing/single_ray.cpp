/*
 * Gives a scene position to a pixel seen in a single view: it fits a plane to the landmarks seen
 * closest to the pixel and cuts the pixel's ray with it. Closeness is measured in the photograph,
 * not in the scene. A step that yields nothing ends the search with nothing.
 */
#include "orientation/georeferencing/single_ray.h"

#include "geometry/fitting/plane_fit.h"
#include "orientation/georeferencing/oriented_view.h"

namespace {

constexpr std::size_t kPlanePoints = 5;

/// Of landmarks at one distance only the first is taken, since features often repeat at one pixel.
std::vector<Eigen::Vector3d> nearestLandmarks(const Bundle& bundle, std::uint64_t viewId, const Eigen::Vector2d& pixel,
                                              std::span<const std::uint64_t> landmarkIds) {
    std::map<double, Eigen::Vector3d> byDistance;
    for (const std::uint64_t id : landmarkIds) {
        const BundleLandmark& landmark = bundle.landmarks.at(id);
        const double distance = (landmark.observations.at(viewId).position - pixel).squaredNorm();
        if (distance > 0)
            byDistance.try_emplace(distance, landmark.position);
        // The map is sorted by squared pixel distance, so its last entry is the farthest; dropping
        // it at the sixth keeps the nearest five.
        if (byDistance.size() > kPlanePoints)
            byDistance.erase(std::prev(byDistance.end()));
    }
    std::vector<Eigen::Vector3d> positions;
    for (const auto& [distance, position] : byDistance)
        positions.push_back(position);
    return positions;
}

} // namespace

std::optional<Eigen::Vector3d> intersectWithNearbyLandmarks(const Bundle& bundle, std::uint64_t viewId,
                                                            const Eigen::Vector2d& pixel,
                                                            std::span<const std::uint64_t> landmarkIds) {
    const std::vector<Eigen::Vector3d> nearest = nearestLandmarks(bundle, viewId, pixel, landmarkIds);
    if (nearest.empty())
        return std::nullopt;
    const OrientedView view(bundle, viewId);
    const multiview::Pose3 pose = view.poseAtPixel(pixel);
    // The rotation takes scene directions into the camera, so its transpose brings the bearing
    // back into the scene.
    const Eigen::ParametrizedLine<double, 3> ray(pose.center(),
                                                 pose.rotation().transpose() * view.camera.bearing(pixel));
    const std::optional<Plane3d> plane = fitPlane(nearest, ray.direction(), true);
    if (!plane)
        return std::nullopt;
    const double distance = ray.intersectionParameter(*plane);
    // A ray parallel to the plane gives no finite distance, and a plane behind the camera gives a
    // negative one.
    if (!std::isfinite(distance) || distance <= 0)
        return std::nullopt;
    return ray.pointAt(distance);
}
