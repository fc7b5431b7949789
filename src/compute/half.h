/// The one 16-bit float (IEEE binary16) of the program, for the host and for devices. Conversion from float rounds
/// to the nearest even, overflows to infinity and keeps NaN.
#pragma once

#include "compute/host_device.h"

#include <cstdint>

#ifdef __CUDACC__
#include <cuda_fp16.h>
#else
#include <Eigen/Core>
#endif

namespace compute {

#ifdef __CUDACC__

// Eigen does not compile cleanly for devices, so kernels hold the bits.
TOLLVIK_HOST_DEVICE inline float fromHalfBits(std::uint16_t bits) {
    return __half2float(__half_raw{bits});
}

TOLLVIK_HOST_DEVICE inline std::uint16_t toHalfBits(float value) {
    return __half_raw(__float2half_rn(value)).x;
}

#else

using Half = Eigen::half;

inline float fromHalfBits(std::uint16_t bits) {
    return Eigen::numext::bit_cast<Half>(bits);
}

inline std::uint16_t toHalfBits(float value) {
    return Eigen::numext::bit_cast<std::uint16_t>(Half(value));
}

#endif

} // namespace compute
