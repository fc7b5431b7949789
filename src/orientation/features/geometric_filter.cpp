/*
 * Undistorts the positions of the putative matches, estimates one relative pose from them and
 * keeps the matches that are its inliers. The filter does not judge whether enough are left: that
 * is for `isWellMatched`.
 */
#include "orientation/features/geometric_filter.h"

#include "multiview/solvers/relative_pose.h"

namespace {

constexpr multiview::RansacOptions kEstimation{.maxError = 4, .maxIterations = 1024};
constexpr std::size_t kMinVerifiedMatches = 50;
constexpr float kMinVerifiedShare = 0.3f;

} // namespace

multiview::IndexMatches filterMatchesGeometric(const MatchedImage& first, const MatchedImage& second,
                                               const multiview::IndexMatches& putative) {
    // Entry i of both lists belongs to `putative[i]`, so the inlier indices lead straight back to
    // the matches.
    std::vector<multiview::Vec2> inFirst, inSecond;
    for (const multiview::IndexMatch& match : putative) {
        inFirst.push_back(first.camera.undistortedPixel(first.features[match.first].position()));
        inSecond.push_back(second.camera.undistortedPixel(second.features[match.second].position()));
    }
    multiview::IndexMatches verified;
    if (const auto found = estimateRelativePose(first.camera, second.camera, inFirst, inSecond, kEstimation)) {
        for (const multiview::Index inlier : found->inliers)
            verified.push_back(putative[inlier]);
    }
    return verified;
}

bool isWellMatched(std::size_t verified, std::size_t putative) {
    // Both limits must hold: 60 of 150 matches (0.4) pass, 60 of 240 (0.25) do not. The count
    // comes first, so a pair without any matches never reaches the division.
    return verified >= kMinVerifiedMatches && float(verified) / float(putative) >= kMinVerifiedShare;
}
