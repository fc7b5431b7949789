/// Reads the older files: tables laid out as in FlatBuffers, but with every offset and length 64 bits wide.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

/// An offset or length that is misaligned or leaves the buffer, or a string without its closing zero.
class LegacyTableError : public std::runtime_error {
public:
    LegacyTableError() : std::runtime_error("Invalid table layout") {}
};

/// One table of a buffer. Fields are numbered from 0 and may be absent. Every access is checked, and throws
/// `LegacyTableError`: reading all the fields verifies the file.
class LegacyTable {
public:
    static LegacyTable root(const QByteArray& buffer);

    /// A number or a struct of numbers, stored in the table itself. Read a bool as `std::uint8_t`.
    template <class T>
    std::optional<T> value(int field) const {
        const std::uint64_t position = positionOf(field);
        return position == 0 ? std::nullopt : std::optional(read<T>(position));
    }

    /// Empty when absent.
    QString string(int field) const;
    std::optional<LegacyTable> table(int field) const;
    /// A vector of tables; empty when absent.
    std::vector<LegacyTable> tables(int field) const;

    /// Where the table starts in the buffer, which tells whether two references lead to the same table.
    std::uint64_t position() const { return m_table; }

private:
    LegacyTable(QByteArray buffer, std::uint64_t reference);

    template <class T>
    T read(std::uint64_t position) const {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
        T value;
        std::memcpy(&value, bytesAt(position, sizeof value), sizeof value);
        return value;
    }

    const char* bytesAt(std::uint64_t position, std::uint64_t size) const;
    std::uint64_t wordAt(std::uint64_t position) const;
    std::uint64_t follow(std::uint64_t reference) const;
    std::uint64_t positionOf(int field) const;

    QByteArray m_buffer;
    std::uint64_t m_table;
    std::uint64_t m_vtable;
    std::uint16_t m_vtableSize;
};
