/// A stand-in for the dense cloud of a site the size of a real survey, made in memory in about a second: 3.1 million
/// coloured points over 600 x 520 m of rolling ground with a mound, at map coordinates (northing 5,000,000), stored in
/// strips as a dense cloud holds the depth maps' points one photograph after the other.
#pragma once

#include "project/cloud/point_cloud.h"

namespace support::large_site {

/// The middle of the site, which is the cloud's origin.
inline const Eigen::Vector3d kCentre(512000, 5000000, 200);
constexpr double kWidth = 600;  ///< East to west, in metres.
constexpr double kHeight = 520; ///< South to north.
constexpr int kColumns = 1900;
constexpr int kRows = 1633; ///< With the columns, 3.1 million points.

/// The ground's height above the centre at `x` east and `y` north of it, in metres.
double groundAt(double x, double y);

/// A new cloud each call, with a fresh history.
MorvanePointCloud::Ptr cloud();

} // namespace support::large_site
