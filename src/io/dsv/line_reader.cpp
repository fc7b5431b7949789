/*
 * Delivers a file line by line as UTF-8, reading it in blocks into one text buffer. `next` looks
 * for a line end from the current position, and only when there is none does it drop the used text
 * and append a block. A byte order mark of another encoding switches the whole file to that
 * encoding; otherwise each line is checked, and one that is not UTF-8 is converted from the legacy
 * code page. The view handed out lasts until the following call, which may move the buffer.
 */
#include "io/dsv/line_reader.h"

#include <QLocale>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 kBlockSize = 256 * 1024;

bool isContinuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

/// Well-formed UTF-8 as the standard defines it: no overlong form, no surrogate, nothing beyond U+10FFFF.
bool isUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t at = 0;
    while (at < size) {
        // Eight bytes at a time while none has its top bit set, that is, while the text is ASCII.
        if (at + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, bytes + at, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                at += 8;
                continue;
            }
        }
        const unsigned char lead = bytes[at];
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // Lead bytes 0xc0, 0xc1 and those above 0xf4 could only begin forbidden forms, so they get
        // length 0, as stray continuation bytes do.
        const int length = lead >= 0xc2 && lead <= 0xdf   ? 2
                           : lead >= 0xe0 && lead <= 0xef ? 3
                           : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                          : 0;
        if (length == 0 || at + length > size)
            return false;
        for (int follower = 1; follower < length; ++follower)
            if (!isContinuation(bytes[at + follower]))
                return false;
        // The second byte shows the rest: ED A0 80 would be the surrogate U+D800 and fails because
        // 0xa0 > 0x9f.
        const unsigned char second = bytes[at + 1];
        if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) || (lead == 0xf0 && second < 0x90) ||
            (lead == 0xf4 && second > 0x8f))
            return false;
        at += length;
    }
    return true;
}

} // namespace

LineReader::LineReader(const QString& path, const QTextCodec* legacy)
    : m_file(path),
      m_legacy(legacy ? legacy : &legacyCodePage(QLocale())),
      m_failed(path.isEmpty() || !m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {}

LineReader::~LineReader() = default;

namespace {

/// The code page that programs of each language wrote before UTF-8, for the languages that are not Western.
struct LegacyCodePage {
    QLocale::Language language;
    const char* name;
};
constexpr LegacyCodePage kLegacyCodePages[] = {
    {QLocale::Czech, "windows-1250"},      {QLocale::Croatian, "windows-1250"},   {QLocale::Hungarian, "windows-1250"},
    {QLocale::Polish, "windows-1250"},     {QLocale::Slovak, "windows-1250"},     {QLocale::Slovenian, "windows-1250"},
    {QLocale::Romanian, "windows-1250"},   {QLocale::Bosnian, "windows-1250"},    {QLocale::Russian, "windows-1251"},
    {QLocale::Ukrainian, "windows-1251"},  {QLocale::Belarusian, "windows-1251"}, {QLocale::Bulgarian, "windows-1251"},
    {QLocale::Macedonian, "windows-1251"}, {QLocale::Greek, "windows-1253"},      {QLocale::Turkish, "windows-1254"},
    {QLocale::Hebrew, "windows-1255"},     {QLocale::Arabic, "windows-1256"},     {QLocale::Estonian, "windows-1257"},
    {QLocale::Latvian, "windows-1257"},    {QLocale::Lithuanian, "windows-1257"}, {QLocale::Vietnamese, "windows-1258"},
    {QLocale::Japanese, "Shift_JIS"},      {QLocale::Korean, "windows-949"}};

const char* legacyCodePageName(const QLocale& locale) {
    // Serbian and Chinese are written in two scripts, each with its own code page.
    if (locale.language() == QLocale::Serbian)
        return locale.script() == QLocale::LatinScript ? "windows-1250" : "windows-1251";
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalChineseScript ? "Big5" : "GB18030";
    for (const LegacyCodePage& page : kLegacyCodePages)
        if (page.language == locale.language())
            return page.name;
    return "windows-1252";
}

} // namespace

const QTextCodec& LineReader::legacyCodePage(const QLocale& locale) {
    const QTextCodec* codec = QTextCodec::codecForName(legacyCodePageName(locale));
    // Not every Qt build has every codec, and the reader needs one.
    return codec ? *codec : *QTextCodec::codecForName("windows-1252");
}

bool LineReader::next(std::string_view& line) {
    std::size_t end = findLineEnd(m_lineStart);
    while (end == std::string::npos) {
        // Moves the unfinished line to the front; the remembered search results refer to the old
        // positions and go with it.
        m_text.erase(0, std::exchange(m_lineStart, 0));
        m_lineFeed = m_carriageReturn = {};
        const std::size_t searched = m_text.size();
        const bool grew = appendBlock();
        if (!grew) {
            m_exhausted = true;
            // Text left over at the end is a last line without a line end, unless reading failed:
            // then it is dropped.
            if (m_text.empty() || m_failed)
                return false;
        }
        // A CR that ended the text before may be followed by its LF now.
        end = findLineEnd(searched > 0 ? searched - 1 : 0);
        if (end == std::string::npos && !grew)
            end = m_text.size();
    }
    const bool crLf = end + 1 < m_text.size() && m_text[end] == '\r' && m_text[end + 1] == '\n';
    const std::size_t next = end + (crLf ? 2 : 1);
    line = asUtf8(std::string_view(m_text).substr(m_lineStart, end - m_lineStart));
    m_lineStart = std::min(next, m_text.size());
    return true;
}

// A search remembers where it found its character, or that there is none up to the end, so that lines that end in
// CR alone, or in LF alone, cost one pass over the text for the other character too.
std::size_t LineReader::nextOf(char wanted, Found& found, std::size_t from) {
    const std::size_t size = m_text.size();
    // A hit at 40 found from 10 serves a search from 20, but not one from 41. A remembered miss
    // holds until the text grows.
    if (found.valid && found.from <= from && (found.at == std::string::npos ? found.to == size : found.at >= from))
        return found.at;
    const void* hit = std::memchr(m_text.data() + from, wanted, size - from);
    found = {true, from, size,
             hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - m_text.data()) : std::string::npos};
    return found.at;
}

