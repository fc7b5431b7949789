/*
 * Turns camera poses into vertex batches: a coloured centre and a pyramid for each camera, plus
 * tie points or a flight path. The builders pick the poses, a size and the colour flags, and
 * `appendCameraGlyph` does the geometry for them all. Its first call on a batch fixes the origin,
 * so cameras go in before the points and curves that are stored relative to it. Without any camera
 * the origin stays zero and those offsets equal world coordinates.
 */
#include "view/render/renderers/camera_glyphs.h"

#include "geometry/fitting/point_spacing.h"
#include "image/camera/camera_model.h"
#include "project/images/image_set.h"
#include "view/camera/camera_animators.h"
#include "view/camera/conversions.h"

#include <QFileInfo>
#include <QtMath>

namespace RenderUtility {
namespace {

constexpr RgbColor kBlue(90, 184, 228);
constexpr RgbColor kOrange(255, 165, 0);
constexpr RgbColor kGrey(130, 130, 130);

template <class Poses, class CenterOf>
double glyphSize(const Poses& poses, CenterOf centerOf) {
    constexpr double kSizePerSpacing = 0.7;
    std::vector<Eigen::Vector3d> centers;
    for (const auto& [id, pose] : poses)
        centers.push_back(centerOf(pose));
    const double spacing = meanNearestNeighbourDistance(centers);
    return std::isfinite(spacing) ? kSizePerSpacing * spacing : 1;
}

QSize imageSizeOf(const Bundle& bundle, const View& view) {
    const auto model = bundle.cameraModel(view.id_intrinsic);
    // Without a camera model the size is invalid, which later selects the 4:3 aspect.
    return model ? model->imageSize() : QSize();
}

bool isEnabled(const MorvaneImageSet& imageSet, std::uint64_t viewId) {
    const auto metadata = imageSet.allMetadata().find(viewId);
    // A view without metadata counts as enabled.
    return metadata == imageSet.allMetadata().end() || metadata->second->isEnabled();
}

CameraGlyphBatch orientedGlyphs(const Bundle& bundle, const MorvaneImageSet* imageSet) {
    // The spacing is taken over all poses, including those whose views are skipped below.
    const double size = glyphSize(bundle.poses, [](const multiview::Pose3& pose) { return pose.center(); });
    CameraGlyphBatch batch;
    for (const auto& [id, view] : bundle.views) {
        // This check must come first: `at` below throws for a pose that is not there.
        if (!bundle.isPoseAndIntrinsicDefined(view))
            continue;
        const multiview::Pose3& pose = bundle.poses.at(view.id_pose);
        appendCameraGlyph({QFileInfo(view.image_path).baseName(), id, pose.center(), pose.rotation(),
                           imageSizeOf(bundle, view), !imageSet || isEnabled(*imageSet, id)},
                          size, batch);
    }
    return batch;
}

} // namespace

void appendCameraGlyph(const CameraGlyph& glyph, double size, CameraGlyphBatch& batch) {
    constexpr double kHalfOpening = 30;
    constexpr double kWidestHalfOpening = 85; // From 3:1 on, the pyramid would be flat or turned inside out.
    const double aspect =
        glyph.imageSize.isEmpty() ? 4.0 / 3 : double(glyph.imageSize.width()) / glyph.imageSize.height();
    // At 4:3 the half angle is 30 * 4 / 3 = 40 degrees, so size 1 gives a depth of 0.77, x = 0.64
    // and y = 0.44. An aspect of 3 would give 90 degrees and no depth, hence the cap.
    const double halfWidthAngle = qDegreesToRadians(std::min(kHalfOpening * aspect, kWidestHalfOpening));
    const double depth = size * std::cos(halfWidthAngle);
    const double x = size * std::sin(halfWidthAngle);
    const double y = depth * std::tan(qDegreesToRadians(kHalfOpening));
    const std::array<Eigen::Vector3d, 4> base{{{-x, y, depth}, {x, y, depth}, {x, -y, depth}, {-x, -y, depth}}};

    // Offsets are taken in doubles before they narrow to the floats of a QVector3D, which near
    // 5,000,000 could only step by 0.5.
    if (batch.centers.empty())
        batch.origin = glyph.center;
    batch.viewIds.push_back(glyph.viewId);
    batch.names.push_back(glyph.name);
    batch.centers.emplace_back(toQVector(glyph.center - batch.origin), glyph.oriented ? kBlue : kOrange);
    for (std::size_t side = 0; side < base.size(); ++side) {
        // Apex and two neighbouring corners; the modulo joins the last side back to corner 0. Four
        // sides of three vertices make the `kFrustumVertices` of each camera.
        for (const Eigen::Vector3d& corner : {Eigen::Vector3d(0, 0, 0), base[side], base[(side + 1) % base.size()]}) {
            // The transpose is the inverse of a rotation, so it takes the corner from the camera's
            // axes to the world's.
            const Eigen::Vector3d world = glyph.center + glyph.rotation.transpose() * corner;
            batch.frustumVertices.emplace_back(toQVector(world - batch.origin), glyph.enabled ? kBlue : kGrey);
            batch.box.extend(world);
        }
    }
}

CameraGlyphBatch buildOrientedCameraGlyphs(const Bundle& bundle) {
    return orientedGlyphs(bundle, nullptr);
}

CameraGlyphBatch buildImageSetCameraGlyphs(const MorvaneImageSet& imageSet) {
    const Bundle& bundle = *imageSet.bundle();
    CameraGlyphBatch batch = orientedGlyphs(bundle, &imageSet);
    batch.sparsePoints.reserve(bundle.landmarks.size());
    // The tie points do not extend the box, which holds just the pyramids here.
    for (const auto& [id, landmark] : bundle.landmarks) {
        const auto [red, green, blue] = landmark.color;
        batch.sparsePoints.emplace_back(toQVector(landmark.position - batch.origin), RgbColor(red, green, blue));
    }
    return batch;
}

CameraGlyphBatch buildTelemetryGlyphs(const MorvaneImageSet& imageSet) {
    const Bundle& bundle = *imageSet.bundle();
    const double size = glyphSize(bundle.poses_prior, [](const BundlePosePrior& prior) { return prior.position; });
    const bool orientationHasRun = bundle.hasOrientedViews();
    CameraGlyphBatch batch;
    for (const auto& [id, view] : bundle.views) {
        if (const auto prior = bundle.poses_prior.find(view.id_pose); prior != bundle.poses_prior.end())
            appendCameraGlyph({view.image_path, id, prior->second.center(), prior->second.rotation(),
                               imageSizeOf(bundle, view), isEnabled(imageSet, id),
                               !orientationHasRun || bundle.isPoseAndIntrinsicDefined(view)},
                              size, batch);
    }
    return batch;
}

CameraGlyphBatch buildCameraPathGlyphs(const std::vector<KeyCamera>& keys, const QList<BezierSegment>& curves,
                                       const Eigen::Vector3d& curveOrigin) {
    constexpr double kSize = 5;
    constexpr int kStepsPerCurve = 50;
    // Flips y and z, so that a key camera's -z becomes the +z along which a glyph looks.
    const Eigen::DiagonalMatrix<double, 3> lookAlongZ(1, -1, -1);
    CameraGlyphBatch batch;
    for (const auto& [name, pose] : keys)
        appendCameraGlyph({name, 0, pose.position, lookAlongZ * pose.orientation.transpose()}, kSize, batch);
    for (const BezierSegment& curve : curves) {
        for (const QVector3D& point : sampleBezierCubicCurve(curve, kStepsPerCurve).points) {
            // Moves the point from the curves' origin to the batch's: with these at x = 1000 and
            // 1010, a curve point at 25 is stored as 15, world 1025.
            batch.path.emplace_back(toQVector(curveOrigin - batch.origin + toEigen(point)));
            batch.box.extend(curveOrigin + toEigen(point));
        }
    }
    return batch;
}

} // namespace RenderUtility
