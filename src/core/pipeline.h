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

/// A pipeline whose stages may throw: every item is destroyed, the rest of the work is skipped after the first
/// exception, and `run` rethrows that exception. The stages are built by the calls below and joined with `&`, as
/// tbb's filters are; an item travels between them as a `std::optional`, empty after a failure.
///
///     GuardedPipeline pipeline;
///     pipeline.run(tokens, pipeline.indices(count) & pipeline.stage<std::size_t, Item>(mode, make) &
///                              pipeline.sink<Item>(mode, take));
///
/// The object must outlive `run`; one object runs one pipeline.
class GuardedPipeline {
public:
    /// The first stage: `next(flow)` as tbb has it, serial and in order. Like every stage, it is called as const.
    template <class Out, class Next>
    tbb::filter<void, std::optional<Out>> source(Next next) {
        return {tbb::filter_mode::serial_in_order,
                [this, next = std::move(next)](tbb::flow_control& flow) -> std::optional<Out> {
                    if (m_failure.happened()) {
                        flow.stop();
                        return std::nullopt;
                    }
                    std::optional<Out> item = m_failure.attempt([&] { return Out(next(flow)); });
                    if (!item)
                        flow.stop();
                    return item;
                }};
    }

    /// The first stage: 0 to `count` - 1, in order. (tbb cannot carry an optional as small as a pointer.)
    tbb::filter<void, std::optional<std::size_t>> indices(std::size_t count) {
        return source<std::size_t>([count, next = std::make_shared<std::size_t>()](tbb::flow_control& flow) {
            if (*next == count)
                flow.stop();
            return (*next)++;
        });
    }

    /// A middle stage: `work(in)` gives the item for the next stage.
    template <class In, class Out, class Work>
    tbb::filter<std::optional<In>, std::optional<Out>> stage(tbb::filter_mode mode, Work work) {
        return {mode, [this, work = std::move(work)](std::optional<In> item) -> std::optional<Out> {
                    if (!item || m_failure.happened())
                        return std::nullopt;
                    return m_failure.attempt([&] { return Out(work(std::move(*item))); });
                }};
    }

    /// The last stage.
    template <class In, class Take>
    tbb::filter<std::optional<In>, void> sink(tbb::filter_mode mode, Take take) {
        return {mode, [this, take = std::move(take)](std::optional<In> item) {
                    if (item && !m_failure.happened())
                        m_failure.attempt([&] {
                            take(std::move(*item));
                            return true;
                        });
                }};
    }

    void run(std::size_t inFlight, const tbb::filter<void, void>& stages) {
        tbb::parallel_pipeline(inFlight, stages);
        m_failure.rethrow();
    }

private:
    pipeline_detail::FirstFailure m_failure;
};

/// Runs `make(index)` for several items at once, and hands the results to `take` one at a time, in order. At most
/// `inFlight` results exist at once. An exception from either ends the work and is rethrown; every item is destroyed.
template <class Make, class Take>
void processInOrder(std::size_t count, std::size_t inFlight, const Make& make, const Take& take) {
    using Item = std::invoke_result_t<Make, std::size_t>;
    GuardedPipeline pipeline;
    pipeline.run(inFlight, pipeline.indices(count) &
                               pipeline.stage<std::size_t, Item>(tbb::filter_mode::parallel, std::cref(make)) &
                               pipeline.sink<Item>(tbb::filter_mode::serial_in_order, std::cref(take)));
}

/// The same for small items, with enough of them in flight to keep every core busy.
template <class Make, class Take>
void processInOrder(std::size_t count, const Make& make, const Take& take) {
    processInOrder(count, 2 * tbb::this_task_arena::max_concurrency(), make, take);
}
