/*
 * Builds a PLY header as one growing string: the constructor writes the magic and format lines,
 * later calls append theirs and return the header, so that they chain. The order of calls is the
 * order in the file, and a property belongs to the element line before it.
 */
#include "core/files/ply_writer.h"

namespace ply {

Header::Header(Encoding encoding)
    : m_text(encoding == Encoding::BinaryLittleEndian ? "ply\nformat binary_little_endian 1.0\n"
                                                      : "ply\nformat ascii 1.0\n") {}

Header& Header::comment(std::string_view text) {
    m_text.append("comment ").append(text) += '\n';
    return *this;
}

Header& Header::element(std::string_view name, std::uint64_t count) {
    m_text.append("element ").append(name).append(" ").append(std::to_string(count)) += '\n';
    return *this;
}

Header& Header::properties(std::string_view type, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        m_text.append("property ").append(type).append(" ").append(name) += '\n';
    return *this;
}

Header& Header::list(std::string_view countType, std::string_view itemType, std::string_view name) {
    m_text.append("property list ").append(countType).append(" ").append(itemType).append(" ").append(name) += '\n';
    return *this;
}

} // namespace ply
