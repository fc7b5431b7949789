#pragma once

#include "image/scene/pose_prior.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace ImageExtraction {

/// `jpeg` with the EXIF and XMP tags that a drone would have written: the time when `captureTime` is valid, and the
/// place and attitude when there is a prior, whose position is latitude, longitude and altitude.
/// Throws when `jpeg` is none. Safe from any thread.
QByteArray withGeotags(const QByteArray& jpeg, const QDateTime& captureTime,
                       const std::optional<BundlePosePrior>& prior);

/// A non-negative angle as three rationals, such as "46/1 30/1 0/10000".
QString toExifDms(double degrees);

} // namespace ImageExtraction
