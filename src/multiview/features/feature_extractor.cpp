#include "multiview/features/feature_extractor.h"

extern "C" {
#include <vl/sift.h>
}

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numeric>

namespace multiview {

namespace {

constexpr int kOctaves = 6;
constexpr int kLevelsPerOctave = 3;
constexpr double kEdgeThreshold = 10;
constexpr int kMinOctaveSide = 8;
constexpr int kMaxOrientations = 4;
constexpr float kDescriptorGain = 512;

/// Six blurred levels, five differences, two planes of gradients for five levels, and one of scratch.
constexpr int kScaleSpacePlanes = 22;

using SiftFilter = std::unique_ptr<VlSiftFilt, decltype(&vl_sift_delete)>;
using RawDescriptor = std::array<float, kDescriptorLength>;

int firstOctave(FeaturesLevel level) {
    return level == FeaturesLevel::Extreme ? -1 : 0;
}

double peakThreshold(FeaturesLevel level) {
    return level == FeaturesLevel::High || level == FeaturesLevel::Extreme ? 0.01 : 0.04;
}

int octavesThatFit(const GreyImage& image, FeaturesLevel level) {
    int octaves = 0;
    int side = std::min(image.width(), image.height()) << -firstOctave(level);
    for (; octaves < kOctaves && side >= kMinOctaveSide; side /= 2)
        ++octaves;
    return octaves;
}

SiftFilter makeFilter(const GreyImage& image, int octaves, FeaturesLevel level) {
    // Making a filter rewrites a table that all filters share.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    SiftFilter filter(vl_sift_new(image.width(), image.height(), octaves, kLevelsPerOctave, firstOctave(level)),
                      vl_sift_delete);
    if (!filter->temp || !filter->octave || !filter->dog || !filter->grad)
        throw std::bad_alloc();
    vl_sift_set_edge_thresh(filter.get(), kEdgeThreshold);
    vl_sift_set_peak_thresh(filter.get(), peakThreshold(level) / kLevelsPerOctave);
    return filter;
}

/// The Euclidean distance of these is the Hellinger distance of the histograms.
Descriptor rootDescriptor(const RawDescriptor& histogram) {
    Descriptor descriptor{};
    const float sum = std::accumulate(histogram.begin(), histogram.end(), 0.0f);
    if (sum > 0) {
        for (int i = 0; i < kDescriptorLength; ++i)
            descriptor[i] = std::uint8_t(std::min(255.0f, kDescriptorGain * std::sqrt(histogram[i] / sum)));
    }
    return descriptor;
}

void describeOctave(VlSiftFilt* filter, Regions& regions) {
    vl_sift_detect(filter);
    for (const VlSiftKeypoint& point : std::span(vl_sift_get_keypoints(filter), vl_sift_get_nkeypoints(filter))) {
        double angles[kMaxOrientations];
        const int count = vl_sift_calc_keypoint_orientations(filter, angles, &point);
        for (const double angle : std::span(angles, count)) {
            RawDescriptor histogram{};
            vl_sift_calc_keypoint_descriptor(filter, histogram.data(), &point, angle);
            regions.features.push_back({point.x, point.y, point.sigma, float(angle)});
            regions.descriptors.push_back(rootDescriptor(histogram));
        }
    }
}

int startFirstOctave(VlSiftFilt* filter, const GreyImage& image) {
    const FloatImage unit = mapPixels(image, [](std::uint8_t grey) { return grey / 255.0f; });
    return vl_sift_process_first_octave(filter, unit.data());
}

} // namespace

Regions FeatureExtractorCPU::extract(const GreyImage& image) {
    Regions regions;
    const int octaves = octavesThatFit(image, m_level);
    if (octaves == 0)
        return regions;
    const SiftFilter filter = makeFilter(image, octaves, m_level);
    for (int status = startFirstOctave(filter.get(), image); status != VL_ERR_EOF;
         status = vl_sift_process_next_octave(filter.get()))
        describeOctave(filter.get(), regions);
    return regions;
}

std::uint64_t FeatureExtractorCPU::workingMemory(int width, int height) const {
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height) << -2 * firstOctave(m_level);
    return pixels * kScaleSpacePlanes * sizeof(float);
}

} // namespace multiview
