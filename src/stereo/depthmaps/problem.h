/// Everything that the kernels know about the view they work on. Points and normals are in the frame of the reference
/// camera, and pixel centres are at integers.
#pragma once

#include "compute/texture_array.h"
#include "stereo/depthmaps/lane_math.h"

#include <cstdint>

namespace stereo::cuda {

/// Pixels are compared by their 11 x 11 windows, so a frame this wide gets no depth.
inline constexpr int kWindowRadius = 5;
inline constexpr int kMaxSources = 20;

/// The lanes of the widest vector.
inline constexpr int kBlockLanes = 16;

template <class T, int kCount>
struct alignas(kBlockLanes * sizeof(float)) Lanes {
    T values[kCount];

    TOLLVIK_HOST_DEVICE T& operator[](int index) { return values[index]; }
    TOLLVIK_HOST_DEVICE const T& operator[](int index) const { return values[index]; }
};

/// A value for each source, with spare lanes up to a whole vector.
inline constexpr int kSourceLanes = 2 * kBlockLanes;
using PerSource = Lanes<float, kSourceLanes>;

struct PerSource3 {
    PerSource x, y, z;

    TOLLVIK_HOST_DEVICE Float3 operator[](int source) const { return {x[source], y[source], z[source]}; }
};

/// The 120 pixels around a window's centre, as eight compact blocks of one vector each: 4 x 4 in the corners, and at
/// most 3 x 5 between them. The second half of the lanes mirrors the first through the centre.
struct WindowLayout {
    static constexpr int kBlocks = 8;
    static constexpr int kLanes = kBlocks * kBlockLanes;

    Lanes<float, kLanes> dx, dy;
    Lanes<float, kLanes> spatialWeight;         ///< 0 in the spare lanes.
    Lanes<int, kLanes> imageOffset;             ///< From the centre, in the reference image.
    Lanes<float, kBlockLanes> blockDx, blockDy; ///< The middle of each block.
};

/// A hypothesis: the plane with this unit normal through the pixel's point of this depth.
struct Plane {
    Float3 normal;
    float depth = 0;
};

/// A 48-bit linear congruential generator.
struct RandStateLCG {
    static constexpr std::uint64_t kMask = (std::uint64_t(1) << 48) - 1;

    std::uint64_t state = 0;

    /// In [0, 1).
    TOLLVIK_HOST_DEVICE float uniform() {
        state = (state * 25214903917 + 11) & kMask;
        return float(int(state >> 24)) * 0x1p-24f;
    }
};

/// What a sweep carries from row to row of one column. Nothing else links the pixels, so columns are independent.
struct ColumnState {
    PerSource forwardMessage;
    PerSource backwardMessage;
    RandStateLCG random; ///< It runs on through all sweeps, whatever their direction.
};

/// A source sees the reference pixel p = (x, y, 1) of depth d at A p + b / d, with A = K R Kinv_ref and b = K t.
struct SourceCameras {
    PerSource3 A[3]; ///< The columns.
    PerSource3 b;
    PerSource3 center;
};

/// The normalisations of the Gaussians that decide which sources see a pixel.
struct SelectionModel {
    float similarityNormalization;
    float visibilityNormalization;
    float incidentNormalization;
    float triangulationNormalization;
    float minTriangulationAngle;
};

struct Problem {
    WindowLayout layout;
    SourceCameras cameras;
    SelectionModel model;
    Float3x3 Kinv;
    int width;
    int height;
    int sourceCount;
    int monteCarloSamples;
    float depthMin;
    float depthMax;
    float colorNormalization;
    bool earlyExit;

    compute::DeviceImage<float> refImage;
    compute::TextureView srcTextures;
    compute::DeviceImage<Plane> normalDepth;
    /// For each pixel, side by side: its similarity with every source, then the probability that each sees it. Those
    /// of the frame are neither written nor read.
    compute::DeviceImage<float> evidence;
    ColumnState* columns; ///< One for each pixel of the longer side.

    TOLLVIK_HOST_DEVICE float* colorSimilarities(int x, int y) const {
        return evidence.ptr(std::int64_t(x) * 2 * sourceCount, y);
    }
    TOLLVIK_HOST_DEVICE float* selectionProbabilities(int x, int y) const {
        return colorSimilarities(x, y) + sourceCount;
    }

    /// The point of depth 1 on a pixel's ray.
    TOLLVIK_HOST_DEVICE Float3 unproject(int x, int y) const { return Kinv * Float3{float(x), float(y), 1}; }

    TOLLVIK_HOST_DEVICE bool isInsideFrame(int x, int y) const {
        return x >= kWindowRadius && x < width - kWindowRadius && y >= kWindowRadius && y < height - kWindowRadius;
    }
};

} // namespace stereo::cuda
