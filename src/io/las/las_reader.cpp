/*
 * Opens a LAS or LAZ file and hands out its points block by block. The constructor does all the
 * parsing: it checks the header, collects the coordinate system and compression layout from the
 * variable-length records, and only then lists the blocks, since compressed blocks cannot be found
 * without that layout. Plain points are cut into blocks of equal size, compressed ones follow the
 * file's chunks. Afterwards `readBlock` needs nothing but an index, so blocks can be asked for in
 * any order. Counted points that the file does not hold are reported from the constructor, before
 * a block is read.
 */
#include "io/las/las_file.h"
#include "io/las/las_header_fields.h"

using io::loadLittle;

namespace las {
namespace {

constexpr std::uint64_t kPlainBlockPoints = 1 << 16;
// The bits above these mark compression: a format byte of 0x83 is point format 3, compressed.
constexpr std::uint8_t kFormatBits = 0x3f;
constexpr const char* kRecordLengthError = QT_TRANSLATE_NOOP("LoadSaveMessages", "las_record_length_error");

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
    // The larger count wins, so a file that fills in only one of the two is still read in full. In
    // a shorter header the bytes at this offset are not the 64-bit count.
    if (head[field::kVersionMinor] == 4 && headerSize >= field::kLongHeader)
        m_header.pointCount =
            std::max(m_header.pointCount, loadLittle<std::uint64_t>(m_file.read(field::kLongPointCount, 8).data()));

    // The header keeps the greatest x before the least.
    const auto bounds = loadLittle<std::array<double, 4>>(&head[field::kBounds]);
    // Stored here as least x, least y, greatest x, greatest y.
    m_planBounds = {bounds[1], bounds[3], bounds[0], bounds[2]};
    m_recordLength = loadLittle<std::uint16_t>(&head[field::kPointLength]);
    // Writers put what they like into the scale and offset of a file without points, which need none.
    const bool placed = m_header.scale.allFinite() && m_header.offset.allFinite();
    // Longer records are accepted, the surplus being extra bytes. Shorter ones would make `unpack`
    // read past a record, and a length of 0 would break the divisions by `m_recordLength` further
    // down.
    if (m_recordLength < m_header.format().length)
        throw FileError(kRecordLengthError,
                        {QString::number(m_recordLength), QString::number(m_header.pointFormat),
                         QString::number(m_header.format().length)},
                        "The point records are shorter than their format needs");
    if (m_header.pointCount > 0 && !placed)
        throw DamagedFile("The LAS header is damaged");

    // Must precede the listing of blocks: `keepRecord` sets `m_compression`, which `listChunks`
    // dereferences.
    readRecords(headerSize, loadLittle<std::uint32_t>(&head[field::kRecordCount]), start);
    readExtendedRecords(headerSize);
    if (head[field::kPointFormat] & ~kFormatBits) {
        if (!m_compression)
            throw DamagedFile("The file does not say how it is compressed");
        listChunks(start);
    } else {
        listPlainBlocks(start, pointDataEnd(headerSize, start));
    }
}

std::vector<Point> Reader::readBlock(std::size_t index) const {
    UnkeptFields unkept;
    return readBlock(index, unkept);
}

// Adds to `unkept` what the plain records hold and does not clear it, so one object can gather
// several blocks. An index past the last block throws `std::out_of_range`.
std::vector<Point> Reader::readBlock(std::size_t index, UnkeptFields& unkept) const {
    const Block& block = m_blocks.at(index);
    const io::Bytes bytes = m_file.read(block.offset, block.bytes);
    if (m_compression)
        return (m_header.format().extended ? laz::decompressLayered : laz::decompressPointwise)(bytes, block.points,
                                                                                                *m_compression, unkept);

    const RecordFormat& format = m_header.format();
    std::vector<Point> points(block.points);
    // Gathers the bytes of all records, so that the fields are worked out once per block rather
    // than once per point.
    UnkeptBytes held(format.extended);
    const bool waves = m_header.hasWavePackets();
    std::uint8_t descriptors = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::uint8_t* record = &bytes[i * m_recordLength];
        points[i] = format.unpack(record);
        held.add(record);
        // The wave packet ends the format's own fields, and extra bytes may follow it, so its
        // place is counted from `format.length` and not from `m_recordLength`.
        if (waves)
            descriptors |= record[format.length - kWavePacketBytes];
    }
    unkept |= {.held = std::uint16_t(format.unkeptFieldsOf(held.bytes().data()) | (descriptors ? kWavePackets : 0))};
    return points;
}

