#pragma once

#include "dense/dense_reconstruction_algorithm.h"
#include "dense/dense_reconstruction_options.h"

namespace stereo {
struct Workspace;
}

/// The main back end: filters the depth maps of a `DepthmapCalculationAlgorithm` and fuses them into a cloud.
class DenseReconstructionStereo final : public DenseReconstructionAlgorithm {
public:
    DenseReconstructionStereo(MorvaneImageSet::Ptr imageSet, DenseReconstructionOptionsStereo::Ptr options);

    /// Needed before `run`. It must stem from the image set's present orientation.
    void setWorkspace(std::shared_ptr<stereo::Workspace> workspace) { m_workspace = std::move(workspace); }

private:
    MorvanePointCloud::Ptr reconstruct(Approximator::Proxy& progress) override;

    DenseReconstructionOptionsStereo::Ptr m_options;
    std::shared_ptr<stereo::Workspace> m_workspace;
};
