#pragma once

#include <QFile>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QTextDecoder;
class QTextEncoder;

/// Streams the lines of a text file of any size as UTF-8. The file is taken to be UTF-8 unless it starts with the
/// byte-order mark of UTF-16 or UTF-32.
class LineReader {
public:
    explicit LineReader(const QString& path);
    ~LineReader();

    /// True when the file could not be opened or a read has failed.
    bool hasFailed() const { return m_failed; }
    std::uint64_t fileSize() const { return m_file.size(); }
    /// Grows a block at a time.
    std::uint64_t bytesRead() const { return m_bytesRead; }

    /// False after the last line. `line` comes without its LF or CR LF, and is valid until the next call.
    bool next(std::string_view& line);

private:
    bool appendBlock();
    void takeByteOrderMark(QByteArray& firstBlock);

    QFile m_file;
    bool m_failed;
    std::uint64_t m_bytesRead = 0;
    std::unique_ptr<QTextDecoder> m_decoder;
    std::unique_ptr<QTextEncoder> m_encoder;
    std::string m_text;
    std::size_t m_lineStart = 0;
};
