/*
 * Splits a text into lines in two steps: first at LF, then at the CRs left inside such a piece.
 * UTF-8 is streamed from `m_input`, while a file marked as UTF-16 or UTF-32 is converted as a
 * whole into `m_transcoded` by the constructor, and `next` then reads from there.
 */
#include "io/formats/text_lines.h"

#include <QTextCodec>

#include <algorithm>

namespace io {
namespace {

constexpr std::string_view kUtf8Mark = "\xef\xbb\xbf";
constexpr std::uint64_t kLongestMark = 4;
constexpr std::uint64_t kBlockBytes = 1 << 16;

QByteArray firstBytes(const QString& path) {
    const RandomAccessFile file(path);
    const Bytes bytes = file.read(0, std::min(file.size(), kLongestMark));
    return {reinterpret_cast<const char*>(bytes.data()), int(bytes.size())};
}

std::string transcodeAll(InputStream& input, const QTextCodec& codec) {
    QTextDecoder decoder(&codec);
    QTextEncoder encoder(QTextCodec::codecForName("UTF-8"), QTextCodec::IgnoreHeader);
    std::string text;
    // The decoder keeps its state between blocks, so a character cut by a block's end is completed
    // by the next one. A count of zero ends the loop.
    while (const int count = std::min(input.remaining(), kBlockBytes)) {
        const auto* bytes = reinterpret_cast<const char*>(input.take(count));
        text += encoder.fromUnicode(decoder.toUnicode(bytes, count)).toStdString();
    }
    return text;
}

} // namespace

TextLines::TextLines(const QString& path, Approximator::Proxy& progress) : m_input(path, progress) {
    const QByteArray start = firstBytes(path);
    // Tested first because `codecForUtfText` knows this mark too, and would send the file through
    // the conversion in memory.
    if (start.startsWith(kUtf8Mark.data())) {
        m_input.take(kUtf8Mark.size());
        m_marked = true;
    } else if (const QTextCodec* codec = QTextCodec::codecForUtfText(start, nullptr)) {
        m_transcoded = transcodeAll(m_input, *codec);
        m_marked = true;
    }
}

std::optional<std::string_view> TextLines::next() {
    if (!m_rest) {
        m_rest = m_transcoded.empty() ? m_input.nextLine() : nextTranscoded();
        if (!m_rest)
            return {};
        // The CRs before a LF end its line, however many a conversion left.
        while (m_rest->ends_with('\r'))
            m_rest->remove_suffix(1);
    }
    // For "a\rb\r\n" the trimmed piece is "a\rb": this call returns "a" and keeps "b" in `m_rest`
    // for the next.
    const std::string_view text = *m_rest;
    const std::size_t end = text.find('\r');
    if (end == text.npos) {
        m_rest.reset();
        return text;
    }
    m_rest = text.substr(end + 1);
    return text.substr(0, end);
}

std::optional<std::string_view> TextLines::nextTranscoded() {
    if (m_position >= m_transcoded.size())
        return {};
    const std::string_view rest = std::string_view(m_transcoded).substr(m_position);
    const std::string_view line = rest.substr(0, rest.find('\n'));
    // Steps over the LF. After a last line without one it ends up one past the size, hence the
    // `>=` above.
    m_position += line.size() + 1;
    return line;
}

QString withoutControlCharacters(const QString& text) {
    // On the way to code points, half a surrogate pair becomes the replacement character.
    QVector<uint> characters = text.toUcs4();
    std::ranges::replace_if(
        characters, [](uint character) { return character < ' ' || QChar::isNonCharacter(character); }, ' ');
    return QString::fromUcs4(characters.constData(), characters.size());
}

} // namespace io
