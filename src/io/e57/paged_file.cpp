/*
 * Maps a continuous run of logical bytes onto pages that each end in a CRC-32C. The reader fetches
 * whole pages, verifies them and closes the gaps in place. The writer collects bytes until a page
 * is full, and goes back to rewrite the first page once its headers are known.
 */
#include "io/e57/paged_file.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace e57 {
namespace {

/// Table k holds the CRC-32C of a byte followed by k zeros, so that eight bytes take one step.
constexpr auto kCrcTables = [] {
    constexpr std::uint32_t kPolynomial = 0x82f63b78;
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        // Carried on from table to table: each further 8 shifts account for one more zero byte.
        std::uint32_t crc = byte;
        for (auto& table : tables) {
            for (int bit = 0; bit < 8; ++bit)
                crc = crc >> 1 ^ (crc & 1 ? kPolynomial : 0);
            table[byte] = crc;
        }
    }
    return tables;
}();

template <int Count>
std::uint32_t advanceCrc(std::uint32_t crc, std::uint64_t bytes) {
    // The previous CRC folds into the first four bytes, so `Count` must be at least 4. Byte i has
    // `Count - 1 - i` bytes behind it, which picks its table.
    bytes ^= crc;
    std::uint32_t next = 0;
#pragma GCC unroll 8
    for (int i = 0; i < Count; ++i)
        next ^= kCrcTables[Count - 1 - i][bytes >> 8 * i & 0xff];
    return next;
}

constexpr const char* kChecksumFailed = QT_TRANSLATE_NOOP("LoadSaveMessages", "checksum_error");

/// As the page stores it, which is big-endian.
std::uint32_t checksumOf(const std::uint8_t* payload) {
    static_assert(kPagePayload % 8 == 4);
    std::uint32_t crc = ~0u;
    // 127 steps cover 1016 bytes, and the last 4 go through the shorter step.
    for (std::size_t at = 0; at + 8 <= kPagePayload; at += 8)
        crc = advanceCrc<8>(crc, io::loadLittle<std::uint64_t>(payload + at));
    return qToBigEndian(~advanceCrc<4>(crc, io::loadLittle<std::uint32_t>(payload + kPagePayload - 4)));
}

} // namespace

io::Bytes PagedReader::read(std::uint64_t logical, std::uint64_t count) const {
    // Written as a subtraction because `logical + count` could wrap around.
    if (logical > logicalSize() || count > logicalSize() - logical)
        throw DamagedFile("The E57 file ends early");
    // For 100 bytes from logical 1000, two pages are read: the first gives 20 bytes, the second
    // 1020, and the resize keeps 100.
    const std::uint64_t skipped = logical % kPagePayload;
    const std::uint64_t pages = (skipped + count + kPagePayload - 1) / kPagePayload;
    io::Bytes bytes = m_file.read(physicalOffset(logical - skipped), pages * kPageBytes);

    std::uint8_t* end = bytes.data();
    for (std::uint64_t index = 0; index < pages; ++index) {
        const std::uint8_t* page = &bytes[index * kPageBytes];
        if (checksumOf(page) != io::loadLittle<std::uint32_t>(page + kPagePayload))
            throw DamagedFile("A page of the E57 file fails its checksum", kChecksumFailed);
        const std::uint64_t from = index == 0 ? skipped : 0;
        // Source and target share a buffer and may overlap. `end` never passes the page being
        // read, so later pages are still intact when their turn comes.
        std::memmove(end, page + from, kPagePayload - from);
        end += kPagePayload - from;
    }
    bytes.resize(count);
    return bytes;
}

void PagedWriter::append(std::span<const std::uint8_t> bytes) {
    m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    const std::size_t whole = m_pending.size() / kPagePayload * kPagePayload;
    if (whole == 0)
        return;
    // The page is also written now, to hold its place in the stream until `finish` overwrites it.
    if (m_written == 0)
        m_firstPage.assign(m_pending.begin(), m_pending.begin() + kPagePayload);
    writePages(std::span(m_pending).first(whole));
    m_pending.erase(m_pending.begin(), m_pending.begin() + whole);
    m_written += whole;
}

bool PagedWriter::finish(std::span<const std::uint8_t> head) {
    // The head needs a first page, even when nothing else was written.
    const bool nothingWritten = m_written == 0 && m_pending.empty();
    // After `append` less than a page is pending: 1000 bytes get 20 more, and 0 get none, thanks
    // to the remainder.
    append(io::Bytes(nothingWritten ? kPagePayload : (kPagePayload - m_pending.size()) % kPagePayload));
    std::ranges::copy(head, m_firstPage.begin());
    m_sound = m_sound && fseeko(m_stream, 0, SEEK_SET) == 0;
    // Writes the whole page again, since the new head changes its checksum.
    writePages(m_firstPage);
    return m_sound;
}

// Takes whole payloads only. After one failure `m_sound` stays false and nothing more is written.
void PagedWriter::writePages(std::span<const std::uint8_t> payloads) {
    io::Bytes pages;
    pages.reserve(physicalOffset(payloads.size()));
    for (; !payloads.empty(); payloads = payloads.subspan(kPagePayload)) {
        pages.insert(pages.end(), payloads.begin(), payloads.begin() + kPagePayload);
        io::appendLittle<std::uint32_t>(pages, checksumOf(payloads.data()));
    }
    m_sound = m_sound && std::fwrite(pages.data(), 1, pages.size(), m_stream) == pages.size();
}

} // namespace e57
