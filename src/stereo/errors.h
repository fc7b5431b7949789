/// What the library throws besides the standard exceptions: `FileError` when a file cannot be written or read back,
/// and `CudaException`.
#pragma once

#include "compute/cuda_exception.h"
#include "core/files/file_error.h"

namespace stereo {

namespace cuda {
using compute::CudaException;
}

} // namespace stereo
