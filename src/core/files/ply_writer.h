/// The header and the records of a PLY file, for every writer of clouds, meshes and scenes.
///
///     const std::string header = ply::Header(ply::Encoding::BinaryLittleEndian)
///                                    .element("vertex", count)
///                                    .properties("float", {"x", "y", "z"})
///                                    .element("face", faces)
///                                    .list("uchar", "int", "vertex_index")
///                                    .text();
///
/// Records are appended to a byte string: in binary as the values lie in memory, which is little-endian; in text each
/// value with the fewest digits that read back exactly, the values separated by a blank and the record ended by a line
/// feed. Nothing here touches a file.
#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

namespace ply {

static_assert(std::endian::native == std::endian::little, "Binary records are the values as they lie in memory");

enum class Encoding { Ascii, BinaryLittleEndian };

class Header {
public:
    explicit Header(Encoding encoding);

    /// Comes after the format line; comments should precede the first element.
    Header& comment(std::string_view text);
    Header& element(std::string_view name, std::uint64_t count);
    /// Properties of the last element, one for each name, in that order.
    Header& properties(std::string_view type, std::initializer_list<std::string_view> names);
    /// A list property of the last element: a count of `countType`, then that many items of `itemType`.
    Header& list(std::string_view countType, std::string_view itemType, std::string_view name);

    /// Everything up to and including "end_header\n".
    std::string text() const { return m_text + "end_header\n"; }

private:
    std::string m_text;
};

/// One element's values.
class Record {
public:
    Record(std::string& bytes, Encoding encoding)
        : m_bytes(bytes), m_binary(encoding == Encoding::BinaryLittleEndian) {}

    template <class... Values>
    requires(std::is_arithmetic_v<Values>&&...) Record& put(Values... values) {
        (putOne(values), ...);
        return *this;
    }

    /// After the last value.
    void end() {
        if (!m_binary && !m_bytes.empty() && m_bytes.back() == ' ')
            m_bytes.back() = '\n';
    }

private:
    template <class Value>
    void putOne(Value value) {
        if (m_binary) {
            m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
            return;
        }
        char digits[64];
        m_bytes.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
        m_bytes += ' ';
    }

    std::string& m_bytes;
    bool m_binary;
};

} // namespace ply
