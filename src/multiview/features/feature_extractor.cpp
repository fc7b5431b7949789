#include "multiview/features/feature_extractor.h"

#include "core/platform/huge_pages.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "multiview/features/scale_space.h"

extern "C" {
#include <vl/sift.h>
}

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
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

/// Of the first octave's size: six blurred levels, five differences, six planes of gradients, one of scratch, and
/// the image itself.
constexpr int kScaleSpacePlanes = 19;

using RawDescriptor = std::array<float, kDescriptorLength>;
using Approximator::HaltCheck;
using WorkDone = std::function<void(std::uint32_t)>;

/// The shares of a photograph's work, as its steps took on photographs of 9 megapixels on eight cores. The first octave
/// holds four times the pixels of the rest together; each octave above it a quarter of the one below.
constexpr std::uint32_t kFirstOctaveUnits = 730;
constexpr std::array<std::uint32_t, kOctaves - 1> kUpperOctaveUnits = {200, 54, 12, 3, 1};
static_assert(kFirstOctaveUnits + std::accumulate(kUpperOctaveUnits.begin(), kUpperOctaveUnits.end(), 0U) ==
              FeatureExtractorCPU::kWorkUnits);

/// Where each step of an octave's work ends, as a part of it: building its levels, one after the other; finding the
/// extrema of their differences; the orientations of the features, with the gradients that they compute; and the
/// descriptors.
constexpr double kLevelsEnd = 0.52;
constexpr double kDetectionEnd = 0.62;
constexpr double kOrientationsEnd = 0.80;
/// The orientations report this often, in parts of their features.
constexpr int kOrientationReports = 8;

/// Passes on the units of a piece of work as its parts end, and counts what it passed, so that whatever its parts
/// leave is passed at its end, unless an exception ends it.
class WorkShare {
public:
    WorkShare(const WorkDone& done, std::uint32_t units) : m_done(done), m_units(units) {}
    ~WorkShare() {
        if (std::uncaught_exceptions() > m_exceptionsAtStart)
            return;
        try {
            pass(m_units - m_passed);
        } catch (...) {
            // A receiver's failure must not leave a destructor.
        }
    }
    WorkShare(const WorkShare&) = delete;
    WorkShare& operator=(const WorkShare&) = delete;

    /// `part` of the whole, from 0 to 1, is now done.
    void reach(double part) {
        const auto reached = std::min(m_units, std::uint32_t(part * m_units));
        if (reached > m_passed)
            pass(reached - m_passed);
    }

private:
    void pass(std::uint32_t units) {
        if (units == 0)
            return;
        m_passed += units;
        if (m_done)
            m_done(units);
    }

    const WorkDone& m_done;
    std::uint32_t m_units;
    std::uint32_t m_passed = 0;
    const int m_exceptionsAtStart = std::uncaught_exceptions();
};

int firstOctave(FeaturesLevel level) {
    return level == FeaturesLevel::Extreme ? -1 : 0;
}

