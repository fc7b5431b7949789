/*
 * Loads each enabled view's features once, keeps the descriptors of the largest, and then compares
 * these short lists for each pair of views through `pairsWhere`. The lists are complete before the
 * first pair is judged and do not change afterwards, so the parallel questions can share them
 * without a lock.
 */
#include "orientation/pairs/preemptive_pair_selector.h"

#include "core/progress/approximator.h"
#include "multiview/matching/descriptor_matching.h"
#include "orientation/features/feature_store.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <numeric>

namespace {

constexpr std::size_t kPartialFeatureCount = 128;
constexpr std::size_t kMinMatches = 8;
constexpr double kSquaredDistanceRatio = 0.75;

using Descriptors = std::vector<multiview::Descriptor>;

Descriptors descriptorsOfLargest(const multiview::Regions& regions) {
    std::vector<std::size_t> order(regions.size());
    std::iota(order.begin(), order.end(), 0);
    const auto cut = order.begin() + std::ptrdiff_t(std::min(kPartialFeatureCount, order.size()));
    // Sorts no further than the part kept: of 5000 features the 128 of largest scale come first;
    // with fewer than 128 the cut is the end and all are kept.
    std::ranges::partial_sort(order, cut, std::greater(), [&](std::size_t i) { return regions.features[i].scale; });
    Descriptors descriptors;
    for (const std::size_t i : std::span(order.begin(), cut))
        descriptors.push_back(regions.descriptors[i]);
    return descriptors;
}

} // namespace

ViewPairs PreemptivePairSelector::select(const MorvaneImageSet& images, Approximator::Proxy& progress) const {
    const FeatureStore store(featuresFolder(images));
    const std::vector<std::uint64_t> viewIds = enabledViewIds(images);
    std::vector<Descriptors> largest(viewIds.size());
    tbb::parallel_for(std::size_t(0), viewIds.size(), [&](std::size_t i) {
        progress.checkHalt();
        // A view without regions keeps an empty list at its position, so that positions still
        // agree with `viewIds`.
        if (const auto regions = store.loadRegions(viewIds[i]))
            largest[i] = descriptorsOfLargest(*regions);
    });
    const auto areSimilar = [&](std::size_t first, std::size_t second) {
        return multiview::matchMutually(largest[first], largest[second], kSquaredDistanceRatio).size() >= kMinMatches;
    };
    return pairsWhere(viewIds, areSimilar, progress);
}
