#pragma once

#include "multiview/features/feature_extractor.h"

/// Keeps at most `maximum` features, spread over the image: each of 4 x 4 bins gets an equal share of what the emptier
/// bins have left, and fills it with its largest features.
class BinFeatureExtractorFilter final : public multiview::AbstractFeatureFilter {
public:
    explicit BinFeatureExtractorFilter(std::size_t maximum) : m_maximum(maximum) {}

    std::vector<multiview::Index> select(std::span<const multiview::PointFeature> features) const override;

private:
    std::size_t m_maximum;
};
