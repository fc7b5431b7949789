/// The cameras of a scene for other programs. Every export gives false when the file could not be written completely,
/// and then leaves an earlier file as it was.
#pragma once

class Bundle;
class QString;

/// A header, then a line for each view with its position, attitude and calibration. A semicolon follows every field,
/// and a value that the view does not have is "nan".
[[nodiscard]] bool exportImageCameraParameters(const Bundle& bundle, const QString& path);

/// The whole scene, in the encoding that the suffix names. `centred` moves the origin to the first pose.
[[nodiscard]] bool exportSfmScene(const Bundle& bundle, const QString& path, bool centred);

/// Picks the export by the ending of `path`, in either case: the table for ".csv" and ".dsv", the scene for ".json" and
/// ".bin", centred for ".centered.json" and ".centered.bin". False for any other ending.
[[nodiscard]] bool exportCameras(const Bundle& bundle, const QString& path);
