/// The two costly kernels, compiled for each vector instruction set and run with the best that the processor has.
/// They are the code of "sweep.h" with a faster twin of `ScalarWindow`, and work on the calling thread.
#pragma once

#include "stereo/depthmaps/sweep.h"

namespace stereo::cuda {

void computeInitialRowOnHost(const Problem& problem, int y);
void sweepBlockOnHost(const Problem& problem, const Sweep& sweep, Range columns, Range rows);

} // namespace stereo::cuda
