/// Finds one rotation for each pose from the rotations between pairs of poses.
#pragma once

#include "multiview/types.h"

#include <map>
#include <vector>

namespace multiview::sfm {

enum class RotationAveragingMethod { L1 = 1, L2 = 2 };

/// Rj = Rij Ri, with i < j.
struct RelativeRotation {
    Index i = 0;
    Index j = 0;
    Mat3 Rij = Mat3::Identity();
    float weight = 1;
};

struct GlobalRotations {
    std::map<Index, Mat3> rotations; ///< From the world to the camera. The first is the identity. Empty on failure.
    std::vector<Pair> usedPairs;     ///< Those that agree with the result.
};

std::vector<Pair> pairsOf(const std::vector<RelativeRotation>& relatives);

/// Uses only pairs that close a triangle with two others, and of those the largest connected set.
GlobalRotations averageRotations(RotationAveragingMethod method, const std::vector<RelativeRotation>& relatives);

} // namespace multiview::sfm
