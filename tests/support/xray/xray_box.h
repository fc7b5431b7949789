/// A hollow box of points at survey coordinates and its X-ray, computed as the X-ray command does.
#pragma once

#include "project/cloud/point_cloud.h"
#include "project/views/xray.h"

namespace support {

/// The box's corner and extent; its walls stand on the four sides, without floor or roof.
inline const Eigen::Vector3d kBoxCorner(500000.25, 5000000.5, 300);
inline const Eigen::Vector3d kBoxSize(10, 6, 4);
inline constexpr double kXrayResolution = 0.05;

/// White points 2 cm apart on the walls; `turn` turns them about the box's vertical centre line, in degrees.
MorvanePointCloud::Ptr hollowBox(double turn = 0);
/// Opaque points on black, which the tests of the views read best.
inline const XrayParameters kOpaqueXray{.targetResolution = kXrayResolution, .opacity = 1, .transparent = false};

/// The top, front and right views of the cloud.
MorvaneXray::Ptr xrayOf(MorvanePointCloud& cloud, const XrayParameters& parameters = kOpaqueXray);
/// Adds a custom view of the box matrix to the X-ray.
MorvaneXrayView* addCustomView(MorvaneXray& xray, const Eigen::Matrix4d& box, double planeOffset, const QString& name,
                               const XrayParameters& parameters = kOpaqueXray);

} // namespace support
