/// The kernels that turn depth maps into histograms, and histograms into the first u. Each index is a voxel.
#pragma once

#include "stereo/meshfusion/optimisation/histogram.h"
#include "stereo/sampling/depth_pyramid.h"

namespace stereo::meshfusion {

/// For each voxel the summed weights of its bins, and in the last channel the number of its observations.
inline constexpr int kObservationChannel = Histogram::kBins;
using VoteImage = compute::DeviceImage<float, Histogram::kBins + 1>;

struct CoveredDepth {
    float depth = 0; ///< 0 for none.
    // The share of the sampling weight that fell on pixels with a depth, from 0 to 1.
    float coverage = 0;
};

/// Bilinear between four depths, and by inverse squared distance between fewer. (x, y) is in pixels of level 0.
TOLLVIK_HOST_DEVICE inline CoveredDepth sampleLevel(const cuda::ImagePyramid& pyramid, int level, float x, float y) {
    const cuda::ImageLevel image = pyramid.level(level);
    const float scale = 1 / float(1 << level);
    // Whole numbers are pixel centres, so the half pixel is added before scaling and taken off
    // after. Pixel 2 of level 1 covers pixels 4 and 5 of level 0, and their middle, 4.5, maps to
    // (4.5 + 0.5) / 2 - 0.5 = 2.
    x = (x + 0.5f) * scale - 0.5f;
    y = (y + 0.5f) * scale - 0.5f;
    const float left = floorf(x);
    const float top = floorf(y);
    float columns[2];
    float rows[2];
    for (int step = 0; step < 2; ++step) {
        // At the border both taps may land on the same pixel: x = -0.25 has its left tap at -1,
        // which is moved to 0.
        columns[step] = compute::clamp(left + float(step), 0, float(image.width - 1));
        rows[step] = compute::clamp(top + float(step), 0, float(image.height - 1));
    }
    float depths[4];
    int validTaps = 0;
    for (int tap = 0; tap < 4; ++tap) {
        depths[tap] = image.get(int(columns[tap % 2]), int(rows[tap / 2]));
        validTaps += depths[tap] != 0;
    }
    if (validTaps == 0)
        return {};
    if (validTaps == 4) {
        const float upper = depths[0] + (x - left) * (depths[1] - depths[0]);
        const float lower = depths[2] + (x - left) * (depths[3] - depths[2]);
        return {upper + (y - top) * (lower - upper), 1};
    }

    float sum = 0;
    float validWeight = 0;
    float allWeight = 0;
    for (int tap = 0; tap < 4; ++tap) {
        const float dx = columns[tap % 2] - x;
        const float dy = rows[tap / 2] - y;
        const float squaredDistance = dx * dx + dy * dy;
        const float weight = squaredDistance < 1e-6f ? 1 : 1 / squaredDistance;
        sum += weight * depths[tap];
        validWeight += depths[tap] != 0 ? weight : 0;
        allWeight += weight;
    }
    // Missing depths are 0 and add nothing to the sum, so dividing by the valid weight gives a
    // mean of the others. Midway between depths 4, 4, 7 and a hole each weight is 2, which gives
    // 30 / 6 = 5 with a coverage of 6 / 8.
    return {sum / validWeight, validWeight / allWeight};
}

/// Blends the two levels whose pixels are nearest in size to `footprint`.
TOLLVIK_HOST_DEVICE inline CoveredDepth samplePyramid(const cuda::ImagePyramid& pyramid, float x, float y,
                                                      float footprint) {
    int level = 0;
    // Leaves the footprint in pixels of the chosen level. With four levels, 6 becomes 3 and then
    // 1.5 at level 2, so levels 2 and 3 are blended half and half.
    for (; level < pyramid.levels - 1 && footprint >= 2; ++level)
        footprint /= 2;
    const CoveredDepth fine = sampleLevel(pyramid, level, x, y);
    // The coarsest level has no partner, and at level 0 a footprint below 1 would give the coarse
    // level a negative share.
    if (level == pyramid.levels - 1 || (level == 0 && footprint <= 1))
        return fine;
    const CoveredDepth coarse = sampleLevel(pyramid, level + 1, x, y);
    // A hole must not be blended, since its 0 would pull the depth towards the camera.
    if (fine.depth == 0 || coarse.depth == 0)
        return fine.depth == 0 ? coarse : fine;
    const float share = footprint - 1;
    return {fine.depth * (1 - share) + coarse.depth * share, fine.coverage * (1 - share) + coarse.coverage * share};
}

/// Adds the vote of one view.
struct Integrate {
    compute::Float3 rootOrigin;
    float rootExtent;
    const Cell* cells;
    const float* radii;
    VoteImage votes;

