#pragma once

#include "multiview/camera/similarity3.h"

#include <optional>
#include <span>

namespace multiview {

/// The least-squares similarity that takes `from[i]` to `to[i]`. Nothing for fewer than three pairs, or when either set
/// is a line: no wider than `minWidth` times its length, both taken as standard deviations.
std::optional<Similarity3> fitSimilarity(std::span<const Vec3> from, std::span<const Vec3> to, double minWidth);

/// The similarity that takes `from[i]` to `to[i]`, when up to half of the pairs are wrong: found by least median of
/// squares and fitted to the pairs that agree with it. Nothing for fewer than three pairs, or for points on one line.
std::optional<Similarity3> estimateSimilarity(std::span<const Vec3> from, std::span<const Vec3> to);

} // namespace multiview
