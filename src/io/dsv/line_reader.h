#pragma once

#include <QFile>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QLocale;
class QTextCodec;
class QTextDecoder;
class QTextEncoder;

/// Streams the lines of a text file of any size as UTF-8. A line ends at LF, CR LF or a lone CR, as instruments and
/// spreadsheets of every system write them. The file is taken to be UTF-8 unless it starts with the byte-order mark of
/// UTF-16 or UTF-32; a line that is not valid UTF-8 is read in a legacy code page (`legacyCodePage`), never with
/// replacement characters.
class LineReader {
public:
    /// `legacy` null stands for the code page of the interface's language.
    explicit LineReader(const QString& path, const QTextCodec* legacy = nullptr);
    ~LineReader();

    /// The code page that the programs of a user of `locale`'s language have written their text in: Windows-1252
    /// for the Western languages, 1250 for the Central European ones, 1251 for Cyrillic, Shift JIS for Japanese...
    static const QTextCodec& legacyCodePage(const QLocale& locale);

    /// True when the file could not be opened or a read has failed.
    bool hasFailed() const { return m_failed; }
    std::uint64_t fileSize() const { return m_file.size(); }
    /// Grows a block at a time.
    std::uint64_t bytesRead() const { return m_bytesRead; }
    /// The lines so far that were not UTF-8 and were read in `legacyCodec`.
    std::int64_t legacyLines() const { return m_legacyLines; }
    const QTextCodec& legacyCodec() const { return *m_legacy; }

    /// False after the last line. `line` comes without its line end, and is valid until the next call.
    bool next(std::string_view& line);

private:
    bool appendBlock();
    void takeByteOrderMark(QByteArray& firstBlock);
    /// Where a search for one character in `m_text` ended, so that the next line's search goes on from there.
    struct Found {
        bool valid = false;
        std::size_t from = 0;
        std::size_t to = 0;
        std::size_t at = std::string::npos;
    };
    /// The first `wanted` from `from` on, or npos.
    std::size_t nextOf(char wanted, Found& found, std::size_t from);
    /// The first LF or CR from `from` on; none for a CR that ends what was read, while a LF may follow it.
    std::size_t findLineEnd(std::size_t from);
    std::string_view asUtf8(std::string_view line);

    QFile m_file;
    const QTextCodec* m_legacy;
    bool m_failed;
    bool m_exhausted = false;
    std::uint64_t m_bytesRead = 0;
    std::int64_t m_legacyLines = 0;
    std::unique_ptr<QTextDecoder> m_decoder;
    std::unique_ptr<QTextEncoder> m_encoder;
    std::string m_text;
    std::string m_transcoded;
    std::size_t m_lineStart = 0;
    Found m_lineFeed;
    Found m_carriageReturn;
};
