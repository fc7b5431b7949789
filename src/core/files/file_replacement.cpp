#include "core/files/file_replacement.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <limits>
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

/// Eight hexadecimal digits that stand for `text` in the name of a temporary.
QString tagOf(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
}

QString hostTag() {
    static const QString tag = tagOf(QSysInfo::machineHostName());
    return tag;
}

QString withSuffixOf(const QString& name, const QFileInfo& target) {
    return target.suffix().isEmpty() ? name : name + '.' + target.suffix();
}

/// ".tollvik-<target>-<host>-<process>-<random>.<suffix>": the tags of the target's name and of the host, and the
/// process's id, tell a later run whose temporary it is and whether its writer may still be running.
QString temporaryBeside(const QFileInfo& target) {
    const QString name = QString(".tollvik-%1-%2-%3-%4")
                             .arg(tagOf(target.fileName()), hostTag())
                             .arg(QCoreApplication::applicationPid())
                             .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
    return target.dir().filePath(withSuffixOf(name, target));
}

/// Whether the process `pid` of this host may run: one that belongs to another user does, as does a number that names
/// no single process.
bool isRunning(qint64 pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max() || pid == QCoreApplication::applicationPid())
        return true;
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

} // namespace

QStringList abandonedReplacementsOf(const QString& target) {
    static const QRegularExpression name(R"(^\.tollvik-([0-9a-f]{8})-([0-9a-f]{8})-([0-9]+)-[0-9a-f]{16}(.*)$)");
    const QFileInfo file(target);
    const QString targetTag = tagOf(file.fileName());
    const QString suffix = withSuffixOf({}, file);
    QStringList abandoned;
    for (const QFileInfo& entry : file.dir().entryInfoList({".tollvik-*"}, QDir::Files | QDir::Hidden, QDir::Name)) {
        const QRegularExpressionMatch match = name.match(entry.fileName());
        bool isNumber = false;
        const qint64 pid = match.captured(3).toLongLong(&isNumber);
        // A process of another host cannot be asked.
        if (match.hasMatch() && match.captured(1) == targetTag && match.captured(2) == hostTag() &&
            match.captured(4) == suffix && isNumber && !entry.isSymLink() && !isRunning(pid))
            abandoned << entry.absoluteFilePath();
    }
    return abandoned;
}

void removeAbandonedReplacementsOf(const QString& target) {
    for (const QString& left : abandonedReplacementsOf(target))
        QFile::remove(left);
}

FileReplacement::FileReplacement(const QString& path, Link link) {
    const QFileInfo given(path);
    const bool isDevice = given.exists() && !given.isFile() && !given.isDir();
    const bool follows = isDevice || (link == Link::Follow && given.isFile());
    m_target = follows ? given.canonicalFilePath() : given.absoluteFilePath();
    m_temporary = isDevice ? m_target : temporaryBeside(QFileInfo(m_target));
    m_removesAbandoned = link == Link::Replace;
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
    if (m_removesAbandoned)
        removeAbandonedReplacementsOf(m_target);
    return true;
}
