/// An oriented image set made of numbers only, with ground control points whose true pixels are known.
#pragma once

#include "orientation/georeferencing/orientation.h"
#include "support/sfm/synthetic_block.h"

namespace support {

struct GcpBlock {
    static constexpr double kGroundPixel = 80.0 / 3000;

    /// The scene is in an arbitrary frame, and its telemetry is `gpsOffset` off. The GCPs, "P0" and so on, lie on the
    /// ground at map coordinates, in an irregular spiral from the edge inwards. View i is named "IMG.i.JPG".
    explicit GcpBlock(int gcpCount = 7, BlockOptions options = {}, const multiview::Vec3& gpsOffset = {2, -2, 1});

    /// A job with `gcps`, of which the first `markedCount` are marked in all their views.
    std::unique_ptr<MorOrientation> startJob(std::size_t markedCount, bool local = false) const;

    MorvaneImageSet::Ptr images = std::make_shared<MorvaneImageSet>();
    std::vector<GroundControlPointInput> gcps;
    /// By GCP, then by view id, with 0.3 pixels of noise.
    std::vector<Bundle::ById<QPointF>> marks;
};

/// Survey errors of the given lengths, as a hand-held receiver makes them, for points surveyed at `truth`. They are
/// turned until no similarity explains any part of them: such a part cannot be told from a placement of the block, so
/// what an adjustment can find is the rest. The same on every run.
std::vector<multiview::Vec3> handHeldErrors(const std::vector<multiview::Vec3>& truth,
                                            const std::vector<double>& lengths);

} // namespace support
