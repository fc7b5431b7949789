#include "image/camera/initial_camera.h"

#include "image/camera/calibration_registry.h"
#include "image/camera/camera_database.h"
#include "image/camera/pinhole.h"

#include <algorithm>
#include <cmath>

namespace {

using Tags = ImageMetadata::Tags;

/// Film is 36 mm wide, but this only gives a start value, and the warning about over-adjusted cameras refers to it.
constexpr double kFilmWidth = 35;
constexpr size_t kDewarpValueCount = 9;

std::unique_ptr<CameraModel> locked(std::unique_ptr<CameraModel> model) {
    model->setLocked(true);
    return model;
}

/// Makers count pixels from the corner of the image, and we from the centre of the first pixel.
std::unique_ptr<CameraModel> withoutDistortion(QSize size, const Tags::Calibration& calibration) {
    return std::make_unique<PinholeBrownT2>(size.width(), size.height(), calibration.focalLength,
                                            calibration.opticalCenterX - 0.5, calibration.opticalCenterY - 0.5, 0, 0, 0,
                                            0, 0);
}

std::unique_ptr<CameraModel> fromDewarpData(QSize size, const std::vector<double>& values) {
    std::array<double, kDewarpValueCount> named;
    std::ranges::copy(values, named.begin());
    const auto [fx, fy, offsetX, offsetY, k1, k2, t1, t2, k3] = named;
    return std::make_unique<PinholeBrownT2>(size.width(), size.height(), (fx + fy) / 2,
                                            size.width() / 2.0 - 0.5 + offsetX, size.height() / 2.0 - 0.5 + offsetY, k1,
                                            k2, k3, t1, t2);
}

/// Null when nobody has calibrated this camera.
std::unique_ptr<CameraModel> calibratedModel(const Tags& tags, const CameraIntrinsicParameters& record) {
    if (const auto registered = findBuiltinCalibration(record))
        return locked(registered->camera->clone());
    // The dewarp data describes a distortion that such an image no longer has.
    if (tags.dewarpFlag)
        return tags.calibration ? locked(withoutDistortion(record.image_size, *tags.calibration)) : nullptr;
    if (tags.dewarpData && tags.dewarpData->size() == kDewarpValueCount)
        return locked(fromDewarpData(record.image_size, *tags.dewarpData));
    return tags.calibration ? withoutDistortion(record.image_size, *tags.calibration) : nullptr;
}

/// The focal length over the longer side of the sensor.
std::optional<double> relativeFocalLength(const Tags& tags) {
    if (tags.focalLength35mm)
        return *tags.focalLength35mm / kFilmWidth;
    const double focal = tags.focalLength ? *tags.focalLength : cameraFocalLength(tags.make, tags.model);
    const double sensorWidth = cameraSensorWidth(tags.make, tags.model);
    const auto isLength = [](double millimetres) { return std::isfinite(millimetres) && millimetres > 0; };
    return isLength(focal) && isLength(sensorWidth) ? std::optional(focal / sensorWidth) : std::nullopt;
}

} // namespace

InitialCamera initialCamera(const Tags& tags) {
    const QSize size(int(tags.width), int(tags.height));
    CameraIntrinsicParameters record{.camera_make = tags.make,
                                     .camera_model = tags.model,
                                     .lens_make = tags.lensMake,
                                     .lens_model = tags.lensModel,
                                     .focal_length = tags.focalLength.value_or(0),
                                     .image_size = size};
    record.camera = calibratedModel(tags, record);
    if (record.camera)
        return {record, true};

    const std::optional<double> relativeFocal = relativeFocalLength(tags);
    const double focal = relativeFocal.value_or(1) * std::max(size.width(), size.height());
    record.camera = withoutDistortion(size, {focal, size.width() / 2.0, size.height() / 2.0});
    return {record, relativeFocal.has_value()};
}
