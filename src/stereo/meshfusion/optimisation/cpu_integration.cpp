/*
 * Lets the views vote on the host on how far each node of set A lies from the surface, and turns
 * the votes into the nodes' histograms. The constructor zeroes the votes, integrate adds those of
 * one view, and applyWeightsToBins condenses them and drops them, so it must come after the last
 * view and before optimize. The work is split by node, and the task of a node writes to that
 * node's entries alone, which is why the votes need no locks.
 */
#include "compute/for_each.h"
#include "compute/memory.h"
#include "stereo/meshfusion/optimisation/histogram.h"
#include "stereo/meshfusion/optimisation/range_image_integration.h"
#include "stereo/meshfusion/optimisation/tgv_optimization.h"
#include "stereo/meshfusion/reporting.h"
#include "stereo/workspace/pixel_footprint.h"

#include <atomic>
#include <cstring>
#include <numeric>

namespace stereo::meshfusion {
namespace {

constexpr std::uint64_t kEnergySamples = 20;
constexpr std::int64_t kNodesPerBlock = 1 << 16;

// A count of 0 means that no view has had a say, kOnlyHidden that the voxel was seen only far
// behind a surface, and a positive one is the number of views that voted.
struct Votes {
    double binWeight[Histogram::kBins];
    double observationCount;
};

Histogram histogramOf(const Votes& votes, const IntegrationOptions& options) {
    if (options.unvotedToFull && votes.observationCount == kOnlyHidden)
        return {{1}};
    const double sum = std::accumulate(std::begin(votes.binWeight), std::end(votes.binWeight), 0.0);
    const double total = options.useRebalancingWithReliability ? votes.observationCount : sum;
    // A zero sum must leave here, as the scale below divides by it. The threshold is held against
    // the number of views when rebalancing, and against the summed weight otherwise.
    if (sum == 0 || double(options.minVotesPerVoxel) > total)
        return {};
    // The bins are scaled to add up to the total, unless the largest would then pass 255. Weights
    // of 2 and 6 from 4 views are scaled by 4 / 8 and become 1 and 3; without rebalancing the
    // scale is at most 1.
    const double scale = std::min(total / sum, 255 / std::ranges::max(votes.binWeight));
    Histogram histogram;
    for (int bin = 0; bin < Histogram::kBins; ++bin)
        histogram.bins[bin] = roundToBin(float(scale * votes.binWeight[bin]));
    return histogram;
}

/// Overwrites the first eight bins with two floats: the mean vote and the number of observations.
void storeWeightedMean(const Votes& votes, const IntegrationOptions& options, Histogram& histogram) {
    const VoteSums<double> sums(votes.binWeight, options.emptySpaceWeight);
    // The NaN stays where the votes weigh too little for a mean.
    float result[2] = {std::numeric_limits<float>::quiet_NaN(), float(std::max(votes.observationCount, 1.0))};
    if (sums.weight == 0 && options.unvotedToFull)
        result[0] = -1;
    else if (sums.weight != 0 && sums.weight >= double(options.minVotesPerVoxel))
        result[0] = sums.mean();
    std::memcpy(histogram.bins, result, sizeof result);
}

class AdaptiveRangeImageIntegrationTGV final : public AdaptiveRangeImageIntegration {
public:
    AdaptiveRangeImageIntegrationTGV(NodeSet& nodes, const RootCube& root, const AdaptiveMeshFusionOptions& options)
        : AdaptiveRangeImageIntegration({}, nodes, root, options), m_votes(m_device, nodes.sizeOfSetA()) {
        // A gigabyte of votes on a large treetop: touched first on all cores, it is zeroed in a fraction of the time.
        // Each block tells its share done.
        const Checkpoint checkpoint(options.progress);
        const std::int64_t blocks = (nodes.size() + kNodesPerBlock - 1) / kNodesPerBlock;
        std::atomic<std::int64_t> zeroed = 0;
        compute::forEachOnHost(blocks, [&](std::int64_t block) {
            const std::int64_t begin = block * kNodesPerBlock;
            const std::int64_t end = std::min<std::int64_t>(begin + kNodesPerBlock, nodes.size());
            // Votes exist only for set A, the first of the nodes, while the duals are cleared for
            // all. Both ends are cut to its size, so a block past it fills an empty range.
            std::fill(m_votes.data() + std::min<std::int64_t>(begin, nodes.sizeOfSetA()),
                      m_votes.data() + std::min<std::int64_t>(end, nodes.sizeOfSetA()), Votes{});
            std::fill(nodes.dual.begin() + begin, nodes.dual.begin() + end, DualValues{});
            checkpoint.done(double(++zeroed) / double(blocks));
        });
    }

