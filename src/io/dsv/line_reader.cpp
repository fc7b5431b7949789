#include "io/dsv/line_reader.h"

#include <QTextCodec>

#include <algorithm>

namespace {

constexpr qint64 kBlockSize = 256 * 1024;

} // namespace

LineReader::LineReader(const QString& path)
    : m_file(path), m_failed(path.isEmpty() || !m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {}

LineReader::~LineReader() = default;

bool LineReader::next(std::string_view& line) {
    std::size_t end = m_text.find('\n', m_lineStart);
    while (end == std::string::npos) {
        m_text.erase(0, std::exchange(m_lineStart, 0));
        const std::size_t searched = m_text.size();
        if (appendBlock())
            end = m_text.find('\n', searched);
        else if (m_text.empty() || m_failed)
            return false;
        else
            end = searched;
    }
    line = std::string_view(m_text).substr(m_lineStart, end - m_lineStart);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    m_lineStart = std::min(end + 1, m_text.size());
    return true;
}

bool LineReader::appendBlock() {
    if (m_failed)
        return false;
    QByteArray block = m_file.read(kBlockSize);
    m_failed = m_file.error() != QFile::NoError;
    if (block.isEmpty())
        return false;

    const bool isFirst = m_bytesRead == 0;
    m_bytesRead += block.size();
    if (isFirst)
        takeByteOrderMark(block);
    if (m_decoder)
        block = m_encoder->fromUnicode(m_decoder->toUnicode(block));
    m_text.append(block.constData(), block.size());
    return true;
}

void LineReader::takeByteOrderMark(QByteArray& firstBlock) {
    const QByteArray utf8Mark = "\xef\xbb\xbf";
    if (firstBlock.startsWith(utf8Mark)) {
        firstBlock.remove(0, utf8Mark.size());
    } else if (const QTextCodec* codec = QTextCodec::codecForUtfText(firstBlock, nullptr)) {
        m_decoder.reset(codec->makeDecoder());
        m_encoder.reset(QTextCodec::codecForName("UTF-8")->makeEncoder(QTextCodec::IgnoreHeader));
    }
}
