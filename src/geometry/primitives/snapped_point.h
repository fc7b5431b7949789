/// The world origin that float offsets count from, and a position snapped in a view. Shared by the views, the CAD
/// tools and the snappers.
#pragma once

#include "core/color/rgb_color.h"

#include <Eigen/Core>

/// World coordinates, in doubles.
using Origin = Eigen::Vector3d;

namespace RenderUtility {

/// A snapped position: an offset from an `Origin`, and the colour of what was hit (black when it has none).
struct SimplePoint {
    Eigen::Vector3f position = Eigen::Vector3f::Zero();
    RgbColor color;

    bool operator==(const SimplePoint&) const = default;
};

} // namespace RenderUtility
