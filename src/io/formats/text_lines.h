#pragma once

#include "io/formats/input_stream.h"

#include <string>

namespace io {

/// The lines of a text file as UTF-8, without their line ends. A line ends at LF, CR LF or a lone CR, as older
/// Macintosh programs end them. The file is UTF-8 unless a byte-order mark says otherwise. Reports progress, checks for
/// a halt and throws as `InputStream` does.
class TextLines {
public:
    TextLines(const QString& path, Approximator::Proxy& progress);

    /// Lasts until the next call. Empty at the end of the file.
    std::optional<std::string_view> next();
    /// Whether a byte-order mark named the encoding.
    bool isMarked() const { return m_marked; }

private:
    std::optional<std::string_view> nextTranscoded();

    InputStream m_input;
    /// What follows a lone CR in the text up to the next LF: the lines still to come before the next is read.
    std::optional<std::string_view> m_rest;
    /// All of a file that is in UTF-16 or UTF-32.
    std::string m_transcoded;
    std::size_t m_position = 0;
    bool m_marked = false;
};

/// `text` with a blank for each character that could end a line or that XML forbids.
QString withoutControlCharacters(const QString& text);

} // namespace io
