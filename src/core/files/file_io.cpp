/*
 * Reads whole files into memory and writes them by way of a temporary that takes the target's
 * place only after a clean close. The plain and the progress variants share one chunked loop for
 * reading and one for writing. Between chunks the progress object is asked whether to go on, so
 * the chunk size also sets how soon a stop is noticed.
 */
#include "core/files/file_io.h"

#include "core/files/file_replacement.h"
#include "core/log.h"
#include "core/progress/approximator.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>

namespace {

constexpr qint64 kChunkBytes = 1 << 20;
constexpr qint64 kMostReadChunks = 100;

} // namespace

bool readFileWithHalt(const QString& path, std::vector<char>& buffer, Approximator::Proxy* progress) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logNote() << "error opening file:" << path;
        return false;
    }
    const qint64 size = file.size();
    // About a hundred steps for a large file, but no chunk size under 1 MiB: 1 GiB is read in
    // pieces of 10,737,418 bytes, 50 MiB in pieces of 1 MiB.
    const qint64 chunk = std::max(size / kMostReadChunks, kChunkBytes);
    buffer.resize(size);
    const auto stepper = progress ? progress->toStepper(size) : nullptr;
    for (qint64 done = 0; done < size;) {
        if (stepper && !stepper->checkHalt())
            return false;
        const qint64 count = file.read(buffer.data() + done, std::min(chunk, size - done));
        // Zero is a failure too: a file that shrank since its size was taken would otherwise keep
        // the loop running for ever.
        if (count <= 0) {
            logNote() << "error reading" << count << file.errorString() << file.error();
            return false;
        }
        if (stepper)
            stepper->advance(count);
        done += count;
    }
    return true;
}

bool readFile(const QString& path, std::vector<char>& buffer) {
    return readFileWithHalt(path, buffer, nullptr);
}

bool readFileWithProgress(const QString& path, std::vector<char>& buffer, Approximator::Proxy& progress) {
    return readFileWithHalt(path, buffer, &progress);
}

bool writeFileWithHalt(const QString& path, const char* data, std::uint64_t count, Approximator::Proxy& progress) {
    if (!progress.checkHalt())
        return false;
    FileReplacement replacement(path);
    // Declared after the replacement, so that an early return closes the stream before the
    // temporary is removed.
    FileHandle file = openFileWide(replacement.temporaryPath(), "wb");
    if (!file)
        return false;
    const auto stepper = progress.toStepper(count);
    // 2.5 MiB go out as 1, 1 and 0.5 MiB. With a count of 0 the loop is skipped and an empty file
    // is committed.
    for (std::uint64_t done = 0; done < count; done += kChunkBytes) {
        const auto chunk = std::min<std::uint64_t>(kChunkBytes, count - done);
        if (!stepper->checkHalt() || std::fwrite(data + done, 1, chunk, file.get()) != chunk)
            return false;
        stepper->advance(chunk);
    }
    // The close writes out what is still buffered and can fail; the old file then stays.
    return closeFileHandle(file) && replacement.commit();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    Approximator::Root unobserved;
    return writeFileWithHalt(path, bytes.constData(), bytes.size(), unobserved);
}

bool writeImageFile(const QString& path, const QImage& image, Approximator::Proxy& progress) {
    // Encoded in memory first, so a failed encoding does not reach the disk.
    QBuffer encoded;
    return image.save(&encoded, QFileInfo(path).suffix().toLatin1().constData()) &&
           writeFileWithHalt(path, encoded.data().constData(), encoded.data().size(), progress);
}

FileHandle openFileWide(const QString& path, const QString& mode) {
    return FileHandle(std::fopen(QFile::encodeName(path).constData(), mode.toLatin1().constData()));
}

bool closeFileHandle(FileHandle& handle) {
    if (!handle)
        return true;
    // Asked before the close, after which the stream is gone; `release` keeps the deleter from
    // closing it again.
    const bool sound = std::ferror(handle.get()) == 0;
    return std::fclose(handle.release()) == 0 && sound;
}
