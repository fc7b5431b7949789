/// What the steps that follow the depth maps take from their workspace.
#pragma once

#include "core/progress/approximator.h"
#include "stereo/workspace/workspace.h"

#include <Eigen/Geometry>

namespace dense {

/// Stores the box around all depth maps as "span.bin": two corners of three floats. A failure only costs the readers
/// their tight box.
void writeSceneSpan(const stereo::Workspace& workspace, const Eigen::AlignedBox3f& span);

/// The stored box, or the one around the sparse points when the file is missing or not whole.
Eigen::AlignedBox3f readSceneSpan(const stereo::Workspace& workspace);

/// How far another view may disagree with a pixel and still confirm it.
struct FilterLimits {
    float reprojectionPixels;
    float normalDegrees;
    float color;
};

/// Writes the masks of all views. Throws the disk error and `StopError`.
void filterDepthMaps(const std::shared_ptr<stereo::Workspace>& workspace, const FilterLimits& limits,
                     Approximator::Proxy& progress);

} // namespace dense
