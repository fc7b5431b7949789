/*
 * Turns device error codes into a log line and, through checkCuda, into an exception as well. The
 * line is written before the throw, so it remains even when a handler swallows the exception.
 */
#include "compute/cuda_exception.h"

#include "core/log.h"

#ifdef TOLLVIK_HAS_CUDA
#include <cuda_runtime_api.h>
#endif

namespace compute {
namespace {

std::string messageOf(int error) {
#ifdef TOLLVIK_HAS_CUDA
    return std::string(cudaGetErrorName(cudaError_t(error))) + ": " + cudaGetErrorString(cudaError_t(error));
#else
    // Without CUDA, every code but out of memory gets the text for an invalid argument.
    return error == CudaException::kOutOfMemory ? "cudaErrorMemoryAllocation: out of memory"
                                                : "cudaErrorInvalidValue: invalid argument";
#endif
}

} // namespace

CudaException::CudaException(int error) : m_error(error), m_message(messageOf(error)) {}

bool reportCudaError(int error, std::source_location place) noexcept {
    if (error != 0)
        logErr() << place.file_name() << ':' << place.function_name() << ':' << place.line() << " cuda error:" << error
                 << '\n';
    return error == 0;
}

void checkCuda(int error, std::source_location place) {
    // Passing `place` on keeps the caller's position in the log.
    if (!reportCudaError(error, place))
        throw CudaException(error);
}

} // namespace compute
