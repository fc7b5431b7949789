#include "core/files/file_replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool forceToDisk(const QString& path) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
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
    if (m_temporary == m_target)
        return true;
    if (!forceToDisk(m_temporary))
        return false;
    if (const QFileInfo old(m_target); old.exists() && !old.isSymLink())
        QFile::setPermissions(m_temporary, QFile::permissions(m_target));
    // QFile::rename refuses an existing target, and removing that first would leave a moment without any file.
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0)
        return false;
    // Some file systems cannot sync a folder; the file is in place all the same.
    forceToDisk(QFileInfo(m_target).absolutePath());
    return true;
}
