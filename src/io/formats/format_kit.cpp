/*
 * Carries a save from its first byte to the finished file, and turns what goes wrong on the way
 * into a status. Errors travel as exceptions up to `attempt`, which adds the operation and the
 * format's word. `OutputFile` writes to a temporary path, and `writeEach` makes blocks of items on
 * many threads but writes them in order. Nothing replaces the target until `commit`, which has to
 * be the last call.
 */
#include "io/formats/format_kit.h"

#include "core/pipeline.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <tbb/concurrent_queue.h>
#include <vector>

namespace io {

LoadSaveStatus failure(const char* operation, const QString& word, const char* reason) {
    return LoadSaveStatus::failure(FileError(reason).during(operation, word));
}

LoadSaveStatus attempt(const char* operation, const QString& word, const std::function<void()>& body) {
    try {
        body();
        return {};
    } catch (const FileError& error) {
        return LoadSaveStatus::failure(error.during(operation, word));
    }
}

QString softwareName() {
    return QString("%1 v%2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
}

QString withSuffix(const QString& path, const QString& suffix) {
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + '.' + suffix);
}

QString countsByName(const std::map<std::string, std::int64_t>& counts) {
    std::vector<std::pair<std::string, std::int64_t>> sorted(counts.begin(), counts.end());
    // The map hands the names over in alphabetical order, and a stable sort by count alone keeps
    // that order among equal counts.
    std::ranges::stable_sort(sorted, std::greater{}, &std::pair<std::string, std::int64_t>::second);
    QStringList parts;
    for (const auto& [type, count] : sorted)
        parts << QString("%1 %2").arg(QString::fromStdString(type)).arg(count);
    return parts.join(", ");
}

FileUnits::FileUnits(const CsHandler& csHandler) {
    const CsHandler axes = csHandler.normalized();
    // What one file unit on each axis becomes when stored is that axis's factor.
    m_factors = {axes.axis(1).toStored(1), axes.axis(2).toStored(1), axes.axis(3).toStored(1)};
    // The first axis answers for the second as well.
    m_angular = axes.axis(1).angular;
}

namespace {

constexpr const char* kFolderMissing = QT_TRANSLATE_NOOP("LoadSaveMessages", "folder_missing_error");

/// Why the file of a save cannot be made: a folder that is not there says so, the rest in the system's words.
FileError cannotCreate(const QString& path, int errorNumber) {
    const FileError error = FileError(FileReason::kFile).atFile(path, errorNumber);
    // The system gives the same error for other missing paths, so the folder itself is looked up
    // before it is blamed.
    if (errorNumber == ENOENT && !QFileInfo(path).absoluteDir().exists())
        return error.causedBy(kFolderMissing);
    return error;
}

} // namespace

FileError writeFailure(int errorNumber) {
    return FileError(FileReason::kWrite).atFile({}, errorNumber);
}

// `m_replacement` is declared before `m_file`, so the temporary path exists when it is opened.
// `errno` is cleared in the same expression, just before the open, so the body reads the reason of
// that open or 0.
OutputFile::OutputFile(const QString& path)
    : m_replacement(path), m_file((errno = 0, openFileWide(m_replacement.temporaryPath(), "wb"))) {
    if (!m_file)
        throw cannotCreate(path, errno);
}

void OutputFile::write(std::string_view bytes) {
    // A short write need not set `errno`; clearing it keeps an older, unrelated reason out of the
    // message.
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) != bytes.size())
        throw writeFailure(errno);

    // The disk starts on what is there while the rest is being made, which leaves little for `commit` to wait for.
    constexpr std::size_t kWriteBehindBytes = 16 << 20;
    if ((m_bytesNotYetOnTheirWay += bytes.size()) >= kWriteBehindBytes) {
        // Offset 0 with length 0 means the whole file up to its end. The flag starts the writing
        // without waiting for it to finish.
        sync_file_range(fileno(m_file.get()), 0, 0, SYNC_FILE_RANGE_WRITE);
        m_bytesNotYetOnTheirWay = 0;
    }
}

void OutputFile::writeEach(std::size_t count, Approximator::Stepper& stepper, const ItemWriter& writeItem) {
    constexpr std::size_t kBlockItems = 1 << 13;
    // Blocks are too large for the allocator to keep, so each new one would cost faults on fresh pages. They go round.
    tbb::concurrent_queue<std::string> spareBlocks;
    const auto makeBlock = [&](std::size_t block) {
        stepper.checkHalt();
        const std::size_t first = block * kBlockItems;
        const std::size_t items = std::min(kBlockItems, count - first);
        std::string bytes;
        if (spareBlocks.try_pop(bytes))
            bytes.clear();
        // The first item's length serves as the estimate for the whole block. There is always a
        // first item, because the block count is rounded up from `count` and is 0 for no items.
        writeItem(bytes, first);
        bytes.reserve(bytes.size() * items);
        for (std::size_t index = first + 1; index < first + items; ++index)
            writeItem(bytes, index);
        stepper.advance(items);
        return bytes;
    };
    // 10000 items give (10000 + 8191) / 8192 = 2 blocks, the second with 1808 items.
    processInOrder((count + kBlockItems - 1) / kBlockItems, makeBlock, [&](std::string bytes) {
        write(bytes);
        spareBlocks.push(std::move(bytes));
    });
}

void OutputFile::writeEach(std::size_t count, Approximator::Proxy& progress, const ItemWriter& writeItem) {
    writeEach(count, *progress.toStepper(count), writeItem);
}

void OutputFile::flush() {
    errno = 0;
    if (std::fflush(m_file.get()) != 0)
        throw writeFailure(errno);
}

void OutputFile::commit() {
    errno = 0;
    // Closing comes first, because it writes out what is still buffered and can fail, for example
    // on a full disk. The throw then comes before the replacement, and the target stays as it was.
    if (!closeFileHandle(m_file))
        throw writeFailure(errno);
    if (!m_replacement.commit())
        throw writeFailure(m_replacement.errorNumber());
}

} // namespace io
