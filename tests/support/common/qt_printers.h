/// Lets GoogleTest show Qt strings as text.
#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

inline std::ostream& operator<<(std::ostream& stream, const QString& text) {
    return stream << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text << '"';
}

// Bytes other than letters, digits, spaces and "-._~" show as %XX, so binary data stays readable;
// only the first 200 are shown.
inline void PrintTo(const QByteArray& bytes, std::ostream* stream) {
    *stream << bytes.size() << " bytes: " << bytes.left(200).toPercentEncoding(" ").constData();
}
