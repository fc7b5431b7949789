#include "io/las/las_file.h"
#include "io/las/las_header_fields.h"

using io::loadLittle;

namespace las {
namespace {

constexpr std::uint64_t kPlainBlockPoints = 1 << 16;
constexpr std::uint8_t kFormatBits = 0x3f;

Eigen::Vector3d vectorAt(const std::uint8_t* bytes) {
    return Eigen::Vector3d(loadLittle<std::array<double, 3>>(bytes).data());
}

} // namespace

Reader::Reader(const QString& path) : m_file(path) {
    const io::Bytes head = m_file.read(0, field::kShortestHeader);
    const auto headerSize = loadLittle<std::uint16_t>(&head[field::kHeaderSize]);
    const auto start = loadLittle<std::uint32_t>(&head[field::kPointDataOffset]);
    if (std::memcmp(head.data(), field::kSignature, sizeof field::kSignature) != 0 ||
        headerSize < field::kShortestHeader || start < headerSize)
        throw UnreadableFile("Not a LAS file");

    m_header = {.versionMinor = head[field::kVersionMinor],
                .pointFormat = head[field::kPointFormat] & kFormatBits,
                .pointCount = loadLittle<std::uint32_t>(&head[field::kPointCount]),
                .scale = vectorAt(&head[field::kScale]),
                .offset = vectorAt(&head[field::kOffset]),
                .standardGpsTime = (head[field::kGlobalEncoding] & 1) != 0};
    if (head[field::kVersionMajor] != 1 || head[field::kVersionMinor] > 4 ||
        m_header.pointFormat >= std::ssize(kRecordFormats))
        throw UnsupportedFile("This version of LAS is not supported");
    if (head[field::kVersionMinor] == 4 && headerSize >= field::kLongHeader)
        m_header.pointCount =
            std::max(m_header.pointCount, loadLittle<std::uint64_t>(m_file.read(field::kLongPointCount, 8).data()));

    m_recordLength = loadLittle<std::uint16_t>(&head[field::kPointLength]);
    // Writers put what they like into the scale and offset of a file without points, which need none.
    const bool placed = m_header.scale.allFinite() && m_header.offset.allFinite();
    if (m_recordLength < m_header.format().length || (m_header.pointCount > 0 && !placed))
        throw DamagedFile("The LAS header is damaged");

    if (head[field::kPointFormat] & ~kFormatBits) {
        readCompression(headerSize, loadLittle<std::uint32_t>(&head[field::kRecordCount]));
        listChunks(start);
    } else {
        listPlainBlocks(start);
    }
}

std::vector<Point> Reader::readBlock(std::size_t index) const {
    const Block& block = m_blocks.at(index);
    const io::Bytes bytes = m_file.read(block.offset, block.bytes);
    if (m_compression)
        return (m_header.format().extended ? laz::decompressLayered : laz::decompressPointwise)(bytes, block.points,
                                                                                                *m_compression);

    std::vector<Point> points(block.points);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = m_header.format().unpack(&bytes[i * m_recordLength]);
    return points;
}

void Reader::readCompression(std::uint64_t firstRecord, std::uint32_t recordCount) {
    for (std::uint64_t at = firstRecord; recordCount > 0; --recordCount) {
        const io::Bytes record = m_file.read(at, field::kRecordHeader);
        const auto length = loadLittle<std::uint16_t>(&record[field::kRecordLength]);
        at += field::kRecordHeader;
        if (loadLittle<std::uint16_t>(&record[field::kRecordId]) == laz::kRecordId &&
            std::memcmp(&record[field::kRecordUser], laz::kRecordUser, sizeof laz::kRecordUser) == 0) {
            m_compression = laz::Layout::parse(m_file.read(at, length), m_header.pointFormat, m_recordLength);
            return;
        }
        at += length;
    }
    throw DamagedFile("The file does not say how it is compressed");
}

void Reader::listPlainBlocks(std::uint64_t start) {
    if (start > m_file.size() || m_header.pointCount > (m_file.size() - start) / m_recordLength)
        throw MissingPoints("The file holds fewer points than its header says");
    for (std::uint64_t first = 0; first < m_header.pointCount; first += kPlainBlockPoints) {
        const std::uint64_t points = std::min(kPlainBlockPoints, m_header.pointCount - first);
        m_blocks.push_back({start + first * m_recordLength, points * m_recordLength, std::uint32_t(points)});
    }
}

void Reader::listChunks(std::uint64_t start) {
    if (m_header.pointCount == 0)
        return;
    const auto offsetAt = [&](std::uint64_t at) { return loadLittle<std::uint64_t>(m_file.read(at, 8).data()); };
    // A writer that could not seek leaves -1 here, and puts the table's offset at the end of the file.
    const std::uint64_t tableOffset = offsetAt(start) == ~0ull ? offsetAt(m_file.size() - 8) : offsetAt(start);
    const io::Bytes table = m_file.read(tableOffset, m_file.size() - tableOffset);

    std::uint64_t offset = start + sizeof tableOffset;
    std::uint64_t remaining = m_header.pointCount;
    for (const laz::ChunkSize& chunk : laz::readChunkTable(table, *m_compression, tableOffset / m_recordLength)) {
        const std::uint32_t points = std::min<std::uint64_t>(chunk.points, remaining);
        if (points > 0)
            m_blocks.push_back({offset, chunk.bytes, points});
        offset += chunk.bytes;
        remaining -= points;
    }
    if (remaining > 0 || offset > tableOffset)
        throw MissingPoints("The file holds fewer points than its header says");
}

} // namespace las
