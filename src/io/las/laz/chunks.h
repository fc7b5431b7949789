/// LAZ stores points in chunks that are compressed independently, with a table of them at the end. The point formats
/// 0 to 3 are coded point by point in one stream; the formats from 6 on in one stream for each field ("layered").
/// The functions that read throw `DamagedFile` and `UnsupportedFile`.
#pragma once

#include "io/binary/little_endian.h"
#include "io/las/las_record.h"

#include <span>
#include <vector>

namespace laz {

/// The identity of the variable-length record that holds the `Layout`.
constexpr char kRecordUser[] = "laszip encoded";
constexpr std::uint16_t kRecordId = 22204;
/// Set in the header's point format.
constexpr std::uint8_t kCompressedFlag = 0x80;

struct Layout {
    static constexpr std::uint32_t kVariableChunks = ~0u;

    int pointFormat;
    int recordLength;
    std::uint32_t pointsPerChunk;

    const las::RecordFormat& format() const { return las::kRecordFormats[pointFormat]; }
    int extraBytes() const { return recordLength - format().length; }

    static Layout parse(std::span<const std::uint8_t> record, int pointFormat, int recordLength);
    io::Bytes serialize() const;
};

struct ChunkSize {
    /// Stored only when chunks are variable.
    std::uint32_t points;
    std::uint32_t bytes;
};

std::vector<ChunkSize> readChunkTable(std::span<const std::uint8_t> table, const Layout& layout,
                                      std::uint64_t mostChunks);
/// For chunks of a fixed number of points.
io::Bytes writeChunkTable(std::span<const ChunkSize> chunks);

/// `records` holds at least one record, of a format from 0 to 3.
io::Bytes compressPointwise(std::span<const std::uint8_t> records, const Layout& layout);

/// `count` is at least 1. Memory grows with what the chunk really holds, not with `count`. Both add to `unkept` what
/// the points carry that `las::Point` does not hold. The layered scheme decodes neither the flags, nor the scan angles,
/// user data or point source IDs: where the layer of one of them holds anything, it counts as unread.
std::vector<las::Point> decompressPointwise(std::span<const std::uint8_t> chunk, std::uint32_t count,
                                            const Layout& layout, las::UnkeptFields& unkept);
std::vector<las::Point> decompressLayered(std::span<const std::uint8_t> chunk, std::uint32_t count,
                                          const Layout& layout, las::UnkeptFields& unkept);

} // namespace laz
