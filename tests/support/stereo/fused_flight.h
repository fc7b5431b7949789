/// The fused points of a flight at its scale, and a progress that tells a watch of every move, for the benchmarks of
/// the fusion's and the cloud's steps.
#pragma once

#include "stereo/fusion/dense_point.h"
#include "stereo/progress.h"

#include <cstdint>
#include <vector>

namespace support {

/// A view's points: a footprint of a sixth of the terrain's width, along the flight lines, the same for the same view.
std::vector<stereo::CompressedPoint> pointsOfFlightView(int view, std::int64_t count);

/// Steps that call `Watch::moved` at every move.
template <class Watch>
class WatchedSteps : public stereo::AbstractProgress {
public:
    explicit WatchedSteps(Watch& watch) : m_watch(watch) {}
    void increment(int steps) override {
        AbstractProgress::increment(steps);
        m_watch.moved();
    }

private:
    Watch& m_watch;
};

} // namespace support
