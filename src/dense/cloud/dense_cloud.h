/// A dense point cloud of the oriented photographs: the step that the window's dense reconstruction, its one-step
/// reconstruction and a script's `denseReconstruction` run alike.
#pragma once

#include "dense/dense_reconstruction_options.h"
#include "project/cloud/point_cloud.h"
#include "project/images/image_set.h"

class SharedDepthMaps;

/// With stereo options, depth maps on a part of `progress` and their fusion on another, the maps removed on every
/// path out; with host options, the host's reconstruction. The cloud is named "PointCloud_" and the time. Throws
/// `std::invalid_argument` for options of neither kind, `FieldRangeError` for options outside their limits before any
/// work, `StopError`, or an exception with the text to show.
MorvanePointCloud::Ptr reconstructDenseCloud(const MorvaneImageSet::Ptr& images,
                                             const DenseReconstructionOptions::Ptr& options,
                                             Approximator::Proxy& progress);

/// The fusion of `depthMaps`, which it computes first on a part of `progress` when no earlier step has.
MorvanePointCloud::Ptr reconstructDenseCloud(const MorvaneImageSet::Ptr& images,
                                             const DenseReconstructionOptionsStereo::Ptr& options,
                                             SharedDepthMaps& depthMaps, Approximator::Proxy& progress);
