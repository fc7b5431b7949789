/// Finds the SIFT features of a photograph.
#pragma once

#include "multiview/features/regions.h"
#include "multiview/image/image.h"

namespace multiview {

/// The numbers are those of the settings. Any other number acts as `Normal`.
enum class FeaturesLevel {
    Normal = 1,
    High = 2,    ///< Also features of a quarter of the contrast.
    Extreme = 3, ///< As `High`, on the image at twice its size.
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
    explicit FeatureExtractorCPU(FeaturesLevel level = FeaturesLevel::Normal) : m_level(level) {}

    Regions extract(const GreyImage& image) override;

    /// The bytes that `extract` needs for an image of this size, for callers that run several at once.
    std::uint64_t workingMemory(int width, int height) const;

private:
    FeaturesLevel m_level;
};

} // namespace multiview
