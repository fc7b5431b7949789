#include "core/files/file_error.h"

#include <QCoreApplication>

namespace {

QString messageOf(const char* operation, const QString& word, const char* reason) {
    const QString reasonText = loadSaveMessage(reason);
    return operation ? loadSaveMessage(operation).arg(word, reasonText) : reasonText;
}

std::string whatOf(const char* operation, const QString& word, const char* reason, const std::string& detail) {
    return operation || detail.empty() ? messageOf(operation, word, reason).toStdString() : detail;
}

} // namespace

QString loadSaveMessage(const char* key) {
    return QCoreApplication::translate("LoadSaveMessages", key);
}

FileError::FileError(const char* reason, const std::string& detail) : FileError(nullptr, {}, reason, detail) {}

FileError::FileError(const char* operation, const QString& word, const char* reason, const std::string& detail)
    : invalid_argument(whatOf(operation, word, reason, detail)),
      m_operation(operation),
      m_word(word),
      m_reason(reason),
      m_detail(detail) {}

FileError FileError::during(const char* operation, const QString& word) const {
    FileError named(operation, word, m_reason, m_detail);
    named.m_path = m_path;
    named.m_errorNumber = m_errorNumber;
    return named;
}

FileError FileError::atFile(const QString& path, int errorNumber) const {
    FileError placed(*this);
    placed.m_path = path;
    placed.m_errorNumber = errorNumber;
    return placed;
}

QString FileError::message() const {
    return messageOf(m_operation, m_word, m_reason);
}
