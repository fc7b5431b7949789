/// Runs the steps of the optimisation on the host, with the processor's 16-bit float conversions where it has them.
#pragma once

#include "stereo/meshfusion/optimisation/tgv_kernels.h"

#ifdef __x86_64__
#include <immintrin.h>
#endif

namespace stereo::meshfusion {

#ifdef __x86_64__

#define TOLLVIK_F16C gnu::target("avx2,f16c")

struct F16cLanes {
    __m128 lanes;

    static F16cLanes all(float value) { return {_mm_set1_ps(value)}; }

    static F16cLanes load(const Float4& from) { return {_mm_loadu_ps(from.values)}; }
    [[TOLLVIK_F16C]] static F16cLanes load(const Half4& from) { return {_mm_cvtph_ps(_mm_loadu_si64(from.bits))}; }
    void store(Float4& to) const { _mm_storeu_ps(to.values, lanes); }
    [[TOLLVIK_F16C]] void store(Half4& to) const {
        _mm_storeu_si64(to.bits, _mm_cvtps_ph(lanes, _MM_FROUND_TO_NEAREST_INT));
    }

    float last() const { return lanes[3]; }
    [[TOLLVIK_F16C]] F16cLanes withLast(float value) const { return {_mm_blend_ps(lanes, _mm_set1_ps(value), 8)}; }

    F16cLanes operator+(F16cLanes other) const { return {lanes + other.lanes}; }
    F16cLanes operator-(F16cLanes other) const { return {lanes - other.lanes}; }
    F16cLanes operator*(F16cLanes other) const { return {lanes * other.lanes}; }

    F16cLanes limitedTo(F16cLanes bound) const { return {_mm_min_ps(_mm_max_ps(lanes, -bound.lanes), bound.lanes)}; }

    static void transpose(F16cLanes (&rows)[4]) {
        _MM_TRANSPOSE4_PS(rows[0].lanes, rows[1].lanes, rows[2].lanes, rows[3].lanes);
    }
};

/// The step is a copy, so that the compiler need not fear that a store changes its parameters.
template <class Step>
[[TOLLVIK_F16C, gnu::flatten]] void applyWithF16c(const Step step, std::int64_t begin, std::int64_t end) {
    for (std::int64_t index = begin; index < end; ++index)
        step.template apply<F16cLanes>(index);
}

#undef TOLLVIK_F16C
#endif

/// On the calling thread.
template <class Step>
void applyOnHost(const Step& step, std::int64_t begin, std::int64_t end) {
#ifdef __x86_64__
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("f16c"))
        return applyWithF16c(step, begin, end);
#endif
    for (std::int64_t index = begin; index < end; ++index)
        step.template apply<PlainLanes>(index);
}

} // namespace stereo::meshfusion
