/*
 * Serves byte ranges of one open file with positioned reads, which carry their own offset and so
 * share no read position between callers.
 */
#include "io/binary/random_access_file.h"

#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace io {

RandomAccessFile::RandomAccessFile(const QString& path) {
    // Opening a pipe would wait for ever.
    const QFileInfo info(path);
    errno = 0;
    if (!info.isFile() || !(m_file = openFileWide(path, "rb")))
        throw UnreadableFile("Cannot open " + path.toStdString(), systemCause(!info.exists() ? ENOENT
                                                                              : info.isDir() ? EISDIR
                                                                                             : errno));
    m_size = info.size();
}

Bytes RandomAccessFile::read(std::uint64_t offset, std::uint64_t count) const {
    // The subtraction cannot wrap, as a sum could: with 100 bytes, offset 90 and count 20 fail
    // because 20 > 10.
    if (offset > m_size || count > m_size - offset)
        throw DamagedFile("The file ends early");
    Bytes bytes(count);
    for (std::uint64_t done = 0; done < count;) {
        // pread may deliver less than asked, so `done` moves both the target and the offset.
        const ssize_t got = pread(fileno(m_file.get()), bytes.data() + done, count - done, offset + done);
        if (got <= 0)
            throw DamagedFile("The file cannot be read");
        done += got;
    }
    return bytes;
}

} // namespace io
