/// Damaged files for readers, and a full disk for writers.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace support {

/// Calls `read` with `count` damaged copies of `sound`: cut, with changed bytes, with extreme integers and digits, and
/// with pieces dropped or repeated. The copies are the same on every run. `read` may accept or refuse a copy, also by
/// throwing a `std::exception`; what is tested is that it returns, under the sanitizers too, and that it does not run
/// out of memory. The variable TOLLVIK_MUTATIONS replaces `count`, for longer campaigns.
void forEachMutation(const QByteArray& sound, int count, const std::function<void(const QByteArray&)>& read);

/// The same with each copy as a file of the same name as `path`, in a temporary folder.
void forEachMutatedFile(const QString& path, int count, const std::function<void(const QString&)>& read);

/// The same for a format with checksums: the damage is done to `content`, of which `seal` makes the file's bytes.
void forEachMutatedFile(const QString& name, const QByteArray& content,
                        const std::function<QByteArray(const QByteArray&)>& seal, int count,
                        const std::function<void(const QString&)>& read);

/// While it lives, every write that would make a file longer than `bytes` fails, as it does on a full disk.
class FullDisk {
public:
    explicit FullDisk(qint64 bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    quint64 m_previousLimit;
};

} // namespace support
