/// What code needs in order to be compiled both for the host and for a CUDA device.
#pragma once

#include <cmath>

#ifdef __CUDACC__
#define TOLLVIK_HOST_DEVICE __host__ __device__
#else
#define TOLLVIK_HOST_DEVICE
#endif

namespace compute {

/// `value` limited to [low, high]. NaN gives `low`, so the result is always safe to convert to an integer.
TOLLVIK_HOST_DEVICE inline float clamp(float value, float low, float high) {
    const float raised = value > low ? value : low;
    return raised < high ? raised : high;
}

struct Float3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

TOLLVIK_HOST_DEVICE inline Float3 operator+(Float3 a, Float3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

TOLLVIK_HOST_DEVICE inline Float3 operator-(Float3 a, Float3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

TOLLVIK_HOST_DEVICE inline Float3 operator-(Float3 a) {
    return {-a.x, -a.y, -a.z};
}

TOLLVIK_HOST_DEVICE inline Float3 operator*(float factor, Float3 a) {
    return {factor * a.x, factor * a.y, factor * a.z};
}

TOLLVIK_HOST_DEVICE inline float dot(Float3 a, Float3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

TOLLVIK_HOST_DEVICE inline Float3 cross(Float3 a, Float3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

TOLLVIK_HOST_DEVICE inline float length(Float3 a) {
    return sqrtf(dot(a, a));
}

TOLLVIK_HOST_DEVICE inline Float3 normalized(Float3 a) {
    return (1 / length(a)) * a;
}

struct Float3x3 {
    Float3 columns[3];

    /// From nine values in column-major order, as `Eigen::Matrix3f::data()` gives them.
    TOLLVIK_HOST_DEVICE static Float3x3 fromColumnMajor(const float* m) {
        return {{{m[0], m[1], m[2]}, {m[3], m[4], m[5]}, {m[6], m[7], m[8]}}};
    }
};

TOLLVIK_HOST_DEVICE inline Float3 operator*(const Float3x3& m, Float3 a) {
    return a.x * m.columns[0] + a.y * m.columns[1] + a.z * m.columns[2];
}

TOLLVIK_HOST_DEVICE inline Float3 transposedTimes(const Float3x3& m, Float3 a) {
    return {dot(m.columns[0], a), dot(m.columns[1], a), dot(m.columns[2], a)};
}

} // namespace compute
