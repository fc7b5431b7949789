/// The calibrations of known cameras, which images receive, locked, when they are added to a scene. There is one
/// registry in the process, and any thread may use it.
#pragma once

#include "image/camera/camera_intrinsic_parameters.h"

#include <memory>

/// Replaces the record with the same identifier, if there is one.
void registerBuiltinCalibration(std::shared_ptr<const CameraIntrinsicParameters> record);

/// The first record, in the order of the identifiers, that is compatible with `camera`, or null.
std::shared_ptr<const CameraIntrinsicParameters> findBuiltinCalibration(const CameraIntrinsicParameters& camera);
