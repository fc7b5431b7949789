/// The sums over one window, for every instruction set. Values are texels times `kWeightSum`.
// Highway includes this header once for each instruction set, so its guard toggles.
#if defined(TOLLVIK_WINDOW_SUMS_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef TOLLVIK_WINDOW_SUMS_INL_H
#undef TOLLVIK_WINDOW_SUMS_INL_H
#else
#define TOLLVIK_WINDOW_SUMS_INL_H
#endif

#include "stereo/depthmaps/photometric_consistency.h"

#include <cstring>

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace stereo::cuda::HWY_NAMESPACE {

namespace hn = hwy::HWY_NAMESPACE;
using compute::TexelPair;
using compute::TextureView;
using Floats = hn::CappedTag<float, kBlockLanes>;
using Integers = hn::RebindToSigned<Floats>;
using Vector = hn::Vec<Floats>;
using IntegerVector = hn::Vec<Integers>;

constexpr int kVectorLanes = int(hn::MaxLanes(Floats()));

HWY_INLINE Vector all(float value) {
    return hn::Set(Floats(), value);
}

HWY_INLINE Vector load(const float& first) {
    return hn::Load(Floats(), &first);
}

HWY_INLINE Vector toFloats(IntegerVector integers) {
    return hn::ConvertTo(Floats(), integers);
}

HWY_INLINE Vector interpolate(Vector from, Vector to, Vector share) {
    return hn::MulAdd(share, to - from, from);
}

/// Where window offsets land, relative to the image of the window's centre and in homogeneous coordinates.
struct Offsets {
    Vector x, y, w;

    /// Those of the opposite offsets, but for the signs of x and y.
    HWY_INLINE Vector oppositeW() const { return all(2) - w; }
};

/// The map of one window of a batch, in every lane.
struct VectorMap {
    Vector xx, xy, yx, yy, gx, gy;

    HWY_INLINE VectorMap(const WindowMaps& maps, int s)
        : xx(all(maps.xx[s])),
          xy(all(maps.xy[s])),
          yx(all(maps.yx[s])),
          yy(all(maps.yy[s])),
          gx(all(maps.gx[s])),
          gy(all(maps.gy[s])) {}

    HWY_INLINE Offsets apply(Vector dx, Vector dy) const {
        return {hn::MulAdd(xx, dx, xy * dy), hn::MulAdd(yx, dx, yy * dy),
                hn::MulAdd(gx, dx, hn::MulAdd(gy, dy, all(1)))};
    }
};

/// What two 15-bit interpolation weights add up to.
constexpr int kWeightSum = (1 << 15) - 1;

/// Where a window's centre lies in its source.
struct WindowCenter {
    const TexelPair* texel;
    float across; ///< Beyond the texel.
    float down;
    float value;
};

/// The sums of `WindowBatch`, still spread over the lanes.
struct LaneSums {
    Vector v, vv, rv;

    HWY_INLINE LaneSums() : v(all(0)), vv(all(0)), rv(all(0)) {}

    HWY_INLINE void add(const ReferenceWindow& window, int firstLane, Vector values) {
        const Vector weighted = load(window.weight[firstLane]) * values;
        v += weighted;
        vv = hn::MulAdd(weighted, values, vv);
        rv = hn::MulAdd(load(window.weightedValue[firstLane]), values, rv);
    }
};

/// Added to a position, this makes the border around a texture positive.
constexpr int kPositionBias = 2;

/// Limits a biased position to the first texel of the border. Positive floats are ordered like their bits, and
/// comparing the bits also catches NaN, on every instruction set.
HWY_INLINE Vector clampToBorder(Vector position, int size) {
    const auto bits = [](Vector lanes) { return hn::BitCast(Integers(), lanes); };
    const IntegerVector raised = hn::Max(bits(position), bits(all(kPositionBias - 1)));
    return hn::BitCast(Floats(), hn::Min(raised, bits(all(float(kPositionBias + size)))));
}

/// For small whole numbers. Highway's own conversion spends several instructions on saturating large ones.
HWY_INLINE IntegerVector toIntegers(Vector whole) {
    return hn::BitCast(Integers(), whole + all(0x1p23f)) - hn::BitCast(Integers(), all(0x1p23f));
}

/// Between the two halves of each `TexelPair`.
HWY_INLINE Vector interpolateDown(IntegerVector pairs, Vector share) {
    return interpolate(toFloats(pairs & hn::Set(Integers(), 0xFFFF)), toFloats(hn::ShiftRight<16>(pairs)), share);
}

/// `taps` holds two `TexelPair`s for each lane.
HWY_INLINE Vector interpolateTaps(const std::int32_t* taps, Vector across, Vector down) {
    IntegerVector left, right;
    hn::LoadInterleaved2(Integers(), taps, left, right);
    return interpolate(interpolateDown(left, down), interpolateDown(right, down), across);
}

constexpr int kHalfOfLanes = WindowLayout::kLanes / 2;

/// The `TexelPair`s left and right of the sample of each lane, whose texels are `texel` after `origin`.
HWY_INLINE void fetchTaps(const TexelPair* origin, const std::int32_t* texel, IntegerVector& left,
                          IntegerVector& right) {
#if HWY_TARGET == HWY_AVX2
    // Two samples to each half of a register, ordered so that one shuffle within the halves parts left from right.
    const auto pair = [&](int first, int second) {
        std::int64_t high;
        std::memcpy(&high, origin + texel[second], sizeof high);
        return _mm_insert_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(origin + texel[first])), high, 1);
    };
    const __m256 even = _mm256_castsi256_ps(_mm256_inserti128_si256(_mm256_castsi128_si256(pair(0, 1)), pair(4, 5), 1));
    const __m256 odd = _mm256_castsi256_ps(_mm256_inserti128_si256(_mm256_castsi128_si256(pair(2, 3)), pair(6, 7), 1));
    left = IntegerVector{_mm256_castps_si256(_mm256_shuffle_ps(even, odd, 0x88))};
    right = IntegerVector{_mm256_castps_si256(_mm256_shuffle_ps(even, odd, 0xDD))};
