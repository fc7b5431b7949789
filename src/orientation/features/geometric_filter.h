/// Tells the matches of a pair of photographs that agree with one relative pose from those that only look alike.
#pragma once

#include "multiview/camera/intrinsics.h"
#include "multiview/features/regions.h"
#include "multiview/matching/matches.h"

struct MatchedImage {
    const multiview::IntrinsicBase& camera;
    std::span<const multiview::PointFeature> features;
};

/// The inliers of the pair's essential matrix, in their order. None when there is no such matrix, or when a camera is
/// not of the pinhole family.
multiview::IndexMatches filterMatchesGeometric(const MatchedImage& first, const MatchedImage& second,
                                               const multiview::IndexMatches& putative);

/// Whether a pair with these counts of matches is kept.
bool isWellMatched(std::size_t verified, std::size_t putative);
