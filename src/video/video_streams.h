/// What a video file tells without decoding a picture. Times are seconds on the clock that its streams share.
/// A file that cannot be read gives an empty result and a line on the standard error stream.
#pragma once

#include "image/scene/pose_prior.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace ImageExtraction {

/// When each frame is shown, by frame index.
using FrameTimestamps = std::map<std::uint64_t, double>;

/// By time. A position here is latitude and longitude in degrees, and altitude in metres.
using StreamTelemetry = std::map<double, BundlePosePrior>;

FrameTimestamps readFrameTimestamps(const QString& path);

/// When the recording began, given that the file's creation time marks its end. Invalid when it names none.
QDateTime videoCreationTime(const QString& path, double duration);

/// Reads the last data stream, each packet of which is a text of numbers between single blanks: latitude, longitude
/// and altitude, then optionally the horizontal and vertical accuracy, then optionally yaw, pitch and roll.
/// Other packets are passed over.
StreamTelemetry readStreamTelemetry(const QString& path);

/// The nearer sample, with the position interpolated. Nothing outside the telemetry, or more than two seconds from
/// either neighbour.
std::optional<BundlePosePrior> posePriorAt(const StreamTelemetry& telemetry, double time);

} // namespace ImageExtraction
