/// Places the camera centres, from the shapes of triplets of them.
///
/// Directions between pairs could not space the cameras of a straight flight line. The shape of a triplet does, and
/// triplets that share two cameras hand their scale on to each other.
#pragma once

#include "core/progress/approximator.h"
#include "multiview/types.h"

#include <array>
#include <map>
#include <vector>

namespace multiview::sfm {

enum class TranslationAveragingMethod {
    L1 = 1,        ///< A linear program; slow for large blocks.
    L2Chordal = 2, ///< Least squares of the distances between shapes of unit size.
    SoftL1 = 3,    ///< The same with a robust loss.
};

/// Three camera centres in world axes, known up to a shift and a positive scale.
struct TripletShape {
    std::array<Index, 3> poses;
    Mat3 centers;      ///< One in each column. They sum to zero and their squares to one.
    double weight = 1; ///< Up to 1, for a well-determined shape.
};

/// The centres by pose id, at an arbitrary origin and scale; empty on failure. The triplets must hang together by
/// shared pairs of poses. `progress`, when given, follows the solver's iterations; it takes a second on a few thousand
/// triplets.
std::map<Index, Vec3> averageTranslations(TranslationAveragingMethod method, const std::vector<TripletShape>& triplets,
                                          Approximator::Proxy* progress = nullptr);

} // namespace multiview::sfm
