#include "compute/driver_version.h"

#ifdef TOLLVIK_HAS_CUDA
#include <cuda_runtime_api.h>
#endif

std::optional<int> cudaDriverVersion() {
#ifdef TOLLVIK_HAS_CUDA
    int devices = 0;
    int version = 0;
    if (cudaGetDeviceCount(&devices) == cudaSuccess && devices > 0 && cudaDriverGetVersion(&version) == cudaSuccess)
        return version;
#endif
    return std::nullopt;
}
