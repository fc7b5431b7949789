// The file operations of MorvaneProject.
#include "project/project.h"

#include "container/data_file.h"
#include "container/frame_stream.h"
#include "core/files/file_error.h"
#include "core/files/file_replacement.h"
#include "core/log.h"
#include "core/progress/approximator_halter.h"
#include "core/tr_exception.h"
#include "project/persistence/object_codecs.h"
#include "project/persistence/stored_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <optional>

using namespace MorvaneAvro;

namespace {

avro::ValidSchema loadProjectSchema() {
    return loadSchema(":/avro/project.json", "project");
}

/// In the user's language.
[[noreturn]] void fail(const char* key, const QString& path) {
    throw std::runtime_error(
        QCoreApplication::translate("MorvaneProject", key).arg(QDir::toNativeSeparators(path)).toStdString());
}

[[noreturn]] void failToWrite(const QString& path, const QString& cause) {
    throw std::runtime_error(QCoreApplication::translate("MorvaneProject", "project_not_written")
                                 .arg(QDir::toNativeSeparators(path), cause)
                                 .toStdString());
}

/// Names, beside the missing file, the whole project that a save of it left when it was interrupted before it could
/// put it in place: the only copy of that work, which is kept.
[[noreturn]] void failMissing(const QString& path) {
    for (const QString& left : abandonedReplacementsOf(QFileInfo(path).absoluteFilePath()))
        if (isWholeDataFile(left))
            throw std::runtime_error(QCoreApplication::translate("MorvaneProject", "project_file_missing_save_left")
                                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(left))
                                         .toStdString());
    fail(QT_TRANSLATE_NOOP("MorvaneProject", "project_file_missing"), path);
}

/// Removes what saves of `file` that were interrupted left of it unfinished, which cannot be opened, once `file` is
/// whole: `isWhole` says so where that is known, as for a file just read, else it is checked. A whole project that one
/// left may hold work that `file` lacks: it is kept, and named in the text returned, empty when there is none. Those of
/// saves that may still run stay.
QString removeAbandonedSaves(const QString& file, std::optional<bool> isWhole) {
    QStringList kept;
    for (const QString& left : abandonedReplacementsOf(file)) {
        if (isWholeDataFile(left)) {
            kept << QDir::toNativeSeparators(left);
            continue;
        }
        if (!isWhole)
            isWhole = isWholeDataFile(file);
        if (*isWhole && !QFile::remove(left))
            logWarning() << "Could not remove" << left << ", left by a save that was interrupted";
    }
    if (kept.isEmpty())
        return {};
    return QCoreApplication::translate("MorvaneProject", "interrupted_save_kept")
        .arg(kept.join(", "), QDir::toNativeSeparators(file));
}

void requireProjectSuffix(const QString& path) {
    if (!path.endsWith(".qvx", Qt::CaseInsensitive))
        fail(QT_TRANSLATE_NOOP("MorvaneProject", "not_project_file"), path);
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

/// The container's failure `error` as a `NamedError` of its key, with `key`'s text naming the file before it; the
/// coder's reason stays below.
[[noreturn]] void failAtFile(const tr_exception& error, const char* key, const QString& path) {
    const auto* write = dynamic_cast<const MorvaneAvro::WriteFailure*>(&error);
    const QString reason =
        write && write->errorNumber() != 0 ? systemErrorText(write->errorNumber()) : error.translated();
    const NamedError named(
        error.key(), QCoreApplication::translate("MorvaneProject", key).arg(QDir::toNativeSeparators(path), reason));
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& reason) {
        throwWithReason(named, reason.what());
    }
    throw named;
}

MorvaneProject::Ptr readProjectFile(const QString& path, Approximator::Proxy* progress) try {
    return readProject(path, progress);
} catch (const tr_exception& error) {
    failAtFile(error, QT_TRANSLATE_NOOP("MorvaneProject", "project_not_read"), path);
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

QString storedProjectName(const QString& path) try {
    DataFileReader reader(path, loadProjectSchema());
    decodeTypesUnion(reader.decoder());
    return avro::decoded<QString>(reader.decoder());
} catch (const std::exception&) {
    return {};
}

MorvaneProject::Ptr MorvaneProject::load(const QString& path, Approximator::Proxy* progress) {
    if (!QFileInfo::exists(path))
        failMissing(path);
    requireProjectSuffix(path);
    const Ptr project = readProjectFile(path, progress);
    project->m_interruptedSavesNote = removeAbandonedSaves(resolvedPath(path), true);
    project->m_filePath = QFileInfo(path).absoluteFilePath();
    project->rebasePaths(project->imageSet()->baseDirectory(), false);
    project->moveToMainThread();
    return project;
}

MorvaneProject::Ptr MorvaneProject::loadInPlaceOf(const QString& file, const QString& copy,
                                                  Approximator::Proxy* progress) {
    requireProjectSuffix(file);
    const Ptr project = load(copy, progress);
    project->m_filePath = QFileInfo(file).absoluteFilePath();
    project->m_name = QFileInfo(file).completeBaseName();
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
    if (!QFileInfo(path).absoluteDir().exists())
        failToWrite(path, QCoreApplication::translate("LoadSaveMessages", "folder_missing_error"));
    // A project opened through a link is saved where the link points.
    FileReplacement replacement(path, FileReplacement::Link::Follow);
    try {
        writeProject(*this, replacement.temporaryPath(), progress);
    } catch (const tr_exception& error) {
        failAtFile(error, QT_TRANSLATE_NOOP("MorvaneProject", "project_not_written"), path);
    }
    if (!replacement.commit())
        failToWrite(path, systemErrorText(replacement.errorNumber()));
    removeAbandonedSaves(replacement.target(), std::nullopt);
}

void MorvaneProject::rebasePaths(const QDir& base, bool reset) {
    const QString newBase = resolvedPath(base.absolutePath());
    for (MorvaneImageSet* images : imageSetsOf(*this))
        images->setBaseDirectory(reset ? newBase : resolvedPath(images->baseDirectory().absolutePath()));
}
