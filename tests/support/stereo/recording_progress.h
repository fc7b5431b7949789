#pragma once

#include "stereo/progress.h"

#include <atomic>
#include <climits>

namespace support {

struct Stopped {};

/// Counts its checkpoints, and asks for a stop from a given one on.
struct RecordingProgress : stereo::AbstractProgress {
    std::atomic<int> checkpoints = 0;
    int stopAt = INT_MAX;

    void checkpoint(int) override {
        if (++checkpoints >= stopAt)
            throw Stopped();
    }
};

} // namespace support
