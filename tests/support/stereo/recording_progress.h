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

    /// The largest single increment: 1 when every sweep of a map counts on its own.
    std::atomic<int> largestIncrement = 0;
    std::atomic<int> increments = 0;

    void checkpoint(int) override {
        if (++checkpoints >= stopAt)
            throw Stopped();
    }

    void increment(int steps) override {
        AbstractProgress::increment(steps);
        ++increments;
        for (int largest = largestIncrement;
             steps > largest && !largestIncrement.compare_exchange_weak(largest, steps);)
            ;
    }
};

} // namespace support
