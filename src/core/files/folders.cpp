#include "core/files/folders.h"

#include "core/log.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

/// Held by the run whose folder holds it, from just after the folder is made until the process ends, however it ends.
constexpr char kRunLockName[] = ".tollvik-run.lock";

/// As Qt names a temporary folder after the program.
QString programFolderPrefix() {
    const QString name = QCoreApplication::applicationName();
    return (name.isEmpty() ? QStringLiteral("qt_temp") : name) + '-';
}

class ProgramFolder {
public:
    ProgramFolder() : m_folder(QDir::temp().filePath(programFolderPrefix() + "XXXXXX")) {
        if (m_folder.isValid())
            lock();
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;
    ~ProgramFolder() {
        if (m_lock >= 0)
            ::close(m_lock);
    }

    QString path() const { return m_folder.path(); }

private:
    /// The lock file takes its name only once it is locked, so that no other run finds it unlocked meanwhile.
    void lock() {
        const QByteArray taking = QFile::encodeName(QDir(m_folder.path()).filePath(kRunLockName + QString(".new")));
        m_lock = ::open(taking.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0 ||
            std::rename(taking.constData(), QFile::encodeName(QDir(m_folder.path()).filePath(kRunLockName))) != 0)
            logWarning() << "Could not lock the working folder" << m_folder.path() << ":" << std::strerror(errno);
    }

    QTemporaryDir m_folder;
    int m_lock = -1;
};

/// Removes `folder` when its run lock is there and no process holds it; the lock is held meanwhile, so that two runs
/// that look at once do not both take it.
bool removeIfAbandoned(const QFileInfo& folder) {
    if (folder.isSymLink() || !folder.isDir() || folder.ownerId() != ::geteuid())
        return false;
    const QByteArray lockPath = QFile::encodeName(QDir(folder.absoluteFilePath()).filePath(kRunLockName));
    const int lock = ::open(lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (lock < 0)
        return false;
    const bool abandoned = ::flock(lock, LOCK_EX | LOCK_NB) == 0;
    const bool removed = abandoned && QDir(folder.absoluteFilePath()).removeRecursively();
    ::close(lock);
    return removed;
}

} // namespace

QDir resultsDirectory(const QDir& projectFolder) {
    return projectFolder.filePath("Qvproject/results");
}

QDir tempDirectory(const QDir& projectFolder) {
    return projectFolder.filePath("Qvproject/temp");
}

QString tempFilePath(const QDir& projectFolder, const QString& name) {
    return tempDirectory(projectFolder).filePath(name);
}

QDir programWorkingFolder() {
    static const ProgramFolder folder;
    return folder.path();
}

int removeAbandonedProgramFolders() {
    int removed = 0;
    const QFileInfoList found =
        QDir::temp().entryInfoList({programFolderPrefix() + '*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : found)
        removed += removeIfAbandoned(folder) ? 1 : 0;
    return removed;
}

bool isInDisposableFolder(const QString& path) {
    if (QDir::isRelativePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    const auto isWithin = [&clean](const QString& folder) { return clean == folder || clean.startsWith(folder + '/'); };
    if (isWithin(QDir::cleanPath(programWorkingFolder().absolutePath())))
        return true;
    // Any project's, not only the open one's: the folder of another project is emptied when that one is processed.
    const QStringList parts = clean.split('/');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        if (parts[i] == "Qvproject" && parts[i + 1] == "temp")
            return true;
    return false;
}

bool ensureResultsDirectory(const QDir& projectFolder) {
    return resultsDirectory(projectFolder).mkpath(".");
}

bool ensureUploadTempDirectory(const QDir& projectFolder) {
    return tempDirectory(projectFolder).mkpath(".");
}

QString projSubfolder(const QString& folder) {
    return folder + QDir::separator() + "proj";
}

QString applicationProjPath() {
    return projSubfolder(QCoreApplication::applicationDirPath());
}

QString writableProjPath() {
    return projSubfolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}
