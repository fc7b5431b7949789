#pragma once

#include "core/progress/approximator.h"
#include "io/binary/random_access_file.h"

#include <functional>
#include <optional>
#include <string_view>

namespace io {

/// Reads a file from start to end, as bytes or as lines. For each block that it fetches it checks for a halt and
/// reports progress, so its users need do neither. What it returns lasts until the next call.
class InputStream {
public:
    /// Throws `UnreadableFile`.
    InputStream(const QString& path, Approximator::Proxy& progress);

    std::uint64_t remaining() const { return m_file.size() - m_fetched + (m_buffer.size() - m_position); }

    /// Throws `DamagedFile` when fewer bytes are left.
    const std::uint8_t* take(std::size_t count) {
        while (m_buffer.size() - m_position < count)
            fetch();
        return m_buffer.data() + std::exchange(m_position, m_position + count);
    }

    template <class T>
    T takeLittle() {
        return loadLittle<T>(take(sizeof(T)));
    }

    /// Takes `count` records of one size and hands each to `visit`: the first alone, then the others on all cores.
    void takeRecords(std::uint64_t count, std::size_t recordBytes,
                     const std::function<void(std::uint64_t index, const std::uint8_t* record)>& visit);

    /// Without its line feed, but with any carriage return. Empty at the end of the file.
    std::optional<std::string_view> nextLine();

private:
    void fetch();

    RandomAccessFile m_file;
    std::shared_ptr<Approximator::Stepper> m_stepper;
    Bytes m_buffer;
    std::size_t m_position = 0;
    std::uint64_t m_fetched = 0;
};

} // namespace io
