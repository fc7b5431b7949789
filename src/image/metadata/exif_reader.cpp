/*
 * Collects the metadata and the pixel size of a JPEG by walking its segments up to the compressed
 * pixels, without decoding them. Each APP1 payload is offered to the EXIF parser and, if that does
 * not recognise it, to the XMP parser. readFile then settles the image size from the tags, the
 * frame header and, as a last resort, Qt's image reader. A malformed structure is reported as a
 * result code, while a failed read throws.
 */
#include "image/metadata/exif_reader.h"

#include <QFile>
#include <QImageReader>

#include <stdexcept>
#include <vector>

namespace {

// Shorter data, an empty file included, are reported as having no EXIF and not as a foreign
// format.
constexpr int kShortestJpeg = 16;
// The length field of a segment counts its own two bytes, but not the marker before it.
constexpr int kLengthBytes = 2;

enum Marker : std::uint8_t {
    kStuffing = 0x00,
    kTemporary = 0x01,
    kFirstRestart = 0xD0,
    kStartOfImage = 0xD8,
    kEndOfImage = 0xD9,
    kStartOfScan = 0xDA,
    kApp1 = 0xE1,
    kFirstStartOfFrame = 0xC0,
    kLastStartOfFrame = 0xCF,
    kHuffmanTables = 0xC4,
    kArithmeticConditioning = 0xCC,
    kExtensionFrame = 0xC8,
    kMarkerPrefix = 0xFF,
};

/// The segments of the frame header, which carry the image's height and width.
bool isStartOfFrame(std::uint8_t marker) {
    return marker >= kFirstStartOfFrame && marker <= kLastStartOfFrame && marker != kHuffmanTables &&
           marker != kArithmeticConditioning && marker != kExtensionFrame;
}

// Restart markers and the start of the image stand alone, without a length. The end of the image
// passes this test, but walk() stops at it beforehand.
bool hasLength(std::uint8_t marker) {
    return marker != kStuffing && marker != kTemporary && (marker < kFirstRestart || marker > kStartOfImage);
}

/// One pass over the segments before the pixels.
class SegmentWalk {
public:
    // The device must stand at its start, because run() takes the first two bytes for the
    // start-of-image marker.
    SegmentWalk(QIODevice& jpeg, ExifInfo& info) : m_jpeg(jpeg), m_size(jpeg.size()), m_info(info) {}

    ExifResult run() {
        if (m_size < kShortestJpeg)
            return ExifResult::NoExif;
        if (readWord() != (kMarkerPrefix << 8 | kStartOfImage))
            return ExifResult::NotJpeg;
        const ExifResult result = walk();
        // Once EXIF has been read, damage further on, such as a truncated segment, no longer
        // matters.
        return m_hasExif ? ExifResult::Success : result;
    }

private:
    ExifResult walk() {
        // EXIF alone does not end the walk, since the XMP segment and the frame header may still
        // follow.
        while (!(m_hasExif && m_hasXmp && m_info.frameWidth > 0)) {
            const std::uint8_t marker = nextMarker();
            if (marker == kEndOfImage || marker == kStartOfScan)
                break;
            if (!hasLength(marker))
                continue;
            if (const ExifResult result = readSegment(marker); result != ExifResult::Success)
                return result;
        }
        // Also reached when everything was found; run() then answers Success instead.
        return ExifResult::NoExif;
    }

    /// The end of the data counts as the end of the image.
    std::uint8_t nextMarker() {
        bool afterPrefix = false;
        while (bytesLeft() > 0) {
            const std::uint8_t byte = readByte();
            // A marker may be preceded by several fill bytes: FF FF E1 yields E1. Bytes before the
            // first prefix are skipped.
            if (afterPrefix && byte != kMarkerPrefix)
                return byte;
            afterPrefix = byte == kMarkerPrefix;
        }
        return kEndOfImage;
    }

    ExifResult readSegment(std::uint8_t marker) {
        if (bytesLeft() < kLengthBytes)
            return ExifResult::NotJpeg;
        const int length = readWord() - kLengthBytes;
        // A length field of 16 leaves 14 bytes of payload, and one of 0 or 1 turns negative here.
        // The upper bound also limits the buffer that readApp1 allocates.
        if (length < 0 || length > bytesLeft())
            return ExifResult::NotJpeg;
        if (marker == kApp1)
            return readApp1(length);
        if (isStartOfFrame(marker))
            return readFrameHeader(length);
        check(m_jpeg.seek(m_jpeg.pos() + length));
        return ExifResult::Success;
    }

