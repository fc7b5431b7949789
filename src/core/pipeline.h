/// Pipelines over numbered items, for work of which only a few items fit in memory at once.
#pragma once

#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include <cstddef>
#include <memory>
#include <type_traits>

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
/// `inFlight` results exist at once. An exception from either ends the work and is rethrown.
template <class Make, class Take>
void processInOrder(std::size_t count, std::size_t inFlight, const Make& make, const Take& take) {
    using Item = std::invoke_result_t<Make, std::size_t>;
    tbb::parallel_pipeline(inFlight, indexSource(count) &
                                         tbb::make_filter<std::size_t, Item>(tbb::filter_mode::parallel, make) &
                                         tbb::make_filter<Item, void>(tbb::filter_mode::serial_in_order, take));
}

/// The same for small items, with enough of them in flight to keep every core busy.
template <class Make, class Take>
void processInOrder(std::size_t count, const Make& make, const Take& take) {
    processInOrder(count, 2 * tbb::this_task_arena::max_concurrency(), make, take);
}
