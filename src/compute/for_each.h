/// Runs a kernel on a device.
///
/// A kernel is a copyable struct that holds its parameters and views of buffers, with
/// `TOLLVIK_HOST_DEVICE void operator()(std::int64_t index) const`. It lives in a header free of Qt and oneTBB, and one
/// `.cu` file of its library includes "compute/cuda_launch.cuh" and says `TOLLVIK_CUDA_KERNEL(Kernel)`.
#pragma once

#include "compute/device.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <cstdint>

namespace compute {

/// Defined in "compute/cuda_launch.cuh".
template <class Kernel>
void launchOnCuda(std::int64_t count, const Kernel& kernel);

/// Calls `body(index)` for every index below `count`, on all cores. Unlike a plain oneTBB loop, it is not cut short
/// when an enclosing pipeline or graph is cancelled: it either does all the work or throws.
template <class Body>
void forEachOnHost(std::int64_t count, const Body& body) {
    tbb::task_group_context uncancelled(tbb::task_group_context::isolated);
    const auto runRange = [&body](const tbb::blocked_range<std::int64_t>& range) {
        for (std::int64_t index = range.begin(); index != range.end(); ++index)
            body(index);
    };
    tbb::parallel_for(tbb::blocked_range<std::int64_t>(0, count > 0 ? count : 0), runRange, uncancelled);
}

/// Calls `kernel(index)` for every index below `count`, in any order, and waits for the end.
template <class Kernel>
void forEach([[maybe_unused]] const Device& device, std::int64_t count, const Kernel& kernel) {
#ifdef TOLLVIK_HAS_CUDA
    if (!device.isHost()) {
        device.makeCurrent();
        launchOnCuda(count, kernel);
        return;
    }
#endif
    forEachOnHost(count, kernel);
}

} // namespace compute
