#include "core/files/replacing_file.h"

#include <cerrno>

ReplacingFile::ReplacingFile(const QString& path) : m_replacement(path) {
    setFileName(m_replacement.temporaryPath());
}

ReplacingFile::~ReplacingFile() {
    // Before the replacement removes the file that was not committed.
    close();
}

bool ReplacingFile::seek(qint64 position) {
    // A seek writes out what the file holds back first.
    errno = 0;
    if (QFile::seek(position))
        return true;
    noteFailure(errno);
    return false;
}

qint64 ReplacingFile::writeData(const char* data, qint64 size) {
    errno = 0;
    const qint64 written = QFile::writeData(data, size);
    // A short write is a failed one: the system says why at the write after the part it took.
    if (written != size)
        noteFailure(errno);
    return written;
}

void ReplacingFile::noteFailure(int errorNumber) {
    if (m_failed)
        return;
    m_failed = true;
    m_errorNumber = errorNumber;
}

bool ReplacingFile::commit() {
    errno = 0;
    if (!isOpen() || !flush() || error() != QFileDevice::NoError)
        noteFailure(errno);
    errno = 0;
    close();
    if (error() != QFileDevice::NoError)
        noteFailure(errno);
    if (m_failed)
        return false;
    if (m_replacement.commit())
        return true;
    noteFailure(m_replacement.errorNumber());
    return false;
}
