/*
 * Finds how a second view lies relative to a first from their feature matches. `estimatePairPose`
 * turns the matches into two parallel lists of undistorted pixels, hands them to
 * `estimateRelativePose` and translates the inliers back into matches.
 */
#include "sfm/engine/pair_pose.h"

#include "multiview/solvers/relative_pose.h"

namespace multiview::sfm {

bool isCalibrated(const SfM_Data& scene, Index viewId) {
    // A null view pointer counts as a missing view.
    const auto view = scene.views.find(viewId);
    return view != scene.views.end() && view->second && findIntrinsic(scene, *view->second);
}

std::optional<PairPose> estimatePairPose(const SfM_Data& scene, const Features_Provider& features, Pair views,
                                         const IndexMatches& matches, const RansacOptions& options) {
    // The next lines dereference both cameras unchecked, so this test has to come first.
    if (views.first == views.second || !isCalibrated(scene, views.first) || !isCalibrated(scene, views.second))
        return std::nullopt;
    const IntrinsicBase& firstCamera = *findIntrinsic(scene, *scene.views.at(views.first));
    const IntrinsicBase& secondCamera = *findIntrinsic(scene, *scene.views.at(views.second));

    std::vector<Vec2> firstPixels, secondPixels;
    for (const IndexMatch& match : matches) {
        firstPixels.push_back(firstCamera.undistortedPixel(features.feature(views.first, match.first).position()));
        secondPixels.push_back(secondCamera.undistortedPixel(features.feature(views.second, match.second).position()));
    }
    const auto found = estimateRelativePose(firstCamera, secondCamera, firstPixels, secondPixels, options);
    if (!found)
        return std::nullopt;

    PairPose result{found->model, {}, found->threshold};
    // Inliers are positions in the pixel lists and so also in `matches`: 0 and 2 select
    // `matches[0]` and `matches[2]`.
    for (const Index inlier : found->inliers)
        result.inliers.push_back(matches[inlier]);
    return result;
}

} // namespace multiview::sfm
