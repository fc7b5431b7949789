/*
 * Adjusts a scene, lets a guard take back focal lengths that moved too far, then drops weakly
 * observed poses and landmarks.
 */
#include "orientation/pipeline/final_adjustment.h"

#include "core/log.h"
#include "orientation/pipeline/focal_length_guard.h"
#include "sfm/scene/filters.h"

#include <QDebug>

using namespace multiview::sfm;

namespace {

constexpr unsigned kMinObservationsPerPose = 30;
constexpr unsigned kMinObservationsPerLandmark = 2;

void removeUnreliableParts(SfM_Data& scene) {
    logNote() << "Filtering ureliable points";
    const std::size_t before = scene.structure.size();
    removeUnstablePosesAndObservations(scene, kMinObservationsPerPose, kMinObservationsPerLandmark);
    logNote() << "filtered:" << before << scene.structure.size();
}

} // namespace

bool runFinalAdjustment(SfM_Data& scene, const CeresSolverSettings& settings, const RefinementOptions& options) {
    // Must be made before the adjustment, since it remembers the camera parameters as they are
    // now.
    const FocalLengthGuard guard(scene);
    if (!Bundle_Adjustment_Ceres(settings).adjust(scene, options))
        return false;
    guard.undoDrift(scene, settings, options);
    removeUnreliableParts(scene);
    // The filter can remove the last pose, so success is judged only after it.
    return !scene.poses.empty();
}
