/// The rendered flight as an image set with its true orientation, and the figures by which a dense result is judged.
#pragma once

#include "dense/dense_reconstruction_options.h"
#include "project/cloud/point_cloud.h"
#include "project/images/image_set.h"
#include "support/flight/flight.h"

namespace support {

/// `trueImageSet` with landmarks. `baseFolder` is created; the photographs are copied to its
/// sub-folder "photos" and, every second one, to "../outside".
MorvaneImageSet::Ptr orientedFlight(const Flight& flight, const QString& baseFolder);

/// Runs the depth maps and the main back end.
MorvanePointCloud::Ptr reconstructWithStereo(const MorvaneImageSet::Ptr& images, int level);

/// Distances are along the true normal, in units of `footprint`; they are positive above the surface.
struct SurfaceErrors {
    double median = 0;
    double percentile95 = 0;
    /// Of the points within two footprints, so that no stray point outweighs a bias.
    double meanSigned = 0;
    double medianNormalDegrees = 0;
    /// Over the three channels, in levels of 255.
    double medianColour = 0;
    /// The share of the ground that six cameras see which has a point, in cells of four footprints.
    double cover = 0;
};
SurfaceErrors compareWithSite(const MorvaneCloud& cloud, const Flight& flight, double footprint);

} // namespace support
