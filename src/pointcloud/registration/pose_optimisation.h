#pragma once

#include "pointcloud/registration/frame_pairs.h"

/// Moves all frames but the first so that the source points come to lie on the tangent planes of their targets, under
/// a loss that grows only linearly beyond each pair's scale. The clouds must have normals. A motion that no plane
/// resists, such as sliding along a flat floor, is not made.
///
/// Throws `std::runtime_error` when the residuals are not finite. `progress` is only asked whether to stop.
void optimisePoses(const Frames& frames, std::span<const FramePair> pairs, const Approximator::Base& progress);
