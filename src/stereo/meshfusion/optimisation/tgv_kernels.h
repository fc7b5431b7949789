/// The steps of the primal-dual scheme that minimises, over u and w, the sum over the voxels of
///
///     dataWeight * (u^2 / 2 + distance of u from the votes) + alpha1 |grad u - w| + alpha0 |symmetric grad w|.
///
/// Derivatives are differences between face neighbours, per side of the voxel itself. A step writes only its own voxel
/// and reads of others only what the other step writes, so voxels may be taken in any order.
///
/// Each kernel is written once for any kind of lanes. `Extrapolated` is the type that holds (wBar, uBar): the device
/// fusion keeps them as `PrimalValues`, and the CPU fusion as `Float4`.
#pragma once

#include "stereo/meshfusion/optimisation/histogram.h"
#include "stereo/meshfusion/optimisation/lanes.h"

#include <cstring>

namespace stereo::meshfusion {

/// How u is differentiated. The divergence of p takes the adjoint; w is always differentiated forwards.
enum class Differences { Forward, Backward, Central };

template <class Lanes>
TOLLVIK_HOST_DEVICE Lanes loadWAndU(const Float4& from) {
    return Lanes::load(from);
}

template <class Lanes>
TOLLVIK_HOST_DEVICE Lanes loadWAndU(const PrimalValues& from) {
    return Lanes::load(from.w).withLast(from.u);
}

template <class Lanes>
TOLLVIK_HOST_DEVICE void storeWAndU(Lanes values, Float4& to) {
    values.store(to);
}

template <class Lanes>
TOLLVIK_HOST_DEVICE void storeWAndU(Lanes values, PrimalValues& to) {
    values.store(to.w);
    to.u = values.last();
}

/// Finite differences on the adaptive grid. A `Field` gives the lanes of a voxel's index.
struct Stencil {
    const FaceLinks* forwardLinks;
    const FaceLinks* backwardLinks;
    const FinerNeighbours* finer;

    template <class Field>
    TOLLVIK_HOST_DEVICE auto derivative(Differences differences, std::int64_t voxel, int axis, Field field) const {
        using Lanes = decltype(field(voxel));
        if (differences == Differences::Forward) {
            const Sample<Lanes> ahead = across<Lanes>(forwardLinks[voxel], axis, field);
            return (ahead.value - field(voxel)) * Lanes::all(ahead.inverseDistance);
        }
        const Sample<Lanes> behind = across<Lanes>(backwardLinks[voxel], axis, field);
        if (differences == Differences::Backward)
            return (field(voxel) - behind.value) * Lanes::all(behind.inverseDistance);
        const Sample<Lanes> ahead = across<Lanes>(forwardLinks[voxel], axis, field);
        return (ahead.value - behind.value) * Lanes::all(1 / (1 / ahead.inverseDistance + 1 / behind.inverseDistance));
    }

private:
    /// The centre of a voxel of twice the size lies sqrt(11) / 2 sides away, and that of half the size half as far.
    static constexpr float kInverseCoarserDistance = 1 / 1.6583124f;
    static constexpr float kInverseFinerDistance = 2 * kInverseCoarserDistance;

    template <class Lanes>
    struct Sample {
        Lanes value;
        float inverseDistance;
    };

