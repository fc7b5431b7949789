/// The georeferencing that a batch run does without anyone to confirm it: by the targets of the ground control points
/// alone.
#pragma once

#include "core/progress/approximator.h"
#include "project/images/image_set.h"

/// Georeferences the image set's scene by the targets of its ground control points: from the adjusted scene when
/// `fromAdjustedScene` (`MorvaneImageSet::resetOrientation`), it searches every photograph for AprilTags, then for
/// circles and squares around the observations and predictions, and when these place the scene it adjusts the scene to
/// them and hands the result to the image set. True when the scene was georeferenced; a scene that the targets cannot
/// place, or whose adjustment fails, is left as it was (reset, with `fromAdjustedScene`).
///
/// The image set changes only on the main thread, because the views paint its scene meanwhile; call it from there or
/// from a worker whose main thread is free. Throws `StopError`, and what the detectors throw.
bool orientByTargets(const MorvaneImageSet::Ptr& images, bool fromAdjustedScene, Approximator::Proxy& progress);
