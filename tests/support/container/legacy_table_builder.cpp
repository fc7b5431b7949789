/*
 * Collects fields in a map and turns them into bytes when finish() runs. Each table is written as
 * a list of 16-bit field offsets, then the table with its values, then whatever its references
 * point to, appended by callbacks that may write further tables in the same way. Every reference
 * is a distance forward from its own position, and each object starts on an 8-byte boundary.
 */
#include "support/container/legacy_table_builder.h"

#include <cstring>

namespace support {

namespace {

constexpr int kWord = 8;

int appendPadded(QByteArray& buffer, const QByteArray& bytes) {
    const int position = buffer.size();
    buffer.append(bytes).append((kWord - bytes.size() % kWord) % kWord, '\0');
    return position;
}

template <class T>
void store(QByteArray& buffer, int position, T value) {
    std::memcpy(buffer.data() + position, &value, sizeof value);
}

int appendWord(QByteArray& buffer, std::uint64_t value) {
    return appendPadded(buffer, QByteArray(reinterpret_cast<const char*>(&value), kWord));
}

void link(QByteArray& buffer, int reference, int target) {
    store<std::uint64_t>(buffer, reference, target - reference);
}

} // namespace

LegacyTableBuilder& LegacyTableBuilder::reference(int field, Append target) {
    m_fields[field] = {QByteArray(kWord, '\0'), std::move(target)};
    return *this;
}

LegacyTableBuilder& LegacyTableBuilder::string(int field, const QString& text) {
    return reference(field, [utf8 = text.toUtf8()](QByteArray& buffer) {
        // The length leaves out the terminating zero: "name" stores 4, then five bytes padded to
        // eight.
        const int start = appendWord(buffer, utf8.size());
        appendPadded(buffer, utf8 + '\0');
        return start;
    });
}

LegacyTableBuilder& LegacyTableBuilder::table(int field, const LegacyTableBuilder& child) {
    return reference(field, [child](QByteArray& buffer) { return child.appendTo(buffer); });
}

LegacyTableBuilder& LegacyTableBuilder::tables(int field, const std::vector<LegacyTableBuilder>& children) {
    return reference(field, [children](QByteArray& buffer) {
        const int start = appendWord(buffer, children.size());
        // The slots are reserved before any child is written, so they stay together behind the
        // count.
        buffer.append(static_cast<int>(children.size()) * kWord, '\0');
        int slot = start;
        for (const LegacyTableBuilder& child : children)
            link(buffer, slot += kWord, child.appendTo(buffer));
        return start;
    });
}

int LegacyTableBuilder::appendTo(QByteArray& buffer) const {
    // Sized by the highest field number: fields 0 and 3 give 4 + 2 * 4 = 12 bytes, and slots 1 and
    // 2 stay zero.
    const int vtableSize = 4 + 2 * (m_fields.empty() ? 0 : m_fields.rbegin()->first + 1);
    const int vtable = appendPadded(buffer, QByteArray(vtableSize, '\0'));
    const int table = appendWord(buffer, buffer.size() - vtable);
    std::map<int, int> positions;
    for (const auto& [index, field] : m_fields) {
        positions[index] = appendPadded(buffer, field.inPlace);
        store<std::uint16_t>(buffer, vtable + 4 + 2 * index, positions[index] - table);
    }
    store<std::uint16_t>(buffer, vtable, vtableSize);
    store<std::uint16_t>(buffer, vtable + 2, buffer.size() - table);
    // Targets come after the table's size is stored, since they grow the buffer and must not count
    // as part of the table.
    for (const auto& [index, field] : m_fields)
        if (field.target)
            link(buffer, positions[index], field.target(buffer));
    return table;
}

QByteArray LegacyTableBuilder::finish() const {
    QByteArray buffer(kWord, '\0');
    link(buffer, 0, appendTo(buffer));
    return buffer;
}

} // namespace support
