/// Arithmetic without branches or library calls, so that loops over it become vector code on the host.
#pragma once

#include "compute/host_device.h"

#include <bit>
#include <cstdint>
#include <numbers>

namespace stereo::cuda {

using compute::clamp;
using compute::Float3;
using compute::Float3x3;

/// Calls `body(i)` for i from 0 up to `count` rounded up to a multiple of `kLanes`. The calls must be independent.
template <int kLanes, class Body>
TOLLVIK_HOST_DEVICE void forEachLane(int count, Body body) {
    for (int first = 0; first < count; first += kLanes) {
#ifndef __CUDACC__
#pragma GCC ivdep
#pragma GCC unroll 1
#endif
        for (int lane = 0; lane < kLanes; ++lane)
            body(first + lane);
    }
}

TOLLVIK_HOST_DEVICE inline float squared(float value) {
    return value * value;
}

TOLLVIK_HOST_DEVICE inline float smaller(float a, float b) {
    return a < b ? a : b;
}

TOLLVIK_HOST_DEVICE inline float larger(float a, float b) {
    return a > b ? a : b;
}

/// nvcc accepts `std::countr_zero` in device code, but silently drops the code that uses it.
TOLLVIK_HOST_DEVICE inline int lowestBit(std::uint64_t bits) {
#ifdef __CUDA_ARCH__
    return __ffsll(static_cast<long long>(bits)) - 1;
#else
    return std::countr_zero(bits);
#endif
}

/// exp(-x) for x >= 0, to a relative 1e-5. It stops falling at 1e-26, well short of the slow denormal numbers.
TOLLVIK_HOST_DEVICE inline float expOfMinus(float x) {
    constexpr float kRoundingShift = 12582912; // Adding 1.5 * 2^23 leaves the nearest integer in the lowest bits.
    const float exponent = smaller(x, 60) * -std::numbers::log2e_v<float>;
    const float shifted = exponent + kRoundingShift;
    const float f = exponent - (shifted - kRoundingShift);
    const float power = 1 + f * (0.693124193f + f * (0.240240986f + f * (0.0559064247f + f * 0.00958285305f)));
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(power) + (std::bit_cast<std::uint32_t>(shifted) << 23));
}

/// The angle of a cosine in [-1, 1], to a relative 5e-5 (Abramowitz and Stegun, formula 4.4.45).
TOLLVIK_HOST_DEVICE inline float angleOf(float cosine) {
    const float c = fabsf(cosine);
    const float acute = sqrtf(1 - c) * (1.5707288f + c * (-0.2121144f + c * (0.0742610f + c * -0.0187293f)));
    return cosine < 0 ? std::numbers::pi_v<float> - acute : acute;
}

} // namespace stereo::cuda
