/*
 * Writes a whole LAS or LAZ file, pulling the points from a `PointSource` one chunk at a time.
 * `write` puts down a provisional head, then the chunks, then the chunk table if compressed, and
 * at last seeks back to overwrite the head with the counts, bounds and table offset that are known
 * by then. `makeChunk` packs, tallies and perhaps compresses one chunk without touching the
 * stream, and its `Inventory` is merged into the total when the chunk is written. Both heads must
 * have the same length, or the second would run into the points.
 */
#include "core/pipeline.h"
#include "io/las/las_file.h"
#include "io/las/las_header_fields.h"

#include <Eigen/Geometry>
#include <QDate>

using io::storeLittle;

namespace las {
namespace {

// `write` splits the points by this number and `layoutOf` records it in the file, so that a reader
// can tell how many points each chunk has.
constexpr std::uint32_t kPointsPerChunk = 50000;
constexpr int kLegacyReturns = 5;
/// Global encoding: the coordinate system, if any, is WKT; required with the extended point formats.
constexpr std::uint8_t kWktEncoding = 1 << 4;

/// What the header says about the points, and so is known only at the end.
struct Inventory {
    Eigen::AlignedBox3d bounds;
    // Entry 0 counts the first returns, entry 14 the fifteenth.
    Eigen::Array<std::uint64_t, 15, 1> countsByReturn = decltype(countsByReturn)::Zero();

    void add(const Point& point, const Header& header) {
        bounds.extend(header.coordinatesOf(point));
        // A return number of 0 has no entry, and would index before the array. Such a point still
        // widens the bounds.
        if (point.returnNumber >= 1 && point.returnNumber <= countsByReturn.size())
            ++countsByReturn[point.returnNumber - 1];
    }

