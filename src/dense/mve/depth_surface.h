/// What a depth map says about the surface at each of its pixels, when its pixels are joined into triangles.
///
/// Each block of 2 x 2 pixels with three or four depths gives one or two triangles, save those across a jump in depth.
#pragma once

#include "stereo/workspace/view.h"

namespace dense {

/// All zero for a pixel that is the corner of no triangle.
struct SurfaceSample {
    /// A unit vector in the view's reference frame, towards the camera.
    Eigen::Vector3f normal = Eigen::Vector3f::Zero();
    /// 0 on the border of the surface, rising to 1 at four edges from it.
    float confidence = 0;
    /// 2.5 times the mean length of the pixel's edges.
    float scale = 0;
};

stereo::Image<SurfaceSample> sampleSurface(const stereo::View& view);

/// The size of a pixel at its own depth.
inline float footprintAt(const stereo::View& view, int x, int y) {
    return view.depth(y, x) / view.K(0, 0);
}

} // namespace dense
