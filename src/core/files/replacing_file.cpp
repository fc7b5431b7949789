#include "core/files/replacing_file.h"

ReplacingFile::ReplacingFile(const QString& path) : m_replacement(path) {
    setFileName(m_replacement.temporaryPath());
}

ReplacingFile::~ReplacingFile() {
    // Before the replacement removes the file that was not committed.
    close();
}

bool ReplacingFile::commit() {
    const bool written = isOpen() && flush() && error() == QFileDevice::NoError;
    close();
    return written && error() == QFileDevice::NoError && m_replacement.commit();
}
