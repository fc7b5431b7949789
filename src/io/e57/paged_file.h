/// The lowest layer of E57: pages of 1024 bytes, each ending in a checksum. Physical offsets count the checksums and
/// logical ones do not.
#pragma once

#include "io/binary/random_access_file.h"

#include <span>

namespace e57 {

constexpr std::uint64_t kPageBytes = 1024;
constexpr std::uint64_t kPagePayload = 1020;

constexpr std::uint64_t physicalOffset(std::uint64_t logical) {
    return logical / kPagePayload * kPageBytes + logical % kPagePayload;
}

constexpr std::uint64_t logicalOffset(std::uint64_t physical) {
    return physical / kPageBytes * kPagePayload + physical % kPageBytes;
}

class PagedReader {
public:
    explicit PagedReader(const QString& path) : m_file(path) {}

    std::uint64_t logicalSize() const { return m_file.size() / kPageBytes * kPagePayload; }
    std::uint64_t physicalSize() const { return m_file.size(); }

    /// Checks every page that it touches. Throws `DamagedFile`. Safe from many threads.
    io::Bytes read(std::uint64_t logical, std::uint64_t count) const;

private:
    io::RandomAccessFile m_file;
};

/// Appends to a stream that can seek. The first page is held back, since the headers in it are known only at the end.
class PagedWriter {
public:
    explicit PagedWriter(std::FILE* stream) : m_stream(stream) {}

    std::uint64_t logicalSize() const { return m_written + m_pending.size(); }
    void append(std::span<const std::uint8_t> bytes);

    /// Pads the last page and lays `head`, which is shorter than a page, over the start of the first, which is written
    /// even when nothing else was. False when any write failed.
    [[nodiscard]] bool finish(std::span<const std::uint8_t> head);

private:
    void writePages(std::span<const std::uint8_t> payloads);

    std::FILE* m_stream;
    io::Bytes m_pending;
    io::Bytes m_firstPage;
    std::uint64_t m_written = 0;
    bool m_sound = true;
};

} // namespace e57
