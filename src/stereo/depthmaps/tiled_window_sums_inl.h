/// A faster way to the sums over most windows, for AVX-512.
///
/// Unless a window is stretched by more than about 1.4, each of its blocks lands within a tile of 8 x 8 texels. A tile
/// is four loads and fits in two registers, from which two permutations pick the 64 taps of the block. Highway has no
/// such permutation, so this fetch is written in the instructions themselves.
// Highway includes this header once for each instruction set, so its guard toggles.
#if defined(TOLLVIK_TILED_WINDOW_SUMS_INL_H) == defined(HWY_TARGET_TOGGLE)
#ifdef TOLLVIK_TILED_WINDOW_SUMS_INL_H
#undef TOLLVIK_TILED_WINDOW_SUMS_INL_H
#else
#define TOLLVIK_TILED_WINDOW_SUMS_INL_H
#endif

#include "stereo/depthmaps/window_sums_inl.h"

#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace stereo::cuda::HWY_NAMESPACE {

#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3

/// A tile begins this many texels before the one under the block's middle.
constexpr float kTileMargin = 3;
constexpr float kMaxBlockReach = kTileMargin - 0.02f;

/// With these added, a position in the tile is a fixed-point number in the bits of its float: the column at bit 17,
/// and the row at bit 15, above its fraction.
constexpr float kColumnBias = 64;
constexpr float kRowBias = 256;
constexpr int kRowFractionBits = 15;

constexpr int bothWords(int low, int high) {
    return low | high << 16;
}

/// Where a tile's texels lie among its 64 words: two rows share 16 words and alternate.
constexpr int firstWordOfRow(int row) {
    return row / 2 * 16 + row % 2;
}

constexpr Lanes<std::int32_t, kBlockLanes> kTapsOfRow = [] {
    Lanes<std::int32_t, kBlockLanes> taps{};
    for (int row = 0; row < 7; ++row)
        taps.values[row] = bothWords(firstWordOfRow(row), firstWordOfRow(row + 1));
    return taps;
}();

HWY_INLINE __m512i loadFourRows(const TexelPair* first, std::ptrdiff_t rowStride) {
    const auto pairs = [](const TexelPair* row) { return reinterpret_cast<const __m256i*>(row); };
    return _mm512_inserti64x4(_mm512_castsi256_si512(_mm256_loadu_si256(pairs(first))),
                              _mm256_loadu_si256(pairs(first + 2 * rowStride)), 1);
}

/// Copies one half of each lane over the other.
template <int kWord>
HWY_INLINE __m512i spreadWord(Vector lanes) {
    constexpr int kBytes = bothWords(0x0100, 0x0100) + kWord * 0x02020202;
    return _mm512_shuffle_epi8(
        _mm512_castps_si512(lanes.raw),
        _mm512_set4_epi32(kBytes + 0x0C0C0C0C, kBytes + 0x08080808, kBytes + 0x04040404, kBytes));
}

/// The samples at the biased positions (x, y) of a tile, less `center`.
HWY_INLINE Vector sampleTile(const TexelPair* tile, std::ptrdiff_t rowStride, Vector x, Vector y,
                             IntegerVector center) {
    constexpr int kFirstWhereThirdElseSecond = 0xE4;
    constexpr int kFirstAndSecondXorThird = 0x6A;
    const __m512i upper = loadFourRows(tile, rowStride);
    const __m512i lower = loadFourRows(tile + 4 * rowStride, rowStride);

    const __m512i rows = _mm512_srli_epi32(_mm512_castps_si512(y.raw), kRowFractionBits);
    const __m512i leftTaps =
        _mm512_ternarylogic_epi32(spreadWord<1>(x), _mm512_permutexvar_epi32(rows, _mm512_load_si512(&kTapsOfRow)),
                                  _mm512_set1_epi16(7 << 1), kFirstWhereThirdElseSecond);
    const __m512i rightTaps = _mm512_add_epi16(leftTaps, _mm512_set1_epi16(2));
    const __m512i rowWeights = _mm512_ternarylogic_epi32(spreadWord<0>(y), _mm512_set1_epi16(kWeightSum),
                                                         _mm512_set1_epi32(kWeightSum), kFirstAndSecondXorThird);

    const IntegerVector left{_mm512_madd_epi16(_mm512_permutex2var_epi16(upper, leftTaps, lower), rowWeights)};
    const IntegerVector right{_mm512_madd_epi16(_mm512_permutex2var_epi16(upper, rightTaps, lower), rowWeights)};
    const Vector across{_mm512_reduce_ps(x.raw, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC)};
    return hn::MulAdd(across, toFloats(right - left), toFloats(left - center));
}

