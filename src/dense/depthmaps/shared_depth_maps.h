#pragma once

#include "dense/depthmaps/depthmap_calculation_algorithm.h"

/// The depth maps that the steps of one job share: computed by the first step that asks for them, and removed with
/// their folder, which can take many gigabytes, when this object goes, whatever happened after the job took the
/// folder. A job that never took it, refused because another run works there, leaves it alone.
class SharedDepthMaps {
public:
    SharedDepthMaps(MorvaneImageSet::Ptr images, DenseReconstructionOptionsStereo::Ptr options);
    ~SharedDepthMaps();
    SharedDepthMaps(const SharedDepthMaps&) = delete;
    SharedDepthMaps& operator=(const SharedDepthMaps&) = delete;

    bool computed() const { return m_calculation.workspace() != nullptr; }
    /// Null when it was given none.
    const DenseReconstructionOptionsStereo* options() const { return m_calculation.options(); }
    /// As `DepthmapCalculationAlgorithm::setMapStored`, for the maps that are yet to be computed.
    void setMapStored(DepthmapCalculationAlgorithm::MapStored stored) { m_calculation.setMapStored(std::move(stored)); }
    /// Computes the maps on `progress` when no step has yet, else finishes it at once. Throws what
    /// `DepthmapCalculationAlgorithm::run` throws.
    const std::shared_ptr<stereo::Workspace>& workspace(Approximator::Proxy& progress);

private:
    DepthmapCalculationAlgorithm m_calculation;
};
