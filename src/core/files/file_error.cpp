#include "core/files/file_error.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* kInFile = QT_TRANSLATE_NOOP("LoadSaveMessages", "error_in_file");

std::string whatOf(const FileError& error) {
    return error.operation() || error.detail().empty() ? error.message().toStdString() : error.detail();
}

} // namespace

const char* systemCause(int errorNumber) {
    switch (errorNumber) {
    case ENOENT:
        return QT_TRANSLATE_NOOP("LoadSaveMessages", "no_such_file_error");
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("LoadSaveMessages", "permission_error");
    case ENOSPC:
    case EDQUOT:
        return QT_TRANSLATE_NOOP("LoadSaveMessages", "disk_full_error");
    case EFBIG:
        return QT_TRANSLATE_NOOP("LoadSaveMessages", "file_too_large_error");
    case EROFS:
        return QT_TRANSLATE_NOOP("LoadSaveMessages", "read_only_error");
    case EISDIR:
        return QT_TRANSLATE_NOOP("LoadSaveMessages", "is_folder_error");
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("LoadSaveMessages", "not_folder_error");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("LoadSaveMessages", "name_too_long_error");
    case EIO:
        return QT_TRANSLATE_NOOP("LoadSaveMessages", "device_error");
    default:
        return nullptr;
    }
}

QString loadSaveMessage(const char* key) {
    return QCoreApplication::translate("LoadSaveMessages", key);
}

QString systemErrorText(int errorNumber) {
    if (const char* key = systemCause(errorNumber))
        return loadSaveMessage(key);
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

FileError::FileError(const char* reason, const std::string& detail, const char* cause)
    : FileError(Parts{.reason = reason, .cause = cause, .detail = detail}) {}

FileError::FileError(Parts parts) : invalid_argument(std::string()), m_parts(std::move(parts)) {
    static_cast<std::invalid_argument&>(*this) = std::invalid_argument(whatOf(*this));
}

FileError FileError::during(const char* operation, const QString& word) const {
    Parts parts = m_parts;
    parts.operation = operation;
    parts.word = word;
    return FileError(std::move(parts));
}

FileError FileError::becauseOfSystem(int errorNumber) const {
    Parts parts = m_parts;
    parts.systemError = errorNumber;
    return FileError(std::move(parts));
}

FileError FileError::inFile(const QString& path) const {
    if (!m_parts.path.isEmpty() || path.isEmpty())
        return *this;
    Parts parts = m_parts;
    parts.path = path;
    return FileError(std::move(parts));
}

QString FileError::causeText() const {
    if (m_parts.cause)
        return loadSaveMessage(m_parts.cause);
    if (m_parts.systemError != 0)
        return systemErrorText(m_parts.systemError);
    return loadSaveMessage(m_parts.reason);
}

QString FileError::message() const {
    const QString cause = causeText();
    const QString text = m_parts.operation ? loadSaveMessage(m_parts.operation).arg(m_parts.word, cause) : cause;
    return m_parts.path.isEmpty() ? text : loadSaveMessage(kInFile).arg(text, QDir::toNativeSeparators(m_parts.path));
}
