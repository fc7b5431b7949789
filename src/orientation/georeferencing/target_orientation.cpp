/*
 * Runs the detectors and the adjustment on a job of its own, so the image set receives a result
 * only once the adjustment has succeeded.
 */
#include "orientation/georeferencing/target_orientation.h"

#include "core/platform/system.h"
#include "orientation/georeferencing/orientation.h"

bool orientByTargets(const MorvaneImageSet::Ptr& images, bool fromAdjustedScene, Approximator::Proxy& progress) {
    if (fromAdjustedScene)
        runInMainThread([&] { images->resetOrientation(); });
    MorOrientation orientation(images);
    const auto parts = progress.toMain(3);
    orientation.detectAutomaticTargets(parts->part(0));
    orientation.detectSemiAutomaticTargets(parts->part(1));
    // The adjustment runs only when the targets can place the scene.
    if (!orientation.canComputeTransform(true) || !orientation.adjust(parts->part(2)))
        return false;
    runInMainThread([&] { orientation.apply(); });
    return true;
}
