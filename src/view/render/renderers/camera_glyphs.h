/// Cameras as small pyramids. All have an opening of 60 degrees in height, whatever their lens.
#pragma once

#include "geometry/fitting/bezier_spline.h"
#include "view/camera/render_area_camera.h"
#include "view/camera/vertices.h"

#include <Eigen/Geometry>

class Bundle;
class MorvaneImageSet;

namespace RenderUtility {

/// Its positions are offsets from `origin`, so it stays valid when the view's world centre moves.
struct CameraGlyphBatch {
    static constexpr int kFrustumVertices = 12;

    Eigen::Vector3d origin = Eigen::Vector3d::Zero();
    Eigen::AlignedBox3d box; ///< Of the pyramids and the path, in the world.

    // One entry for each camera.
    std::vector<std::uint64_t> viewIds;
    std::vector<QString> names;
    std::vector<ColoredVertex> centers;
    /// Four triangles around the apex for each camera, drawn as one line.
    std::vector<ColoredVertex> frustumVertices;

    std::vector<ColoredVertex> sparsePoints;
    std::vector<ColoredVertex> path;
};

struct CameraGlyph {
    QString name;
    std::uint64_t viewId = 0;
    Eigen::Vector3d center;
    Eigen::Matrix3d rotation; ///< From the world to the camera, which looks along +z.
    QSize imageSize;          ///< Invalid for 4:3.
    bool enabled = true;      ///< Else the pyramid is grey.
    bool oriented = true;     ///< Else the centre is orange.
};

struct KeyCamera {
    QString name;
    WorldPose pose;
};

/// `size` is the distance from the centre to the middle of the base's left side. The first glyph sets the origin.
void appendCameraGlyph(const CameraGlyph& glyph, double size, CameraGlyphBatch& batch);

/// The oriented views, all shown as enabled.
CameraGlyphBatch buildOrientedCameraGlyphs(const Bundle& bundle);
/// The oriented views and the tie points.
CameraGlyphBatch buildImageSetCameraGlyphs(const MorvaneImageSet& imageSet);
/// The views that have a pose prior.
CameraGlyphBatch buildTelemetryGlyphs(const MorvaneImageSet& imageSet);
/// The key frames of a flight and its path, whose curves are offsets from `curveOrigin`.
CameraGlyphBatch buildCameraPathGlyphs(const std::vector<KeyCamera>& keys, const QList<BezierSegment>& curves,
                                       const Eigen::Vector3d& curveOrigin);

} // namespace RenderUtility
