/*
 * Builds the texts of file errors from translation keys. An error is refined by copying: each step
 * changes a few members of the copy and then calls `renew`, since the text of `what()` is stored
 * in the base class and does not follow the members. `message()` is put together from the keys at
 * each call instead, so it follows a later change of language, which `what()` does not.
 */
#include "core/files/file_error.h"

#include <QCoreApplication>
#include <QDir>

#include <cerrno>
#include <cstring>

namespace {

constexpr const char* kInFile = QT_TRANSLATE_NOOP("LoadSaveMessages", "error_in_file");

// The detail serves only until an operation is named; from then on the user's text wins.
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

// Causes without a key, for which `systemCause` returns null, get the system's own wording.
QString systemErrorText(int errorNumber) {
    if (const char* key = systemCause(errorNumber))
        return loadSaveMessage(key);
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString loadSaveMessage(const char* key) {
    return QCoreApplication::translate("LoadSaveMessages", key);
}

QString loadSaveMessage(const char* key, const QStringList& arguments) {
    const QString pattern = loadSaveMessage(key);
    QString filled;
    for (int i = 0; i < pattern.size(); ++i) {
        // Only one digit is read: "%12" is argument 1 followed by a "2". A marker without an
        // argument, such as "%3" when there are two, is copied as it stands. At the last character
        // -1 stands for no digit.
        const int number = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        if (pattern[i] == '%' && number >= 1 && number <= arguments.size()) {
            filled += arguments[number - 1];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

FileError::FileError(const char* reason, const std::string& detail) : FileError(nullptr, {}, reason, {}, detail) {}

FileError::FileError(const char* reason, const QStringList& arguments, const std::string& detail)
    : FileError(nullptr, {}, reason, arguments, detail) {}

// The base starts with an empty text because `message()` needs the members, which are initialised
// after it.
FileError::FileError(const char* operation, const QString& word, const char* reason, const QStringList& arguments,
                     const std::string& detail)
    : invalid_argument(std::string()),
      m_operation(operation),
      m_word(word),
      m_reason(reason),
      m_arguments(arguments),
      m_detail(detail) {
    renew();
}

// The copy is a plain `FileError`, even when made from a `DamagedFile`, so a handler for the
// derived kind no longer catches it. Path, cause and detail are kept.
FileError FileError::during(const char* operation, const QString& word) const {
    FileError named(*this);
    named.m_operation = operation;
    named.m_word = word;
    named.renew();
    return named;
}

// Unlike `inFile`, this replaces a path and an error number set before.
FileError FileError::atFile(const QString& path, int errorNumber) const {
    FileError placed(*this);
    placed.m_path = path;
    placed.m_errorNumber = errorNumber;
    placed.renew();
    return placed;
}

FileError FileError::inFile(const QString& path) const {
    // The first file named stays, so an outer caller may add its path without hiding the inner
    // one.
    return m_path.isEmpty() && !path.isEmpty() ? atFile(path, m_errorNumber) : *this;
}

FileError FileError::causedBy(const char* cause) const {
    FileError caused(*this);
    caused.setCause(cause);
    return caused;
}

// Null keeps the cause that is already set, if there is one.
void FileError::setCause(const char* cause) {
    if (cause) {
        m_cause = cause;
        renew();
    }
}

void FileError::renew() {
    // A standard exception cannot change its text, so the whole base part is assigned from a new
    // one.
    static_cast<std::invalid_argument&>(*this) = std::invalid_argument(whatOf(*this));
}

// The most particular cause wins: a key set by `setCause`, then the system's error number, then
// the general reason.
QString FileError::causeText() const {
    if (m_cause)
        return loadSaveMessage(m_cause);
    if (m_errorNumber != 0)
        return systemErrorText(m_errorNumber);
    return loadSaveMessage(m_reason, m_arguments);
}

QString FileError::message() const {
    const QString cause = causeText();
    // Both arguments are filled in one call, so a "%1" or "%2" inside the word or the cause is not
    // taken for a marker.
    const QString text = m_operation ? loadSaveMessage(m_operation).arg(m_word, cause) : cause;
    return m_path.isEmpty() ? text : loadSaveMessage(kInFile).arg(text, QDir::toNativeSeparators(m_path));
}