    compute::Float3x3 K;
    compute::Float3x3 R;
    compute::Float3 cameraCentre;
    cuda::ImagePyramid pyramid;

    float truncationScale;
    float occlusionScale;
    bool applyFootprintWeight;
    bool applyKernelCoverageWeight;

    TOLLVIK_HOST_DEVICE void operator()(std::int64_t voxel) const {
        const Cell cell = cells[voxel];
        const float side = rootExtent / float(std::int64_t(1) << cell.level);
        const compute::Float3 centre = {float(cell.xyz[0]) + 0.5f, float(cell.xyz[1]) + 0.5f,
                                        float(cell.xyz[2]) + 0.5f};
        const compute::Float3 inCamera = R * (rootOrigin + side * centre - cameraCentre);
        const compute::Float3 projected = K * inCamera;
        const float x = projected.x / projected.z;
        const float y = projected.y / projected.z;
        // Phrased as a negation so that NaN is turned away too, as 0 / 0 gives when the voxel lies
        // in the camera's plane.
        if (!(inCamera.z > 0 && x >= 0 && y >= 0 && x <= float(pyramid.width - 1) && y <= float(pyramid.height - 1)))
            return;

        const float distance = compute::length(inCamera);
        const float radius = radii[voxel] != 0 ? radii[voxel] : side / 2;
        const float pixelSize = distance / K.columns[0].x;
        // The voxel's diameter in pixels: at a distance of 2 with a focal length of 1000 a pixel
        // is 0.002 wide, and a radius of 0.003 covers 3 of them.
        const float footprint = 2 * radius / pixelSize;
        const CoveredDepth observed = samplePyramid(pyramid, x, y, footprint);
        if (observed.depth == 0)
            return;

        // Turns the difference in depth into one along the ray. For a voxel at depth 4 and
        // distance 5, an observed depth of 5 gives 1 * 5 / 4 = 1.25.
        const float signedDistance = (observed.depth - inCamera.z) * distance / inCamera.z;
        const float band = (pixelSize / 2 < radius ? pixelSize / 2 : radius) * truncationScale;
        float& observations = votes.at(voxel, 0, kObservationChannel);
        if (signedDistance < -band * occlusionScale) {
            // The mark replaces only a count of 0, and the first real vote below replaces the
            // mark, so the order of the views does not matter.
            observations = observations == 0 ? kOnlyHidden : observations;
            return;
        }
        votes.at(voxel, 0, binOfDistance(signedDistance / band)) +=
            (applyFootprintWeight ? footprint * footprint : 1) * (applyKernelCoverageWeight ? observed.coverage : 1);
        observations = observations > 0 ? observations + 1 : 1;
    }
};

struct ApplyWeightsToBins {
    VoteImage votes;
    Histogram* histograms;
    bool useRebalancingWithReliability;
    bool addFullSpaceVoteToUnvoted;

    TOLLVIK_HOST_DEVICE void operator()(std::int64_t voxel) const {
        float sum = 0;
        float largest = 0;
        for (int bin = 0; bin < Histogram::kBins; ++bin) {
            sum += votes.get(voxel, 0, bin);
            largest = fmaxf(largest, votes.get(voxel, 0, bin));
        }
        // Keeps the divisions below finite. The bins still come out as 0, because each vote is 0.
        if (sum == 0)
            sum = largest = 1;
        const float observations = votes.get(voxel, 0, kObservationChannel);
        const float scale =
            useRebalancingWithReliability ? fminf(255 * sum / largest, observations / sum) : fminf(255 / largest, 1);
        for (int bin = 0; bin < Histogram::kBins; ++bin)
            histograms[voxel].bins[bin] = roundToBin(scale * votes.get(voxel, 0, bin));
        // A hidden view adds no weight, so this single vote behind the band is the whole
        // histogram.
        if (addFullSpaceVoteToUnvoted && observations == kOnlyHidden)
            histograms[voxel].bins[0] = 1;
    }
};

/// Starts u at the mean of the votes.
struct InitializeU {
    const Histogram* histograms;
    PrimalValues* primal;
    float emptySpaceWeight;

    TOLLVIK_HOST_DEVICE void operator()(std::int64_t voxel) const {
        const VoteSums<float> sums(histograms[voxel].bins, emptySpaceWeight);
        // Without weight the mean would be 0 / 0, so u starts on the surface value 0. One vote in
        // bin 6 and two in bin 9 at an empty-space weight of 0.5 give (0.375 + 1) / 2 = 0.6875.
        primal[voxel].u = sums.weight > 0 ? sums.mean() : 0;
    }
};

} // namespace stereo::meshfusion
