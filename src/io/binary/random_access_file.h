#pragma once

#include "core/files/file_io.h"
#include "io/binary/little_endian.h"

#include <stdexcept>

namespace io {

/// A file cannot be opened, or is not of the expected format at all.
struct UnreadableFile : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A file's content contradicts its format, or ends early.
struct DamagedFile : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A file may be sound, but is of a version or variant that cannot be read.
struct UnsupportedFile : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A file that any number of threads read at once, each at its own offset.
class RandomAccessFile {
public:
    /// Throws `UnreadableFile` unless `path` is a regular file that can be opened.
    explicit RandomAccessFile(const QString& path);

    std::uint64_t size() const { return m_size; }

    /// Throws `DamagedFile`, before allocating anything, when the range is not inside the file.
    Bytes read(std::uint64_t offset, std::uint64_t count) const;

private:
    FileHandle m_file;
    std::uint64_t m_size;
};

} // namespace io
