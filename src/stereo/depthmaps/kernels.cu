#include "compute/cuda_launch.cuh"
#include "stereo/depthmaps/kernels.h"

TOLLVIK_CUDA_KERNEL(stereo::cuda::InitializeRefView);
TOLLVIK_CUDA_KERNEL(stereo::cuda::ComputeInitialColorSimilarities);
TOLLVIK_CUDA_KERNEL(stereo::cuda::SweepColumn);
TOLLVIK_CUDA_KERNEL(stereo::cuda::Filter);
