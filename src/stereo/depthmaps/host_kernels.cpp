// Highway includes this file once for each instruction set.
#include "stereo/depthmaps/host_kernels.h"

// Highway fixes its set of targets when its headers are first read, so this mask has to be defined
// before the include below.
#define HWY_DISABLED_TARGETS (HWY_SSSE3 | HWY_SVE | HWY_SVE2 | HWY_SVE_256 | HWY_SVE2_128 | HWY_RVV)
#undef HWY_TARGET_INCLUDE
// The path under which `foreach_target.h` includes this file again, so it has to change with the
// file's own. Whatever follows that include is compiled anew for each target.
#define HWY_TARGET_INCLUDE "stereo/depthmaps/host_kernels.cpp"
#include <hwy/foreach_target.h>

#include "stereo/depthmaps/tiled_window_sums_inl.h"

HWY_BEFORE_NAMESPACE();
namespace stereo::cuda::HWY_NAMESPACE {

/// Lane i of the result is the total of vector i, of `kCount` consecutive ones.
template <int kCount, class Tag = Floats>
HWY_INLINE Vector totalsOf(const float* vectors) {
    // Each level adds neighbouring lanes and halves the partial sums per vector, so `kCount` must
    // be a power of two, and equal the lane count for full totals. With four lanes, a and b first
    // become {a0+a1, a2+a3, b0+b1, b2+b3}; joined with the same of c and d, that gives {sum a, sum
    // b, sum c, sum d}.
    if constexpr (kCount == 1) {
        return load(*vectors);
    } else {
        const Vector lower = totalsOf<kCount / 2>(vectors);
        const Vector upper = totalsOf<kCount / 2>(vectors + kCount / 2 * kVectorLanes);
        return ConcatEven(Tag(), upper, lower) + ConcatOdd(Tag(), upper, lower);
    }
}

/// The fast twin of `ScalarWindow`.
class VectorWindow {
public:
    static constexpr int kLanes = kVectorLanes;

    // The order matters: the centres found first are read by the window sums, which leave one
    // partial sum per lane for the last step to reduce. All of it passes through members, so one
    // object cannot serve two threads at once.
    HWY_NOINLINE HWY_FLATTEN void sum(const Problem& problem, const ReferenceWindow& window, WindowBatch& batch) {
        locateCenters(problem.srcTextures, batch);
        sumWindows(problem, window, batch);
        addUpLanes(batch);
    }

private:
    static constexpr int kJobs = WindowBatch::kCapacity;

    void locateCenters(const TextureView& texture, const WindowBatch& batch) {
        for (int job = 0; job < batch.count; ++job) {
            const int s = batch.sources[job];
            const float x = m_across[job] = batch.trials[job]->maps.x[s];
            const float y = m_down[job] = batch.trials[job]->maps.y[s];
            // Truncation equals rounding down here, because `WindowBatch::add` admits only centres
            // with coordinates of at least 0. A centre at (12.75, 3.25) takes column 12 of row 3.
            m_texels[job] = texture.layerOrigin(s) + std::int64_t(y) * texture.rowStride + int(x);
            std::memcpy(&m_taps[2 * job], m_texels[job], 2 * sizeof(TexelPair));
        }
        // Whole coordinates are replaced by their fractions, 0.75 and 0.25 in that example. The
        // values stay multiplied by `kWeightSum` until `addUpLanes` divides it out.
        for (int job = 0; job < batch.count; job += kLanes) {
            const Vector across = load(m_across[job]) - hn::Floor(load(m_across[job]));
            const Vector down = load(m_down[job]) - hn::Floor(load(m_down[job]));
            hn::Store(across, Floats(), &m_across[job]);
            hn::Store(down, Floats(), &m_down[job]);
            hn::Store(interpolateTaps(&m_taps[2 * job], across, down) * all(kWeightSum), Floats(), &m_values[job]);
        }
    }

    WindowCenter center(int job) const { return {m_texels[job], m_across[job], m_down[job], m_values[job]}; }

