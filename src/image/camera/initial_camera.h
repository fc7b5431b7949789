#pragma once

#include "image/camera/camera_intrinsic_parameters.h"
#include "image/metadata/image_metadata.h"

/// The camera with which orientation starts for one photograph.
struct InitialCamera {
    CameraIntrinsicParameters parameters; ///< Its model may have no intrinsic yet.
    bool isFocalDetermined = true;        ///< False when the focal length is only the longer side of the image.
};

/// Takes the best source there is: a registered calibration, the maker's calibration in the tags, the 35 mm focal
/// length, or the focal length with the sensor width of the camera database.
InitialCamera initialCamera(const ImageMetadata::Tags& tags);
