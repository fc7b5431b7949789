/*
 * Checks the header of an E57 file, parses its XML tree and reads the blobs and records to which
 * the tree points. For records, `PacketReader` walks through the packets in order and hands each
 * wanted field its bytes, which gather in a `Stream` until `readRecords` can unpack equally many
 * values of every field. Offsets stored in the file pass through `logicalOffset` first, and sums
 * are formed only with the result.
 */
#include "io/e57/binary_layout.h"
#include "io/e57/e57_file.h"

#include <algorithm>
#include <limits>

using io::loadLittle;

namespace e57 {
namespace {

constexpr std::uint64_t kBatchRecords = 1 << 14;
// Keeps the length within the `int` that `QByteArray` is given below.
constexpr std::uint64_t kLargestByteArray = std::numeric_limits<int>::max() / 2;
constexpr const char* kCutShort = QT_TRANSLATE_NOOP("LoadSaveMessages", "cut_short_error");

QByteArray readByteArray(const PagedReader& pages, std::uint64_t logical, std::uint64_t count) {
    if (count > kLargestByteArray)
        throw DamagedFile("A section of the E57 file is too long");
    const io::Bytes bytes = pages.read(logical, count);
    return {reinterpret_cast<const char*>(bytes.data()), int(bytes.size())};
}

/// The streams of a packet are in the order of the prototype's leaves.
void collectLeaves(const Node& node, std::vector<const Node*>& leaves) {
    if (node.type != "Structure" && node.type != "Vector")
        return leaves.push_back(&node);
    for (const Node& child : node.children)
        collectLeaves(child, leaves);
}

/// The bytes of one wanted field that have been read from packets and not yet unpacked.
struct Stream {
    Field field;
    // Position among all leaves of the prototype, which is also that of the stream in a packet;
    // `column` is the position among the caller's fields.
    std::size_t leaf;
    std::size_t column;
    io::Bytes bytes;
    std::uint64_t usedBits = 0;

    // With 4 bits used, 3 records of 12 bits need 40 bits, so 5 bytes. A field of 0 bits always
    // holds enough and asks for no packet.
    bool holds(std::uint64_t records) const { return usedBits + records * field.bits() <= 8 * bytes.size(); }

    void unpack(std::span<double> values) {
        // The spare bytes are for `field.unpack` alone and go away again, so that the bytes of the
        // next packet join the last real one.
        bytes.resize(bytes.size() + Field::kSlack);
        field.unpack(bytes.data(), usedBits, values);
        bytes.resize(bytes.size() - Field::kSlack);
        usedBits += values.size() * field.bits();
        // Some writers run one stream far ahead of the others; moving all of it for every batch would be quadratic.
        if (usedBits / 8 > bytes.size() / 2) {
            // Only whole bytes can go: of 8005 used bits, 1000 bytes are erased and 5 bits stay
            // used.
            bytes.erase(bytes.begin(), bytes.begin() + usedBits / 8);
            usedBits %= 8;
        }
    }
};

class PacketReader {
public:
    PacketReader(const PagedReader& pages, std::uint64_t section, std::size_t leafCount)
        : m_pages(pages), m_leafCount(leafCount) {
        const io::Bytes header = pages.read(section, layout::kRecordSectionHeader);
        if (header[0] != layout::kRecordSection)
            throw DamagedFile("A section of E57 points has a wrong header");
        m_next = logicalOffset(loadLittle<std::uint64_t>(&header[layout::kFirstPacketOffset]));
        m_end = section + loadLittle<std::uint64_t>(&header[layout::kSectionLength]);
    }

    // Reads one packet. Index and empty packets add no bytes, so the caller has to repeat this
    // until its stream holds enough.
    void readNextInto(std::vector<Stream>& streams) {
        if (m_next >= m_end)
            throw DamagedFile("The E57 file holds fewer points than it says");
        const io::Bytes header = m_pages.read(m_next, layout::kPacketHeader);
        // Stored less one, so 65535 means 65536. The length is thus at least 1, and `m_next` moves
        // on with each packet.
        const std::size_t length = loadLittle<std::uint16_t>(&header[layout::kPacketLengthLessOne]) + 1;
        if (header[0] == layout::kDataPacket)
            distribute(m_pages.read(m_next, length), streams);
        else if (header[0] != layout::kIndexPacket && header[0] != layout::kEmptyPacket)
            throw DamagedFile("A packet of E57 points is of an unknown kind");
        m_next += length;
    }

private:
    void distribute(const io::Bytes& packet, std::vector<Stream>& streams) const {
        // Bounds of the streams, one more than there are leaves: three lengths of 100, 100 and 50
        // give 12, 112, 212 and 262. Bytes after the last bound are ignored.
        std::vector<std::size_t> starts{layout::kDataPacketHeader + 2 * m_leafCount};
        if (packet.size() < starts[0] || loadLittle<std::uint16_t>(&packet[layout::kStreamCount]) != m_leafCount)
            throw DamagedFile("A packet of E57 points does not match its prototype");
        for (std::size_t leaf = 0; leaf < m_leafCount; ++leaf)
            starts.push_back(starts.back() + loadLittle<std::uint16_t>(&packet[layout::kDataPacketHeader + 2 * leaf]));
        if (starts.back() > packet.size())
            throw DamagedFile("A packet of E57 points is cut short");
        for (Stream& stream : streams)
            stream.bytes.insert(stream.bytes.end(), packet.begin() + starts[stream.leaf],
                                packet.begin() + starts[stream.leaf + 1]);
    }

