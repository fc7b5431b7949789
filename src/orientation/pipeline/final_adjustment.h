#pragma once

#include "sfm/adjustment/bundle_adjustment.h"

/// The adjustment that ends a georeferencing: under a `FocalLengthGuard`, and followed by the removal of weakly held
/// poses and landmarks. False when the solver fails or no pose is left; `scene` is of no use then.
bool runFinalAdjustment(multiview::sfm::SfM_Data& scene, const multiview::sfm::CeresSolverSettings& settings,
                        const multiview::sfm::RefinementOptions& options);
