/// The copies that the program keeps of its results, in the project's results folder and named after them.
/// Each gives false when that folder cannot be made, and throws `std::invalid_argument` when the save fails.
#pragma once

#include <QDir>

class CsHandler;
class MorvaneDOF;
class MorvaneMesh;
class MorvanePointCloud;
class QImage;

/// As PLY.
bool savePointCloudResult(const QDir& projectFolder, const MorvanePointCloud& cloud, const CsHandler& csHandler);
/// As "mesh.obj", in a folder of its own.
bool saveMeshResult(const QDir& projectFolder, const MorvaneMesh& mesh, const CsHandler& csHandler);
/// As JPEG with a world file.
bool saveOrthophotoResult(const QDir& projectFolder, const MorvaneDOF& orthophoto, const CsHandler& csHandler);

/// As PNG. Returns the file's path, or a null string for any failure.
QString saveImageToResults(const QDir& projectFolder, const QImage& image, const QString& baseName);
