#pragma once

#include "pointcloud/registration/frame.h"

/// The correspondences from one frame to another.
struct FramePair {
    std::size_t source;
    std::size_t target;
    std::vector<Frame::Correspondence> correspondences;
    double lossScale = 0; ///< 1.5 times their median distance, but never 0. Set by `vetPairs`.
};

/// Those that have any correspondence. The first frame, the reference, is no source.
std::vector<FramePair> findPairs(const Frames& frames, double maxDistance, const Approximator::Base& progress);

/// Sets the loss scales, and drops the correspondences whose source is farther from the target's tangent plane than
/// both `gate` and the noise of the clouds. The clouds must have normals.
void vetPairs(const Frames& frames, std::span<FramePair> pairs, double gate);