double peakThreshold(FeaturesLevel level) {
    return level == FeaturesLevel::High || level == FeaturesLevel::Extreme ? 0.01 : 0.04;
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

/// One octave of the scale space and the features found in it. Octaves are objects of their own so that the first,
/// which holds three quarters of the features, can wait with its descriptors until the filter has seen them all.
class Octave {
public:
    /// The first octave. `work` hears of each level built.
    Octave(const GreyImage& image, FeaturesLevel level, WorkShare& work) : m_level(level) {
        const FloatImage unit = mapPixels(image, [](std::uint8_t grey) { return grey / 255.0f; });
        allocate(unit, firstOctave(level));
        build(unit, work);
    }

    /// The octave above this one, or nothing when it would be too small.
    std::optional<Octave> next(WorkShare& work) const {
        const int width = vl_sift_get_octave_width(m_sift.get());
        FloatImage half(width / 2, vl_sift_get_octave_height(m_sift.get()) / 2);
        if (std::min(half.width(), half.height()) < kMinOctaveSide)
            return std::nullopt;
        const float* twiceBlurred = vl_sift_get_octave(m_sift.get(), m_sift->s_min + kLevelsPerOctave);
        for (int y = 0; y < half.height(); ++y) {
            for (int x = 0; x < half.width(); ++x)
                half(y, x) = twiceBlurred[2 * (std::ptrdiff_t(y) * width + x)];
        }
        return Octave(half, m_level, std::ldexp(m_pixelSize, m_sift->o_min + 1), work);
    }

    std::vector<PointFeature> detect(const HaltCheck& haltCheck, WorkShare& work) {
        haltCheck();
        vl_sift_detect(m_sift.get());
        work.reach(kDetectionEnd);
        std::vector<PointFeature> features;
        const auto points = std::span(m_sift->keys, m_sift->nkeys);
        const std::size_t reportEvery = std::max<std::size_t>(points.size() / kOrientationReports, 1);
        for (std::size_t index = 0; index < points.size(); ++index) {
            const VlSiftKeypoint& point = points[index];
            haltCheck();
            if (index % reportEvery == 0)
                work.reach(kDetectionEnd + (kOrientationsEnd - kDetectionEnd) * double(index) / double(points.size()));
            double angles[kMaxOrientations];
            for (const double angle :
                 std::span(angles, vl_sift_calc_keypoint_orientations(m_sift.get(), angles, &point))) {
                m_found.emplace_back(&point, angle);
                features.push_back(
                    {point.x * m_pixelSize, point.y * m_pixelSize, point.sigma * m_pixelSize, float(angle)});
            }
        }
        work.reach(kOrientationsEnd);
        return features;
    }

    /// `features` are indices into the result of `detect`. The descriptors only read the gradients that `detect` left,
    /// so they are computed on all threads.
    std::vector<Descriptor> describe(std::span<const Index> features, const HaltCheck& haltCheck,
                                     WorkShare& work) const {
        std::vector<Descriptor> descriptors(features.size());
        tbb::this_task_arena::isolate([&] {
            tbb::parallel_for(tbb::blocked_range<std::size_t>(0, features.size(), kDescriptorsPerTask),
                              [&](const tbb::blocked_range<std::size_t>& range) {
                                  haltCheck();
                                  for (std::size_t i = range.begin(); i != range.end(); ++i)
                                      descriptors[i] = describe(features[i]);
                              });
        });
        work.reach(1);
        return descriptors;
    }

private:
    static constexpr std::size_t kDescriptorsPerTask = 64;

    Descriptor describe(Index feature) const {
        RawDescriptor histogram{};
        vl_sift_calc_keypoint_descriptor(m_sift.get(), histogram.data(), m_found[feature].first,
                                         m_found[feature].second);
        return rootDescriptor(histogram);
    }

    Octave(const FloatImage& blurred, FeaturesLevel level, float pixelSize, WorkShare& work)
        : m_level(level), m_pixelSize(pixelSize) {
        allocate(blurred, 0);
        // The image has the blur of the lowest level already; declaring at least that much makes VLFeat add none.
        m_sift->sigman = m_sift->sigma0;
        build(blurred, work);
    }

    void build(const FloatImage& image, WorkShare& work) {
        const int levels = m_sift->s_max - m_sift->s_min + 1;
        int built = 0;
        processFirstOctave(*m_sift, image.data(), [&] { work.reach(kLevelsEnd * ++built / levels); });
    }

    void allocate(const FloatImage& image, int octave) {
        // Making a filter rewrites a table that all filters share.
        static std::mutex mutex;
        const std::lock_guard lock(mutex);
        m_sift.reset(vl_sift_new(image.width(), image.height(), 1, kLevelsPerOctave, octave));
        if (!m_sift->temp || !m_sift->octave || !m_sift->dog || !m_sift->grad)
            throw std::bad_alloc();
        const std::size_t plane = std::size_t(image.width()) * image.height() << -2 * octave;
        preferHugePages(m_sift->temp, plane);
        preferHugePages(m_sift->octave, plane * (kLevelsPerOctave + 3));
        preferHugePages(m_sift->dog, plane * (kLevelsPerOctave + 2));
        preferHugePages(m_sift->grad, plane * kLevelsPerOctave * 2);
        vl_sift_set_edge_thresh(m_sift.get(), kEdgeThreshold);
        vl_sift_set_peak_thresh(m_sift.get(), peakThreshold(m_level) / kLevelsPerOctave);
    }

    FeaturesLevel m_level;
    float m_pixelSize = 1; ///< Of the image that VLFeat was given, in pixels of the photograph.
    std::unique_ptr<VlSiftFilt, decltype(&vl_sift_delete)> m_sift{nullptr, vl_sift_delete};
    std::vector<std::pair<const VlSiftKeypoint*, double>> m_found;
};

std::vector<Index> indicesUpTo(std::size_t count) {
    std::vector<Index> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

/// An octave too small to be built passes its share at once, and so do those above it.
Regions describeOctavesAbove(const Octave& first, const HaltCheck& haltCheck, const WorkDone& workDone) {
    Regions regions;
    std::optional<Octave> octave;
    bool tooSmall = false;
    for (const std::uint32_t units : kUpperOctaveUnits) {
        haltCheck();
        WorkShare work(workDone, units);
        if (!tooSmall)
            octave = (octave ? *octave : first).next(work);
        tooSmall = !octave;
        if (tooSmall)
            continue;
        const std::vector<PointFeature> features = octave->detect(haltCheck, work);
        const std::vector<Descriptor> descriptors = octave->describe(indicesUpTo(features.size()), haltCheck, work);
        regions.features.insert(regions.features.end(), features.begin(), features.end());
        regions.descriptors.insert(regions.descriptors.end(), descriptors.begin(), descriptors.end());
    }
    return regions;
}

} // namespace

Regions FeatureExtractorCPU::extract(const GreyImage& image) {
    if (std::min(image.width(), image.height()) < kMinOctaveSide) {
        if (m_workDone)
            m_workDone(kWorkUnits);
        return {};
    }
    WorkShare firstWork(m_workDone, kFirstOctaveUnits);
    Octave first(image, m_level, firstWork);
    // The first octave's differences and gradients are written only when it is searched, so searching it after the
    // octaves above are freed keeps them from being held at once.
    const Regions coarse = describeOctavesAbove(first, m_haltCheck, m_workDone);
    std::vector<PointFeature> features = first.detect(m_haltCheck, firstWork);
    const std::size_t fineCount = features.size();
    features.insert(features.end(), coarse.features.begin(), coarse.features.end());

    const std::vector<Index> selected = m_filter ? m_filter->select(features) : indicesUpTo(features.size());
    std::vector<Index> fine;
    for (const Index i : selected)
        if (i < fineCount)
            fine.push_back(i);
    const std::vector<Descriptor> fineDescriptors = first.describe(fine, m_haltCheck, firstWork);

    Regions regions;
    auto nextFine = fineDescriptors.begin();
    for (const Index i : selected) {
        regions.features.push_back(features[i]);
        regions.descriptors.push_back(i < fineCount ? *nextFine++ : coarse.descriptors[i - fineCount]);
    }
    return regions;
}

std::uint64_t FeatureExtractorCPU::workingMemory(int width, int height) const {
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height) << -2 * firstOctave(m_level);
    return pixels * kScaleSpacePlanes * sizeof(float);
}

} // namespace multiview
