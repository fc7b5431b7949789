/*
 * Sets up the encoder's buffer, copies byte strings into it and empties it into the stream.
 */
#include "container/avro/encoder.h"

namespace avro {

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

Encoder::Encoder(OutputStream& stream)
    : m_stream(&stream),
      m_buffer(std::make_unique_for_overwrite<std::uint8_t[]>(kBufferSize)),
      m_next(m_buffer.get()),
      m_end(m_next + kBufferSize) {}

void Encoder::encodeString(std::string_view text) {
    encodeBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void Encoder::encodeBytes(Bytes bytes) {
    putCount(bytes.size());
    encodeFixed(bytes);
}

void Encoder::encodeFixed(Bytes bytes) {
    if (bytes.empty() || !makeRoom(bytes.size(), bytes.size()))
        return;
    // When the bytes exceed the free space, makeRoom has already flushed what was buffered. A
    // chunk larger than the whole buffer can therefore go straight to the stream and still land in
    // order.
    if (bytes.size() > kBufferSize)
        m_stream->write(bytes);
    else
        m_next = std::copy(bytes.begin(), bytes.end(), m_next);
}

void Encoder::flush() {
    if (isCounting())
        return;
    const Bytes buffered(m_buffer.get(), m_next);
    m_next = m_buffer.get();
    m_stream->write(buffered);
}

} // namespace avro
