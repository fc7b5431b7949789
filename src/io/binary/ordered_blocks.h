#pragma once

#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include <cstddef>
#include <type_traits>

namespace io {

/// Runs `make(index)` for every block on all cores, and hands the results to `take` one at a time, in order. Only a few
/// blocks for each core exist at once. An exception from either ends the work and is rethrown.
template <class Make, class Take>
void processBlocksInOrder(std::size_t count, const Make& make, const Take& take) {
    using Block = std::invoke_result_t<Make, std::size_t>;
    std::size_t next = 0;
    const auto number = [&](tbb::flow_control& control) {
        if (next == count)
            control.stop();
        return next++;
    };
    tbb::parallel_pipeline(2 * tbb::this_task_arena::max_concurrency(),
                           tbb::make_filter<void, std::size_t>(tbb::filter_mode::serial_in_order, number) &
                               tbb::make_filter<std::size_t, Block>(tbb::filter_mode::parallel, make) &
                               tbb::make_filter<Block, void>(tbb::filter_mode::serial_in_order, take));
}

} // namespace io
