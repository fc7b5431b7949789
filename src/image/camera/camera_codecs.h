/// The stored form of calibrations, shared by the project file and the calibration files.
#pragma once

#include "container/codec.h"
#include "image/camera/camera_intrinsic_parameters.h"

namespace MorvaneAvro {

/// The record "BundleCamera". A decoded model has its intrinsic.
void encodeCameraModel(avro::Encoder& encoder, const std::shared_ptr<CameraModel>& model);
void decodeCameraModel(avro::Decoder& decoder, std::shared_ptr<CameraModel>& model);

/// The record "BundleCameraIntrinsicParameters".
void encodeCameraIntrinsicParameters(avro::Encoder& encoder, const CameraIntrinsicParameters& record);
void decodeCameraIntrinsicParameters(avro::Decoder& decoder, CameraIntrinsicParameters& record);

} // namespace MorvaneAvro

template <>
struct avro::Codec<CameraIntrinsicParameters> {
    static constexpr auto encode = MorvaneAvro::encodeCameraIntrinsicParameters;
    static constexpr auto decode = MorvaneAvro::decodeCameraIntrinsicParameters;
};
