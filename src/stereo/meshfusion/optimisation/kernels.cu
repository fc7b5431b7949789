#include "compute/cuda_launch.cuh"
#include "stereo/meshfusion/optimisation/integration_kernels.h"
#include "stereo/meshfusion/optimisation/tgv_kernels.h"

using namespace stereo::meshfusion;

TOLLVIK_CUDA_KERNEL(Integrate);
TOLLVIK_CUDA_KERNEL(ApplyWeightsToBins);
TOLLVIK_CUDA_KERNEL(InitializeU);
TOLLVIK_CUDA_KERNEL(PlainKernel<InitExtrapolatedValues<PrimalValues>>);
TOLLVIK_CUDA_KERNEL(PlainKernel<DualStep<PrimalValues>>);
TOLLVIK_CUDA_KERNEL(PlainKernel<PrimalStep<PrimalValues>>);
TOLLVIK_CUDA_KERNEL(PlainKernel<ComputePrimalResidual<PrimalValues>>);
