/// Finds the SIFT features of a photograph.
#pragma once

#include "core/progress/approximator.h"
#include "core/settings/feature_defaults.h"
#include "multiview/features/regions.h"
#include "multiview/image/image.h"

#include <functional>

namespace multiview {

using FeaturesLevel = ::FeaturesLevel;

/// Thins the features of an image. It is asked before the descriptors are computed, which is most of the work.
class AbstractFeatureFilter {
public:
    virtual ~AbstractFeatureFilter() = default;
    /// The indices of the features to keep, in the order they are to have.
    virtual std::vector<Index> select(std::span<const PointFeature> features) const = 0;
};

/// One object serves one thread at a time.
class AbstractFeatureExtractor {
public:
    virtual ~AbstractFeatureExtractor() = default;
    virtual Regions extract(const GreyImage& image) = 0;
};

/// Root SIFT on one core. Throws `std::bad_alloc` when the scale space does not fit in memory.
class FeatureExtractorCPU final : public AbstractFeatureExtractor {
public:
    /// The units of work that `extract` reports for one image, whatever its size.
    static constexpr std::uint32_t kWorkUnits = 1000;

    /// `filter` must outlive the extractor. `haltCheck` is called often: it blocks while its job is paused, and throws
    /// `StopError` once it is stopped. `workDone`, when given, is called on the extracting thread with the units of
    /// each step of the work as it ends, weighed by the time it takes, `kWorkUnits` in all for an image that `extract`
    /// completes: a photograph of many megapixels takes seconds, and no step takes more than a sixth of a photograph's
    /// time.
    explicit FeatureExtractorCPU(FeaturesLevel level = FeaturesLevel::Normal,
                                 const AbstractFeatureFilter* filter = nullptr, Approximator::HaltCheck haltCheck = {},
                                 std::function<void(std::uint32_t units)> workDone = {})
        : m_level(level), m_filter(filter), m_haltCheck(haltCheck), m_workDone(std::move(workDone)) {}

    Regions extract(const GreyImage& image) override;

    /// The bytes that `extract` needs for an image of this size, for callers that run several at once.
    std::uint64_t workingMemory(int width, int height) const;

private:
    FeaturesLevel m_level;
    const AbstractFeatureFilter* m_filter;
    Approximator::HaltCheck m_haltCheck;
    std::function<void(std::uint32_t)> m_workDone;
};

} // namespace multiview
