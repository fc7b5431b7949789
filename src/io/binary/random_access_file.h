#pragma once

#include "core/files/file_error.h"
#include "core/files/file_io.h"
#include "io/binary/little_endian.h"

namespace io {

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
