#include "orientation/georeferencing/turned_block.h"

#include <algorithm>

namespace {

/// The sine of the elevation above which a camera looks up: a facade or a tower photographed from the street stays
/// below it, a flight turned over, which looks straight up, lies far beyond.
constexpr double kUpwardLook = 0.5;

double medianHeight(std::vector<double> heights) {
    const auto middle = heights.begin() + std::ptrdiff_t(heights.size() / 2);
    std::ranges::nth_element(heights, middle);
    return *middle;
}

/// Nothing when the view sees no landmark.
std::optional<bool> looksUpFromBelow(const Bundle& scene, const View& view, const std::vector<std::uint64_t>& seen,
                                     const multiview::Similarity3& placement) {
    std::vector<double> heights;
    heights.reserve(seen.size());
    for (const std::uint64_t landmarkId : seen)
        if (const auto found = scene.landmarks.find(landmarkId); found != scene.landmarks.end())
            heights.push_back(placement(found->second.position).z());
    if (heights.empty())
        return std::nullopt;
    const multiview::Pose3& pose = scene.poses.at(view.id_pose);
    const Eigen::Vector3d axis =
        placement.applyToVector(pose.rotation().transpose() * Eigen::Vector3d::UnitZ()).normalized();
    return axis.z() > kUpwardLook && placement(pose.center()).z() < medianHeight(std::move(heights));
}

} // namespace

bool turnsBlockOver(const Bundle& scene, const Bundle::ById<std::vector<std::uint64_t>>& landmarksByView,
                    const multiview::Similarity3& placement) {
    std::size_t counted = 0, turned = 0;
    for (const auto& [viewId, view] : scene.views) {
        const auto seen = landmarksByView.find(viewId);
        if (!scene.isPoseAndIntrinsicDefined(view) || seen == landmarksByView.end())
            continue;
        if (const auto upwards = looksUpFromBelow(scene, view, seen->second, placement)) {
            ++counted;
            turned += *upwards;
        }
    }
    return counted > 0 && 2 * turned > counted;
}
