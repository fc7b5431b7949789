/*
 * Runs the voting of the views as kernels on a compute device, which may also be the host, and
 * brings the results back into the host's nodes. The votes, cells and radii sit in a Ballot that
 * lives from construction to applyWeightsToBins; integrate must not be called after that, since
 * its kernel works on them. For each view integrate builds a depth pyramid and adds to the same
 * votes. The start value of u is computed here for the host integration as well, from the
 * histograms, and so needs them finished.
 */
#include "compute/for_each.h"
#include "stereo/meshfusion/optimisation/integration_kernels.h"
#include "stereo/meshfusion/optimisation/mirror.h"
#include "stereo/meshfusion/optimisation/range_image_integration.h"
#include "stereo/meshfusion/optimisation/tgv_optimization.h"
#include "stereo/meshfusion/reporting.h"

#include <atomic>
#include <cstring>

namespace stereo::meshfusion {
namespace {

/// The votes of a treetop of twenty million nodes take a gigabyte. On the host they are zeroed on all cores, a block at
/// a time, and each block tells its share done.
constexpr std::size_t kZeroedBytesPerBlock = std::size_t(1) << 22;

template <class Votes>
void zeroVotes(const compute::Device& device, Votes& votes, const Checkpoint& checkpoint) {
    const std::size_t bytes = votes.pitch() * votes.height() * votes.channels();
    if (!device.isHost()) {
        votes.fillMemory();
        checkpoint.done(1);
        return;
    }
    char* const memory = reinterpret_cast<char*>(votes.data());
    // Rounded up, so that 10 MiB make two blocks of 4 MiB and one of 2 MiB, which the minimum
    // below cuts to size.
    const auto blocks = std::int64_t((bytes + kZeroedBytesPerBlock - 1) / kZeroedBytesPerBlock);
    std::atomic<std::int64_t> zeroed = 0;
    compute::forEachOnHost(blocks, [&](std::int64_t block) {
        const std::size_t begin = std::size_t(block) * kZeroedBytesPerBlock;
        std::memset(memory + begin, 0, std::min(kZeroedBytesPerBlock, bytes - begin));
        checkpoint.done(double(++zeroed) / double(blocks));
    });
}

compute::Float3 toFloat3(const Eigen::Vector3f& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// What is needed only while the views vote. Its making tells `checkpoint` the share done.
struct Ballot {
    Ballot(const compute::Device& device, const NodeSet& nodes, const Checkpoint& checkpoint)
        : hostCells(nodes.cells()),
          cells(device, hostCells),
          radii(device, nodes.radii),
          votes(device, nodes.sizeOfSetA(), 1) {
        zeroVotes(device, votes, checkpoint);
    }

    // Must stay declared above the cells: members are initialised in this order, and on the host
    // the mirror is a view of this very vector.
    std::vector<Cell> hostCells;
    Mirror<const Cell> cells;
    Mirror<const float> radii;
    // One row with a column for each voxel of set A. The extra channel counts the observations.
    compute::PitchMemory<float, kObservationChannel + 1> votes;
};

class AdaptiveRangeImageIntegrationGPU final : public AdaptiveRangeImageIntegration {
public:
    AdaptiveRangeImageIntegrationGPU(const compute::Device& device, NodeSet& nodes, const RootCube& root,
                                     const AdaptiveMeshFusionOptions& options)
        : AdaptiveRangeImageIntegration(device, nodes, root, options),
          m_ballot(std::make_unique<Ballot>(device, nodes, Checkpoint(options.progress))) {}

    // The levels are made in integrate from the view's plain depth map.
    bool usesPyramids() const override { return false; }

    void integrate(const LoadedView& loaded) override {
        const SrcView& view = *loaded.view;
        const int levels = m_options.mipmaps ? std::max<int>(m_options.mipmapLevels, 1) : 1;
        cuda::DepthPyramid pyramid(m_device, view.width, view.height, levels);
        // Level 0 has to be filled first, as the coarser levels are derived from it.
        pyramid.writeData(view.depth.data());
        pyramid.generateLevels();

        const IntegrationOptions& options = m_options.integration;
        compute::forEach(m_device, m_nodes.sizeOfSetA(),
                         Integrate{.rootOrigin = toFloat3(m_root.origin),
                                   .rootExtent = m_root.extent,
                                   .cells = m_ballot->cells.data(),
                                   .radii = m_ballot->radii.data(),
                                   .votes = m_ballot->votes.deviceImage(),
                                   .K = compute::Float3x3::fromColumnMajor(view.K.data()),
                                   .R = compute::Float3x3::fromColumnMajor(view.R.data()),
                                   .cameraCentre = toFloat3(view.C),
                                   .pyramid = pyramid.imagePyramid(),
                                   .truncationScale = options.nearSurfaceWidthFactor,
                                   .occlusionScale = options.occlusionWidthFactor,
                                   .applyFootprintWeight = options.applyFootprintWeight,
                                   .applyKernelCoverageWeight = options.applyKernelCoverageWeight});
    }

    void applyWeightsToBins() override {
        const IntegrationOptions& options = m_options.integration;
        // The kernel writes set A only, but the download replaces the whole array. The mirror
        // therefore starts as a full copy, which brings the histograms of the other nodes back
        // unchanged.
        const Mirror<Histogram> histograms(m_device, m_nodes.histograms);
        compute::forEach(m_device, m_nodes.sizeOfSetA(),
                         ApplyWeightsToBins{m_ballot->votes.deviceImage(), histograms.data(),
                                            options.useRebalancingWithReliability, options.unvotedToFull});
        histograms.download();
        // Frees the votes and the copies of the cells and radii before the optimisation needs
        // memory of its own.
        m_ballot.reset();
    }

    OptimizationLog optimize(std::uint64_t iterations) override {
        optimizeOnDevice(m_device, m_nodes, m_options, iterations);
        // No energies are recorded on this path, so the log is empty.
        return {};
    }

private:
    std::unique_ptr<Ballot> m_ballot;
};

} // namespace

void AdaptiveRangeImageIntegration::initializeU() {
    const Mirror<const Histogram> histograms(m_device, m_nodes.histograms);
    // Not write-only, although the kernel sets nothing but u: w and the nodes outside set A must
    // survive the download, so their values have to be on the device first.
    const Mirror<PrimalValues> primal(m_device, m_nodes.primal);
    compute::forEach(m_device, m_nodes.sizeOfSetA(),
                     InitializeU{histograms.data(), primal.data(), m_options.integration.emptySpaceWeight});
    primal.download();
}

std::unique_ptr<AdaptiveRangeImageIntegration> makeDeviceIntegration(const compute::Device& device, NodeSet& nodes,
                                                                     const RootCube& root,
                                                                     const AdaptiveMeshFusionOptions& options) {
    return std::make_unique<AdaptiveRangeImageIntegrationGPU>(device, nodes, root, options);
}

} // namespace stereo::meshfusion