void Reader::readRecords(std::uint64_t first, std::uint32_t count, std::uint64_t end) {
    // Stops at the point data even if the header counts more records. A record that would run into
    // the points ends the walk, and those before it stay in use.
    for (std::uint64_t at = first; count > 0 && at + field::kRecordHeader <= end; --count) {
        const io::Bytes record = m_file.read(at, field::kRecordHeader);
        const auto length = loadLittle<std::uint16_t>(&record[field::kRecordLength]);
        at += field::kRecordHeader;
        if (at + length > end)
            return;
        keepRecord(&record[field::kRecordUser], loadLittle<std::uint16_t>(&record[field::kRecordId]), at, length);
        at += length;
    }
}

/// Version 1.4 may keep its coordinate system after the points.
void Reader::readExtendedRecords(std::uint16_t headerSize) {
    if (m_header.versionMinor < 4 || headerSize < field::kLongHeader)
        return;
    const io::Bytes counts = m_file.read(field::kExtendedRecordStart, 12);
    std::uint64_t at = loadLittle<std::uint64_t>(counts.data());
    // The file size is compared by subtraction because `at` is any 64-bit number from the file,
    // and a sum could wrap round. Testing `at < size` first keeps the subtraction from going below
    // zero.
    for (auto count = loadLittle<std::uint32_t>(&counts[8]);
         count > 0 && at < m_file.size() && m_file.size() - at >= field::kExtendedRecordHeader; --count) {
        const io::Bytes record = m_file.read(at, field::kExtendedRecordHeader);
        // Eight bytes here, where an ordinary record has two at the same offset.
        const auto length = loadLittle<std::uint64_t>(&record[field::kRecordLength]);
        at += field::kExtendedRecordHeader;
        if (length > m_file.size() - at)
            return;
        keepRecord(&record[field::kRecordUser], loadLittle<std::uint16_t>(&record[field::kRecordId]), at, length);
        at += length;
    }
}

void Reader::keepRecord(const std::uint8_t* user, std::uint16_t id, std::uint64_t at, std::uint64_t length) {
    constexpr char kProjectionUser[] = "LASF_Projection";
    constexpr std::uint16_t kGeoKeys = 34735;
    constexpr std::uint16_t kGeoDoubles = 34736;
    constexpr std::uint16_t kWkt = 2112;
    // Other records, such as waveforms or a copy of the points, may be far larger than any that is kept.
    constexpr std::uint64_t kLongestKeptRecord = 1 << 20;
    // `sizeof` takes in the closing null of `kProjectionUser`, so a longer name that merely begins
    // alike does not match.
    const auto isUser = [&](const auto& name) { return std::memcmp(user, name, sizeof name) == 0; };
    if (length > kLongestKeptRecord)
        return;
    // The first compression record counts; later ones are passed over.
    if (!m_compression && id == laz::kRecordId && isUser(laz::kRecordUser))
        m_compression = laz::Layout::parse(m_file.read(at, length), m_header.pointFormat, m_recordLength);
    if (!isUser(kProjectionUser))
        return;
    const io::Bytes bytes = m_file.read(at, length);
    if (id == kGeoKeys)
        for (std::size_t i = 0; i + 2 <= bytes.size(); i += 2)
            m_projection.geoKeys.push_back(loadLittle<std::uint16_t>(&bytes[i]));
    else if (id == kGeoDoubles)
        for (std::size_t i = 0; i + 8 <= bytes.size(); i += 8)
            m_projection.geoDoubles.push_back(loadLittle<double>(&bytes[i]));
    else if (id == kWkt)
        m_projection.wkt = QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()),
                                             qsizetype(std::find(bytes.begin(), bytes.end(), 0) - bytes.begin()));
}