    template <class Lanes, class Field>
    TOLLVIK_HOST_DEVICE Sample<Lanes> across(const FaceLinks& links, int axis, Field field) const {
        if (links.adjacency[axis] != Adjacency::Finer) {
            // Arithmetic in place of a branch, which could not be predicted.
            const auto isCoarser = float(links.adjacency[axis] == Adjacency::Coarser);
            return {field(links.index[axis]), 1 + isCoarser * (kInverseCoarserDistance - 1)};
        }
        const std::int32_t* four = finer[links.index[axis]].index;
        if (four[3] < 0)
            return {field(four[0]), kInverseCoarserDistance};
        const Lanes sum = field(four[0]) + field(four[1]) + field(four[2]) + field(four[3]);
        return {sum * Lanes::all(0.25f), kInverseFinerDistance};
    }
};

struct TgvParameters {
    float tau;
    float sigma;
    float theta;
    float dataWeight;
    float alpha1;
    float alpha0;
    float binEpsilon;
    float emptySpaceWeight;
    Differences differences;
};

/// The arrays of a node set on the device that runs the kernels.
template <class Extrapolated>
struct TgvProblem : TgvParameters {
    Stencil stencil;
    const Histogram* histograms;
    PrimalValues* primal;
    DualValues* dual;
    Extrapolated* extrapolated;
};

/// Makes a kernel of a `Step`, which has `template <class Lanes> void apply(std::int64_t) const`.
template <class Step>
struct PlainKernel {
    Step step;

    TOLLVIK_HOST_DEVICE void operator()(std::int64_t index) const { step.template apply<PlainLanes>(index); }
};

template <class Extrapolated>
struct InitExtrapolatedValues {
    TgvProblem<Extrapolated> problem;

    template <class Lanes>
    TOLLVIK_HOST_DEVICE void apply(std::int64_t voxel) const {
        storeWAndU(loadWAndU<Lanes>(problem.primal[voxel]), problem.extrapolated[voxel]);
    }
};

/// Moves p and r along grad uBar - wBar and the symmetric gradient of wBar.
template <class Extrapolated>
struct DualStep {
    TgvProblem<Extrapolated> problem;

    template <class Lanes>
    TOLLVIK_HOST_DEVICE void apply(std::int64_t voxel) const {
        const Lanes gradient[3] = {derivative<Lanes>(voxel, 0), derivative<Lanes>(voxel, 1),
                                   derivative<Lanes>(voxel, 2)};
        // With -wBar as a fourth row, adding the transpose forms both directions at once.
        Lanes transposed[4] = {gradient[0], gradient[1], gradient[2],
                               Lanes::all(0) - loadWAndU<Lanes>(problem.extrapolated[voxel])};
        Lanes::transpose(transposed);
        ascend(problem.dual[voxel].rows[0], gradient[0] + transposed[0]);
        ascend(problem.dual[voxel].rows[1], gradient[1] + transposed[1]);
        ascend(problem.dual[voxel].rows[2], gradient[2] + transposed[2]);
    }

private:
    template <class Lanes>
    TOLLVIK_HOST_DEVICE Lanes derivative(std::int64_t voxel, int axis) const {
        const auto field = [this](std::int64_t index) { return loadWAndU<Lanes>(problem.extrapolated[index]); };
        const Lanes forward = problem.stencil.derivative(Differences::Forward, voxel, axis, field);
        if (problem.differences == Differences::Forward)
            return forward;
        return forward.withLast(problem.stencil.derivative(problem.differences, voxel, axis, field).last());
    }

    template <class Lanes>
    TOLLVIK_HOST_DEVICE void ascend(Half4& row, Lanes direction) const {
        const Lanes step = Lanes::all(problem.sigma / 2).withLast(problem.sigma);
        const Lanes bound = Lanes::all(problem.alpha0).withLast(problem.alpha1);
        (Lanes::load(row) + step * direction).limitedTo(bound).store(row);
    }
};

/// Moves u along div p and the pull of the votes, and w along p + div r; then extrapolates both.
template <class Extrapolated>
struct PrimalStep {
    TgvProblem<Extrapolated> problem;

