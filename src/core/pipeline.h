/// Pipelines over numbered items, for work of which only a few items fit in memory at once.
#pragma once

#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

/// The first stage of a pipeline: it gives 0 to `count` - 1, in order.
template <class Index = std::size_t>
tbb::filter<void, Index> indexSource(std::size_t count) {
    return {tbb::filter_mode::serial_in_order, [count, next = std::make_shared<Index>()](tbb::flow_control& flow) {
                if (std::size_t(*next) == count)
                    flow.stop();
                return (*next)++;
            }};
}

/// Runs `make(index)` for several items at once, and hands the results to `take` one at a time, in order. At most
/// `inFlight` results exist at once. An exception from either ends the work and is rethrown, and the results that were
/// waiting are destroyed.
template <class Make, class Take>
void processInOrder(std::size_t count, std::size_t inFlight, const Make& make, const Take& take) {
    using Item = std::invoke_result_t<Make, std::size_t>;
    // A cancelled pipeline forgets the items between its stages without destroying them, so they live here, and only
    // their indices pass. No more than `inFlight` indices are alive at once, so each has a slot of its own.
    inFlight = std::max<std::size_t>(inFlight, 1);
    std::vector<std::optional<Item>> slots(inFlight);
    const auto makeInSlot = [&](std::size_t index) {
        slots[index % inFlight].emplace(make(index));
        return index;
    };
    const auto takeFromSlot = [&](std::size_t index) {
        std::optional<Item>& slot = slots[index % inFlight];
        take(std::move(*slot));
        slot.reset();
    };
    tbb::parallel_pipeline(inFlight,
                           indexSource(count) &
                               tbb::make_filter<std::size_t, std::size_t>(tbb::filter_mode::parallel, makeInSlot) &
                               tbb::make_filter<std::size_t, void>(tbb::filter_mode::serial_in_order, takeFromSlot));
}

/// The same for small items, with enough of them in flight to keep every core busy.
template <class Make, class Take>
void processInOrder(std::size_t count, const Make& make, const Take& take) {
    processInOrder(count, 2 * tbb::this_task_arena::max_concurrency(), make, take);
}