std::size_t LineReader::findLineEnd(std::size_t from) {
    const std::size_t end = std::min(nextOf('\n', m_lineFeed, from), nextOf('\r', m_carriageReturn, from));
    // A CR that closes the block is held back until the next byte or the end of the file is known;
    // otherwise a CR LF split between blocks would give an extra empty line.
    return end != std::string::npos && m_text[end] == '\r' && end + 1 == m_text.size() && !m_exhausted
               ? std::string::npos
               : end;
}

std::string_view LineReader::asUtf8(std::string_view line) {
    if (m_decoder || isUtf8(line))
        return line;
    ++m_legacyLines;
    m_transcoded = m_legacy->toUnicode(line.data(), static_cast<int>(line.size())).toStdString();
    return m_transcoded;
}

bool LineReader::appendBlock() {
    if (m_failed)
        return false;
    QByteArray block = m_file.read(kBlockSize);
    m_failed = m_file.error() != QFile::NoError;
    if (block.isEmpty())
        return false;

    const bool isFirst = m_bytesRead == 0;
    // Counts bytes as they are in the file, before mark removal and conversion, to compare with
    // its size.
    m_bytesRead += block.size();
    if (isFirst)
        takeByteOrderMark(block);
    // Both converters keep state, so a character cut by the block boundary is completed with the
    // next block.
    if (m_decoder)
        block = m_encoder->fromUnicode(m_decoder->toUnicode(block));
    m_text.append(block.constData(), block.size());
    return true;
}

void LineReader::takeByteOrderMark(QByteArray& firstBlock) {
    const QByteArray utf8Mark = "\xef\xbb\xbf";
    // This mark is tested first, as `codecForUtfText` knows it too; lines behind it stay subject
    // to the check in `asUtf8`.
    if (firstBlock.startsWith(utf8Mark)) {
        firstBlock.remove(0, utf8Mark.size());
    } else if (const QTextCodec* codec = QTextCodec::codecForUtfText(firstBlock, nullptr)) {
        m_decoder.reset(codec->makeDecoder());
        // Without `IgnoreHeader` the encoder would write a mark of its own before the first line.
        m_encoder.reset(QTextCodec::codecForName("UTF-8")->makeEncoder(QTextCodec::IgnoreHeader));
    }
}