/// Asks for the texels that a window around `center` is likely to read.
HWY_INLINE void prefetchWindow(const TexelPair* center, std::ptrdiff_t rowStride) {
    constexpr int kReach = kWindowRadius + 1;
#pragma GCC unroll 16
    for (int row = -kReach; row <= kReach; ++row) {
        __builtin_prefetch(center + row * rowStride - kReach);
        __builtin_prefetch(center + row * rowStride + kReach + 1);
    }
}

/// The tiles of a window whose blocks reach less than `kMaxBlockReach`. They all lie inside the texture's border.
class WindowTiles {
public:
    HWY_INLINE void place(const Problem& problem, const VectorMap& map, const WindowCenter& center) {
        const Offsets middle = map.apply(load(problem.layout.blockDx[0]), load(problem.layout.blockDy[0]));
        const Vector left = hn::Floor(middle.x + (all(center.across) - all(kTileMargin)));
        const Vector top = hn::Floor(middle.y + (all(center.down) - all(kTileMargin)));
        const Vector first = hn::MulAdd(top, all(float(problem.srcTextures.rowStride)), left);
        hn::Store(IntegerVector{_mm512_cvttps_epi32(first.raw)}, Integers(), m_firstTexel.values);
        hn::Store(all(center.across) + all(kColumnBias) - left, Floats(), m_centerX.values);
        hn::Store(all(center.down) + all(kRowBias) - top, Floats(), m_centerY.values);
    }

    /// The offsets are small, so the 14 bits of the approximate reciprocal place them to a thousandth of a texel.
    HWY_INLINE LaneSums sum(const Problem& problem, const ReferenceWindow& window, const VectorMap& map,
                            const WindowCenter& center) const {
        constexpr int kHalf = WindowLayout::kBlocks / 2;
        Vector x[WindowLayout::kBlocks], y[WindowLayout::kBlocks];
#pragma GCC unroll 4
        for (int block = 0; block < kHalf; ++block) {
            const int i = block * kBlockLanes;
            const Offsets offsets = map.apply(load(problem.layout.dx[i]), load(problem.layout.dy[i]));
            const Vector scale = hn::ApproximateReciprocal(offsets.w);
            const Vector opposite = hn::ApproximateReciprocal(offsets.oppositeW());
            x[block] = hn::MulAdd(offsets.x, scale, all(m_centerX[block]));
            y[block] = hn::MulAdd(offsets.y, scale, all(m_centerY[block]));
            x[block + kHalf] = hn::NegMulAdd(offsets.x, opposite, all(m_centerX[block + kHalf]));
            y[block + kHalf] = hn::NegMulAdd(offsets.y, opposite, all(m_centerY[block + kHalf]));
        }

        const IntegerVector centerValue{_mm512_cvttps_epi32(all(center.value).raw)};
        LaneSums sums;
#pragma GCC unroll 8
        for (int block = 0; block < WindowLayout::kBlocks; ++block)
            sums.add(window, block * kBlockLanes,
                     sampleTile(center.texel + m_firstTexel[block], problem.srcTextures.rowStride, x[block], y[block],
                                centerValue));
        return sums;
    }

private:
    Lanes<std::int32_t, kBlockLanes> m_firstTexel;  ///< Relative to the texel under the window's centre.
    Lanes<float, kBlockLanes> m_centerX, m_centerY; ///< The window's centre, as a biased position in each tile.
};

#endif

} // namespace stereo::cuda::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#endif
