/// Avro's binary encoding of single values, read as it stands. Codecs use `Decoder`, which is built on this.
#pragma once

#include "container/avro/stream.h"

#include <cstring>

namespace avro {

struct Node;

/// Trusts nothing that it reads: every length and count is checked against the bytes left, so that none can cause
/// a huge allocation or an endless loop. Throws `Exception`, and whatever the stream throws.
class BinaryReader {
public:
    /// `stream` must outlive the reader.
    explicit BinaryReader(InputStream& stream) : m_stream(&stream) {}
    /// Reads bytes that the caller keeps alive.
    explicit BinaryReader(Bytes bytes) : m_next(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    template <class T>
    T readRaw() {
        T value;
        if (buffered() >= sizeof value) [[likely]] {
            std::memcpy(&value, m_next, sizeof value);
            m_next += sizeof value;
        } else {
            read(&value, sizeof value);
        }
        return value;
    }

    std::int64_t readLong() {
        std::uint64_t zigzag = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = readRaw<std::uint8_t>();
            zigzag |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (byte < 0x80)
                return static_cast<std::int64_t>((zigzag >> 1) ^ (0 - (zigzag & 1)));
        }
        fail("Invalid Avro varint");
    }

    std::int32_t readInt() {
        const std::int64_t value = readLong();
        if (value != static_cast<std::int32_t>(value))
            fail("Value out of range for Avro int");
        return static_cast<std::int32_t>(value);
    }

    bool readBool() {
        const auto byte = readRaw<std::uint8_t>();
        if (byte > 1)
            fail("Invalid value for bool");
        return byte == 1;
    }

    /// A union branch or an enum symbol.
    std::size_t readIndex();
    /// The length of a string or of bytes.
    std::size_t readLength();
    /// The number of items in the next block of an array or map; 0 at its end. An item counts as at least one byte.
    std::size_t readBlockCount();

    void read(void* target, std::size_t size);
    /// Passes over one value of the type.
    void skip(const Node& type);

    /// Whether the chunk at hand has been read to its end. The stream knows what follows it.
    bool chunkDone() const { return buffered() == 0; }

    /// An upper bound.
    std::uint64_t bytesLeft() const { return buffered() + (m_stream ? m_stream->bytesLeft() : 0); }

private:
    [[noreturn]] static void fail(const char* text);
    std::size_t buffered() const { return static_cast<std::size_t>(m_end - m_next); }
    Bytes take(std::size_t atMost);
    std::size_t checkedSize(std::uint64_t size);
    void skipBytes(std::size_t size);
    void skipBlocks(const Node& type);

    InputStream* m_stream = nullptr;
    const std::uint8_t* m_next = nullptr;
    const std::uint8_t* m_end = nullptr;
};

} // namespace avro
