/// The copies that the program keeps of its results, in the project's results folder and named after them.
/// Each gives false when that folder cannot be made, and throws `std::invalid_argument` when the save fails.
#pragma once

#include <QDir>

#include <memory>

namespace Approximator {
class Proxy;
}
class CsHandler;
class MorvaneDOF;
class MorvaneMesh;
class MorvanePointCloud;
class MorvaneProject;
class QImage;

/// As PLY, counting its points on `progress` when that is given.
bool savePointCloudResult(const QDir& projectFolder, const MorvanePointCloud& cloud, const CsHandler& csHandler,
                          Approximator::Proxy* progress = nullptr);
/// As "mesh.obj", in a folder of its own, on `progress` where that is given: a large atlas takes seconds.
bool saveMeshResult(const QDir& projectFolder, const MorvaneMesh& mesh, const CsHandler& csHandler,
                    Approximator::Proxy* progress = nullptr);
/// What `saveMeshResult` foresees that it will take, in seconds on a shared machine: the atlases are decoded and
/// encoded again, and each vertex and triangle written as text on all cores.
double meshCopySeconds(const MorvaneMesh& mesh);
/// The same for a mesh of `texels` in its atlases and `elements` vertices and triangles.
double meshCopySeconds(double texels, double elements);
/// As JPEG with a world file.
bool saveOrthophotoResult(const QDir& projectFolder, const MorvaneDOF& orthophoto, const CsHandler& csHandler);

/// Add the result to the project, then write its copy into the results folder below the image set's folder: a copy
/// that fails loses no work, and throws `std::runtime_error` with the text to show (or what the save throws). The
/// cloud's copy is counted on `progress` when that is given.
void addPointCloudWithCopy(MorvaneProject& project, const std::shared_ptr<MorvanePointCloud>& cloud,
                           const CsHandler& csHandler, Approximator::Proxy* progress = nullptr);
void addMeshWithCopy(MorvaneProject& project, const std::shared_ptr<MorvaneMesh>& mesh, const CsHandler& csHandler,
                     Approximator::Proxy* progress = nullptr);

/// As PNG. Returns the file's path, or a null string for any failure.
QString saveImageToResults(const QDir& projectFolder, const QImage& image, const QString& baseName);
