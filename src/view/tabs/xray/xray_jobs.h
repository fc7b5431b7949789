/// The X-ray computations of the window's commands and of the X-ray tab, as jobs: they run on a worker thread, and
/// what they make is handed over to the main thread but not yet stored in any X-ray, so that the caller stores it on
/// the GUI thread once the job has finished, or drops it after a stop. The images come from `PointCloudXray`.
///
/// Each throws what `PointCloudXray::run` throws, `StopError` included.
#pragma once

#include "pointcloud/point_cloud_xray.h"
#include "project/cad/geometry_data.h"
#include "project/cloud/point_cloud.h"
#include "view/render2d/xray/xray_render_area.h"

#include <array>

class MorOutStream;

using StandardXrayViews = std::array<std::unique_ptr<MorvaneXrayView>, MorvaneXray::kStandardViewCount>;

/// The translation keys of the standard views, context "QvXrayTab"; also their untranslated names.
extern const char* const kXrayViewKeys[MorvaneXray::kStandardViewCount];

/// The name of a new X-ray of `cloud`: "<cloud>-X-ray-resolution<pixels per metre>".
QString newXrayName(const MorvanePointCloud& cloud, const XrayParameters& parameters);

/// How much of each image of a job its points reach, by the name under which the user sees the image.
using XrayCoverages = std::vector<std::pair<QString, XrayCoverage>>;

/// One image of the box `viewMatrix` as a new, rendered view; its image is named as the calculation says, with
/// `imageSuffix` appended. Its coverage is added to `coverages` where they are given.
std::unique_ptr<MorvaneXrayView> computeXrayView(PointCloudXray calculation, const Eigen::Matrix4d& transform,
                                                 const Eigen::Matrix4d& viewMatrix, double planeOffset, int direction,
                                                 const QString& imageSuffix, Approximator::Proxy& progress,
                                                 XrayCoverages* coverages = nullptr);

/// The top, front and right view of the whole cloud as `transform` places it, one progress part each.
StandardXrayViews computeStandardXrayViews(const PointCloudXray& calculation, const MorvaneCloud& cloud,
                                           const Eigen::Matrix4d& transform, MorOutStream& stream,
                                           XrayCoverages* coverages = nullptr);

/// A new X-ray of the cloud with its three views, not yet in the project.
MorvaneXray::Ptr computeXray(PointCloudXray calculation, MorvanePointCloud& cloud, MorOutStream& stream,
                             XrayCoverages* coverages = nullptr);

/// Stores views computed for `xray` (whose transform is now `transform`): an existing standard view takes the new
/// image and geometry and keeps its name, a missing one is added, and the custom views go. GUI thread.
void storeStandardXrayViews(MorvaneXray& xray, StandardXrayViews views, const Eigen::Matrix4d& transform,
                            const XrayParameters& parameters);
/// Puts the computed image and geometry into an existing view and announces the change. GUI thread.
void storeRecalculatedView(MorvaneXrayView& view, MorvaneXrayView& computed);

/// CAD lines found in an X-ray image, relative to `origin`, the world point of the image's pixel (0, 0).
struct DetectedLines {
    std::vector<MorvaneGeometryData::Line> lines;
    Eigen::Vector3d origin = Eigen::Vector3d::Zero();
};

/// The polylines that `AutomaticLineDetection` found in `image` (continuous pixel coordinates, a pixel's centre at
/// i + 0.5) as opaque green lines of weight 3 on `layer`, on the view's snapping plane. A polyline of more than three
/// points that returns to its start becomes a closed line without the repeated point.
DetectedLines linesInWorld(const std::vector<QPolygonF>& polylines, const XrayViewPlacement& placement,
                           const MorvaneDOF& image, int layer);
