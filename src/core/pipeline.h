/// Pipelines over numbered items, for work of which only a few items fit in memory at once.
#pragma once

#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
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

namespace pipeline_detail {

/// The first exception of any stage. The pipeline destroys no item that a stage finishes after another has thrown, so
/// no exception may leave a stage: each keeps it here, and the rest of the work is skipped.
class FirstFailure {
public:
    bool happened() const { return m_happened.load(std::memory_order_acquire); }

    template <class Work>
    auto attempt(const Work& work) noexcept -> std::optional<decltype(work())> {
        try {
            return work();
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
            m_happened.store(true, std::memory_order_release);
            return std::nullopt;
        }
    }

    void rethrow() const {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    std::mutex m_mutex;
    std::exception_ptr m_failure;
    std::atomic<bool> m_happened = false;
};

} // namespace pipeline_detail

/// Runs `make(index)` for several items at once, and hands the results to `take` one at a time, in order. At most
/// `inFlight` results exist at once. An exception from either ends the work and is rethrown; every item is destroyed.
template <class Make, class Take>
void processInOrder(std::size_t count, std::size_t inFlight, const Make& make, const Take& take) {
    using Item = std::optional<std::invoke_result_t<Make, std::size_t>>;
    pipeline_detail::FirstFailure failure;
    std::size_t next = 0;
    const auto source = [&](tbb::flow_control& flow) {
        if (next == count || failure.happened())
            flow.stop();
        return next++;
    };
    const auto makeUnlessFailed = [&](std::size_t index) -> Item {
        return failure.happened() ? std::nullopt : failure.attempt([&] { return make(index); });
    };
    const auto takeUnlessFailed = [&](Item item) {
        if (item && !failure.happened())
            failure.attempt([&] {
                take(std::move(*item));
                return true;
            });
    };
    tbb::parallel_pipeline(inFlight,
                           tbb::make_filter<void, std::size_t>(tbb::filter_mode::serial_in_order, source) &
                               tbb::make_filter<std::size_t, Item>(tbb::filter_mode::parallel, makeUnlessFailed) &
                               tbb::make_filter<Item, void>(tbb::filter_mode::serial_in_order, takeUnlessFailed));
    failure.rethrow();
}

/// The same for small items, with enough of them in flight to keep every core busy.
template <class Make, class Take>
void processInOrder(std::size_t count, const Make& make, const Take& take) {
    processInOrder(count, 2 * tbb::this_task_arena::max_concurrency(), make, take);
}
