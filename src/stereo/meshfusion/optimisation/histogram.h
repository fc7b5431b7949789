/// What the bins of a voxel's histogram stand for.
#pragma once

#include "compute/host_device.h"
#include "stereo/meshfusion/octree/voxel_values.h"

namespace stereo::meshfusion {

/// The observation count of a voxel that views saw only as hidden far behind a surface.
inline constexpr int kOnlyHidden = -1;

/// `distance` is in half-widths of the band, and positive in front of the surface.
TOLLVIK_HOST_DEVICE inline int binOfDistance(float distance) {
    if (distance < -1)
        return 0;
    return distance > 1 ? Histogram::kEmptyBin : 1 + int(compute::clamp((distance + 1) * 4, 0, 7));
}

/// The centre of a bin of the band; -1 and 1 for the two outside it.
TOLLVIK_HOST_DEVICE inline float binValue(int bin) {
    return compute::clamp(0.25f * float(bin) - 1.125f, -1, 1);
}

TOLLVIK_HOST_DEVICE inline float binWeight(int bin, float emptySpaceWeight) {
    return bin == Histogram::kEmptyBin ? emptySpaceWeight : 1;
}

TOLLVIK_HOST_DEVICE inline std::uint8_t roundToBin(float votes) {
    return std::uint8_t(compute::clamp(roundf(votes), 0, 255));
}

template <class Number>
struct VoteSums {
    Number weight = 0;
    Number value = 0;

    template <class Votes>
    TOLLVIK_HOST_DEVICE VoteSums(const Votes* bins, float emptySpaceWeight) {
        for (int bin = 0; bin < Histogram::kBins; ++bin) {
            const Number votes = Number(bins[bin]) * binWeight(bin, emptySpaceWeight);
            weight += votes;
            value += votes * binValue(bin);
        }
    }

    TOLLVIK_HOST_DEVICE float mean() const { return compute::clamp(float(value / weight), -1, 1); }
};

} // namespace stereo::meshfusion
