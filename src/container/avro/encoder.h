/// Avro's binary encoding of single values. It knows no schema: the caller writes the fields in schema order.
/// A null takes no bytes and needs no call.
#pragma once

#include "container/avro/stream.h"

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <string_view>

namespace avro {

static_assert(std::endian::native == std::endian::little, "Floats are copied as they lie in memory");

/// Either writes to a stream or only estimates the encoded size, for the total of a progress display.
/// Every call is inline, because point clouds make billions of them.
class Encoder {
public:
    /// Counts a fixed estimate for each call and writes nothing.
    Encoder() = default;
    /// Buffers its output: call `flush` at the end. `stream` must outlive the encoder.
    explicit Encoder(OutputStream& stream);
    virtual ~Encoder() = default;

    void encodeBool(bool value) { putRaw(static_cast<std::uint8_t>(value)); }
    void encodeInt(std::int32_t value) { putVarint(value, kIntEstimate); }
    void encodeLong(std::int64_t value) { putVarint(value, kLongEstimate); }
    void encodeFloat(float value) { putRaw(value); }
    void encodeDouble(double value) { putRaw(value); }
    void encodeString(std::string_view text);
    void encodeBytes(Bytes bytes);
    void encodeFixed(Bytes bytes);
    template <std::size_t Size>
    void encodeFixed(const std::array<std::uint8_t, Size>& bytes) {
        putRaw(bytes);
    }
    void encodeEnum(std::size_t symbol) { putCount(symbol); }
    void encodeUnionIndex(std::size_t branch) { putCount(branch); }

    /// An array of `count` items as one block; `encodeItem(i)` writes item i. A map is an array of key and value.
    template <class EncodeItem>
    void encodeArray(std::size_t count, EncodeItem&& encodeItem) {
        if (count > 0)
            putCount(count);
        for (std::size_t i = 0; i < count; ++i)
            encodeItem(i);
        putCount(0);
    }

    /// The same for items that all make the same calls, so that counting needs to look at the first only.
    template <class EncodeItem>
    void encodeUniformArray(std::size_t count, EncodeItem&& encodeItem) {
        if (!isCounting() || count == 0)
            return encodeArray(count, encodeItem);
        const std::uint64_t before = m_counted;
        encodeItem(0);
        m_counted = before + (m_counted - before) * count + 2 * kCountEstimate;
    }

    /// Hands the buffered bytes to the stream.
    void flush();

    bool isCounting() const { return m_stream == nullptr; }
    /// The estimate so far, of an encoder that counts.
    std::uint64_t countedBytes() const { return m_counted; }

private:
    static constexpr int kIntEstimate = 3;
    static constexpr int kLongEstimate = 5;
    static constexpr int kCountEstimate = 8;
    static constexpr std::size_t kLongestVarint = 10;

    /// Makes room for `size` bytes; false when they are only to be counted, as `estimate`.
    bool makeRoom(std::size_t size, std::size_t estimate) {
        if (static_cast<std::size_t>(m_end - m_next) >= size) [[likely]]
            return true;
        m_counted += estimate;
        flush();
        return !isCounting();
    }

    template <class T>
    void putRaw(const T& value) {
        if (!makeRoom(sizeof value, sizeof value))
            return;
        std::uint8_t* const target = m_next;
        std::memcpy(target, &value, sizeof value);
        m_next = target + sizeof value;
    }

    void putVarint(std::int64_t value, int estimate) {
        if (!makeRoom(kLongestVarint, estimate))
            return;
        std::uint64_t zigzag = (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
        std::uint8_t* target = m_next;
        for (; zigzag >= 0x80; zigzag >>= 7)
            *target++ = static_cast<std::uint8_t>(zigzag | 0x80);
        *target++ = static_cast<std::uint8_t>(zigzag);
        m_next = target;
    }

    void putCount(std::size_t count) { putVarint(static_cast<std::int64_t>(count), kCountEstimate); }

    OutputStream* m_stream = nullptr;
    std::unique_ptr<std::uint8_t[]> m_buffer;
    std::uint8_t* m_next = nullptr;
    std::uint8_t* m_end = nullptr;
    std::uint64_t m_counted = 0;
};

} // namespace avro
