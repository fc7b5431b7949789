/*
 * Opens a project named by the environment, points it at links to its photographs in the
 * benchmark's folder, and rebuilds the stereo workspace over the depth maps kept there. The second
 * function takes the images and options that the first returns, and finds the maps' folder through
 * the base directory that the first has set.
 */
#include "kept_maps.h"

#include "dense/depthmaps/image_split.h"
#include "dense/depthmaps/workspace_preparation.h"
#include "dense/run_support.h"
#include "sfm/bundle/scene_conversion.h"
#include "sfm/scene/filters.h"
#include "stereo/workspace/workspace.h"

#include <QDir>
#include <QFile>

KeptMaps openKeptMaps(benchmark::State& state) {
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    const QString folder = qEnvironmentVariable("TOLLVIK_BENCH_MAPS");
    if (path.isEmpty() || folder.isEmpty()) {
        state.SkipWithError("TOLLVIK_BENCH_PROJECT and TOLLVIK_BENCH_MAPS must be set");
        return {};
    }
    auto project = MorvaneProject::load(path);
    // A project without a bundle is refused here because keptWorkspace dereferences the bundle
    // unchecked.
    if (!project || !project->imageSet()->bundle()) {
        state.SkipWithError("the project cannot be read");
        return {};
    }
    // Read before the base directory is changed below, as it is the source of the links.
    const QDir photographs = qEnvironmentVariableIsSet("TOLLVIK_BENCH_PHOTOS")
                                 ? QDir(qEnvironmentVariable("TOLLVIK_BENCH_PHOTOS"))
                                 : project->imageSet()->baseDirectory();
    const QDir links(QDir(folder).filePath("photos"));
    links.mkpath(".");
    // Names already present are left alone, so a later run with the same folder reuses its links.
    for (const QString& name : photographs.entryList({"*.JPG", "*.jpg", "*.jpeg", "*.tif", "*.png"}, QDir::Files))
        if (!QFileInfo::exists(links.filePath(name)))
            QFile::link(photographs.filePath(name), links.filePath(name));
    project->imageSet()->setBaseDirectory(links);
    const int level = qEnvironmentVariableIsSet("TOLLVIK_BENCH_LEVEL")
                          ? qEnvironmentVariableIntValue("TOLLVIK_BENCH_LEVEL")
                          : DenseReconstructionOptions::Low;
    return {std::move(project), std::make_shared<DenseReconstructionOptionsStereo>(level)};
}

std::shared_ptr<stereo::Workspace> keptWorkspace(const MorvaneImageSet& images,
                                                 const DenseReconstructionOptionsStereo& options) {
    using namespace multiview::sfm;
    SfM_Data scene = MorvaneIfaceSfmCommon::bundleToSfmData(
        images.baseDirectory().absolutePath(), *images.bundle(),
        {.viewFilter = dense::selectedViews(images), .withLandmarks = true, .withControlPoints = true});
    // The rotation is the identity, so the scene is only shifted to its local origin; this comes
    // before the undistortion so that the tiles are cut from the shifted scene.
    transformScene({multiview::Pose3(multiview::Mat3::Identity(), dense::localOrigin(*images.bundle()))}, scene, true);
    const float exponent = options.levelExponent();
    const std::string folder = dense::workingFolderOf(images, "depthmaps").path().toStdString();
    const SfM_Data undistorted = dense::undistortScene(scene, folder, exponent);
    // The split is chosen from the scene before undistortion but applied to the undistorted one,
    // with the same level exponent for both.
    const dense::TiledScene tiled =
        dense::splitScene(undistorted, dense::selectImageSplit(scene, exponent, options.deviceIds));
    auto workspace = std::make_shared<stereo::Workspace>();
    dense::InitializeWorkspace(tiled.scene, *workspace);
    // The image folder is read here, so this has to stay after InitializeWorkspace.
    workspace->workingFolder = workspace->imageFolder + "/data";
    workspace->initialize();
    return workspace;
}
