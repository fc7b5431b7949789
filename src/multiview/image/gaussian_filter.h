#pragma once

#include "multiview/image/image.h"

namespace multiview {

/// Separable Gaussian blur of a grey, float, RGB or RGBA image; the border pixels are repeated outwards.
/// `sigma` is in pixels and positive. `kernelSize` is odd, or 0 for a kernel that reaches three sigmas to each side.
template <class Pixel>
Image<Pixel> gaussianFilter(const Image<Pixel>& image, double sigma, int kernelSize = 0);

} // namespace multiview
