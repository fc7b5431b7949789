/// Files that hold one camera path (".qvxpath"). `progress` may be null; a stopped job throws `StopError`.
#pragma once

#include "project/views/camera_path.h"

namespace Approximator {
class Proxy;
}

/// Reads the older table layout too. Throws `std::runtime_error` with a translated text.
CameraPath::Ptr loadCameraPath(const QString& filePath, Approximator::Proxy* progress = nullptr);

/// Throws the container's errors, and then leaves an earlier file as it was.
void saveCameraPath(const CameraPath& path, const QString& filePath, Approximator::Proxy* progress = nullptr);
