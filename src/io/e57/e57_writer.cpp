/*
 * Packs records into a section of data packets, follows it with the XML tree and completes the
 * headers last. The constructor appends a blank `m_head` to hold their place, `writeRecords`
 * appends packets behind it, and `finish` adds the XML and hands the filled head to the page
 * writer. The calls have to come in that order, because the section length and the XML offset are
 * read from how much `m_pages` holds at that moment.
 */
#include "core/pipeline.h"
#include "io/e57/binary_layout.h"
#include "io/e57/e57_file.h"

using io::storeLittle;

namespace e57 {
namespace {

constexpr std::size_t kSection = layout::kFileHeader;
constexpr std::size_t kFirstPacket = kSection + layout::kRecordSectionHeader;
constexpr std::size_t kPacketAlignment = 4;

/// A multiple of 64, so that every stream of a full packet ends on a word.
std::uint64_t recordsPerPacket(const std::vector<Field>& fields) {
    std::uint64_t bits = 0;
    for (const Field& field : fields)
        bits += field.bits();
    // Each field takes 2 bytes in the table of stream lengths. If that left 65000 bytes for
    // records of 96 bits, 5416 would fit, rounded down to 5376.
    const std::size_t room = layout::kLongestPacket - layout::kDataPacketHeader - 2 * fields.size();
    return 8 * room / std::max<std::uint64_t>(bits, 1) / 64 * 64;
}

io::Bytes makePacket(const std::vector<Field>& fields, const Columns& columns) {
    io::Bytes packet(layout::kDataPacketHeader + 2 * fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const io::Bytes stream = fields[i].pack(columns[i]);
        storeLittle<std::uint16_t>(&packet[layout::kDataPacketHeader + 2 * i], stream.size());
        packet.insert(packet.end(), stream.begin(), stream.end());
    }
    packet.resize((packet.size() + kPacketAlignment - 1) / kPacketAlignment * kPacketAlignment);
    packet[0] = layout::kDataPacket;
    // The padding counts towards the length: 62 bytes grow to 64 and are stored as 63.
    storeLittle<std::uint16_t>(&packet[layout::kPacketLengthLessOne], packet.size() - 1);
    storeLittle<std::uint16_t>(&packet[layout::kStreamCount], fields.size());
    return packet;
}

} // namespace

Writer::Writer(std::FILE* stream) : m_pages(stream), m_head(kFirstPacket) {
    m_pages.append(m_head);
}

Node Writer::writeRecords(const QString& name, const std::vector<Node>& leaves, std::uint64_t count,
                          const RecordSource& source) {
    const std::vector<Field> fields(leaves.begin(), leaves.end());
    const std::uint64_t perPacket = recordsPerPacket(fields);
    const auto make = [&](std::size_t index) {
        // The last packet takes what is left: of 10000 records at 5376 a packet, the second holds
        // 4624.
        Columns columns(fields.size(), std::vector<double>(std::min(perPacket, count - index * perPacket)));
        source(index * perPacket, columns);
        return makePacket(fields, columns);
    };
    // Readers expect a packet even where there are no records.
    const std::size_t packets = std::max<std::uint64_t>((count + perPacket - 1) / perPacket, 1);
    processInOrder(packets, make, [&](const io::Bytes& packet) { m_pages.append(packet); });

    m_head[kSection] = layout::kRecordSection;
    storeLittle<std::uint64_t>(&m_head[kSection + layout::kSectionLength], m_pages.logicalSize() - kSection);
    // Logical and physical offsets agree here, since no checksum comes before the end of the first
    // page.
    storeLittle<std::uint64_t>(&m_head[kSection + layout::kFirstPacketOffset], kFirstPacket);
    return {.name = name,
            .type = "CompressedVector",
            .attributes = {{"fileOffset", QString::number(kSection)}, {"recordCount", QString::number(count)}},
            .children = {Node::ofStructure("prototype", leaves), Node::ofVector("codecs", {})}};
}

bool Writer::finish(const Node& root) {
    const QByteArray xml = toXml(root);
    std::ranges::copy(layout::kSignature, m_head.begin());
    m_head[layout::kMajorVersion] = 1;
    // Taken before the XML is appended, so that it marks its start: logical 2050 lies at physical
    // 2058.
    storeLittle<std::uint64_t>(&m_head[layout::kXmlOffset], physicalOffset(m_pages.logicalSize()));
    storeLittle<std::uint64_t>(&m_head[layout::kXmlLength], xml.size());
    storeLittle<std::uint64_t>(&m_head[layout::kPageSize], kPageBytes);

    m_pages.append({reinterpret_cast<const std::uint8_t*>(xml.constData()), std::size_t(xml.size())});
    // Rounds up to the padded last page: 2050 logical bytes take 3 pages, or 3072 physical bytes.
    const std::uint64_t pages = (m_pages.logicalSize() + kPagePayload - 1) / kPagePayload;
    storeLittle<std::uint64_t>(&m_head[layout::kFileLength], pages * kPageBytes);
    return m_pages.finish(m_head);
}

} // namespace e57
