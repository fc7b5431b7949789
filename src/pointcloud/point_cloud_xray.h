/// See-through images of a point cloud, in which the colours of all points behind a pixel add up.
///
/// A view matrix describes a box in the world by its columns: half its width (to the right of the image), half its
/// height (upwards), its whole depth (away from the viewer), and the centre of its front face.
#pragma once

#include "core/progress/approximator.h"
#include "project/cloud/cloud.h"
#include "project/views/xray.h"

#include <optional>

/// How much of an X-ray's image its points reach, to tell an image that holds next to nothing from one that holds what
/// it should.
struct XrayCoverage {
    std::int64_t pixels = 0;
    /// Those that a point changed from the background.
    std::int64_t shownPixels = 0;
    /// Those on which at least one of `cloudPoints` falls, drawn or faded.
    std::int64_t occupiedPixels = 0;
    /// The points in the box, of the chosen classes.
    std::int64_t cloudPoints = 0;
    /// Those of `cloudPoints` that add at least one step of opacity to their pixel: the others lie on surfaces that
    /// face the viewer, which fade away.
    std::int64_t points = 0;
    /// In metres.
    double pixelSize = 0;

    /// Of the drawn points.
    double pointsPerPixel() const { return pixels > 0 ? double(points) / double(pixels) : 0; }
    /// Of the cloud's points in the box, drawn or not.
    double cloudPointsPerPixel() const { return pixels > 0 ? double(cloudPoints) / double(pixels) : 0; }
    double shownShare() const { return pixels > 0 ? double(shownPixels) / double(pixels) : 0; }
    double occupiedShare() const { return pixels > 0 ? double(occupiedPixels) / double(pixels) : 0; }
    /// Of the cloud's points in the box; 0 without any.
    double drawnShare() const { return cloudPoints > 0 ? double(points) / double(cloudPoints) : 0; }
    std::int64_t fadedPoints() const { return cloudPoints - points; }
    /// Whether the image holds next to nothing because its pixels are too fine for the cloud: less than a twentieth of
    /// it shows a point, and where one does, it is mostly one alone. Thin walls seen edge-on show on few pixels too,
    /// but gather many points on each.
    bool isNearlyEmpty() const;
    /// The pixel size at which the drawn points would come to about one a pixel, were they spread evenly; 0 without
    /// drawn points, or where they do so already.
    double fillingPixelSize() const;

    XrayCoverage& operator+=(const XrayCoverage& other);
};

class PointCloudXray {
public:
    using Ptr = std::shared_ptr<PointCloudXray>;

    void setCloud(const MorvaneCloud* cloud) { m_cloud = cloud; }
    /// Of the image.
    void setName(const QString& name) { m_name = name; }
    /// Until this is called, all classes are shown.
    void setClasses(const std::set<std::uint8_t>& classes) { m_classes = classes; }
    void setViewMatrix(const Eigen::Matrix4d& matrix) { m_viewMatrix = matrix; }

    const XrayParameters& calculationParameters() const { return m_parameters; }
    void setCalculationParameters(const XrayParameters& parameters) { m_parameters = parameters; }
    void setTargetResolution(double metresPerPixel) { m_parameters.targetResolution = metresPerPixel; }

    /// The image, at least one pixel a side, of the points that `transform` puts into the box. With normals, surfaces
    /// fade as they turn to face the viewer. `progress` may be null.
    ///
    /// Throws `std::invalid_argument` for an empty cloud, a box that is a mere line or point, or a resolution that is
    /// not positive or gives an absurd size; `std::logic_error` without cloud or view matrix; and `StopError`.
    /// `coverage`, where given, receives how much of the image the points reach.
    MorvaneDOF::Ptr run(const Eigen::Matrix4d& transform, Approximator::Proxy* progress = nullptr,
                        XrayCoverage* coverage = nullptr) const;

private:
    const MorvaneCloud* m_cloud = nullptr;
    XrayParameters m_parameters{.transparent = true};
    QString m_name;
    std::optional<std::set<std::uint8_t>> m_classes;
    std::optional<Eigen::Matrix4d> m_viewMatrix;
};

/// Of the shown points in the world, after `transform`; empty when there are none.
Eigen::AlignedBox3d cloudBoundingBox(const MorvaneCloud& cloud, const Eigen::Matrix4d& transform);

/// `direction` is a `MorvaneXrayView::StandardView`; any but top, front and right gives the identity.
Eigen::Matrix4d viewMatrixForBox(int direction, const Eigen::AlignedBox3d& box);

/// The view of a whole cloud. Throws `std::invalid_argument` for an empty one.
Eigen::Matrix4d xrayViewMatrix(const MorvaneCloud& cloud, const Eigen::Matrix4d& transform, int direction);
Eigen::Matrix4d xrayViewMatrix(const MorvaneCloud& cloud, int direction);
