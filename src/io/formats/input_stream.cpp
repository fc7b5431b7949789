#include "io/formats/input_stream.h"

namespace io {

InputStream::InputStream(const QString& path, Approximator::Proxy& progress)
    : m_file(path), m_stepper(progress.toStepper(m_file.size())) {}

std::optional<std::string_view> InputStream::nextLine() {
    if (remaining() == 0)
        return {};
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
    constexpr std::uint64_t kBlockBytes = 1 << 16;
    m_stepper->checkHalt();
    // At the end of the file this asks for one byte too many, which throws.
    const Bytes block = m_file.read(m_fetched, std::clamp<std::uint64_t>(m_file.size() - m_fetched, 1, kBlockBytes));
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::exchange(m_position, 0));
    m_buffer.insert(m_buffer.end(), block.begin(), block.end());
    m_fetched += block.size();
    m_stepper->advance(block.size());
}

} // namespace io
