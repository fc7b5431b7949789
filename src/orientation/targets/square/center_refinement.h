#pragma once

#include <opencv2/core/mat.hpp>

#include <optional>

namespace square_target {

/// A circle about a target's centre runs through light, dark, light and dark. Gives the point where the two edges
/// through those four changes cross, or nothing when the circle shows no such pattern.
std::optional<cv::Point2f> refineCenter(const cv::Mat3b& window, cv::Point centre, int radius);

} // namespace square_target