    const PagedReader& m_pages;
    std::size_t m_leafCount;
    std::uint64_t m_next;
    std::uint64_t m_end;
};

std::uint64_t sectionOf(const Node& node) {
    return logicalOffset(node.integerAttribute("fileOffset", -1));
}

} // namespace

File::File(const QString& path) : m_pages(path) {
    const io::Bytes header = m_pages.read(0, layout::kFileHeader);
    const auto numberAt = [&](std::size_t offset) { return loadLittle<std::uint64_t>(&header[offset]); };
    if (std::memcmp(header.data(), layout::kSignature, sizeof layout::kSignature) != 0)
        throw DamagedFile("Not an E57 file");
    if (loadLittle<std::uint32_t>(&header[layout::kMajorVersion]) > 1 || numberAt(layout::kPageSize) != kPageBytes)
        throw UnsupportedFile("This version of E57 is not supported");
    // As a copy or a download that did not finish leaves it; the XML, which comes last, would be missing.
    if (numberAt(layout::kFileLength) > m_pages.physicalSize())
        throw DamagedFile("The E57 file is shorter than its header says", kCutShort);
    m_root =
        parseXml(readByteArray(m_pages, logicalOffset(numberAt(layout::kXmlOffset)), numberAt(layout::kXmlLength)));
}

QByteArray File::readBlob(const Node& blob) const {
    if (m_pages.read(sectionOf(blob), layout::kBlobHeader)[0] != layout::kBlobSection)
        throw DamagedFile("A blob of the E57 file has a wrong header");
    return readByteArray(m_pages, sectionOf(blob) + layout::kBlobHeader, blob.integerAttribute("length", 0));
}

std::uint64_t File::recordCount(const Node& records) const {
    // No record that says where a point is takes less than a byte.
    const std::uint64_t count = records.integerAttribute("recordCount", -1);
    if (count > m_pages.logicalSize())
        throw DamagedFile("The E57 file holds fewer points than it says");
    return count;
}

void File::readRecords(const Node& records, const QStringList& fields,
                       const std::function<void(const Columns&, std::size_t)>& take) const {
    const Node* prototype = records.optionalChild("prototype");
    const Node* codecs = records.optionalChild("codecs");
    const auto isBitPack = [](const Node& codec) { return codec.optionalChild("bitPackCodec") != nullptr; };
    // Without a list of codecs the records are taken as bit-packed.
    if (!prototype || prototype->type != "Structure" || (codecs && !std::ranges::all_of(codecs->children, isBitPack)))
        throw UnsupportedFile("This kind of E57 points is not supported");
    std::uint64_t remaining = recordCount(records);
    // Some writers give a vector without records no section at all.
    if (remaining == 0 && sectionOf(records) == 0)
        return;

    std::vector<const Node*> leaves;
    collectLeaves(*prototype, leaves);
    std::vector<Stream> streams;
    // A field that the prototype lacks gives a null pointer, which is not among the leaves, so it
    // gets no stream and its column stays empty.
    for (int column = 0; column < fields.size(); ++column)
        if (const auto leaf = std::ranges::find(leaves, prototype->optionalChild(fields[column])); leaf != leaves.end())
            streams.push_back({Field(**leaf), std::size_t(leaf - leaves.begin()), std::size_t(column)});

    // All leaves count here, wanted or not, since a packet has a stream for each.
    PacketReader packets(m_pages, sectionOf(records), leaves.size());
    Columns columns(fields.size());
    while (remaining > 0) {
        const std::uint64_t count = std::min(remaining, kBatchRecords);
        for (Stream& stream : streams) {
            // A packet extends all streams, so later fields may hold enough already. If the
            // section ends too early, `readNextInto` throws, which ends the loop.
            while (!stream.holds(count))
                packets.readNextInto(streams);
            columns[stream.column].resize(count);
            stream.unpack(columns[stream.column]);
        }
        // The columns are reused for the next batch, so `take` has to copy what it keeps.
        take(columns, count);
        remaining -= count;
    }
}

} // namespace e57
