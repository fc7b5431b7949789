// The file operations of MorvaneProject.
#include "project/project.h"

#include "container/data_file.h"
#include "core/files/file_replacement.h"
#include "core/progress/approximator_halter.h"
#include "core/tr_exception.h"
#include "project/persistence/object_codecs.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace MorvaneAvro;

namespace {

avro::ValidSchema loadProjectSchema() {
    return loadSchema(":/avro/project.json", "project");
}

void requireProjectSuffix(const QString& path) {
    if (!path.endsWith(".qvx", Qt::CaseInsensitive))
        throw std::runtime_error("Unknown file extension");
}

/// Without symbolic links, if it exists. The current directory has none either, and ".." leads elsewhere through one.
QString resolvedPath(const QString& path) {
    const QFileInfo entry(path);
    return entry.exists() ? entry.canonicalFilePath() : entry.absoluteFilePath();
}

QDir folderOfFile(const QString& path) {
    return resolvedPath(QFileInfo(resolvedPath(path)).absolutePath());
}

void writeProject(const MorvaneProject& project, const QString& path, Approximator::Proxy* progress) {
    try {
        writeDataFile(path, loadProjectSchema(), progress, [&](CachingEncoder& encoder) {
            encoder.setBaseFolder(folderOfFile(path));
            avro::encode(encoder, project);
        });
    } catch (const avro::Exception& error) {
        logAvroError(error);
        throwWithReason(tr_exception("AvroTrException", "data_encoding_failed"), error.what());
    }
}

/// The project holds its folders as absolute paths.
MorvaneProject::Ptr readProject(const QString& path, Approximator::Proxy* progress) {
    MorvaneProject::Ptr project;
    try {
        readDataFile(path, loadProjectSchema(), progress, [&](CachingDecoder& decoder) {
            decoder.setBaseFolder(folderOfFile(path));
            avro::decode(decoder, project);
        });
    } catch (const StopError&) {
        throw;
    } catch (const std::runtime_error& error) {
        logAvroError(error);
        throwWithReason(tr_exception("AvroTrException", "data_decoding_failed"), error.what());
    }
    return project;
}

/// The project's own, and those that its orthophotos were calculated from. One may be listed many times.
std::vector<MorvaneImageSet*> imageSetsOf(const MorvaneProject& project) {
    std::vector<MorvaneImageSet*> sets{project.imageSet().get()};
    for (const MorvaneDOF::Ptr& orthophoto : project.dofs())
        for (const MorvaneDOF::Subimage& tile : orthophoto->subimages())
            if (tile.data && tile.data->imageSet)
                sets.push_back(tile.data->imageSet.get());
    return sets;
}

} // namespace

MorvaneProject::Ptr MorvaneProject::load(const QString& path, Approximator::Proxy* progress) {
    if (!QFileInfo::exists(path))
        throw std::runtime_error(QCoreApplication::translate("MorvaneProject", "error_no_file").toStdString());
    requireProjectSuffix(path);
    const Ptr project = readProject(path, progress);
    project->m_filePath = QFileInfo(path).absoluteFilePath();
    project->rebasePaths(project->imageSet()->baseDirectory(), false);
    project->moveToMainThread();
    return project;
}

void MorvaneProject::save(Approximator::Proxy* progress) {
    if (hasFilePath())
        setName(QFileInfo(m_filePath).completeBaseName());
    saveAs(m_filePath, progress);
}

void MorvaneProject::setFilePath(const QString& path, Approximator::Proxy* progress) {
    const QString filePath = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    // The file carries the name, but the project takes it and the path only once the file is in place.
    const QString previousName = std::exchange(m_name, QFileInfo(filePath).completeBaseName());
    try {
        saveAs(filePath, progress);
    } catch (...) {
        m_name = previousName;
        throw;
    }
    m_filePath = filePath;
    Q_EMIT projectPathChanged(m_filePath);
    Q_EMIT projectNameChanged(m_name);
}

void MorvaneProject::saveAs(const QString& path, Approximator::Proxy* progress) {
    if (path.isNull())
        throw std::logic_error("Filename not set!");
    requireProjectSuffix(path);
    // A project opened through a link is saved where the link points.
    FileReplacement replacement(path, FileReplacement::Link::Follow);
    writeProject(*this, replacement.temporaryPath(), progress);
    if (!replacement.commit())
        throw tr_exception("MorvaneProject", "save_error_write");
}

void MorvaneProject::rebasePaths(const QDir& base, bool reset) {
    const QString newBase = resolvedPath(base.absolutePath());
    for (MorvaneImageSet* images : imageSetsOf(*this))
        images->setBaseDirectory(reset ? newBase : resolvedPath(images->baseDirectory().absolutePath()));
}
