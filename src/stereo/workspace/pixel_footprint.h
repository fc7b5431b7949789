/// The size in the world that a pixel covers. Directions are in the view's own camera frame.
#pragma once

#include "stereo/workspace/view.h"

namespace stereo {

/// The point of depth 1 on the ray of a pixel.
inline Eigen::Vector3f unitDepthPoint(const View& view, const Eigen::Vector2f& uv) {
    return view.Kinv * Eigen::Vector3f(uv.x(), uv.y(), 1);
}

inline Eigen::Vector3f pixelRay(const View& view, const Eigen::Vector2f& uv) {
    return unitDepthPoint(view, uv).normalized();
}

/// Half the footprint on a plane that faces the camera.
inline float halfPixelSizeAt(const View& view, const Eigen::Vector2f& uv, float depth) {
    return (depth * unitDepthPoint(view, uv)).norm() / view.K(0, 0) * 0.5f;
}

/// At the depth that the view's map holds.
inline float halfPixelSize(const View& view, int x, int y) {
    return halfPixelSizeAt(view, {float(x), float(y)}, view.depth(y, x));
}

/// On a plane with this normal. It is infinite for a plane seen edge-on and negative for one that faces away.
inline float pixelFootprint(const View& view, const Eigen::Vector2f& uv, const Eigen::Vector3f& normal, float depth) {
    return 2 * halfPixelSizeAt(view, uv, depth) / -pixelRay(view, uv).dot(normal);
}

} // namespace stereo
