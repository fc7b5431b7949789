#pragma once

#include "image/scene/bundle.h"

#include <optional>
#include <span>

/// Where the ray of a pixel meets the plane of the landmarks that the view sees nearest to that pixel. `landmarkIds`
/// are those of the view, which must be oriented. Nothing without a plane, or when it is not hit in front of the
/// camera.
std::optional<Eigen::Vector3d> intersectWithNearbyLandmarks(const Bundle& bundle, std::uint64_t viewId,
                                                            const Eigen::Vector2d& pixel,
                                                            std::span<const std::uint64_t> landmarkIds);