    template <class Lanes>
    TOLLVIK_HOST_DEVICE void apply(std::int64_t voxel) const {
        const Lanes divergence =
            derivative<Lanes>(voxel, 0) + derivative<Lanes>(voxel, 1) + derivative<Lanes>(voxel, 2);
        const Half4* rows = problem.dual[voxel].rows;
        Lanes columns[4] = {Lanes::load(rows[0]), Lanes::load(rows[1]), Lanes::load(rows[2]), Lanes::all(0)};
        Lanes::transpose(columns);
        const Lanes& p = columns[3];

        const Lanes before = loadWAndU<Lanes>(problem.primal[voxel]);
        const Lanes moved = before + Lanes::all(problem.tau) * (p + divergence);
        const float uBar = loadWAndU<Lanes>(problem.extrapolated[voxel]).last();
        const Lanes after = moved.withLast(applyDataTerm(problem.histograms[voxel], moved.last(), uBar));
        storeWAndU(after, problem.primal[voxel]);
        storeWAndU(after + Lanes::all(problem.theta) * (after - before), problem.extrapolated[voxel]);
    }

private:
    template <class Lanes>
    TOLLVIK_HOST_DEVICE Lanes derivative(std::int64_t voxel, int axis) const {
        const auto field = [this, axis](std::int64_t index) { return Lanes::load(problem.dual[index].rows[axis]); };
        const Lanes backward = problem.stencil.derivative(Differences::Backward, voxel, axis, field);
        if (problem.differences == Differences::Forward)
            return backward;
        const auto adjoint = problem.differences == Differences::Backward ? Differences::Forward : Differences::Central;
        return backward.withLast(problem.stencil.derivative(adjoint, voxel, axis, field).last());
    }

    /// The data term has a constant slope between two bin centres. It is taken at uBar, and u stays between the two.
    TOLLVIK_HOST_DEVICE float applyDataTerm(const Histogram& histogram, float u, float uBar) const {
        static constexpr float kCentres[] = {-INFINITY, -0.875f, -0.625f, -0.375f, -0.125f,
                                             0.125f,    0.375f,  0.625f,  0.875f,  INFINITY};
        const int binBelow = (int(floorf(compute::clamp(8 * uBar, -8, 8))) + 9) >> 1;
        const float step = problem.tau * problem.dataWeight;
        const float pulled = (u + step * votesAboveLessBelow(histogram, binBelow)) / (1 + step);
        return compute::clamp(pulled, kCentres[binBelow] - problem.binEpsilon,
                              kCentres[binBelow + 1] + problem.binEpsilon);
    }

    TOLLVIK_HOST_DEVICE float votesAboveLessBelow(const Histogram& histogram, int binBelow) const {
        std::uint64_t band;
        memcpy(&band, histogram.bins + 1, sizeof band);
        const int above = sumOfBytes(band >> 4 * binBelow >> 4 * binBelow); // A single shift could not reach 64.
        const int below = histogram.bins[0] + sumOfBytes(band) - above;
        return float(above - below) + problem.emptySpaceWeight * histogram.bins[Histogram::kEmptyBin];
    }

    TOLLVIK_HOST_DEVICE static int sumOfBytes(std::uint64_t bytes) {
        constexpr std::uint64_t kEvenBytes = 0x00ff00ff00ff00ff;
        return int(((bytes & kEvenBytes) + (bytes >> 8 & kEvenBytes)) * 0x0001000100010001 >> 48);
    }
};

/// Sums that are formed by blocks, and then over the blocks in order, do not depend on the threads.
inline constexpr std::int64_t kVoxelsPerBlock = 2048;

/// For each block of voxels, the squared distances of (w, u) from (wBar, uBar), summed by lane.
template <class Extrapolated>
struct ComputePrimalResidual {
    TgvProblem<Extrapolated> problem;
    std::int64_t voxelCount;
    Float4* blockSums;

    template <class Lanes>
    TOLLVIK_HOST_DEVICE void apply(std::int64_t block) const {
        const std::int64_t end = (block + 1) * kVoxelsPerBlock;
        Lanes sum = Lanes::all(0);
        for (std::int64_t voxel = block * kVoxelsPerBlock; voxel < end && voxel < voxelCount; ++voxel) {
            const Lanes gap = loadWAndU<Lanes>(problem.extrapolated[voxel]) - loadWAndU<Lanes>(problem.primal[voxel]);
            sum = sum + gap * gap;
        }
        sum.store(blockSums[block]);
    }
};

} // namespace stereo::meshfusion
