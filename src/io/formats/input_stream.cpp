/*
 * Hands out bytes, lines and records from one buffer, which `fetch` refills in blocks of up to 64
 * KiB. `m_fetched` is the file offset just past the buffer and `m_position` the part of the buffer
 * already used; every read must keep the two in step.
 */
#include "io/formats/input_stream.h"

#include <tbb/parallel_for.h>

namespace io {

constexpr std::uint64_t kBlockBytes = 1 << 16;

InputStream::InputStream(const QString& path, Approximator::Proxy& progress)
    : m_file(path), m_stepper(progress.toStepper(m_file.size())) {}

void InputStream::takeRecords(std::uint64_t count, std::size_t recordBytes,
                              const std::function<void(std::uint64_t, const std::uint8_t*)>& visit) {
    if (count == 0)
        return;
    const std::uint64_t start = m_file.size() - remaining();
    // Ends before the parallel calls start, so `visit` can prepare from record 0 what those calls
    // share.
    visit(0, take(recordBytes));
    // At least one record, however large: 20-byte records go 3277 to a block. `recordBytes` must
    // not be zero.
    const std::uint64_t perBlock = kBlockBytes / recordBytes + 1;
    tbb::parallel_for(std::uint64_t(1), count, perBlock, [&](std::uint64_t first) {
        m_stepper->checkHalt();
        const std::uint64_t records = std::min(perBlock, count - first);
        const Bytes block = m_file.read(start + first * recordBytes, records * recordBytes);
        for (std::uint64_t i = 0; i < records; ++i)
            visit(first + i, &block[i * recordBytes]);
        m_stepper->advance(block.size());
    });
    // The blocks bypassed the buffer, so it is dropped and reading resumes right after the last
    // record.
    m_buffer.clear();
    m_position = 0;
    m_fetched = start + count * recordBytes;
}

std::optional<std::string_view> InputStream::nextLine() {
    if (remaining() == 0)
        return {};
    // `fetch` moves the unread text to the front of the buffer, so `searched`, counted from
    // `m_position`, stays valid.
    for (std::size_t searched = 0;; fetch()) {
        const std::string_view text(reinterpret_cast<const char*>(m_buffer.data()) + m_position,
                                    m_buffer.size() - m_position);
        const std::size_t end = text.find('\n', searched);
        if (end != text.npos || m_fetched == m_file.size()) {
            m_position += end == text.npos ? text.size() : end + 1;
            return text.substr(0, end);
        }
        searched = text.size();
    }
}

void InputStream::fetch() {
    m_stepper->checkHalt();
    // At the end of the file this asks for one byte too many, which throws.
    const Bytes block = m_file.read(m_fetched, std::clamp<std::uint64_t>(m_file.size() - m_fetched, 1, kBlockBytes));
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::exchange(m_position, 0));
    m_buffer.insert(m_buffer.end(), block.begin(), block.end());
    m_fetched += block.size();
    m_stepper->advance(block.size());
}

} // namespace io
