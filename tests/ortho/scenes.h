/// The known site as the inputs of the calculations, and ways to look at their results.
#pragma once

#include "project/cloud/point_cloud.h"
#include "project/mesh/mesh_cloud.h"
#include "project/orthophoto/orthophoto.h"
#include "support/flight/flight.h"
#include "support/true_images/true_images.h"

#include <functional>

/// Points `spacing` apart over a square around `origin`; `describe` gets their x and y and may refuse them.
MorvanePointCloud::Ptr gridCloud(const Eigen::Vector3d& origin, double halfSide, double spacing,
                                 const std::function<bool(PointXYZRGBL&)>& describe);

/// The site as seen from above, within 26 m of `origin`.
MorvanePointCloud::Ptr siteCloud(double spacing, const Eigen::Vector3d& origin = support::site::origin());
MorvaneMeshCloud::Ptr siteDsm(float cellSize);

/// An orthophoto decoded into one image.
struct Picture {
    QImage image;
    WorldInfo worldInfo;

    explicit Picture(const MorvaneDOF& orthophoto);
    QRgb at(const Eigen::Vector2d& position) const;
    /// In pixels: the largest distance of a red mark's centroid from where it should be.
    double worstMarkError() const;
};
