#include "io/result_copies.h"

#include "core/files/file_io.h"
#include "core/files/folders.h"
#include "core/files/names.h"
#include "core/progress/approximator.h"
#include "io/meshes/obj_format.h"
#include "io/object_files.h"
#include "io/orthophoto_files.h"
#include "io/ply/ply_format.h"
#include "io/raster/orthophoto_formats.h"
#include "project/project.h"

#include <QCoreApplication>

namespace {

/// The copy of a rendered flight's mesh at Low, 202 megatexels in one atlas and 65,000 vertices and 130,000 triangles,
/// took 2.1 s while the machine was fully loaded, nearly all of it the atlas's decoding and encoding. The vertices and
/// triangles are written in blocks on all cores: `beach`'s mesh at High, 157,000 vertices and 314,000 triangles with 24
/// megatexels, took 0.3 s in the walks, and at Medium, 101,000 and 200,000 with 28.7 megatexels, 0.24 to 0.30 s in
/// `bench_ortho textureToTrueOrthophotoOfProject`.
constexpr double kCopySecondsPerMegatexel = 0.01;
constexpr double kCopySecondsPerMillionElements = 0.15;

/// Names are typed by the user or read from a file, and must not lead out of the folder.
QString resultPath(const QDir& projectFolder, const QString& name) {
    const bool usable = !name.isEmpty() && name != "." && name != "..";
    return resultsDirectory(projectFolder).filePath(usable ? QvUtils::sanitizeFileName(name, '_') : "_");
}

/// Throws, after the object was added, when its copy could not be written.
void requireCopy(bool written, const QString& name) {
    if (!written)
        throw std::runtime_error(
            QCoreApplication::translate("QvMorvane", "result_copy_failed").arg(name).toStdString());
}

} // namespace

bool savePointCloudResult(const QDir& projectFolder, const MorvanePointCloud& cloud, const CsHandler& csHandler,
                          Approximator::Proxy* progress) {
    if (!ensureResultsDirectory(projectFolder))
        return false;
    Approximator::Root unobserved;
    saveWithFormat(PLYLoadSaveFormat<MorvanePointCloud>(), cloud, resultPath(projectFolder, cloud.name()) + ".ply",
                   progress ? *progress : unobserved, csHandler);
    return true;
}

bool saveMeshResult(const QDir& projectFolder, const MorvaneMesh& mesh, const CsHandler& csHandler,
                    Approximator::Proxy* progress) {
    const QDir folder(resultPath(projectFolder, mesh.name()));
    if (!folder.mkpath("."))
        return false;
    Approximator::Root unobserved;
    saveWithFormat(OBJLoadSaveFormat(), mesh, folder.filePath("mesh.obj"), progress ? *progress : unobserved,
                   csHandler);
    return true;
}

double meshCopySeconds(const MorvaneMesh& mesh) {
    double texels = 0;
    for (const MorvaneMesh::Texture& texture : mesh.textures())
        if (texture.image)
            texels += double(texture.image->width()) * double(texture.image->height());
    return meshCopySeconds(texels, double(mesh.size() + mesh.triangleCount()));
}

double meshCopySeconds(double texels, double elements) {
    return kCopySecondsPerMegatexel * texels / 1e6 + kCopySecondsPerMillionElements * elements / 1e6;
}

bool saveOrthophotoResult(const QDir& projectFolder, const MorvaneDOF& orthophoto, const CsHandler& csHandler) {
    if (!ensureResultsDirectory(projectFolder))
        return false;
    Approximator::Root unobserved;
    saveDOF(JPGLoadSaveFormat(), orthophoto, resultPath(projectFolder, orthophoto.name()) + ".jpg", unobserved,
            csHandler);
    return true;
}

QString saveImageToResults(const QDir& projectFolder, const QImage& image, const QString& baseName) {
    Approximator::Root unobserved;
    const QString path = resultPath(projectFolder, baseName) + ".png";
    return ensureResultsDirectory(projectFolder) && writeImageFile(path, image, unobserved) ? path : QString();
}

void addPointCloudWithCopy(MorvaneProject& project, const std::shared_ptr<MorvanePointCloud>& cloud,
                           const CsHandler& csHandler, Approximator::Proxy* progress) {
    project.addPointCloud(cloud);
    requireCopy(savePointCloudResult(project.imageSet()->baseDirectory(), *cloud, csHandler, progress), cloud->name());
}

void addMeshWithCopy(MorvaneProject& project, const std::shared_ptr<MorvaneMesh>& mesh, const CsHandler& csHandler,
                     Approximator::Proxy* progress) {
    project.addMesh(mesh);
    requireCopy(saveMeshResult(project.imageSet()->baseDirectory(), *mesh, csHandler, progress), mesh->name());
}
