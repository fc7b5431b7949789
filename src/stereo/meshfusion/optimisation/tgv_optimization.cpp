/*
 * Runs the primal-dual scheme over the voxels of a node set, on a device or on the CPU. Both runs
 * turn the options into parameters, join them with the arrays in one TgvProblem, and fill (wBar,
 * uBar) from the stored values. An iteration is a full dual step and then a full primal step,
 * since each reads at the neighbours what the other wrote. Only set A is stepped; set B is filled
 * once and then only read. The CPU run can stop on its residual, while the device run just logs
 * it.
 */
#include "stereo/meshfusion/optimisation/tgv_optimization.h"

#include "compute/for_each.h"
#include "stereo/meshfusion/optimisation/host_steps.h"
#include "stereo/meshfusion/optimisation/mirror.h"
#include "stereo/meshfusion/reporting.h"

#include <numeric>

namespace stereo::meshfusion {
namespace {

/// A bound on the norm of the operator (grad u - w, symmetric grad w), with a tenth to spare.
const float kOperatorNorm = 1.1f * std::sqrt(8.0f + 1 + 12);
// With tau = sigma = 0.99 / L, tau * sigma * L^2 is 0.98, below the 1 under which the primal-dual
// scheme is known to converge.
constexpr float kDefaultSafety = 0.99f;
constexpr std::uint64_t kIterationsPerDeviceResidual = 50;

// Method 0 takes tau and sigma from the options as they are. The others derive one step for both
// from the norm, 1.1 * sqrt(21) = 5.04: method 1 at the default safety gives 0.99 / 5.04 = 0.196,
// and method 2 half of that, 0.098, whatever safety the options hold.
std::pair<float, float> stepSizes(const TgvOptions& tgv, bool onDevice) {
    if (tgv.stepSizeMethod == 0)
        return {tgv.tau, tgv.sigma};
    if (tgv.stepSizeMethod != 1 && tgv.stepSizeMethod != 2)
        throw std::runtime_error("Invalid step size method");
    // A safety of 1 or more is replaced by the default, not rejected, and the device does not use
    // the option at all.
    const float safety = onDevice || tgv.stepSizeSafety >= 1 ? kDefaultSafety : tgv.stepSizeSafety;
    const float step = (tgv.stepSizeMethod == 1 ? safety : kDefaultSafety / 2) / kOperatorNorm;
    return {step, step};
}

TgvParameters parametersOf(const AdaptiveMeshFusionOptions& options, bool onDevice) {
    const TgvOptions& tgv = options.tgv;
    const auto [tau, sigma] = stepSizes(tgv, onDevice);
    // The cast comes before the check. That works because the enum is stored as an int, so a value
    // out of range survives to be compared.
    const auto differences = onDevice ? Differences::Forward : Differences(options.integration.gradientDirection);
    if (differences < Differences::Forward || differences > Differences::Central)
        throw std::runtime_error("Bad gradient direction int provided!");
    // Filled by position, so the order must follow the fields of TgvParameters: regularization
    // becomes dataWeight, and alpha1 stands before alpha0.
    return {tau,        sigma,      tgv.theta,      tgv.regularization,
            tgv.alpha1, tgv.alpha0, tgv.binEpsilon, options.integration.emptySpaceWeight,
            differences};
}

// Rounds up, so that a partly filled last block counts: 2048 voxels give 1 block, 2049 give 2, and
// 0 give none.
std::int64_t blockCount(std::int64_t voxels) {
    return (voxels + kVoxelsPerBlock - 1) / kVoxelsPerBlock;
}

/// Calls `body(block, begin, end)` on all cores.
template <class Body>
void forEachBlock(std::int64_t voxels, const Body& body) {
    compute::forEachOnHost(blockCount(voxels), [&](std::int64_t block) {
        body(block, block * kVoxelsPerBlock, std::min((block + 1) * kVoxelsPerBlock, voxels));
    });
}

template <class Step>
void runOnHost(std::int64_t count, const Step& step) {
    forEachBlock(count, [&](std::int64_t, std::int64_t begin, std::int64_t end) { applyOnHost(step, begin, end); });
}

// The count is in the unit of the step: blocks for ComputePrimalResidual, voxels for the others.
template <class Step>
void runOn(const compute::Device& device, std::int64_t count, const Step& step) {
    if (device.isHost())
        runOnHost(count, step);
    else
        compute::forEach(device, count, PlainKernel<Step>{step});
}

/// What the optimisation needs of a node set, on a device.
template <class Extrapolated>
class AdaptiveVoxelData {
public:
    // The extrapolated values have no counterpart in the node set, so InitExtrapolatedValues must
    // fill them for all nodes, set B included, before the first dual step reads them at
    // neighbours.
    AdaptiveVoxelData(const compute::Device& device, NodeSet& nodes)
        : m_forwardLinks(device, nodes.links(true)),
          m_backwardLinks(device, nodes.links(false)),
          m_finer(device, nodes.finerNeighbours()),
          m_histograms(device, nodes.histograms),
          m_primal(device, nodes.primal),
          m_dual(device, nodes.dual),
          m_extrapolated(device, nodes.size()) {}

