/*
 * Meshes a point cloud by handing it to an external program through files in a working folder. run
 * checks the cloud, writes the input, starts the program, reads its result and trims it, strictly
 * in this order, since each step uses what the one before left behind. The folder is removed at
 * the end, and halts are checked between the steps.
 */
#include "mesh/mesh_calculation.h"

#include "core/files/working_folder.h"
#include "core/platform/external_process.h"
#include "core/progress/approximator.h"
#include "io/object_files.h"
#include "io/ply/ply_format.h"
#include "mesh/mesh_trimming.h"

#include <QCoreApplication>

namespace {

constexpr char kInputFile[] = "point_cloud.ply";
constexpr char kOutputFile[] = "mesh.ply";
/// The helper's exit code for a mesh that it cannot write is this plus the system's error number.
constexpr int kCannotWriteBase = 64;

/// The helper refuses the depth 0 of an unknown level.
int octreeDepth(int level) {
    // Level 0 gives depth 13 and level 3 gives depth 6.
    constexpr std::array kDepths{13, 12, 10, 6};
    return level >= 0 && level < std::ssize(kDepths) ? kDepths[level] : 0;
}

MorvanePointCloud::Ptr pointsOfClasses(const MorvanePointCloud& cloud, const PointClassFilter& filter) {
    std::vector<std::size_t> indices;
    for (std::size_t index = 0; index < cloud.size(); ++index)
        if (filter.accepts(cloud.point(index)))
            indices.push_back(index);
    return std::make_shared<MorvanePointCloud>(cloud, indices);
}

} // namespace

MorvaneMesh::Ptr MeshCalculation::run(Approximator::Proxy& progress) const {
    if (!m_cloud)
        throw std::logic_error("Point cloud is not set");
    progress.checkHalt();
    progress.setStatus(QCoreApplication::translate("MeshCalculation", "calculating_mesh"));
    if (!m_cloud->hasNormals())
        throw std::invalid_argument(
            QCoreApplication::translate("MeshCalculation", "cloud_without_normals").arg(m_cloud->name()).toStdString());
    // Prepared after the checks above, so a refused cloud leaves the folder as it was.
    const WorkingFolder folder(m_workingDirectory.absolutePath());

    const auto parts = progress.toMain(2);
    writeInput(parts->part(0));
    runProgram(progress);
    MorvaneMesh::Ptr mesh = readOutput(parts->part(1));
    progress.checkHalt();
    removeLowDensityRegions(mesh);
    // An exception from an earlier step bypasses this removal.
    removeWorkingFolder(folder.path());
    progress.checkHalt();
    return mesh;
}

void MeshCalculation::writeInput(Approximator::Proxy& progress) const {
    // Without a class selection nothing is copied and the cloud itself is written.
    const auto chosen = m_classes ? pointsOfClasses(*m_cloud, PointClassFilter::fromSelection(m_classes)) : nullptr;
    PLYLoadSaveFormat<MorvanePointCloud> format;
    // The points are written without the cloud's origin, which readOutput adds again.
    format.globalCoordinates = false;
    saveWithFormat(format, chosen ? *chosen : *m_cloud, m_workingDirectory.absoluteFilePath(kInputFile), progress,
                   CsHandler::metric());
}

void MeshCalculation::runProgram(const Approximator::Proxy& progress) const {
    // The file names are relative, so the program has to run in the working directory.
    const QStringList arguments{"--in",      kInputFile,  "--out",   kOutputFile,
                                "--bType",   "3",         "--depth", QString::number(octreeDepth(m_level)),
                                "--density", "--normals", "--colors"};
    // Threads that spin while they wait make the helper many times slower on a busy machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OMP_WAIT_POLICY", "passive");

    progress.checkHalt();
    const int exitCode = runExternalProcess(m_program, arguments, m_workingDirectory, nullptr, nullptr,
                                            &progress.keys().halter(), environment);
    // Checked before the exit code, so that a program ended by a halt is reported as a stop and
    // not as a failure.
    progress.checkHalt();
    // This range has to be tested before the general case below, which would also match it. Exit
    // code 92, for example, stands for system error 28.
    if (exitCode >= kCannotWriteBase)
        throw std::runtime_error(
            writeFailureText(m_workingDirectory.absoluteFilePath(kOutputFile), exitCode - kCannotWriteBase)
                .toStdString());
    if (exitCode != 0)
        throw std::invalid_argument(
            QCoreApplication::translate("MeshCalculation", "mesh_calculation_failed").toStdString());
}

MorvaneMesh::Ptr MeshCalculation::readOutput(Approximator::Proxy& progress) const {
    const QString path = m_workingDirectory.absoluteFilePath(kOutputFile);
    // The format is looked up by extension and dereferenced unchecked, so kOutputFile must keep an
    // extension that has a mesh format.
    MorvaneMesh::Ptr mesh = loadMesh(*meshFormatForExtension(path), path, progress, CsHandler::metric());
    // Added to the loaded origin and not assigned, so an offset from the file is kept.
    mesh->setOrigin(mesh->origin() + m_cloud->origin());
    return mesh;
}