    ExifResult readApp1(int length) {
        std::vector<std::uint8_t> payload(length);
        check(m_jpeg.read(reinterpret_cast<char*>(payload.data()), length) == length);

        const ExifResult asExif = m_info.parseExifSegment(payload);
        m_hasExif |= asExif == ExifResult::Success;
        // NoExif only means that the payload is something else, perhaps XMP. A damaged EXIF block
        // is returned as it is and ends the walk.
        if (asExif != ExifResult::NoExif)
            return asExif;
        const ExifResult asXmp = m_info.parseXmpSegment(payload);
        m_hasXmp |= asXmp == ExifResult::Success;
        // An APP1 segment of neither kind is passed over, not treated as an error.
        return asXmp == ExifResult::NoXmp ? ExifResult::Success : asXmp;
    }

    /// Sample precision, then the height and the width, big-endian.
    ExifResult readFrameHeader(int length) {
        constexpr int kSizeBytes = 5;
        if (length < kSizeBytes) {
            check(m_jpeg.seek(m_jpeg.pos() + length));
            return ExifResult::Success;
        }
        readByte();
        const int height = readWord();
        const int width = readWord();
        // The first frame header with a width above 0 wins; later ones are only skipped.
        if (m_info.frameWidth == 0) {
            m_info.frameWidth = std::uint32_t(width);
            m_info.frameHeight = std::uint32_t(height);
        }
        // Five bytes are already consumed, so only the rest is skipped, which leaves the device at
        // the next marker.
        check(m_jpeg.seek(m_jpeg.pos() + length - kSizeBytes));
        return ExifResult::Success;
    }

    qint64 bytesLeft() const { return m_size - m_jpeg.pos(); }

    std::uint8_t readByte() {
        char byte = 0;
        check(m_jpeg.getChar(&byte));
        return std::uint8_t(byte);
    }

    int readWord() {
        // Read in a statement of its own, because the operands of | have no fixed order of
        // evaluation. The bytes 0F A0 give 4000.
        const int high = readByte();
        return high << 8 | readByte();
    }

    static void check(bool wasRead) {
        if (!wasRead)
            throw std::runtime_error("Can't read file.");
    }

    QIODevice& m_jpeg;
    qint64 m_size;
    ExifInfo& m_info;
    bool m_hasExif = false;
    bool m_hasXmp = false;
};

// Without a zero, find() gives npos and the minimum keeps the whole text; "Canon" followed by two
// zeros shrinks to five characters.
void cutAtZero(std::string& text) {
    text.resize(std::min(text.size(), text.find('\0')));
}

} // namespace

ExifResult ExifInfo::parseJpeg(QIODevice& jpeg) {
    return SegmentWalk(jpeg, *this).run();
}

ExifInfo ExifReader::readFile(const QString& path, bool* ok) {
    ExifInfo info;
    if (ok)
        *ok = false;
    QFile file(path);
    // A missing file gives an empty record with `ok` false, whereas one that exists but cannot be
    // opened throws.
    if (!file.exists())
        return info;
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Can't open file.");

    const ExifResult result = info.parseJpeg(file);
    // Lacking EXIF is no failure.
    if (ok)
        *ok = result == ExifResult::Success || result == ExifResult::NoExif;
    cutAtZero(info.make);
    cutAtZero(info.model);

    // The frame header describes the actual pixels, so it overrides differing tags. Tags of
    // 4000x3000 over a frame of 2000x1500 give an image size of 2000x1500, and taggedSize keeps
    // the former.
    if (info.frameWidth > 0 && info.frameHeight > 0 && info.imageWidth > 0 && info.imageHeight > 0 &&
        (info.imageWidth != info.frameWidth || info.imageHeight != info.frameHeight)) {
        info.taggedSize = std::pair(info.imageWidth, info.imageHeight);
        info.imageWidth = info.frameWidth;
        info.imageHeight = info.frameHeight;
    }
    // Covers other image formats too. If Qt cannot tell the size either, the values stay as they
    // are.
    if (result != ExifResult::Success || info.imageWidth == 0 || info.imageHeight == 0) {
        if (const QSize size = QImageReader(path).size(); size.isValid()) {
            info.imageWidth = size.width();
            info.imageHeight = size.height();
        }
    }
    return info;
}
