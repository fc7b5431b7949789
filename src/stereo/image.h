/// The pictures and maps of the library are multiview's images: `image(row, column)`, pixel centres at integers.
#pragma once

#include "multiview/image/image.h"

namespace stereo {

using multiview::Image;
using multiview::RGBColor;

} // namespace stereo
