/// Parallel loops that report progress, can be stopped, and give the same result on any number of threads.
#pragma once

#include "core/progress/approximator.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <type_traits>
#include <vector>

/// Calls `work(first, last)` for the blocks of [0, count), from several threads. Checks for a halt before each block
/// and advances `stepper` by its length afterwards. What `work` throws is passed on.
template <class Work>
void forEachBlock(std::size_t count, std::size_t blockSize, Approximator::Stepper& stepper, const Work& work) {
    tbb::parallel_for(std::size_t{0}, count, blockSize, [&](std::size_t first) {
        const std::size_t last = std::min(first + blockSize, count);
        stepper.checkHalt();
        work(first, last);
        stepper.advance(last - first);
    });
    stepper.checkHalt();
}

/// The same, collecting what `work` returns in the order of the blocks.
template <class Work>
auto mapBlocks(std::size_t count, std::size_t blockSize, Approximator::Stepper& stepper, const Work& work) {
    std::vector<std::invoke_result_t<Work, std::size_t, std::size_t>> results((count + blockSize - 1) / blockSize);
    forEachBlock(count, blockSize, stepper,
                 [&](std::size_t first, std::size_t last) { results[first / blockSize] = work(first, last); });
    return results;
}

/// The indices in [0, count) that `accepts`, ascending. The test should be cheap.
template <class Index = std::size_t, class Test>
std::vector<Index> indicesWhere(std::size_t count, Approximator::Stepper& stepper, const Test& accepts) {
    constexpr std::size_t kBlockSize = 65536;
    const auto blocks = mapBlocks(count, kBlockSize, stepper, [&](std::size_t first, std::size_t last) {
        std::vector<Index> found;
        for (std::size_t index = first; index < last; ++index)
            if (accepts(index))
                found.push_back(static_cast<Index>(index));
        return found;
    });
    std::vector<Index> indices;
    for (const std::vector<Index>& block : blocks)
        indices.insert(indices.end(), block.begin(), block.end());
    return indices;
}

namespace Approximator {

/// The stepper of an operation whose proxy may be null. Without one it is unobserved and never stops.
class OptionalStepper {
public:
    OptionalStepper(Proxy* progress, std::uint64_t total)
        : m_stepper((progress ? *progress : m_unobserved).stepper(total)) {}

    Stepper& operator*() const { return *m_stepper; }
    Stepper* operator->() const { return m_stepper.get(); }

private:
    Root m_unobserved;
    std::shared_ptr<Stepper> m_stepper;
};

} // namespace Approximator
