#include "core/files/file_error.h"

#include <QCoreApplication>

namespace {

QString messageOf(const char* operation, const QString& word, const char* reason, const QStringList& arguments) {
    const QString reasonText = loadSaveMessage(reason, arguments);
    return operation ? loadSaveMessage(operation).arg(word, reasonText) : reasonText;
}

std::string whatOf(const char* operation, const QString& word, const char* reason, const QStringList& arguments,
                   const std::string& detail) {
    return operation || detail.empty() ? messageOf(operation, word, reason, arguments).toStdString() : detail;
}

} // namespace

QString loadSaveMessage(const char* key) {
    return QCoreApplication::translate("LoadSaveMessages", key);
}

QString loadSaveMessage(const char* key, const QStringList& arguments) {
    const QString pattern = loadSaveMessage(key);
    QString filled;
    for (int i = 0; i < pattern.size(); ++i) {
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

FileError::FileError(const char* operation, const QString& word, const char* reason, const QStringList& arguments,
                     const std::string& detail)
    : invalid_argument(whatOf(operation, word, reason, arguments, detail)),
      m_operation(operation),
      m_word(word),
      m_reason(reason),
      m_arguments(arguments),
      m_detail(detail) {}

FileError FileError::during(const char* operation, const QString& word) const {
    FileError named(operation, word, m_reason, m_arguments, m_detail);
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
    return messageOf(m_operation, m_word, m_reason, m_arguments);
}