#else
    Lanes<std::int32_t, 2 * kVectorLanes> taps;
    for (int lane = 0; lane < kVectorLanes; ++lane)
        std::memcpy(&taps[2 * lane], origin + texel[lane], 2 * sizeof(TexelPair));
    hn::LoadInterleaved2(Integers(), taps.values, left, right);
#endif
}

/// Where the pixels of a window land in its source. Each step is a short loop, whose rounds the processor overlaps.
struct SamplePositions {
    Lanes<std::int32_t, WindowLayout::kLanes> texel; ///< With the bias in its row and its column.
    Lanes<float, WindowLayout::kLanes> across, down;

    HWY_INLINE SamplePositions(const Problem& problem, const WindowMaps& maps, int s) {
        project(problem.layout, {maps, s}, all(maps.x[s] + kPositionBias), all(maps.y[s] + kPositionBias));
        splitOffTexels(problem.srcTextures);
    }

private:
    HWY_INLINE void project(const WindowLayout& layout, const VectorMap& map, Vector centerX, Vector centerY) {
        for (int i = 0; i < kHalfOfLanes; i += kVectorLanes) {
            const Offsets offsets = map.apply(load(layout.dx[i]), load(layout.dy[i]));
            const Vector scale = all(1) / offsets.w;
            const Vector opposite = all(1) / offsets.oppositeW();
            hn::Store(hn::MulAdd(offsets.x, scale, centerX), Floats(), &across[i]);
            hn::Store(hn::MulAdd(offsets.y, scale, centerY), Floats(), &down[i]);
            hn::Store(hn::NegMulAdd(offsets.x, opposite, centerX), Floats(), &across[i + kHalfOfLanes]);
            hn::Store(hn::NegMulAdd(offsets.y, opposite, centerY), Floats(), &down[i + kHalfOfLanes]);
        }
    }

    HWY_INLINE void splitOffTexels(const TextureView texture) {
        for (int i = 0; i < WindowLayout::kLanes; i += kVectorLanes) {
            const Vector x = clampToBorder(load(across[i]), texture.width);
            const Vector y = clampToBorder(load(down[i]), texture.height);
            const Vector column = hn::Floor(x);
            const Vector row = hn::Floor(y);
            hn::Store(x - column, Floats(), &across[i]);
            hn::Store(y - row, Floats(), &down[i]);
            hn::Store(toIntegers(row) * hn::Set(Integers(), texture.rowStride) + toIntegers(column), Integers(),
                      &texel[i]);
        }
    }
};

/// Any window. One plain 64-bit load fetches the four taps of a sample, which is faster than gather instructions.
HWY_INLINE LaneSums sumAnyWindow(const Problem& problem, const ReferenceWindow& window, const WindowMaps& maps, int s,
                                 const WindowCenter& center) {
    const SamplePositions positions(problem, maps, s);
    const TexelPair* origin = problem.srcTextures.layerOrigin(s) - kPositionBias * (problem.srcTextures.rowStride + 1);
    LaneSums sums;
    for (int i = 0; i < WindowLayout::kLanes; i += kVectorLanes) {
        IntegerVector left, right;
        fetchTaps(origin, &positions.texel[i], left, right);
        const Vector down = load(positions.down[i]);
        const Vector value =
            interpolate(interpolateDown(left, down), interpolateDown(right, down), load(positions.across[i]));
        sums.add(window, i, hn::MulSub(value, all(kWeightSum), all(center.value)));
    }
    return sums;
}

} // namespace stereo::cuda::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
