/// Changes of a whole scene, in place: dropping what is badly determined, and moving it to another frame.
///
/// The filters take every pose as standing still. Those that measure need a pose and a camera for every observation,
/// and throw std::out_of_range without.
#pragma once

#include "multiview/camera/similarity3.h"
#include "sfm/scene/sfm_data.h"

#include <cstddef>

namespace multiview::sfm {

/// In degrees, between two unit directions. Never exactly 0 or 180.
double angleBetweenRays(const Vec3& first, const Vec3& second);

/// Removes the landmarks no two of whose rays are `minimumAngle` degrees apart, and returns their number.
std::size_t removeTracksWithSmallAngle(SfM_Data& scene, double minimumAngle);

/// Removes the observations that are more than `maximumResidual` pixels off, and then the landmarks left with fewer
/// than `minimumTrackLength`. Returns the number of the former.
std::size_t removeObservationsWithLargeResidual(SfM_Data& scene, double maximumResidual,
                                                unsigned minimumTrackLength = 2);

/// Removes the poses with too few observations, but not those observations. True when there was such a pose.
bool removeUnstablePoses(SfM_Data& scene, unsigned minimumPerPose);

/// Removes the observations from views without a pose, and the landmarks left with too few. True when there was
/// such an observation.
bool removeObservationsOfMissingPoses(SfM_Data& scene, unsigned minimumPerLandmark);

/// Alternates the two above until the scene is stable. True when dropping a pose cost observations.
bool removeUnstablePosesAndObservations(SfM_Data& scene, unsigned minimumPerPose, unsigned minimumPerLandmark);

/// Moves the landmarks and the poses; `withPriors` moves the views' priors and the control points too.
void transformScene(const Similarity3& similarity, SfM_Data& scene, bool withPriors);

} // namespace multiview::sfm
