#pragma once

#include "core/progress/approximator.h"
#include "project/cloud/point_cloud.h"
#include "project/images/image_set.h"

#include <QDir>

/// A way from an oriented image set to a dense point cloud: `DenseReconstructionStereo` or `DenseReconstructionMVE`.
/// An object serves one run, and writes nowhere but in "Qvproject/temp/pc" under the image set's folder.
class DenseReconstructionAlgorithm {
public:
    virtual ~DenseReconstructionAlgorithm() = default;

    /// The cloud is in project coordinates, has normals and a name, and belongs to the main thread.
    /// Throws `StopError`, or an exception with the text to show; a run that finds no point is such a failure. A run
    /// that throws leaves its working folder empty too.
    MorvanePointCloud::Ptr run(Approximator::Proxy& progress);

    /// Leaves the working folder existing and empty.
    /// What a finished run leaves: the empty folder.
    void cleanWorkingDirectory() const;

protected:
    explicit DenseReconstructionAlgorithm(MorvaneImageSet::Ptr imageSet);

    virtual MorvanePointCloud::Ptr reconstruct(Approximator::Proxy& progress) = 0;

    const MorvaneImageSet& imageSet() const { return *m_imageSet; }
    const QDir& workingFolder() const { return m_workingFolder; }

private:
    MorvaneImageSet::Ptr m_imageSet;
    QDir m_workingFolder;
};
