/*
 * Writes and reads calibrations field by field, with each decoder taking the fields in the order
 * its encoder wrote them. The camera model is a union: branch 0 stands for no model, and the
 * others give its type, on which the number of parameters depends. A change to one side needs the
 * same change to the other.
 */
#include "image/camera/camera_codecs.h"

#include "image/camera/pinhole.h"

#include <algorithm>

using multiview::IntrinsicType;
using multiview::ShutterType;

namespace {

/// The branches of the union after its null. The last two are not in the order of their numbers.
constexpr std::array kBranches = {IntrinsicType::Pinhole, IntrinsicType::RadialK1, IntrinsicType::RadialK3,
                                  IntrinsicType::Fisheye, IntrinsicType::BrownT2};

} // namespace

void MorvaneAvro::encodeCameraModel(avro::Encoder& encoder, const std::shared_ptr<CameraModel>& model) {
    const auto branch = model ? std::ranges::find(kBranches, model->intrinsicType()) : kBranches.end();
    // A type outside the table is written like a null model, and so is read back as null.
    if (branch == kBranches.end())
        return encoder.encodeUnionIndex(0);
    // Branch 0 is the null, so RadialK3, at position 2 of the table, becomes branch 3.
    encoder.encodeUnionIndex(branch - kBranches.begin() + 1);
    avro::encode(encoder, model->imageSize(), model->isLocked());
    encoder.encodeEnum(std::size_t(model->shutterType()));
    for (const double parameter : model->parameters())
        encoder.encodeDouble(parameter);
}

void MorvaneAvro::decodeCameraModel(avro::Decoder& decoder, std::shared_ptr<CameraModel>& model) {
    model.reset();
    const std::size_t branch = avro::decodeBranch(decoder, kBranches.size() + 1);
    if (branch == 0)
        return;
    const IntrinsicType type = kBranches[branch - 1];
    const auto size = avro::decoded<QSize>(decoder);
    const bool locked = decoder.decodeBool();
    const bool rolling = decoder.decodeEnum() == std::size_t(ShutterType::Rolling);
    // No count is stored; a throwaway model of the same type tells how many numbers to read.
    std::vector<double> parameters(Pinhole::create(type)->parameters().size());
    std::ranges::generate(parameters, [&] { return decoder.decodeDouble(); });

    model = Pinhole::create(type, size, parameters);
    model->setLocked(locked);
    // Any stored value other than rolling becomes global.
    model->setShutter(rolling ? ShutterType::Rolling : ShutterType::Global);
    model->makeIntrinsic();
}

void MorvaneAvro::encodeCameraIntrinsicParameters(avro::Encoder& encoder, const CameraIntrinsicParameters& record) {
    avro::encode(encoder, record.camera_make, record.camera_model, record.lens_make, record.lens_model,
                 record.focal_length, record.image_size);
    encodeCameraModel(encoder, record.camera);
}

void MorvaneAvro::decodeCameraIntrinsicParameters(avro::Decoder& decoder, CameraIntrinsicParameters& record) {
    avro::decode(decoder, record.camera_make, record.camera_model, record.lens_make, record.lens_model,
                 record.focal_length, record.image_size);
    decodeCameraModel(decoder, record.camera);
}
