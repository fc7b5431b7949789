/*
 * Thins out features by sorting them into a grid over their own bounding box and taking the
 * largest of each bin. Bins are served from the emptiest to the fullest, so what a poor bin leaves
 * unused raises the share of the later ones.
 */
#include "orientation/features/bin_feature_filter.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <numeric>

using multiview::Index;
using multiview::PointFeature;

namespace {

constexpr int kBinsPerSide = 4;
using Bins = std::array<std::vector<Index>, kBinsPerSide * kBinsPerSide>;

/// NaN, which comes of features that all share the coordinate, goes to the last bin.
int binAlong(double share) {
    return share < 1 ? int(share * kBinsPerSide) : kBinsPerSide - 1;
}

Bins sortIntoBins(std::span<const PointFeature> features) {
    Eigen::AlignedBox2d bounds;
    for (const PointFeature& feature : features)
        bounds.extend(feature.position());
    Bins bins;
    for (Index i = 0; i < features.size(); ++i) {
        const Eigen::Vector2d share = (features[i].position() - bounds.min()).cwiseQuotient(bounds.sizes());
        // The feature on the upper edge has a share of 1 and joins the last bin instead of one
        // past the end.
        bins[binAlong(share.x()) * kBinsPerSide + binAlong(share.y())].push_back(i);
    }
    return bins;
}

} // namespace

std::vector<Index> BinFeatureExtractorFilter::select(std::span<const PointFeature> features) const {
    std::vector<Index> kept;
    if (features.size() <= m_maximum) {
        kept.resize(features.size());
        std::iota(kept.begin(), kept.end(), 0);
        return kept;
    }

    Bins bins = sortIntoBins(features);
    std::ranges::stable_sort(bins, {}, &std::vector<Index>::size);
    std::size_t binsLeft = bins.size();
    for (std::vector<Index>& bin : bins) {
        std::ranges::stable_sort(bin, std::greater(), [&](Index i) { return features[i].scale; });
        // With a maximum of 100 the first of 16 bins may give 6; if it has 2, the next may give 98
        // / 15 = 6. The last bin gets all that remains, so rounding down loses nothing.
        const std::size_t quota = (m_maximum - kept.size()) / binsLeft--;
        kept.insert(kept.end(), bin.begin(), bin.begin() + std::ptrdiff_t(std::min(quota, bin.size())));
    }
    return kept;
}
