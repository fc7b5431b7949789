/// Files that hold the calibration of one camera: ".qvxcamera" as the user saves them, and ".Qvcamera" built in.
#pragma once

#include "image/camera/camera_intrinsic_parameters.h"

#include <memory>

/// Throws the errors of the container. A failure leaves a file that was at `path` unchanged.
void saveCameraParameters(const CameraIntrinsicParameters& record, const QString& path);

/// Reads the present form or the older one. Null for a file that is neither; a model comes with its intrinsic.
std::shared_ptr<CameraIntrinsicParameters> importCameraParameters(const QString& path);

/// Registers the calibration of every "*.Qvcamera" in `folder`, which need not exist. False when a file gave none;
/// the others are registered all the same. The program calls this once as it starts.
bool listBuiltinCalibrations(const QString& folder = ":/camera_calibration");