    // The result holds bare pointers into this object, which must outlive it.
    TgvProblem<Extrapolated> problem(const TgvParameters& parameters) const {
        const Stencil stencil = {m_forwardLinks.data(), m_backwardLinks.data(), m_finer.data()};
        return {parameters, stencil, m_histograms.data(), m_primal.data(), m_dual.data(), m_extrapolated.data()};
    }

    void download() const {
        m_primal.download();
        m_dual.download();
    }

private:
    Mirror<const FaceLinks> m_forwardLinks;
    Mirror<const FaceLinks> m_backwardLinks;
    Mirror<const FinerNeighbours> m_finer;
    Mirror<const Histogram> m_histograms;
    Mirror<PrimalValues> m_primal;
    Mirror<DualValues> m_dual;
    compute::LinearMemory<Extrapolated> m_extrapolated;
};

// The fourth lane is u, the first three are w. PrimalStep leaves uBar - u at theta times the last
// move of u, so dividing by theta gives back the move itself.
float residualOf(std::span<const Float4> blockSums, float theta, std::int64_t voxels) {
    double u = 0;
    double w = 0;
    for (const auto& [sums] : blockSums) {
        w += sums[0] + sums[1] + sums[2];
        u += sums[3];
    }
    return float((std::sqrt(u) / std::abs(theta) + std::sqrt(w)) / double(voxels));
}

float computePrimalResidual(const compute::Device& device, const TgvProblem<PrimalValues>& problem,
                            std::int64_t voxels) {
    std::vector<Float4> blockSums(blockCount(voxels));
    const Mirror<Float4> sums(device, blockSums);
    runOn(device, std::ssize(blockSums), ComputePrimalResidual<PrimalValues>{problem, voxels, sums.data()});
    sums.download();
    return residualOf(blockSums, problem.theta, voxels);
}

/// Returns the residual, for which each block is read again while it is in the cache.
float primalStepOnCpu(const TgvProblem<Float4>& problem, std::int64_t voxels) {
    std::vector<Float4> blockSums(blockCount(voxels));
    forEachBlock(voxels, [&](std::int64_t block, std::int64_t begin, std::int64_t end) {
        applyOnHost(PrimalStep<Float4>{problem}, begin, end);
        // This step counts in blocks, hence the range of one. It reads only voxels of its own
        // block, which the line above has finished, so other blocks may still be running.
        applyOnHost(ComputePrimalResidual<Float4>{problem, voxels, blockSums.data()}, block, block + 1);
    });
    return residualOf(blockSums, problem.theta, voxels);
}

/// The data term and the total variation, which show the progress but are not quite what is minimised.
float energyAt(const TgvProblem<Float4>& problem, std::int64_t voxel) {
    const auto u = [&](std::int64_t index) { return PlainLanes::all(problem.primal[index].u); };
    float distanceFromVotes = 0;
    for (int bin = 0; bin < Histogram::kBins; ++bin)
        distanceFromVotes += binWeight(bin, problem.emptySpaceWeight) * problem.histograms[voxel].bins[bin] *
                             std::abs(problem.primal[voxel].u - binValue(bin));
    Eigen::Vector3f gradient;
    for (int axis = 0; axis < 3; ++axis)
        gradient[axis] = problem.stencil.derivative(problem.differences, voxel, axis, u).last();
    // The u^2 / 2, w and both alphas are left out, so this sum may rise while the scheme still
    // converges.
    return problem.dataWeight * distanceFromVotes + gradient.norm();
}

float totalEnergy(const TgvProblem<Float4>& problem, std::int64_t voxels) {
    std::vector<double> blockSums(blockCount(voxels));
    forEachBlock(voxels, [&](std::int64_t block, std::int64_t begin, std::int64_t end) {
        double sum = 0;
        for (std::int64_t voxel = begin; voxel < end; ++voxel)
            sum += energyAt(problem, voxel);
        blockSums[block] = sum;
    });
    return float(std::accumulate(blockSums.begin(), blockSums.end(), 0.0));
}

} // namespace

void validateOptimization(const AdaptiveMeshFusionOptions& options, bool onDevice) {
    parametersOf(options, onDevice);
}

void optimizeOnDevice(const compute::Device& device, NodeSet& nodes, const AdaptiveMeshFusionOptions& options,
                      std::uint64_t iterations) {
    const Checkpoint checkpoint(options.progress);
    const AdaptiveVoxelData<PrimalValues> data(device, nodes);
    const TgvProblem<PrimalValues> problem = data.problem(parametersOf(options, true));
    logLine("Using step sizes: tau=", problem.tau, ", sigma=", problem.sigma, ", theta=", problem.theta);

    runOn(device, nodes.size(), InitExtrapolatedValues<PrimalValues>{problem});
    const std::int64_t start = timingNow();
    for (std::uint64_t iteration = 0; iteration < iterations; ++iteration) {
        checkpoint();
        // The steps take indices from 0, so set A must be the first sizeOfSetA() nodes.
        runOn(device, nodes.sizeOfSetA(), DualStep<PrimalValues>{problem});
        runOn(device, nodes.sizeOfSetA(), PrimalStep<PrimalValues>{problem});
        if (iteration % kIterationsPerDeviceResidual == 0)
            logLine("iter: ", iteration, " residual=", computePrimalResidual(device, problem, nodes.sizeOfSetA()));
    }
    logLine("Time taken: ", timingElapsed(start, true), " seconds");
    // The node set gets the new u, w, p and r here. A stop thrown by the checkpoint leaves the
    // function before this.
    data.download();
}

OptimizationLog optimizeOnCpu(NodeSet& nodes, const AdaptiveMeshFusionOptions& options, std::uint64_t iterations,
                              std::uint64_t samples) {
    const Checkpoint checkpoint(options.progress);
    const AdaptiveVoxelData<Float4> data({}, nodes);
    const TgvProblem<Float4> problem = data.problem(parametersOf(options, false));
    logLine("Using step sizes: tau=", problem.tau, ", sigma=", problem.sigma, ", theta=", problem.theta,
            ", L=", options.tgv.stepSizeMethod == 0 ? 0 : kOperatorNorm);

    runOnHost(nodes.size(), InitExtrapolatedValues<Float4>{problem});
    // The division rounds down, which can log more than asked: 250 iterations with 100 samples
    // give an interval of 2 and 126 entries, at 0, 2, ..., 248 and the last at 249. With 0
    // samples, each iteration is logged.
    const std::uint64_t logInterval = samples > 0 && samples < iterations ? iterations / samples : 1;
    OptimizationLog log;
    for (std::uint64_t iteration = 0; iteration < iterations; ++iteration) {
        checkpoint();
        runOnHost(nodes.sizeOfSetA(), DualStep<Float4>{problem});
        const float residual = primalStepOnCpu(problem, nodes.sizeOfSetA());
        if (iteration > 0) {
            logLine(iteration, " primal_residual: ", residual);
            // The residual is never negative, so a tolerance of 0 runs all iterations. Iteration 0
            // is not tested, and the iteration that converges adds no energy to the log.
            if (residual < options.tgv.tolerance) {
                logLine("Converged at iteration ", iteration, " with residual ", residual);
                break;
            }
        }
        if (iteration % logInterval == 0 || iteration + 1 == iterations)
            log.push_back({iteration, totalEnergy(problem, nodes.sizeOfSetA())});
    }
    return log;
}

} // namespace stereo::meshfusion
