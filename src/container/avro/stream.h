/// Where encoded bytes come from and go to. Streams move large chunks, so their virtual calls cost nothing per value.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace avro {

using Bytes = std::span<const std::uint8_t>;

class InputStream {
public:
    virtual ~InputStream() = default;

    /// The next chunk, valid until the following call; empty at the end.
    virtual Bytes next() = 0;

    /// An upper bound of what `next` has yet to hand out.
    virtual std::uint64_t bytesLeft() const = 0;
};

class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual void write(Bytes bytes) = 0;
};

/// Reads bytes that the caller keeps alive.
class MemoryInputStream final : public InputStream {
public:
    explicit MemoryInputStream(Bytes bytes) : m_bytes(bytes) {}

    Bytes next() override { return std::exchange(m_bytes, {}); }
    std::uint64_t bytesLeft() const override { return m_bytes.size(); }

private:
    Bytes m_bytes;
};

class MemoryOutputStream final : public OutputStream {
public:
    void write(Bytes bytes) override { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace avro
