/// The image files of the workspace. Paths are UTF-8.
#pragma once

#include "multiview/image/image.h"
#include "sfm/scene/sfm_data.h"

#include <string>

namespace dense {

std::string imageFileOf(const multiview::sfm::SfM_Data& scene, const multiview::sfm::View& view);

/// A grey file gives equal channels. A failure is named on the standard error stream.
[[nodiscard]] bool loadImage(const std::string& path, multiview::RgbImage& image);

/// In the format of the path's ending: JPEG at quality 100, and "bin" as in stereo/workspace/map_files.h.
/// Throws the disk error.
void writeImage(const std::string& path, const multiview::RgbImage& image);

} // namespace dense