    void add(const Inventory& other) {
        bounds.extend(other.bounds);
        countsByReturn += other.countsByReturn;
    }
};

struct Chunk {
    io::Bytes bytes;
    Inventory inventory;
};

laz::Layout layoutOf(const Header& header) {
    // The record length is that of the bare format, so `extraBytes()` of this layout is 0.
    return {header.pointFormat, header.format().length, kPointsPerChunk};
}

Chunk makeChunk(std::uint64_t first, const Header& header, bool compressed, const PointSource& source) {
    // The last chunk takes what is left: of 120000 points, the third chunk starts at 100000 and
    // holds 20000. `first` must be below the point count, or the unsigned difference wraps around.
    std::vector<Point> points(std::min<std::uint64_t>(kPointsPerChunk, header.pointCount - first));
    source(first, points);
    // `pack` expects zeroed bytes, since it does not write the fields that `Point` lacks.
    Chunk chunk{.bytes = io::Bytes(points.size() * header.format().length)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        header.format().pack(points[i], &chunk.bytes[i * header.format().length]);
        chunk.inventory.add(points[i], header);
    }
    if (compressed)
        chunk.bytes = laz::compressPointwise(chunk.bytes, layoutOf(header));
    return chunk;
}

io::Bytes compressionRecord(const Header& header) {
    // The record's header states the length of the layout that follows it, so the layout is
    // serialized first.
    const io::Bytes layout = layoutOf(header).serialize();
    io::Bytes record(field::kRecordHeader);
    std::ranges::copy(laz::kRecordUser, &record[field::kRecordUser]);
    storeLittle<std::uint16_t>(&record[field::kRecordId], laz::kRecordId);
    storeLittle<std::uint16_t>(&record[field::kRecordLength], layout.size());
    record.insert(record.end(), layout.begin(), layout.end());
    return record;
}

std::size_t headerSizeOf(int versionMinor) {
    return versionMinor >= 4 ? field::kLongHeader : versionMinor == 3 ? field::kHeader13 : field::kShortestHeader;
}

/// The 32-bit counts that every version has. Version 1.4 leaves them 0 for the extended formats, and wherever they
/// cannot hold the number.
void putLegacyCounts(io::Bytes& head, const Header& header, const Inventory& inventory) {
    const bool legacy = header.pointCount <= std::numeric_limits<std::uint32_t>::max() &&
                        (header.versionMinor < 4 || !header.format().extended);
    if (!legacy)
        return;
    storeLittle<std::uint32_t>(&head[field::kPointCount], header.pointCount);
    // Later returns have no legacy entry, so these five may add up to less than the point count.
    for (int i = 0; i < kLegacyReturns; ++i)
        storeLittle<std::uint32_t>(&head[field::kCountsByReturn + 4 * i], inventory.countsByReturn[i]);
}

void putLongCounts(io::Bytes& head, const Header& header, const Inventory& inventory) {
    storeLittle<std::uint64_t>(&head[field::kLongPointCount], header.pointCount);
    for (int i = 0; i < inventory.countsByReturn.size(); ++i)
        storeLittle<std::uint64_t>(&head[field::kLongCountsByReturn + 8 * i], inventory.countsByReturn[i]);
}

/// Everything before the first point. The fields of 1.3 and 1.4 that name wave packets and extended records stay 0.
io::Bytes makeHead(const Header& header, const WriteOptions& options, const Inventory& inventory,
                   std::uint64_t tableOffset) {
    const std::size_t headerSize = headerSizeOf(header.versionMinor);
    // The length depends on the version and the compression alone, not on the inventory or the
    // table's offset. This is what lets `write` replace the head in place.
    io::Bytes head(headerSize);
    if (options.compressed)
        std::ranges::copy(compressionRecord(header), std::back_inserter(head));

    std::ranges::copy(field::kSignature, head.begin());
    head[field::kGlobalEncoding] = std::uint8_t(header.standardGpsTime) |
                                   (header.versionMinor >= 4 && header.format().extended ? kWktEncoding : 0);
    head[field::kVersionMajor] = 1;
    head[field::kVersionMinor] = std::uint8_t(header.versionMinor);
    // The text is cut to the field's length in bytes. After a shorter text the field keeps its
    // zeros.
    std::ranges::copy(options.systemIdentifier.toUtf8().left(field::kTextLength), &head[field::kSystemIdentifier]);
    std::ranges::copy(options.generatingSoftware.toUtf8().left(field::kTextLength), &head[field::kGeneratingSoftware]);
    const QDate today = QDate::currentDate();
    storeLittle<std::uint16_t>(&head[field::kCreationDay], today.dayOfYear());
    storeLittle<std::uint16_t>(&head[field::kCreationYear], today.year());
    storeLittle<std::uint16_t>(&head[field::kHeaderSize], headerSize);
    // Taken before the table's offset is appended below, so in a compressed file this points at
    // that offset, and the first chunk begins eight bytes after it.
    storeLittle<std::uint32_t>(&head[field::kPointDataOffset], head.size());
    // The compression record is the only variable-length record, so the number is 1 or 0.
    head[field::kRecordCount] = options.compressed;
    head[field::kPointFormat] = header.pointFormat | (options.compressed ? laz::kCompressedFlag : 0);
    head[field::kPointLength] = header.format().length;
    putLegacyCounts(head, header, inventory);
    if (header.versionMinor >= 4)
        putLongCounts(head, header, inventory);
    for (int axis = 0; axis < 3; ++axis) {
        storeLittle<double>(&head[field::kScale + 8 * axis], header.scale[axis]);
        storeLittle<double>(&head[field::kOffset + 8 * axis], header.offset[axis]);
        // An empty box holds inverted extremes, not numbers fit for a header. It occurs in the
        // provisional head and in a file without points, whose bounds stay 0. Each axis stores its
        // maximum before its minimum.
        if (!inventory.bounds.isEmpty())
            storeLittle<std::array<double, 2>>(&head[field::kBounds + 16 * axis],
                                               {inventory.bounds.max()[axis], inventory.bounds.min()[axis]});
    }

    if (options.compressed)
        io::appendLittle<std::uint64_t>(head, tableOffset);
    return head;
}

} // namespace

bool isWritable(int versionMinor, int pointFormat, bool compressed) {
    if (versionMinor < 2 || versionMinor > 4 || pointFormat < 0)
        return false;
    if (pointFormat <= 3)
        return true;
    // Extended formats are written uncompressed only, as `compressPointwise` takes just the
    // formats 0 to 3. The formats with wave packets, 4, 5, 9 and 10, are refused altogether.
    return versionMinor == 4 && !compressed && pointFormat >= 6 && pointFormat <= 8;
}

// The stream must be seekable and stand at its start, because the final head goes to position 0.
// It is neither flushed nor closed here. After a refusal nothing has been written; after a failed
// write the file is incomplete.
bool write(std::FILE* stream, const Header& header, const WriteOptions& options, const PointSource& source) {
    if (!isWritable(header.versionMinor, header.pointFormat, options.compressed) ||
        (header.versionMinor < 4 && header.pointCount > std::numeric_limits<std::uint32_t>::max()))
        return false;
    bool sound = true;
    const auto put = [&](const io::Bytes& bytes) {
        // Once a write has failed, `sound` stays false and later calls write nothing.
        sound = sound && std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    };

    Inventory inventory;
    std::vector<laz::ChunkSize> sizes;
    put(makeHead(header, options, inventory, 0));
    processInOrder(
        (header.pointCount + kPointsPerChunk - 1) / kPointsPerChunk,
        [&](std::size_t index) { return makeChunk(index * kPointsPerChunk, header, options.compressed, source); },
        [&](const Chunk& chunk) {
            put(chunk.bytes);
            inventory.add(chunk.inventory);
            // The chunk table holds sizes without positions, so the entries must follow the order
            // of the chunks in the file.
            sizes.push_back({.bytes = std::uint32_t(chunk.bytes.size())});
        });

    // Must be read before the table is written, as it is where the table begins.
    const std::uint64_t tableOffset = ftello(stream);
    if (options.compressed)
        put(laz::writeChunkTable(sizes));
    sound = sound && fseeko(stream, 0, SEEK_SET) == 0;
    put(makeHead(header, options, inventory, tableOffset));
    return sound;
}

} // namespace las
