/*
 * Filters the depth maps of a stereo workspace, fuses them into chunk files, gathers these in one
 * file and reads that into a cloud. Each stage works on what the one before it left, the later
 * ones through paths in the working folder, so their order is fixed. Options and workspace must
 * both be there before the run, which stops with an error otherwise. A single progress is split
 * among the stages.
 */
#include "dense/cloud/dense_reconstruction_stereo.h"

#include "core/log.h"
#include "dense/cloud/fused_points.h"
#include "dense/depthmaps/depthmap_use.h"
#include "dense/errors.h"
#include "dense/run_support.h"
#include "dense/stereo_progres.h"
#include "stereo/fusion/fusion.h"

#include <QCoreApplication>
#include <QtMath>

namespace {

constexpr dense::FilterLimits kFilterLimits = {.reprojectionPixels = 1.5f, .normalDegrees = 20, .color = 100};

// The angle is held in radians and shown in degrees.
void logOptions(const DenseReconstructionOptionsStereo& options) {
    logOut() << "spatial_dispersion: " << options.spatialDispersion << '\n'
             << "color_dispersion: " << options.colorDispersion << '\n'
             << "fusion_min_points: " << options.fusionMinPoints << '\n'
             << "fusion_max_reprojection_error: " << options.fusionMaxReprojectionError << '\n'
             << "fusion_max_angle_error: " << qRadiansToDegrees(options.fusionMaxAngleError) << '\n'
             << "fusion_max_color_error: " << options.fusionMaxColorError << '\n';
}

std::vector<std::string> fuseIntoChunks(const std::shared_ptr<stereo::Workspace>& workspace, const QDir& folder,
                                        Approximator::Proxy& progress) {
    const Eigen::AlignedBox3f span = dense::readSceneSpan(*workspace);
    StereoProgres steps(progress);
    std::vector<std::string> chunks;
    try {
        // `run` fills `chunks` with the paths that `writeFusedPoints` reads later. A `FileError`
        // becomes the error for a disk failure; other exceptions pass through unchanged.
        stereo::Fusion(workspace, folder.path().toStdString()).run(chunks, false, span.min(), span.max(), &steps);
    } catch (const FileError& error) {
        throw dense::diskError(error);
    }
    return chunks;
}

} // namespace

DenseReconstructionStereo::DenseReconstructionStereo(MorvaneImageSet::Ptr imageSet,
                                                     DenseReconstructionOptionsStereo::Ptr options)
    : DenseReconstructionAlgorithm(std::move(imageSet)), m_options(std::move(options)) {}

MorvanePointCloud::Ptr DenseReconstructionStereo::reconstruct(Approximator::Proxy& progress) {
    // Checked before the logging, which dereferences the options.
    if (!m_options)
        throw dense::missingOptionsError();
    if (!m_workspace)
        throw dense::missingWorkspaceError();
    logOptions(*m_options);
    // As their times came in the walks of the long jobs: the filtering took a quarter to a third of the fusion's time
    // on `ranch` and the rendered flight at Medium and `beach` at High, and the reading of the fused points and the
    // removal of their file, shown as the results' saving, 1 to 5 % of it.
    const auto parts = progress.toMain(5);
    parts->setPart(0, 0.3, "Depthmap filtering");
    parts->setPart(1, 0.3, "Depthmap fusion");
    parts->setPart(2, 0.4, "Points fusion");
    parts->setPart(3, 0.02, "Cloud reading");
    parts->setPart(4, 0.005, "Cloud file's removal");
    parts->setStatus(QCoreApplication::translate("MorReconstruction", "running_dense_reconstruction"));

    dense::filterDepthMaps(m_workspace, kFilterLimits, parts->part(0));
    const std::vector<std::string> chunks = fuseIntoChunks(m_workspace, workingFolder(), parts->part(1));
    // It lies in the working folder, so if a later step throws, the cleaning in `run` takes it
    // away.
    const std::string fusedPath = workingFolder().filePath("fused.bin").toStdString();
    StereoProgres chunkSteps(parts->part(2));
    dense::writeFusedPoints(chunks, fusedPath, &chunkSteps);

    progress.setStatus(QCoreApplication::translate("MorReconstruction", "saving_results"));
    auto cloud = std::make_shared<MorvanePointCloud>();
    StereoProgres readSteps(parts->part(3));
    cloud->storedPoints() = dense::readFusedPoints(fusedPath, &readSteps);
    StereoProgres removalSteps(parts->part(4));
    // The points are in memory by now. A file that resists removal does not fail the run.
    dense::removeFusedPoints(fusedPath, &removalSteps);
    cloud->resetHistory();
    cloud->rebuildPointClasses();
    // True of every point, since `toCloudPoint` copies the normal of each record.
    cloud->setHasNormals(true);
    // The positions were taken from the records unchanged, so the origin is stored beside them and
    // not added to each.
    cloud->setOrigin(dense::localOrigin(*imageSet().bundle()));
    return cloud;
}