std::uint64_t Reader::pointDataEnd(std::uint16_t headerSize, std::uint64_t start) const {
    constexpr std::uint16_t kInternalWavePackets = 1 << 1;
    std::uint64_t end = m_file.size();
    // Moves the end forward only for an offset at or behind the first point; a smaller one, such
    // as 0, is ignored.
    const auto placedAfterPoints = [&](std::size_t field) {
        const std::uint64_t at = loadLittle<std::uint64_t>(m_file.read(field, 8).data());
        if (at >= start)
            end = std::min(end, at);
    };
    const auto encoding = loadLittle<std::uint16_t>(m_file.read(field::kGlobalEncoding, 2).data());
    if (m_header.versionMinor >= 3 && headerSize >= field::kHeader13 && (encoding & kInternalWavePackets))
        placedAfterPoints(field::kWaveformStart);
    if (m_header.versionMinor >= 4 && headerSize >= field::kLongHeader &&
        loadLittle<std::uint32_t>(m_file.read(field::kExtendedRecordStart + 8, 4).data()) > 0)
        placedAfterPoints(field::kExtendedRecordStart);
    return end;
}

void Reader::listPlainBlocks(std::uint64_t start, std::uint64_t end) {
    // Counts whole records only: with records of 34 bytes, 100 bytes give 2. The test against
    // `start` keeps the unsigned difference from wrapping.
    const auto recordsBefore = [&](std::uint64_t at) { return at > start ? (at - start) / m_recordLength : 0; };
    // Records that follow may overlap the points where the header places them wrongly: only the file's end refuses.
    if (m_header.pointCount > recordsBefore(m_file.size()))
        throw MissingPoints(m_header.pointCount, recordsBefore(m_file.size()));
    // `end` may lie before the last counted point, hence the maximum: the held count never falls
    // below the header's.
    m_heldPoints = std::max(m_header.pointCount, recordsBefore(end));
    // 150,000 points give blocks of 65,536, 65,536 and 18,928.
    for (std::uint64_t first = 0; first < m_header.pointCount; first += kPlainBlockPoints) {
        const std::uint64_t points = std::min(kPlainBlockPoints, m_header.pointCount - first);
        m_blocks.push_back({start + first * m_recordLength, points * m_recordLength, std::uint32_t(points)});
    }
}

void Reader::listChunks(std::uint64_t start) {
    m_heldPoints = m_header.pointCount;
    if (m_header.pointCount == 0)
        return;
    const auto offsetAt = [&](std::uint64_t at) { return loadLittle<std::uint64_t>(m_file.read(at, 8).data()); };
    // A writer that could not seek leaves -1 here, and puts the table's offset at the end of the file.
    const std::uint64_t tableOffset = offsetAt(start) == ~0ull ? offsetAt(m_file.size() - 8) : offsetAt(start);
    const io::Bytes table = m_file.read(tableOffset, m_file.size() - tableOffset);

    // The first chunk follows the 8-byte table offset that opens the point data.
    std::uint64_t offset = start + sizeof tableOffset;
    std::uint64_t remaining = m_header.pointCount;
    std::uint64_t beforeTable = 0;
    for (const laz::ChunkSize& chunk : laz::readChunkTable(table, *m_compression, tableOffset / m_recordLength)) {
        // The last chunk may be declared larger than what is left: 120,000 points in chunks of
        // 50,000 give 50,000, 50,000 and 20,000. Chunks after the counted points make no block but
        // still move `offset`.
        const std::uint32_t points = std::min<std::uint64_t>(chunk.points, remaining);
        if (points > 0)
            m_blocks.push_back({offset, chunk.bytes, points});
        offset += chunk.bytes;
        remaining -= points;
        // Only chunks that end before the table count as held, which gives the number for
        // `MissingPoints`.
        if (offset <= tableOffset)
            beforeTable += points;
    }
    if (beforeTable < m_header.pointCount)
        throw MissingPoints(m_header.pointCount, beforeTable);
    // Reached only when the chunk running over carries no counted point, as the check above throws
    // otherwise.
    if (offset > tableOffset)
        throw DamagedFile("The chunks run into their table");
}

} // namespace las
