/*
 * Exercises device memory, texture arrays and the host loop through their public calls, comparing
 * pointers, samples and call counts with values worked out by hand.
 */
#include "compute/cuda_exception.h"
#include "compute/for_each.h"
#include "compute/texture_array.h"

#include <gmock/gmock.h>

#include <atomic>
#include <numeric>

namespace compute {
namespace {

TEST(PitchMemory, StacksItsChannelsInAlignedRowsAndCopiesThemBothWays) {
    PitchMemory<float, 0> memory(Device(), 10, 4, 3, Fill::Zero);
    // Ten floats take 40 bytes, and the row is padded to 64.
    EXPECT_EQ(memory.pitch(), 64u);
    EXPECT_EQ(memory.deviceImage().get(9, 3, 2), 0);

    std::vector<float> values(120);
    std::iota(values.begin(), values.end(), 0);
    memory.writeData(values.data());
    // Channels lie one below the other, four rows each, so row 3 of channel 2 is row 2 * 4 + 3 =
    // 11, at 16 floats a row.
    EXPECT_EQ(memory.deviceImage().ptr(9, 3, 2), memory.data() + 11 * 16 + 9);
    EXPECT_EQ(memory.deviceImage().get(9, 3, 2), 119);

    const PitchMemory<float, 0> copy = memory;
    // The copy must own its memory, or emptying the source here would take its values away.
    memory = {};
    std::vector<float> back(120);
    copy.readData(back.data());
    EXPECT_EQ(back, values);
    EXPECT_THROW((PitchMemory<float, 0>(Device(), 10, 4, 0)), std::runtime_error);
}

#ifndef __SANITIZE_ADDRESS__ // The sanitizer ends the process at such a request.
TEST(Device, ReportsAFailedHostAllocationAsCudaDoes) {
    try {
        Device().allocate(std::size_t(1) << 60);
        FAIL();
    } catch (const CudaException& exception) {
        EXPECT_EQ(exception.error(), 2);
        EXPECT_STREQ(exception.what(), "cudaErrorMemoryAllocation: out of memory");
    }
}
#endif

TEST(TextureArray, SamplesBilinearlyAndGivesZeroOutsideWhatWasWritten) {
    TextureArray array(Device(), 8, 8, 2);
    const float picture[] = {0.2f, 0.4f, 0.6f, 1};
    array.writeData(1, picture, 2, 2);
    // Texel centres lie at halves: (1, 1) is the mean of all four, 2.2 / 4 = 0.55, and (0.5, 0) is
    // half 0.2 and half outside, 0.1.
    const struct {
        float x, y, value;
    } cases[] = {{0.5, 0.5, 0.2f}, {1.5, 1.5, 1}, {1, 1, 0.55f},  {1.25, 0.5, 0.35f}, {0.5, 0, 0.1f}, {2, 1.5, 0.5},
                 {1.5, 2, 0.5},    {5, 5, 0},     {-1e30f, 1, 0}, {1, INFINITY, 0},   {NAN, 1, 0}};
    for (const auto& [x, y, value] : cases) {
        EXPECT_NEAR(array.textureObject().sample(1, x, y), value, 1e-6) << x << ' ' << y;
        EXPECT_EQ(array.textureObject().sample(0, x, y), 0);
    }
    EXPECT_THROW(array.writeData(2, picture, 2, 2), CudaException);
}

TEST(ForEachOnHost, FinishesInsideALoopThatHasBeenCancelled) {
    std::atomic<int> calls = 0;
    tbb::task_group_context outer;
    const auto cancelThenLoop = [&](int) {
        // A nested TBB loop normally inherits the cancellation of the loop around it and would
        // skip iterations.
        outer.cancel_group_execution();
        forEachOnHost(1000, [&](std::int64_t) { ++calls; });
    };
    tbb::parallel_for(0, 1, cancelThenLoop, outer);
    EXPECT_EQ(calls, 1000);
}

} // namespace
} // namespace compute
