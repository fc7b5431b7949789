/*
 * Matches two views by their descriptors, estimates a relative pose from the undistorted positions
 * and returns the matches that agree with it. When the pose is convincing but has too few inliers,
 * the views are matched a second time with a looser ratio and tested against that same pose.
 */
#include "orientation/features/pair_matching.h"

#include "multiview/solvers/relative_pose.h"

using namespace multiview;

namespace {

constexpr float kDistanceRatio = 0.75f;
// Looser than the first ratio, as the pose already found sorts out the wrong matches that this
// lets in.
constexpr float kGuidedDistanceRatio = 0.85f;
constexpr RansacOptions kEstimation{.maxError = 4, .maxIterations = 1024};
constexpr std::size_t kMinVerifiedMatches = 50;
constexpr float kMinVerifiedShare = 0.3f;

bool hasEnoughShare(std::size_t verified, std::size_t putative) {
    // Without putative matches this is 0 / 0, which is not a number and compares as false.
    return float(verified) / float(putative) >= kMinVerifiedShare;
}

Vec2 undistortedPosition(const MatchableView& view, Index feature) {
    return view.camera->undistortedPixel(view.hashed.regions().features[feature].position());
}

// The three lists run in parallel: entry i of the positions belongs to `matches[i]`, so indices
// from the pose functions can be handed to `pick`.
struct PutativeMatches {
    IndexMatches matches;
    std::vector<Vec2> inFirst;
    std::vector<Vec2> inSecond;

    PutativeMatches(const MatchableView& first, const MatchableView& second, float distanceRatio)
        : matches(matchHashed(first.hashed, second.hashed, distanceRatio)) {
        for (const IndexMatch& match : matches) {
            inFirst.push_back(undistortedPosition(first, match.first));
            inSecond.push_back(undistortedPosition(second, match.second));
        }
    }

    IndexMatches pick(const std::vector<Index>& indices) const {
        IndexMatches picked;
        for (const Index i : indices)
            picked.push_back(matches[i]);
        return picked;
    }
};

IndexMatches matchAlongPose(const MatchableView& first, const MatchableView& second, const RansacResult<Pose3>& pose) {
    const PutativeMatches putative(first, second, kGuidedDistanceRatio);
    const std::vector<Index> inliers = inliersOfRelativePose(pose.model, pose.threshold, *first.camera, *second.camera,
                                                             putative.inFirst, putative.inSecond);
    // These matches replace those of the first round and are not added to them. Only their count
    // is tested here, not their share.
    return inliers.size() >= kMinVerifiedMatches ? putative.pick(inliers) : IndexMatches();
}

} // namespace

IndexMatches matchPair(const MatchableView& first, const MatchableView& second) {
    const PutativeMatches putative(first, second, kDistanceRatio);
    const auto pose =
        estimateRelativePose(*first.camera, *second.camera, putative.inFirst, putative.inSecond, kEstimation);
    // The share is tested before the count. 60 inliers of 150 are returned as they are, 30 of 80
    // (0.375) go on to the guided matching, and 30 of 200 (0.15) end here.
    if (!pose || !hasEnoughShare(pose->inliers.size(), putative.matches.size()))
        return {};
    if (pose->inliers.size() < kMinVerifiedMatches)
        return matchAlongPose(first, second, *pose);
    return putative.pick(pose->inliers);
}
