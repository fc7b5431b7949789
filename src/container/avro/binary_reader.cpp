#include "container/avro/binary_reader.h"

#include "container/avro/exception.h"
#include "container/avro/schema.h"

#include <algorithm>

namespace avro {

void BinaryReader::fail(const char* text) {
    throw Exception(text);
}

Bytes BinaryReader::take(std::size_t atMost) {
    if (buffered() == 0) {
        const Bytes chunk = m_stream ? m_stream->next() : Bytes();
        if (chunk.empty())
            fail("EOF reached");
        m_next = chunk.data();
        m_end = m_next + chunk.size();
    }
    const Bytes taken(m_next, std::min(atMost, buffered()));
    m_next += taken.size();
    return taken;
}

void BinaryReader::read(void* target, std::size_t size) {
    auto* next = static_cast<std::uint8_t*>(target);
    while (size > 0) {
        const Bytes chunk = take(size);
        next = std::copy(chunk.begin(), chunk.end(), next);
        size -= chunk.size();
    }
}

void BinaryReader::skipBytes(std::size_t size) {
    while (size > 0)
        size -= take(size).size();
}

std::size_t BinaryReader::checkedSize(std::uint64_t size) {
    if (size <= bytesLeft())
        return size;
    // The size may be right and the file cut short. Only the stream can tell, and it does so on reaching the cut.
    while (m_stream && !m_stream->next().empty()) {
    }
    fail("Length exceeds the remaining data");
}

std::size_t BinaryReader::readIndex() {
    const std::int32_t index = readInt();
    if (index < 0)
        fail("Negative index");
    return static_cast<std::size_t>(index);
}

std::size_t BinaryReader::readLength() {
    const std::int64_t length = readLong();
    if (length < 0)
        fail("Cannot have negative length");
    return checkedSize(static_cast<std::uint64_t>(length));
}

std::size_t BinaryReader::readBlockCount() {
    const std::int64_t count = readLong();
    if (count >= 0)
        return checkedSize(static_cast<std::uint64_t>(count));
    readLength(); // A negative count is followed by the block's size in bytes.
    return checkedSize(0 - static_cast<std::uint64_t>(count));
}

void BinaryReader::skipBlocks(const Node& type) {
    const Node& item = *type.children.front();
    const bool hasKeys = type.type == Type::Map;
    while (const std::size_t count = readBlockCount()) {
        if (item.takesNoBytes && !hasKeys)
            continue;
        for (std::size_t i = 0; i < count; ++i) {
            if (hasKeys)
                skipBytes(readLength());
            skip(item);
        }
    }
}

void BinaryReader::skip(const Node& type) {
    if (type.takesNoBytes)
        return;
    switch (type.type) {
    case Type::Null:
        break;
    case Type::Boolean:
    case Type::Int:
    case Type::Long:
    case Type::Enum:
        readLong();
        break;
    case Type::Float:
        return skipBytes(sizeof(float));
    case Type::Double:
        return skipBytes(sizeof(double));
    case Type::String:
    case Type::Bytes:
        return skipBytes(readLength());
    case Type::Fixed:
        return skipBytes(type.fixedSize);
    case Type::Array:
    case Type::Map:
        return skipBlocks(type);
    case Type::Record:
        for (const Field& field : type.fields)
            skip(*field.type);
        break;
    case Type::Union:
        const std::size_t branch = readIndex();
        if (branch >= type.children.size())
            throwUnionIndexTooBig();
        return skip(*type.children[branch]);
    }
}

} // namespace avro
