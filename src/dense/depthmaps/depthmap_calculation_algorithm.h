#pragma once

#include "core/progress/approximator.h"
#include "dense/dense_reconstruction_options.h"
#include "project/images/image_set.h"

#include <QDir>

#include <cstdint>
#include <functional>

namespace stereo {
struct Workspace;
}

/// Computes a depth map for every enabled, oriented view: the first step of `DenseReconstructionStereo` and of
/// `SurfaceReconstruction`.
///
///     DepthmapCalculationAlgorithm depthMaps(images, options);
///     depthMaps.run(parts->part(0));
///     DenseReconstructionStereo backEnd(images, options);
///     backEnd.setWorkspace(depthMaps.workspace());
///     const auto cloud = backEnd.run(parts->part(1));
///     if (depthMaps.tookWorkingFolder())
///         removeWorkingFolder(depthMaps.workingDirectory());
///
/// The maps hold for as long as the orientation does not change, and may serve any number of later steps.
class DepthmapCalculationAlgorithm {
public:
    DepthmapCalculationAlgorithm(MorvaneImageSet::Ptr imageSet, DenseReconstructionOptionsStereo::Ptr options);

    /// Empties the working folder first. A photograph that cannot be read only loses its view.
    /// Throws `StopError`, or an exception with the text to show; a run that finds no depth is such a failure.
    void run(Approximator::Proxy& progress);

    /// Null until a run has succeeded.
    const std::shared_ptr<stereo::Workspace>& workspace() const { return m_workspace; }
    /// Null when it was given none.
    const DenseReconstructionOptionsStereo* options() const { return m_options.get(); }

    /// "Qvproject/temp/depthmaps" under the image set's folder. The caller removes it when it is done with the maps,
    /// and only when a run took it: a run refused before, another run's for instance, is not this one's to remove.
    QString workingDirectory() const { return m_workingFolder.path(); }
    /// Whether a run has prepared the working folder for itself.
    bool tookWorkingFolder() const { return m_tookWorkingFolder; }

    /// Told each map's pixels that have a depth and all its pixels as a run saves it, from any thread, one map at a
    /// time: maps that an earlier run left are not told.
    using MapStored = std::function<void(std::int64_t depthPixels, std::int64_t pixels)>;
    void setMapStored(MapStored stored) { m_mapStored = std::move(stored); }

private:
    MorvaneImageSet::Ptr m_imageSet;
    DenseReconstructionOptionsStereo::Ptr m_options;
    std::shared_ptr<stereo::Workspace> m_workspace;
    QDir m_workingFolder;
    bool m_tookWorkingFolder = false;
    MapStored m_mapStored;
};
