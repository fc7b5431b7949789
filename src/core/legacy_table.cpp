/*
 * Turns field numbers into checked reads: a field leads through the vtable to a position in the
 * table, and for strings, tables and vectors from there along a relative offset to the data. Reads
 * end in `bytesAt`, which throws when the range leaves the buffer.
 */
#include "core/legacy_table.h"

namespace {

constexpr std::uint64_t kWord = 8;
constexpr std::uint64_t kVtableEntry = 2;
constexpr std::uint64_t kVtableHeader = 4;
constexpr std::uint64_t kMostTables = 1'000'000;

void require(bool condition) {
    if (!condition)
        throw LegacyTableError();
}

} // namespace

LegacyTable LegacyTable::root(const QByteArray& buffer) {
    return {buffer, 0};
}

// Relies on the declaration order of the members: `follow` reads `m_buffer`, and the vtable lies
// where the word at `m_table`, subtracted from `m_table`, leads.
LegacyTable::LegacyTable(QByteArray buffer, std::uint64_t reference)
    : m_buffer(std::move(buffer)),
      m_table(follow(reference)),
      m_vtable(m_table - wordAt(m_table)),
      m_vtableSize(read<std::uint16_t>(m_vtable)) {
    require(m_vtable % kVtableEntry == 0 && m_vtableSize % kVtableEntry == 0);
    bytesAt(m_vtable, m_vtableSize);
}

const char* LegacyTable::bytesAt(std::uint64_t position, std::uint64_t size) const {
    const auto bufferSize = static_cast<std::uint64_t>(m_buffer.size());
    // Compares with what is left after `position`, since `position + size` could wrap around for a
    // huge `size` and pass.
    require(position <= bufferSize && size <= bufferSize - position);
    return m_buffer.constData() + position;
}

std::uint64_t LegacyTable::wordAt(std::uint64_t position) const {
    require(position % kWord == 0);
    return read<std::uint64_t>(position);
}

std::uint64_t LegacyTable::follow(std::uint64_t reference) const {
    const std::uint64_t offset = wordAt(reference);
    require(offset > 0);
    bytesAt(reference, offset);
    return reference + offset;
}

/// 0 for an absent field.
std::uint64_t LegacyTable::positionOf(int field) const {
    // Field 3 has slot 4 + 2 * 3 = 10; a vtable of 10 bytes ends before it, so the field is
    // absent, like one whose entry is 0.
    const std::uint64_t slot = kVtableHeader + kVtableEntry * field;
    const std::uint16_t offset = slot < m_vtableSize ? read<std::uint16_t>(m_vtable + slot) : 0;
    return offset == 0 ? 0 : m_table + offset;
}

QString LegacyTable::string(int field) const {
    const std::uint64_t reference = positionOf(field);
    if (reference == 0)
        return {};
    const std::uint64_t start = follow(reference);
    const std::uint64_t length = wordAt(start);
    const char* text = bytesAt(start + kWord, length);
    require(read<char>(start + kWord + length) == '\0');
    return QString::fromUtf8(text, static_cast<int>(length));
}

std::optional<LegacyTable> LegacyTable::table(int field) const {
    const std::uint64_t reference = positionOf(field);
    if (reference == 0)
        return std::nullopt;
    return LegacyTable(m_buffer, reference);
}

std::vector<LegacyTable> LegacyTable::tables(int field) const {
    const std::uint64_t reference = positionOf(field);
    if (reference == 0)
        return {};
    const std::uint64_t start = follow(reference);
    const std::uint64_t count = wordAt(start);
    require(count <= kMostTables);
    std::vector<LegacyTable> elements;
    // Word 0 is the count, so element i has its reference in word i: with `start` 64 the first
    // lies at 72.
    for (std::uint64_t i = 1; i <= count; ++i)
        elements.push_back({m_buffer, start + i * kWord});
    return elements;
}
