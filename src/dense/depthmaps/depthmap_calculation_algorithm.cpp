/*
 * Turns an image set into depth maps in two stages and keeps the workspace that holds them. The
 * first stage loads the selected views into a shifted scene, undistorts and tiles their images on
 * disk and fills the workspace from the tiles. The second runs the controller over it and yields
 * the box around all depths. `run` refuses bad options before it touches the folder, and hands out
 * the workspace as its last step.
 */
#include "dense/depthmaps/depthmap_calculation_algorithm.h"

#include "compute/scoped_timer.h"
#include "core/log.h"
#include "core/tr_exception.h"
#include "dense/depthmaps/depthmap_costs.h"
#include "dense/depthmaps/depthmap_use.h"
#include "dense/depthmaps/image_split.h"
#include "dense/depthmaps/workspace_preparation.h"
#include "dense/errors.h"
#include "dense/run_support.h"
#include "dense/stereo_progres.h"
#include "multiview/camera/similarity3.h"
#include "sfm/bundle/scene_conversion.h"
#include "sfm/scene/filters.h"
#include "stereo/depthmaps/controller.h"
#include "stereo/errors.h"

namespace {

using multiview::sfm::SfM_Data;

/// The shift happens in double, before the workspace makes floats of everything.
SfM_Data localScene(const MorvaneImageSet& images) {
    SfM_Data scene = MorvaneIfaceSfmCommon::bundleToSfmData(
        images.baseDirectory().absolutePath(), *images.bundle(),
        {.viewFilter = dense::selectedViews(images), .withLandmarks = true, .withControlPoints = true});
    // With an identity rotation this is a pure shift by the local origin. Floats are too coarse
    // for large world coordinates: near 500000 they lie 0.03 apart.
    const multiview::Pose3 localFrame(multiview::Mat3::Identity(), dense::localOrigin(*images.bundle()));
    multiview::sfm::transformScene({localFrame}, scene, true);
    return scene;
}

std::shared_ptr<stereo::Workspace> prepareWorkspace(const SfM_Data& scene, const std::string& folder, float exponent,
                                                    const std::vector<int>& deviceIds, Approximator::Proxy& progress) {
    // By their times on the rendered flight of 168 photographs of 3600 x 2700, at Low and at Medium.
    const auto parts = progress.main({0.15, 0.55, 0.2, 0.1});
    const SfM_Data undistorted = dense::undistortScene(scene, folder, exponent, &parts->part(0));
    // Must come before `writeTileImages`, which loads each undistorted image from the folder and
    // deletes it after cutting.
    dense::writeUndistortedImages(scene, undistorted, parts->part(1));
    // The split is chosen on the full-size scene, since `selectImageSplit` applies the level's
    // scale itself.
    const dense::TiledScene tiled = dense::splitScene(undistorted, dense::selectImageSplit(scene, exponent, deviceIds));
    dense::writeTileImages(undistorted, tiled, parts->part(2));

    auto workspace = std::make_shared<stereo::Workspace>();
    const auto workspaceParts = parts->part(3).main({1, 2});
    dense::InitializeWorkspace(tiled.scene, *workspace, &workspaceParts->part(0));
    // Reads the image folder, so it must follow `InitializeWorkspace`, which fills the fresh
    // workspace.
    workspace->workingFolder = workspace->imageFolder + "/data";
    StereoProgres views(workspaceParts->part(1));
    workspace->initialize(&views);
    return workspace;
}

/// Answers the box around all depths.
Eigen::AlignedBox3f computeDepthMaps(const std::shared_ptr<stereo::Workspace>& workspace,
                                     const std::vector<int>& deviceIds,
                                     const DepthmapCalculationAlgorithm::MapStored& stored,
                                     Approximator::Proxy& progress) {
    stereo::Controller controller(workspace, dense::photometricOptions(deviceIds));
    controller.mapStored = stored;
    StereoProgres steps(progress);
    try {
        // Must outlive the call, since its text gives the reason when the controller answers
        // false.
        const StepErrors errors;
        if (!controller.createWorkingFolder(false, &steps))
            throwWithReason(dense::unknownError(), errors.text());
    } catch (const stereo::cuda::CudaException& failure) {
        const std::runtime_error error = dense::deviceError(failure.error());
        logOut() << "DepthmapCalculationAlgorithm::run 372 message.toStdString() = " << error.what() << '\n';
        throw error;
    } catch (const FileError& error) {
        throw dense::diskError(error);
    }
    // A new box is empty, its minimum above its maximum; `run` takes an empty one as no depth
    // found.
    Eigen::AlignedBox3f span;
    controller.sceneBounds(span.min(), span.max());
    return span;
}

} // namespace

// The folder comes from the member, as the parameter has been moved from by then, so `m_imageSet`
// must stay declared before `m_workingFolder`.
DepthmapCalculationAlgorithm::DepthmapCalculationAlgorithm(MorvaneImageSet::Ptr imageSet,
                                                           DenseReconstructionOptionsStereo::Ptr options)
    : m_imageSet(std::move(imageSet)),
      m_options(std::move(options)),
      m_workingFolder(dense::workingFolderOf(*m_imageSet, "depthmaps")) {}

void DepthmapCalculationAlgorithm::run(Approximator::Proxy& progress) {
    if (!m_options)
        throw dense::missingOptionsError();
    if (m_options->deviceIds.empty())
        throw std::logic_error("no_active_workers");
    const float exponent = m_options->levelExponent();
    // By what each costs on this job: the preparation takes seconds of a stage of minutes or hours, and a share beyond
    // its time would make the stage's first rate tell nothing of the maps'.
    const DepthMapWork work =
        depthMapWork(*m_imageSet, exponent, dense::photometricOptions(m_options->deviceIds).maxSourceViews);
    // For 100 photographs of 10 megapixels at exponent 1 with 20 sources each, the preparation
    // weighs 5.6 + 16.25 = 21.85 s and the maps 7 + 3450 = 3457 s, so the first part gets under 1%
    // of the bar.
    const auto parts = splitDepthMapStage(progress, work);

    // Dropped first, so that a failed run leaves null and not a workspace whose files are gone.
    m_workspace.reset();
    std::shared_ptr<stereo::Workspace> workspace;
    {
        // Printed beside each map's own time, so that a job's log tells what its two parts took.
        const compute::ScopedTimer timer("depth maps' preparation");
        dense::prepareWorkingFolder(*m_imageSet, m_workingFolder.dirName());
        // Set after the folder is ours and before the long work, so that a caller can also clean
        // up after a run that fails halfway.
        m_tookWorkingFolder = true;
        workspace = prepareWorkspace(localScene(*m_imageSet), m_workingFolder.path().toStdString(), exponent,
                                     m_options->deviceIds, parts->part(0));
    }
    const Eigen::AlignedBox3f span = computeDepthMaps(workspace, m_options->deviceIds, m_mapStored, parts->part(1));
    progress.checkHalt();
    if (span.isEmpty())
        throw dense::unknownError();
    dense::writeSceneSpan(*workspace, span);
    m_workspace = std::move(workspace);
}
