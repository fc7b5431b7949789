#pragma once

#include "multiview/robust/ac_ransac.h"

namespace multiview {

/// The plane mapping H with `second[i]` ~ H `first[i]`, from matches with outliers among them. The error is the
/// distance in the second image, which is `width` x `height` pixels.
std::optional<RansacResult<Mat3>> estimateHomography(std::span<const Vec2> first, std::span<const Vec2> second,
                                                     int width, int height, const RansacOptions& options = {});

} // namespace multiview
