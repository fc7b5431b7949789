#include "compute/cuda_launch.cuh"
#include "stereo/sampling/generate_level.h"

TOLLVIK_CUDA_KERNEL(stereo::cuda::GenerateLevel);
