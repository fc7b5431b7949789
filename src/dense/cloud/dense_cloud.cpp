/*
 * Runs a dense reconstruction with the back end that the dynamic type of the options selects.
 * Stereo options go on to the second overload, which obtains the depth maps and then fuses them;
 * MVE options go to their own reconstruction. Both routes check the option fields before
 * reconstruction starts.
 */
#include "dense/cloud/dense_cloud.h"

#include "dense/cloud/dense_reconstruction_stereo.h"
#include "dense/depthmaps/shared_depth_maps.h"
#include "dense/mve/dense_reconstruction_mve.h"
#include "dense/reconstruction_costs.h"

MorvanePointCloud::Ptr reconstructDenseCloud(const MorvaneImageSet::Ptr& images,
                                             const DenseReconstructionOptions::Ptr& options,
                                             Approximator::Proxy& progress) {
    if (const auto stereo = std::dynamic_pointer_cast<DenseReconstructionOptionsStereo>(options)) {
        // Local to this branch, so the depth maps last through the fusion and are released on
        // return or on an exception.
        SharedDepthMaps depthMaps(images, stereo);
        return reconstructDenseCloud(images, stereo, depthMaps, progress);
    }
    if (const auto host = std::dynamic_pointer_cast<DenseReconstructionOptionsMVE>(options)) {
        checkFields(*host);
        return DenseReconstructionMVE(images, host).run(progress);
    }
    // Null options end here too, since both casts then give null.
    throw std::invalid_argument("invalid dense reconstruction options");
}

MorvanePointCloud::Ptr reconstructDenseCloud(const MorvaneImageSet::Ptr& images,
                                             const DenseReconstructionOptionsStereo::Ptr& options,
                                             SharedDepthMaps& depthMaps, Approximator::Proxy& progress) {
    // Null options are accepted by this overload and skip the check.
    if (options)
        checkFields(*options);
    const auto parts = progress.toMain(2);
    const ReconstructionSizes sizes = reconstructionSizes(*images, options.get(), nullptr, {});
    // Parts are weighted by estimated seconds. Maps that already exist weigh 0, which leaves the
    // whole bar to the fusion.
    parts->setPart(0, depthMaps.computed() ? 0 : depthMapSeconds(sizes), "Depthmap calculation");
    parts->setPart(1, cloudFusionSeconds(sizes), "Point cloud calculation");
    // Computes the maps if need be, so it has to precede the fusion that reads them.
    const auto& workspace = depthMaps.workspace(parts->part(0));
    DenseReconstructionStereo backEnd(images, options);
    backEnd.setWorkspace(workspace);
    return backEnd.run(parts->part(1));
}
