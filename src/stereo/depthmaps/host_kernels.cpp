// Highway includes this file once for each instruction set.
#include "stereo/depthmaps/host_kernels.h"

#define HWY_DISABLED_TARGETS (HWY_SSSE3 | HWY_SVE | HWY_SVE2 | HWY_SVE_256 | HWY_SVE2_128 | HWY_RVV)
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "stereo/depthmaps/host_kernels.cpp"
#include <hwy/foreach_target.h>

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

/// A window offset's position relative to the image of the window's centre, in homogeneous coordinates.
struct Offsets {
    Vector x, y, w;
};

/// One source's entry of `WindowMaps`, in every lane.
struct VectorMap {
    Vector xx, xy, yx, yy, gx, gy;

    HWY_INLINE VectorMap(const WindowMaps& maps, int s)
        : xx(all(maps.xx[s])), xy(all(maps.xy[s])), yx(all(maps.yx[s])), yy(all(maps.yy[s])), gx(all(maps.gx[s])),
          gy(all(maps.gy[s])) {}

    HWY_INLINE Offsets apply(Vector dx, Vector dy) const {
        return {hn::MulAdd(xx, dx, xy * dy), hn::MulAdd(yx, dx, yy * dy),
                hn::MulAdd(gx, dx, hn::MulAdd(gy, dy, all(1)))};
    }
};

class Accumulator {
public:
    HWY_INLINE Accumulator() : m_v(all(0)), m_vv(all(0)), m_rv(all(0)) {}

    HWY_INLINE void add(const ReferenceWindow& window, int firstLane, Vector values) {
        const Vector weighted = load(window.weight[firstLane]) * values;
        m_v += weighted;
        m_vv = hn::MulAdd(weighted, values, m_vv);
        m_rv = hn::MulAdd(load(window.weightedValue[firstLane]), values, m_rv);
    }

    /// `white` is the value that intensity 1 had.
    HWY_INLINE WindowSums sums(float white) const {
        const float unit = 1 / white;
        return {total(m_v) * unit, total(m_vv) * (unit * unit), total(m_rv) * unit};
    }

private:
    HWY_INLINE static float total(Vector lanes) { return hn::GetLane(hn::SumOfLanes(Floats(), lanes)); }

    Vector m_v, m_vv, m_rv;
};

/// NaN gives -1, on every instruction set.
HWY_INLINE Vector clampToBorder(Vector position, int size) {
    return hn::Min(hn::IfThenElse(position > all(-1), position, all(-1)), all(float(size)));
}

/// Between the two halves of each `TexelPair`.
HWY_INLINE Vector interpolateDown(IntegerVector pairs, Vector share) {
    return interpolate(toFloats(pairs & hn::Set(Integers(), 0xFFFF)), toFloats(hn::ShiftRight<16>(pairs)), share);
}

/// Any window. One plain 64-bit load fetches the four taps of a sample, which is faster than gather instructions.
HWY_NOINLINE WindowSums sumAnyWindow(const Problem& problem, const ReferenceWindow& window, const WindowMaps& maps,
                                     int s) {
    const TextureView& texture = problem.srcTextures;
    const VectorMap map(maps, s);
    Lanes<std::int32_t, WindowLayout::kLanes> texels;
    Lanes<float, WindowLayout::kLanes> across, down;
    for (int i = 0; i < WindowLayout::kLanes; i += kVectorLanes) {
        const Offsets offsets = map.apply(load(problem.layout.dx[i]), load(problem.layout.dy[i]));
        const Vector scale = all(1) / offsets.w;
        const Vector x = clampToBorder(hn::MulAdd(offsets.x, scale, all(maps.x[s])), texture.width);
        const Vector y = clampToBorder(hn::MulAdd(offsets.y, scale, all(maps.y[s])), texture.height);
        const Vector column = hn::Floor(x);
        const Vector row = hn::Floor(y);
        hn::Store(x - column, Floats(), &across[i]);
        hn::Store(y - row, Floats(), &down[i]);
        hn::Store(hn::ConvertTo(Integers(), row) * hn::Set(Integers(), texture.rowStride) +
                      hn::ConvertTo(Integers(), column),
                  Integers(), &texels[i]);
    }

    Lanes<std::int32_t, 2 * WindowLayout::kLanes> taps;
    const TexelPair* origin = texture.layerOrigin(s);
#pragma GCC unroll 16
    for (int i = 0; i < WindowLayout::kLanes; ++i)
        std::memcpy(&taps[2 * i], origin + texels[i], 2 * sizeof(TexelPair));

    const Vector center = all(texture.sample(s, maps.x[s] + 0.5f, maps.y[s] + 0.5f) * TextureView::kWhite);
    Accumulator accumulator;
    for (int i = 0; i < WindowLayout::kLanes; i += kVectorLanes) {
        IntegerVector left, right;
        hn::LoadInterleaved2(Integers(), &taps[2 * i], left, right);
        const Vector value =
            interpolate(interpolateDown(left, load(down[i])), interpolateDown(right, load(down[i])), load(across[i]));
        accumulator.add(window, i, value - center);
    }
    return accumulator.sums(TextureView::kWhite);
}

#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3

// Unless a window is stretched by more than about 1.4, each of its blocks lands within a tile of 8 x 8 texels. A tile
// is four loads and fits in two AVX-512 registers, from which two permutations pick the 64 taps of the block. Highway
// has no such permutation, so this fetch is written in the instructions themselves.

