/// Reading and writing whole files, and C streams for the libraries that want them. Safe from any thread.
/// Failure is a false result; a stopped job throws `StopError`.
#pragma once

#include <QString>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

class QImage;

namespace Approximator {
class Proxy;
}

/// `progress` may be null.
[[nodiscard]] bool readFileWithHalt(const QString& path, std::vector<char>& buffer, Approximator::Proxy* progress);
[[nodiscard]] bool readFile(const QString& path, std::vector<char>& buffer);
[[nodiscard]] bool readFileWithProgress(const QString& path, std::vector<char>& buffer, Approximator::Proxy& progress);

/// After a failure or a stop, a file that was at `path` is still there, unchanged.
[[nodiscard]] bool writeFileWithHalt(const QString& path, const char* data, std::uint64_t count,
                                     Approximator::Proxy& progress);
[[nodiscard]] bool writeFile(const QString& path, const QByteArray& bytes);

/// Encodes in the format named by the path's suffix; writes nothing when Qt has no such format.
[[nodiscard]] bool writeImageFile(const QString& path, const QImage& image, Approximator::Proxy& progress);

struct FileCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

/// `fopen` for any Unicode path. Null when it fails.
FileHandle openFileWide(const QString& path, const QString& mode);

/// Closes the stream, if any, and empties the handle. False when any operation on the stream failed, its last flush
/// included; a writer must look at this.
bool closeFileHandle(FileHandle& handle);
