/*
 * Describes LAZ compression in bytes and reads and writes the table of chunk sizes.
 * `Layout::serialize` and `Layout::parse` both rely on `itemList`: the one stores the list, the
 * other accepts a file only if its list equals the one expected for the point format.
 * `readChunkTable` and `writeChunkTable` code each size with the previous one as its prediction,
 * and must use their models alike.
 */
#include "io/las/laz/chunks.h"

#include "io/las/laz/field_models.h"

using io::appendLittle;
using io::loadLittle;

namespace laz {
namespace {

enum Scheme : std::uint16_t { kPointwise = 2, kLayered = 3 };
// These numbers are stored in the file, so they must keep their values.
enum ItemType : std::uint16_t {
    kExtraBytes = 0,
    kPoint = 6,
    kGpsTime = 7,
    kColor = 8,
    kLayeredPoint = 10,
    kLayeredColor = 11,
    kLayeredColorAndInfrared = 12,
    kLayeredExtraBytes = 14
};

/// Waveform samples that lie outside the points, which no reader here decodes.
constexpr std::uint16_t kWavePacketTypes[] = {9, 13};
constexpr const char* kWavePackets = QT_TRANSLATE_NOOP("LoadSaveMessages", "wave_packets_error");

constexpr std::size_t kChunkSizeOffset = 12;
constexpr std::size_t kItemsOffset = 32;
constexpr std::size_t kTableHeaderBytes = 8;

Scheme schemeOf(const Layout& layout) {
    return layout.format().extended ? kLayered : kPointwise;
}

/// The list that names the pieces of a record: their number, then the type, size and version of each.
io::Bytes itemList(const Layout& layout) {
    io::Bytes list(2);
    const auto addIf = [&](bool present, ItemType type, int size) {
        if (!present)
            return;
        // Raises the low byte of the 16-bit number that starts the list. Format 3 without extra
        // bytes ends up with 3 items, and so with 2 + 3 * 6 = 20 bytes.
        ++list[0];
        for (const int number : {int(type), size, schemeOf(layout) == kLayered ? 3 : 2})
            appendLittle<std::uint16_t>(list, number);
    };
    if (schemeOf(layout) == kLayered) {
        addIf(true, kLayeredPoint, 30);
        addIf(layout.pointFormat == 7, kLayeredColor, 6);
        addIf(layout.pointFormat == 8, kLayeredColorAndInfrared, 8);
        addIf(layout.extraBytes() > 0, kLayeredExtraBytes, layout.extraBytes());
    } else {
        addIf(true, kPoint, 20);
        addIf(layout.format().gpsTimeOffset, kGpsTime, 8);
        addIf(layout.format().colorOffset, kColor, 6);
        addIf(layout.extraBytes() > 0, kExtraBytes, layout.extraBytes());
    }
    return list;
}

bool carriesWavePackets(std::span<const std::uint8_t> items) {
    constexpr std::size_t kItemBytes = 6;
    if (items.size() < 2)
        return false;
    // The stored number is capped by what the bytes can hold: a list of 14 bytes that claims 5
    // items is searched for 2.
    const std::size_t count =
        std::min<std::size_t>(loadLittle<std::uint16_t>(items.data()), (items.size() - 2) / kItemBytes);
    for (std::size_t index = 0; index < count; ++index)
        if (std::ranges::find(kWavePacketTypes, loadLittle<std::uint16_t>(&items[2 + index * kItemBytes])) !=
            std::end(kWavePacketTypes))
            return true;
    return false;
}

} // namespace

Layout Layout::parse(std::span<const std::uint8_t> record, int pointFormat, int recordLength) {
    if (record.size() < kItemsOffset)
        throw DamagedFile("The description of the compression is cut short");
    // `format()` indexes the table of formats unchecked, so the caller must pass a point format
    // from 0 to 10.
    const Layout layout{pointFormat, recordLength, loadLittle<std::uint32_t>(&record[kChunkSizeOffset])};
    const bool arithmetic = loadLittle<std::uint16_t>(&record[2]) == 0;
    // Comes before the general comparison, which would also refuse these files but with a less
    // telling message.
    if (carriesWavePackets(record.subspan(kItemsOffset)))
        throw UnsupportedFile("The LAZ points carry wave packets", kWavePackets);
    // The first version of the items fails this comparison.
    if (loadLittle<std::uint16_t>(&record[0]) != schemeOf(layout) || !arithmetic ||
        !std::ranges::equal(record.subspan(kItemsOffset), itemList(layout)))
        throw UnsupportedFile("This kind of LAZ compression is not supported");
    return layout;
}

io::Bytes Layout::serialize() const {
    constexpr std::uint8_t kVersion = 2;
    io::Bytes record{std::uint8_t(schemeOf(*this)), 0, 0, 0, kVersion, kVersion};
    // Fills up with zeros to where the chunk size belongs.
    record.resize(kChunkSizeOffset);
    appendLittle<std::uint32_t>(record, pointsPerChunk);
    // There are no special records: their number and their offset are -1.
    record.resize(kItemsOffset, 0xff);
    std::ranges::copy(itemList(*this), std::back_inserter(record));
    return record;
}

std::vector<ChunkSize> readChunkTable(std::span<const std::uint8_t> table, const Layout& layout,
                                      std::uint64_t mostChunks) {
    // The number of chunks is compared with the caller's limit before anything is allocated for
    // it, so a damaged number cannot demand huge memory.
    if (table.size() < kTableHeaderBytes || loadLittle<std::uint32_t>(&table[0]) != 0 ||
        loadLittle<std::uint32_t>(&table[4]) > mostChunks)
        throw DamagedFile("The chunk table is damaged");
    std::vector<ChunkSize> chunks(loadLittle<std::uint32_t>(&table[4]));
    // An empty table ends after its header, while a `Decoder` reads four bytes at once and would
    // throw.
    if (chunks.empty())
        return chunks;

    Decoder decoder(table.subspan(kTableHeaderBytes));
    IntegerModel model(32, 2);
    const bool variable = layout.pointsPerChunk == Layout::kVariableChunks;
    ChunkSize last{};
    for (ChunkSize& chunk : chunks) {
        // Chunks of a fixed size all get the nominal number here, even a last one that holds fewer
        // points. Variable chunks store theirs ahead of the bytes, and the order of these two
        // calls is that of the stream.
        last.points = variable ? model.code(decoder, last.points, 0, 0) : layout.pointsPerChunk;
        last.bytes = model.code(decoder, last.bytes, 0, 1);
        chunk = last;
    }
    return chunks;
}

io::Bytes writeChunkTable(std::span<const ChunkSize> chunks) {
    // Four zero bytes, which `readChunkTable` insists on, come before the number of chunks.
    io::Bytes table(4);
    appendLittle<std::uint32_t>(table, chunks.size());
    if (chunks.empty())
        return table;

    Encoder encoder(table);
    IntegerModel model(32, 2);
    // The last argument is 1, as for the bytes in `readChunkTable`; 0 is kept for the point
    // counts, which are not written here. The first size is predicted from 0.
    for (std::uint32_t last = 0; const ChunkSize& chunk : chunks)
        last = model.code(encoder, last, chunk.bytes, 1);
    // Without this the end of the stream would stay in the encoder, and a decoder would run out of
    // input.
    encoder.finish();
    return table;
}

} // namespace laz
