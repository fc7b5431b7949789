/*
 * Runs a reconstruction in a prepared working folder, empties the folder whether it succeeds or
 * throws, and publishes the cloud. The derived class does the work in `reconstruct`.
 */
#include "dense/dense_reconstruction_algorithm.h"

#include "dense/errors.h"
#include "dense/run_support.h"

#include "core/files/working_folder.h"
#include "core/log.h"

// The folder is derived from `m_imageSet`, which must therefore be declared first.
DenseReconstructionAlgorithm::DenseReconstructionAlgorithm(MorvaneImageSet::Ptr imageSet)
    : m_imageSet(std::move(imageSet)), m_workingFolder(dense::workingFolderOf(*m_imageSet, "pc")) {}

MorvanePointCloud::Ptr DenseReconstructionAlgorithm::run(Approximator::Proxy& progress) {
    dense::prepareWorkingFolder(*m_imageSet, m_workingFolder.dirName());
    const auto parts = progress.toMain(2);
    parts->setPart(0, 0.99, "Dense reconstruction");
    parts->setPart(1, 0.01, "Save point cloud");

    MorvanePointCloud::Ptr cloud;
    try {
        cloud = reconstruct(parts->part(0));
    } catch (...) {
        // The next run empties the folder before it uses it, and what a failed one wrote may be what filled the disk.
        cleanWorkingDirectory();
        throw;
    }
    // The cloud must not depend on files in the folder from here on.
    cleanWorkingDirectory();
    if (!cloud->hasPoints())
        throw dense::unknownError();
    dense::publishResult(*cloud, ObjectKind::PointCloud);
    parts->part(1).finish();
    return cloud;
}

void DenseReconstructionAlgorithm::cleanWorkingDirectory() const {
    // Logged and not thrown, so that it cannot replace the error `run` is passing on.
    if (!emptyWorkingFolder(m_workingFolder.path()))
        logWarning() << "Could not empty" << m_workingFolder.path();
}
