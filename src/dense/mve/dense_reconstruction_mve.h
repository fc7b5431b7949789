#pragma once

#include "dense/dense_reconstruction_algorithm.h"
#include "dense/dense_reconstruction_options.h"

/// The second back end, from photographs to cloud in one run and always on the host: it exports the scene, computes a
/// depth map for each enabled, oriented view at a quarter of its size or less, and merges the maps' samples.
///
/// The depth maps come from the same engine as those of `DenseReconstructionStereo`, with at most 20 sources of which
/// 3 must support a pixel. The level and the number of threads are its only settings.
class DenseReconstructionMVE final : public DenseReconstructionAlgorithm {
public:
    DenseReconstructionMVE(MorvaneImageSet::Ptr imageSet, DenseReconstructionOptionsMVE::Ptr options);

private:
    MorvanePointCloud::Ptr reconstruct(Approximator::Proxy& progress) override;
    void runMvs(const std::set<std::uint64_t>& selected, Approximator::Proxy& progress) const;
    MorvanePointCloud::Ptr readResult() const;
    QString resultPath() const { return workingFolder().filePath("out.ply"); }

    DenseReconstructionOptionsMVE::Ptr m_options;
};
