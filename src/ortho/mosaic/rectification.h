/// Warping a photograph onto the cells of a tile.
#pragma once

#include "ortho/mosaic/image_selection.h"

#include <opencv2/core.hpp>

namespace MorDofCalculation {

/// The photograph as it lies on the cells of `window`: blue, green, red, with the southern row first, and black on the
/// cells that it does not see whole. Throws `std::runtime_error`, naming the file, when that cannot be used.
cv::Mat rectify(const TileData& data, std::uint64_t viewId, const QRect& window);

} // namespace MorDofCalculation
