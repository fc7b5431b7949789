/// The image stages of the line detection. Matrices have one 8-bit channel.
#pragma once

#include "core/progress/approximator.h"

#include <QImage>

#include <array>

namespace cv {
class Mat;
}

/// The alpha of an image of four channels, else the brightness. Empty for a null image.
cv::Mat toGrey(const QImage& image);

using GreyHistogram = std::array<std::uint64_t, 256>;

/// Divides the pixels into the dark and the bright group with the least variance within them, and answers the bright
/// group's mean less half its standard deviation, rounded. 0 for fewer than two pixels.
double brightGroupThreshold(const GreyHistogram& histogram);

/// 255 on the middle lines, one pixel wide, of what is above `threshold` (Zhang-Suen thinning); else 0. The outermost
/// pixels are not thinned. `progress` is only asked whether to stop.
cv::Mat skeletonize(const cv::Mat& grey, double threshold, const Approximator::Base& progress);