    bool usesPyramids() const override { return true; }

    void integrate(const LoadedView& loaded) override {
        const std::unique_ptr<DepthSampler> sampler = loaded.sampler(m_options.cpuNearestNeighbourSampling);
        compute::forEachOnHost(m_nodes.sizeOfSetA(),
                               [&](std::int64_t node) { vote(int(node), *loaded.view, *sampler); });
    }

    void applyWeightsToBins() override {
        const IntegrationOptions& options = m_options.integration;
        compute::forEachOnHost(m_nodes.sizeOfSetA(), [&](std::int64_t node) {
            if (options.useWeightedMean)
                storeWeightedMean(m_votes.data()[node], options, m_nodes.histograms[node]);
            else
                m_nodes.histograms[node] = histogramOf(m_votes.data()[node], options);
        });
        m_votes = {};
    }

    OptimizationLog optimize(std::uint64_t iterations) override {
        return optimizeOnCpu(m_nodes, m_options, iterations, kEnergySamples);
    }

private:
    void vote(int node, const SrcView& view, const DepthSampler& sampler) {
        const MortonCode& code = m_nodes.code(node);
        const float radius = m_nodes.radii[node] != 0 ? m_nodes.radii[node] : m_root.extent * float(code.side() / 2);
        const Eigen::Vector3f centre = m_root.toWorld(code.cellCentre());
        const ScaledProjection projection = projectWithScaleRatio(view, centre, radius);
        const DepthSample observed = projection.valid ? sampler.sample(projection.uv, projection.ratio) : DepthSample();
        if (!observed.valid)
            return;

        const IntegrationOptions& options = m_options.integration;
        // The depth is stretched to a distance along the ray, to be comparable with the voxel's
        // distance from the camera. If the point at unit depth has length 1.25, a depth of 4
        // becomes 5, and a voxel at 4.9 lies 0.1 in front.
        const float range = observed.depth * unitDepthPoint(view, projection.uv).norm();
        const float signedDistance = range - (centre - view.C).norm();
        const float band = std::min(radius, range / view.K(0, 0) / 2) * options.nearSurfaceWidthFactor;
        // NaN fails every comparison, so it would slip past the occlusion test and be given a bin.
        if (std::isnan(signedDistance) || std::isnan(band))
            return;
        Votes& votes = m_votes.data()[node];
        // Set only while there is no count, so that a hidden view does not wipe out a real vote.
        if (signedDistance < -band * options.occlusionWidthFactor) {
            if (votes.observationCount == 0)
                votes.observationCount = kOnlyHidden;
            return;
        }

        const float footprint = 2 * projection.ratio;
        const int bin = binOfDistance(signedDistance / band);
        votes.binWeight[bin] += (options.applyFootprintWeight ? footprint * footprint : 1) *
                                (options.applyKernelCoverageWeight ? observed.weight : 1);
        // Lifts kOnlyHidden to 0 first, so that the first real vote counts as 1.
        votes.observationCount = std::max(votes.observationCount, 0.0) + 1;
        ++m_nodes.histograms[node].bins[bin]; // The weighted mean leaves the last two of these tallies.
    }

    compute::LinearMemory<Votes> m_votes;
};

} // namespace

std::unique_ptr<AdaptiveRangeImageIntegration> makeCpuIntegration(NodeSet& nodes, const RootCube& root,
                                                                  const AdaptiveMeshFusionOptions& options) {
    return std::make_unique<AdaptiveRangeImageIntegrationTGV>(nodes, root, options);
}

} // namespace stereo::meshfusion