/// A tile begins this many texels before the one under the block's middle.
constexpr float kTileMargin = 3;
constexpr float kMaxBlockReach = kTileMargin - 0.02f;

/// With these added, a position in the tile is a fixed-point number in the bits of its float: the column at bit 17,
/// and the row at bit 15, above its fraction.
constexpr float kColumnBias = 64;
constexpr float kRowBias = 256;
constexpr int kRowFractionBits = 15;
constexpr int kRowWeightSum = (1 << kRowFractionBits) - 1;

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
    return _mm512_shuffle_epi8(_mm512_castps_si512(lanes.raw),
                               _mm512_set4_epi32(kBytes + 0x0C0C0C0C, kBytes + 0x08080808, kBytes + 0x04040404, kBytes));
}

/// The samples at the biased positions (x, y) of a tile, less `center`. Intensity 1 is white x `kRowWeightSum`.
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
    const __m512i rowWeights = _mm512_ternarylogic_epi32(spreadWord<0>(y), _mm512_set1_epi16(kRowWeightSum),
                                                         _mm512_set1_epi32(kRowWeightSum), kFirstAndSecondXorThird);

    const IntegerVector left{_mm512_madd_epi16(_mm512_permutex2var_epi16(upper, leftTaps, lower), rowWeights)};
    const IntegerVector right{_mm512_madd_epi16(_mm512_permutex2var_epi16(upper, rightTaps, lower), rowWeights)};
    const Vector across{_mm512_reduce_ps(x.raw, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC)};
    return hn::MulAdd(across, toFloats(right - left), toFloats(left - center));
}

/// A window whose blocks reach less than `kMaxBlockReach`. Such a window stays inside the texture's border. Its offsets
/// are small, so the 14 bits of the approximate reciprocal place them to a thousandth of a texel.
HWY_INLINE WindowSums sumCompactWindow(const Problem& problem, const ReferenceWindow& window, const WindowMaps& maps,
                                       int s) {
    constexpr float kWhite = TextureView::kWhite * kRowWeightSum;
    const TextureView& texture = problem.srcTextures;
    const WindowLayout& layout = problem.layout;
    const VectorMap map(maps, s);

    const Offsets middle = map.apply(load(layout.blockDx[0]), load(layout.blockDy[0]));
    const Vector middleScale = hn::ApproximateReciprocal(middle.w);
    const Vector left = hn::Floor(hn::MulAdd(middle.x, middleScale, all(maps.x[s] - kTileMargin)));
    const Vector top = hn::Floor(hn::MulAdd(middle.y, middleScale, all(maps.y[s] - kTileMargin)));
    Lanes<std::int32_t, kBlockLanes> tiles;
    Lanes<float, kBlockLanes> centerX, centerY;
    hn::Store(hn::ConvertTo(Integers(), top) * hn::Set(Integers(), texture.rowStride) + hn::ConvertTo(Integers(), left),
              Integers(), tiles.values);
    hn::Store(all(maps.x[s]) - left + all(kColumnBias), Floats(), centerX.values);
    hn::Store(all(maps.y[s]) - top + all(kRowBias), Floats(), centerY.values);

    const auto center = hn::Set(Integers(), int(texture.sample(s, maps.x[s] + 0.5f, maps.y[s] + 0.5f) * kWhite));
    const TexelPair* origin = texture.layerOrigin(s);
    Accumulator accumulator;
    for (int block = 0; block < WindowLayout::kBlocks; ++block) {
        const int i = block * kBlockLanes;
        const Offsets offsets = map.apply(load(layout.dx[i]), load(layout.dy[i]));
        const Vector scale = hn::ApproximateReciprocal(offsets.w);
        const Vector x = hn::MulAdd(offsets.x, scale, all(centerX[block]));
        const Vector y = hn::MulAdd(offsets.y, scale, all(centerY[block]));
        accumulator.add(window, i, sampleTile(origin + tiles[block], texture.rowStride, x, y, center));
    }
    return accumulator.sums(kWhite);
}

#endif

struct VectorWindow {
    static constexpr int kLanes = kVectorLanes;

    static WindowSums sum(const Problem& problem, const ReferenceWindow& window, const WindowMaps& maps, int s) {
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
        if (maps.blockReach[s] < kMaxBlockReach)
            return sumCompactWindow(problem, window, maps, s);
#endif
        return sumAnyWindow(problem, window, maps, s);
    }
};

// Flattening pulls the shared code into these two, which is what compiles it for this instruction set.

HWY_FLATTEN void initialRowKernel(const Problem& problem, int y) {
    for (int x = 0; x < problem.width; ++x)
        computeInitialColorSimilarities<VectorWindow>(problem, x, y);
}

HWY_FLATTEN void sweepKernel(const Problem& problem, const Sweep& sweep, Range columns, Range rows) {
    sweepBlock<VectorWindow>(problem, sweep, columns, rows);
}

} // namespace stereo::cuda::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace stereo::cuda {

HWY_EXPORT(initialRowKernel);
HWY_EXPORT(sweepKernel);

void computeInitialRowOnHost(const Problem& problem, int y) {
    HWY_DYNAMIC_DISPATCH(initialRowKernel)(problem, y);
}

void sweepBlockOnHost(const Problem& problem, const Sweep& sweep, Range columns, Range rows) {
    HWY_DYNAMIC_DISPATCH(sweepKernel)(problem, sweep, columns, rows);
}

} // namespace stereo::cuda
#endif