    HWY_NOINLINE HWY_FLATTEN void sumWithoutTiles(const Problem& problem, const ReferenceWindow& window,
                                                  const WindowBatch& batch, int job) {
        keep(job, sumAnyWindow(problem, window, batch.trials[job]->maps, batch.sources[job], center(job)));
    }

#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
    // Lower target numbers mean better instruction sets in Highway, so this branch serves AVX3 and
    // above.
    void sumWindows(const Problem& problem, const ReferenceWindow& window, const WindowBatch& batch) {
        for (int job = 0; job < batch.count; ++job)
            m_tiles[job].place(problem, {batch.trials[job]->maps, batch.sources[job]}, center(job));
        for (int job = 0; job < batch.count; ++job) {
            const WindowMaps& maps = batch.trials[job]->maps;
            const int s = batch.sources[job];
            if (job + 1 < batch.count)
                prefetchWindow(m_texels[job + 1], problem.srcTextures.rowStride);
            // `blockReachOf` returns `FLT_MAX` under strong perspective, which fails this test and
            // sends the window to the general path.
            if (maps.blockReach[s] < kMaxBlockReach)
                keep(job, m_tiles[job].sum(problem, window, {maps, s}, center(job)));
            else
                sumWithoutTiles(problem, window, batch, job);
        }
    }

    WindowTiles m_tiles[kJobs];
#else
    void sumWindows(const Problem& problem, const ReferenceWindow& window, const WindowBatch& batch) {
        for (int job = 0; job < batch.count; ++job)
            sumWithoutTiles(problem, window, batch, job);
    }
#endif

    void keep(int job, const LaneSums& sums) {
        hn::Store(sums.v, Floats(), &m_v[job * kLanes]);
        hn::Store(sums.vv, Floats(), &m_vv[job * kLanes]);
        hn::Store(sums.rv, Floats(), &m_rv[job * kLanes]);
    }

    void addUpLanes(WindowBatch& batch) const {
        // `vv` is quadratic in the source's values and needs the unit twice; in `rv` the reference
        // factor is already in its final scale, so once is enough.
        const Vector unit = all(1 / (TextureView::kWhite * kWeightSum));
        // With 8 lanes and 11 jobs, the second round also fills places 11 to 15 with meaningless
        // numbers. `computeColorSimilarities` copies out only those below `count`, but the
        // capacity must be a multiple of `kLanes` to hold them.
        for (int job = 0; job < batch.count; job += kLanes) {
            hn::Store(totalsOf<kLanes>(&m_v[job * kLanes]) * unit, Floats(), &batch.v[job]);
            hn::Store(totalsOf<kLanes>(&m_vv[job * kLanes]) * (unit * unit), Floats(), &batch.vv[job]);
            hn::Store(totalsOf<kLanes>(&m_rv[job * kLanes]) * unit, Floats(), &batch.rv[job]);
        }
    }

    const TexelPair* m_texels[kJobs];
    Lanes<std::int32_t, 2 * kJobs> m_taps;
    Lanes<float, kJobs> m_across, m_down, m_values;
    Lanes<float, kJobs * kLanes> m_v, m_vv, m_rv;
};

// Flattening pulls the shared code into these two, which is what compiles it for this instruction set.

HWY_FLATTEN void initialRowKernel(const Problem& problem, int y) {
    computeInitialColorSimilarities<VectorWindow>(problem, {0, problem.width}, y);
}

HWY_FLATTEN void sweepKernel(const Problem& problem, const Sweep& sweep, Range columns, Range rows) {
    sweepBlock<VectorWindow>(problem, sweep, columns, rows);
}

} // namespace stereo::cuda::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace stereo::cuda {

// `HWY_ONCE` holds in a single one of the passes, so these tables of one function pointer per
// target, and the functions below, are defined once.
HWY_EXPORT(initialRowKernel);
HWY_EXPORT(sweepKernel);

void computeInitialRowOnHost(const Problem& problem, int y) {
    // The table entry is chosen at run time, by what the processor supports.
    HWY_DYNAMIC_DISPATCH(initialRowKernel)(problem, y);
}

void sweepBlockOnHost(const Problem& problem, const Sweep& sweep, Range columns, Range rows) {
    HWY_DYNAMIC_DISPATCH(sweepKernel)(problem, sweep, columns, rows);
}

} // namespace stereo::cuda
#endif
