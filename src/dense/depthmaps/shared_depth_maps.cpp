/*
 * The calculation runs while there is no workspace yet, and later calls get the one it left; the
 * folder is removed only by an object whose calculation took it.
 */
#include "dense/depthmaps/shared_depth_maps.h"

#include "core/files/working_folder.h"

#include <QCoreApplication>

SharedDepthMaps::SharedDepthMaps(MorvaneImageSet::Ptr images, DenseReconstructionOptionsStereo::Ptr options)
    : m_calculation(std::move(images), std::move(options)) {}

SharedDepthMaps::~SharedDepthMaps() {
    if (m_calculation.tookWorkingFolder())
        removeWorkingFolder(m_calculation.workingDirectory());
}

const std::shared_ptr<stereo::Workspace>& SharedDepthMaps::workspace(Approximator::Proxy& progress) {
    // The test is on the workspace itself, so a run that ended without one is started again by the
    // next call.
    if (computed()) {
        progress.finish();
    } else {
        progress.setStatus(QCoreApplication::translate("MorReconstruction", "computing_depth_maps"));
        m_calculation.run(progress);
    }
    return m_calculation.workspace();
}
