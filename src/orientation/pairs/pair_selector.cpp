/*
 * Asks a yes-or-no question about each unordered pair of views in parallel and joins the accepted
 * pairs into one list; the selector of every pair answers yes throughout.
 */
#include "orientation/pairs/pair_selector.h"

#include "core/progress/approximator.h"
#include "orientation/features/feature_store.h"

#include <tbb/parallel_for.h>

ViewPairs AbstractPairSelector::pairsWhere(std::span<const std::uint64_t> viewIds,
                                           const std::function<bool(std::size_t, std::size_t)>& accepts,
                                           Approximator::Proxy& progress) {
    const std::size_t count = viewIds.size();
    const auto stepper = progress.toStepper(count * (count - 1) / 2);
    // One row for each first view lets the tasks write without a lock, and joining the rows in
    // order gives the same list however the tasks were scheduled.
    std::vector<ViewPairs> rows(count);
    tbb::parallel_for(std::size_t(0), count, [&](std::size_t first) {
        stepper->checkHalt();
        for (std::size_t second = first + 1; second < count; ++second) {
            if (accepts(first, second))
                rows[first].emplace_back(viewIds[first], viewIds[second]);
        }
        // Refused pairs count too: with 4 views the rows advance 3, 2, 1 and 0, the 6 steps
        // planned.
        stepper->advance(count - first - 1);
    });
    ViewPairs pairs;
    for (const ViewPairs& row : rows)
        pairs.insert(pairs.end(), row.begin(), row.end());
    return pairs;
}

ViewPairs PairwisePairSelector::select(const MorvaneImageSet& images, Approximator::Proxy& progress) const {
    const auto any = [](std::size_t, std::size_t) { return true; };
    return pairsWhere(enabledViewIds(images), any, progress);
}
