/// The matches of one pair of photographs: features that look alike and agree with one relative pose.
#pragma once

#include "multiview/camera/intrinsics.h"
#include "multiview/matching/descriptor_matching.h"

struct MatchableView {
    std::shared_ptr<const multiview::Pinhole_Intrinsic> camera;
    multiview::HashedRegions hashed;
};

/// None for a pair with fewer than 50, or with fewer than three in ten of its putative matches. A pair whose pose is
/// clear but whose matches are too few, as across a wide baseline, may make up the 50 with less distinct features that
/// agree with that pose.
multiview::IndexMatches matchPair(const MatchableView& first, const MatchableView& second);
