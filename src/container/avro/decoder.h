/// What codecs read from: values pulled in the order of the reader's schema. A null needs no call.
#pragma once

#include "container/avro/binary_reader.h"
#include "container/avro/resolver.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace avro {

/// Throws `Exception` and whatever the stream throws, and is of no use afterwards.
class Decoder {
public:
    /// `stream` must outlive the decoder.
    explicit Decoder(InputStream& stream) : m_data(stream) {}
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    virtual ~Decoder() = default;

    /// What follows is one value written with `writer`, and is to be read as `reader` describes it.
    void resolve(const ValidSchema& writer, const ValidSchema& reader);

    bool decodeBool() { return next(Type::Boolean).readBool(); }
    std::int32_t decodeInt() { return next(Type::Int).readInt(); }
    std::int64_t decodeLong() { return next(Type::Long).readLong(); }
    float decodeFloat() {
        return m_resolver ? static_cast<float>(m_resolver->readReal(Type::Float)) : m_data.readRaw<float>();
    }
    double decodeDouble() { return m_resolver ? m_resolver->readReal(Type::Double) : m_data.readRaw<double>(); }
    std::string decodeString();
    /// Up to the 2 GB that the result can hold.
    QByteArray decodeBytes();
    template <std::size_t Size>
    std::array<std::uint8_t, Size> decodeFixed() {
        return (m_resolver ? m_resolver->moveToFixed(Size) : m_data).readRaw<std::array<std::uint8_t, Size>>();
    }
    /// The caller checks these two against what it knows.
    std::size_t decodeEnum() { return m_resolver ? m_resolver->readEnum() : m_data.readIndex(); }
    std::size_t decodeUnionIndex() { return m_resolver ? m_resolver->readUnionIndex() : m_data.readIndex(); }

    /// After the last value: passes over what only the writer's schema has, and tells whether the data read so far
    /// ends there. Whatever follows in later chunks of the stream is the stream's to judge.
    bool finish() {
        if (m_resolver)
            m_resolver->finish();
        return m_data.chunkDone();
    }

    /// Calls `decodeItem()` for each item of an array, however it is split into blocks.
    template <class DecodeItem>
    void decodeArray(DecodeItem&& decodeItem) {
        decodeArray(
            1, [](std::size_t) {}, decodeItem);
    }

    /// The same, but first `reserve(n)` for a non-empty array. n is the size of the first block, which in our files
    /// is the whole array, and at most what the file can hold of items that take `smallestItem` bytes.
    template <class Reserve, class DecodeItem>
    void decodeArray(std::size_t smallestItem, Reserve&& reserve, DecodeItem&& decodeItem) {
        std::size_t count = m_resolver ? m_resolver->arrayStart() : m_data.readBlockCount();
        if (count > 0)
            reserve(std::min<std::size_t>(count, m_data.bytesLeft() / smallestItem));
        for (; count > 0; count = m_resolver ? m_resolver->arrayNext() : m_data.readBlockCount()) {
            // Items that both schemas encode alike are read at full speed, with the resolver put aside.
            std::unique_ptr<Resolver> putAside =
                m_resolver && m_resolver->handOverBlock() ? std::move(m_resolver) : nullptr;
            for (std::size_t i = 0; i < count; ++i)
                decodeItem();
            if (putAside)
                m_resolver = std::move(putAside);
        }
    }

private:
    BinaryReader& next(Type type) { return m_resolver ? m_resolver->moveTo(type) : m_data; }

    BinaryReader m_data;
    std::unique_ptr<Resolver> m_resolver;
};

} // namespace avro
