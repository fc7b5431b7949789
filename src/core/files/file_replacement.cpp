#include "core/files/file_replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// `errno` just after a system call that failed: never 0, so that it always reads as a failure.
int failureNumber() {
    const int cause = errno;
    return cause != 0 ? cause : EIO;
}

/// 0, or the `errno` of the call that failed.
int forceToDisk(const QString& path) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return failureNumber();
    const int synced = ::fsync(descriptor) == 0 ? 0 : failureNumber();
    const int closed = ::close(descriptor) == 0 ? 0 : failureNumber();
    return synced != 0 ? synced : closed;
}

QString temporaryBeside(const QFileInfo& target) {
    const QString name = ".tollvik-" + QUuid::createUuid().toString(QUuid::Id128);
    return target.dir().filePath(target.suffix().isEmpty() ? name : name + '.' + target.suffix());
}

} // namespace

FileReplacement::FileReplacement(const QString& path, Link link) {
    const QFileInfo given(path);
    const bool isDevice = given.exists() && !given.isFile() && !given.isDir();
    const bool follows = isDevice || (link == Link::Follow && given.isFile());
    m_target = follows ? given.canonicalFilePath() : given.absoluteFilePath();
    m_temporary = isDevice ? m_target : temporaryBeside(QFileInfo(m_target));
}

FileReplacement::~FileReplacement() {
    if (m_temporary != m_target)
        QFile::remove(m_temporary);
}

bool FileReplacement::commit() {
    m_errorNumber = 0;
    if (m_temporary == m_target)
        return true;
    m_errorNumber = forceToDisk(m_temporary);
    if (m_errorNumber != 0)
        return false;
    if (const QFileInfo old(m_target); old.exists() && !old.isSymLink())
        QFile::setPermissions(m_temporary, QFile::permissions(m_target));
    // QFile::rename refuses an existing target, and removing that first would leave a moment without any file.
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_errorNumber = failureNumber();
        return false;
    }
    // Some file systems cannot sync a folder; the file is in place all the same.
    forceToDisk(QFileInfo(m_target).absolutePath());
    return true;
}
