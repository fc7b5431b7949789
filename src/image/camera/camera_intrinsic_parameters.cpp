/*
 * Turns a calibration record into names and decides whether it can serve another camera. Makes,
 * models and image size are compared exactly, while focal lengths only have to be close.
 */
#include "image/camera/camera_intrinsic_parameters.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSmallestFocalRatio = 0.9;

QString orNotAvailable(const QString& text) {
    return text.isEmpty() ? "NA" : text;
}

bool areClose(double focal, double otherFocal) {
    if (std::isnan(focal) || std::isnan(otherFocal))
        return false;
    return focal == otherFocal || std::min(focal, otherFocal) / std::max(focal, otherFocal) > kSmallestFocalRatio;
}

} // namespace

QString CameraIntrinsicParameters::equipmentName(const QString& make, const QString& model) {
    const QString maker = make.simplified();
    const QString name = model.simplified();
    if (maker.isEmpty() || name.isEmpty())
        return maker.isEmpty() ? name : maker;
    // "NIKON D850" of "NIKON CORPORATION" names its maker as well as "Canon EOS 5D" of "Canon" does.
    const QString brand = maker.section(' ', 0, 0);
    // The brand must end where a word ends, or a longer word that merely starts with it would pass
    // for the maker. The size test comes first to keep the index inside the name.
    const bool namesMaker = name.startsWith(brand, Qt::CaseInsensitive) &&
                            (name.size() == brand.size() || !name[brand.size()].isLetterOrNumber());
    return namesMaker ? name : maker + ' ' + name;
}

QString CameraIntrinsicParameters::identifier(bool withModelClass) const {
    // A length of 0 counts as unknown, like NaN, since initialCamera stores 0 when the tag is
    // absent.
    const bool hasFocal = std::isfinite(focal_length) && focal_length != 0;
    // One call fills all the places at once, so a "%1" inside a camera's name is not replaced in
    // turn.
    const QString name = QString("%1_%2_%3_%4_%5mm_%6x%7")
                             .arg(orNotAvailable(camera_make), orNotAvailable(camera_model), orNotAvailable(lens_make),
                                  orNotAvailable(lens_model), hasFocal ? QString::number(focal_length, 'g', 6) : "NaN",
                                  QString::number(image_size.width()), QString::number(image_size.height()));
    return withModelClass ? name + '_' + (camera ? camera->typeName() : "NA") : name;
}

bool CameraIntrinsicParameters::isCompatible(const CameraIntrinsicParameters& other) const {
    return camera && hasSameEquipment(other) && areClose(focal_length, other.focal_length);
}

bool CameraIntrinsicParameters::hasSameEquipment(const CameraIntrinsicParameters& other) const {
    return camera_make == other.camera_make && camera_model == other.camera_model && lens_make == other.lens_make &&
           lens_model == other.lens_model && image_size == other.image_size;
}
