/*
 * Prepares folders that the program may empty, and keeps two runs from working in the same
 * project. The constructors take the lock of the project's intermediate folder, if the path lies
 * in one, and only then create or adopt the folder, mark it and empty it. Locks stay in a registry
 * shared by the whole process until it ends. The constructors and the locking throw
 * `std::runtime_error` with a translated text, while the free functions that empty or remove a
 * folder return false.
 */
#include "core/files/working_folder.h"

#include "core/files/file_error.h"
#include "core/files/folders.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Must equal the context in the translation marks below, or the lookup finds nothing and gives
// back the bare key.
constexpr char kContext[] = "WorkingFolder";
// Lies in "Qvproject/temp" itself, so one lock covers all working folders of a project.
constexpr char kLockName[] = "folder.lock";

QString text(const char* key) {
    return QCoreApplication::translate(kContext, key);
}

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

/// A link, or anything but a folder, where a folder of the program belongs.
[[noreturn]] void failBlocked(const QString& path) {
    fail(text(QT_TRANSLATE_NOOP("WorkingFolder", "working_folder_blocked")).arg(shown(path)));
}

/// In the user's language for the causes that users meet.
QString systemReason(int errorNumber) {
    return systemErrorText(errorNumber);
}

/// Creates the folder `path` when it is missing; refuses a link or a file in its place.
void ensureRealFolder(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        failBlocked(path);
    if (info.exists() || QDir().mkdir(path))
        return;
    // Read before the check below, which leaves its own reason in `errno`.
    const int error = errno;
    // Another process may have made the folder between the test and `mkdir`; that is as good as
    // having made it here.
    if (!QFileInfo(path).isDir())
        fail(writeFailureText(path, error));
}

// True for an empty folder. Hidden and system entries are listed too, so that a dot file or a
// dangling link counts as foreign content.
bool holdsOnly(const QDir& folder, const QStringList& names) {
    const auto entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return std::ranges::all_of(entries, [&](const QString& entry) { return names.contains(entry); });
}

void writeMark(const QString& folder) {
    QFile mark(QDir(folder).filePath(kWorkingFolderMark));
    // The text may wait in a buffer, so only the flush shows that the disk refused it.
    if (!mark.open(QIODevice::WriteOnly) || mark.write("Tollvik working folder\n") < 0 || !mark.flush())
        fail(writeFailureText(mark.fileName(), errno));
}

/// Removes one entry of a working folder without following a link.
bool removeEntry(const QFileInfo& entry) {
    // `isDir` is true for a link to a folder as well; such a link goes to the plain removal below,
    // which leaves its target alone.
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.absoluteFilePath()).removeRecursively();
    return QFile::remove(entry.absoluteFilePath());
}

/// The lock of one folder: an advisory lock on an open file, which the system releases when the process ends, however
/// it ends. The file says who holds it.
class FolderLock {
public:
    // Opened without truncating, so that a run that is refused can still read who holds the lock.
    // Close-on-exec matters because a started program that inherited the descriptor would keep the
    // lock alive after this process ended.
    explicit FolderLock(const QString& path)
        : m_descriptor(::open(QFile::encodeName(path), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (m_descriptor < 0)
            fail(text(QT_TRANSLATE_NOOP("WorkingFolder", "working_folder_lock_failed"))
                     .arg(shown(path), systemReason(errno)));
        if (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
            // Saved before the read and the close can overwrite it.
            const int error = errno;
            // The descriptor is closed by hand here, because a constructor that throws does not
            // run its own destructor.
            const QStringList holder = QString::fromUtf8(readAll()).split('\n');
            ::close(m_descriptor);
            // The holder's four lines, each ended by a line feed, split into five parts. Fewer
            // than four mean that the holder has locked the file but not yet written its text, so
            // nobody can be named.
            if (error != EWOULDBLOCK || holder.size() < 4)
                fail(text(QT_TRANSLATE_NOOP("WorkingFolder", "working_folder_lock_failed"))
                         .arg(shown(path), systemReason(error)));
            fail(text(QT_TRANSLATE_NOOP("WorkingFolder", "working_folder_in_use"))
                     .arg(shown(QFileInfo(path).path()), holder[0], holder[1], holder[2], holder[3]));
        }
        const QByteArray holder =
            QStringList{QString::number(QCoreApplication::applicationPid()), QSysInfo::machineHostName(), programName(),
                        QDateTime::currentDateTime().toString(Qt::ISODate), ""}
                .join('\n')
                .toUtf8();
        // Cut to nothing first, or a shorter text would keep the tail of the previous holder's. A
        // failure is only logged, since the lock holds without the text.
        if (::ftruncate(m_descriptor, 0) != 0 ||
            ::pwrite(m_descriptor, holder.constData(), holder.size(), 0) != holder.size())
            logWarning() << "Could not say who holds" << path;
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { ::close(m_descriptor); }

private:
    static QString programName() {
        const QString name = QCoreApplication::applicationName();
        return name.isEmpty() ? QStringLiteral("Tollvik") : name;
    }

    QByteArray readAll() const {
        QByteArray bytes(4096, '\0');
        const ssize_t count = ::pread(m_descriptor, bytes.data(), bytes.size(), 0);
        bytes.resize(count > 0 ? int(count) : 0);
        return bytes;
    }

    int m_descriptor;
};

// The locks of this process, by folder. `flock` treats two opens of one file as two holders even
// within a process, so a second lock on the same folder would be refused by the first; the map
// prevents that second open.
class LockRegistry {
public:
    static LockRegistry& instance() {
        static LockRegistry registry;
        return registry;
    }

    // Does nothing for a folder already locked here. If taking the lock throws, no entry is added
    // and a later call tries again. The key must be spelled as in `heldElsewhere`: both callers
    // pass the cleaned absolute path.
    void lock(const QString& folder) {
        const std::lock_guard guard(m_mutex);
        if (!m_locks.contains(folder))
            m_locks.emplace(folder, std::make_unique<FolderLock>(QDir(folder).filePath(kLockName)));
    }

    /// Whether a running process other than this one holds the lock of `folder`. The test takes a shared lock for a
    /// moment, and so leaves the lock of a process that is gone as it was.
    bool heldElsewhere(const QString& folder) {
        const std::lock_guard guard(m_mutex);
        // Without this, the process's own lock would look like another run's.
        if (m_locks.contains(folder))
            return false;
        // Opened without creating: no lock file means that nobody holds the folder.
        const int descriptor = ::open(QFile::encodeName(QDir(folder).filePath(kLockName)), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return false;
        const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(descriptor);
        return held;
    }

private:
    std::mutex m_mutex;
    /// Held until the process ends.
    std::map<QString, std::unique_ptr<FolderLock>> m_locks;
};

/// The project folder whose "Qvproject/temp" holds the folder `path` directly, if it lies there.
std::optional<QDir> projectHolding(const QString& path) {
    // "/p/Qvproject/temp/tiles" gives "/p/Qvproject/temp", then "/p/Qvproject", and the result
    // "/p". For "/p/Qvproject/temp/a/b" the parent is "a", so there is no result.
    const QFileInfo temp(QFileInfo(QDir::cleanPath(QFileInfo(path).absoluteFilePath())).path());
    const QFileInfo project(temp.path());
    if (temp.fileName() != "temp" || project.fileName() != "Qvproject")
        return std::nullopt;
    return QDir(project.path());
}

/// A folder in a project's "Qvproject/temp" that another run works in is not this run's to clean.
bool inUseByAnotherRun(const QString& path) {
    const std::optional<QDir> project = projectHolding(path);
    return project && LockRegistry::instance().heldElsewhere(QDir::cleanPath(tempDirectory(*project).absolutePath()));
}

} // namespace

WorkingFolder::WorkingFolder(const QDir& projectFolder, const QString& name, const QStringList& leftovers)
    : m_path(QDir::cleanPath(tempDirectory(projectFolder).absoluteFilePath(name))) {
    // Before `prepare`, which deletes: when another run holds the project, this throws while its
    // files are untouched.
    lockWorkingFolders(projectFolder);
    prepare(leftovers);
}

WorkingFolder::WorkingFolder(const QString& path, const QStringList& leftovers)
    : m_path(QDir::cleanPath(QFileInfo(path).absoluteFilePath())) {
    // For "/p/Qvproject/temp/tiles" only "/p" is made with its parents here, and the lock call
    // makes the rest. For "/out/tiles" it is "/out", and no lock is taken.
    const std::optional<QDir> project = projectHolding(m_path);
    // Below "Qvproject" each folder is checked for a link as it is made.
    if (const QString above = project ? project->absolutePath() : QFileInfo(m_path).path(); !QDir().mkpath(above))
        fail(writeFailureText(above, errno));
    if (project)
        lockWorkingFolders(*project);
    prepare(leftovers);
}

// A link is removed and a real folder made in its place. An existing folder without the mark is
// adopted only if it holds nothing but `leftovers`, which keeps a folder of the user's from being
// emptied. A marked one goes straight to the emptying.
void WorkingFolder::prepare(const QStringList& leftovers) {
    const QFileInfo info(m_path);
    if (info.isSymLink() && !QFile::remove(m_path))
        failBlocked(m_path);
    if (!info.isSymLink() && info.exists() && !info.isDir())
        failBlocked(m_path);
    // Asked afresh, since `info` remembers what was there before a link was removed.
    if (QFileInfo(m_path).isDir() && !QFileInfo::exists(dir().filePath(kWorkingFolderMark))) {
        if (!holdsOnly(dir(), leftovers))
            fail(text(QT_TRANSLATE_NOOP("WorkingFolder", "working_folder_not_own")).arg(shown(m_path)));
        // Marked before it is emptied, so that a run cut short in between leaves a folder that the
        // next one accepts.
        writeMark(m_path);
    } else if (!QFileInfo::exists(m_path)) {
        ensureRealFolder(m_path);
        writeMark(m_path);
    }
    empty();
}

void WorkingFolder::empty() const {
    // `emptyWorkingFolder` refuses a link too, but only with false; the test here gives the
    // message that fits.
    if (QFileInfo(m_path).isSymLink())
        failBlocked(m_path);
    if (!emptyWorkingFolder(m_path))
        fail(text(QT_TRANSLATE_NOOP("WorkingFolder", "working_folder_not_emptied")).arg(shown(m_path)));
}

bool removeWorkingFolder(const QString& path) {
    const QFileInfo info(path);
    // A folder already gone counts as removed. A dangling link does not: `exists` follows it and
    // finds nothing, and `isSymLink` tells the two apart.
    if (!info.exists())
        return !info.isSymLink();
    if (info.isSymLink() || !info.isDir() || !QFileInfo::exists(QDir(path).filePath(kWorkingFolderMark)) ||
        inUseByAnotherRun(path))
        return false;
    return QDir(path).removeRecursively();
}

bool emptyWorkingFolder(const QString& path, const QStringList& keep) {
    // The mark is not looked for here, so the caller must know that the folder is the program's.
    if (QFileInfo(path).isSymLink() || inUseByAnotherRun(path))
        return false;
    bool emptied = true;
    for (const QFileInfo& entry :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // The mark stays, or the next run would not know the folder as its own. The removal stands
        // before `&&`, so the other entries are still tried after one fails.
        if (entry.fileName() != kWorkingFolderMark && !keep.contains(entry.fileName()))
            emptied = removeEntry(entry) && emptied;
    }
    return emptied;
}

// The order counts: `mkdir` makes one level only, and the lock file needs "temp" to exist. The
// project folder itself must be there already. Repeated calls in one process keep the first lock.
void lockWorkingFolders(const QDir& projectFolder) {
    const QString base = QDir::cleanPath(projectFolder.absolutePath());
    const QString project = QDir(base).filePath("Qvproject");
    ensureRealFolder(project);
    const QString temp = QDir::cleanPath(tempDirectory(QDir(base)).absolutePath());
    ensureRealFolder(temp);
    LockRegistry::instance().lock(temp);
}

QString writeFailureText(const QString& path, int errorNumber) {
    // A full disk and a used-up quota get the same message, without the system's reason.
    if (errorNumber == ENOSPC || errorNumber == EDQUOT)
        return text(QT_TRANSLATE_NOOP("WorkingFolder", "disk_full")).arg(shown(path));
    const QString reason = errorNumber != 0 ? systemReason(errorNumber) : loadSaveMessage(FileReason::kWrite);
    return text(QT_TRANSLATE_NOOP("WorkingFolder", "write_failed")).arg(shown(path), reason);
}

QString readFailureText(const QString& path, int errorNumber) {
    const QString reason = errorNumber != 0 ? systemReason(errorNumber) : loadSaveMessage(FileReason::kParse);
    return text(QT_TRANSLATE_NOOP("WorkingFolder", "read_failed")).arg(shown(path), reason);
}

QString failureText(const FileError& error) {
    if (error.path().isEmpty())
        return error.message();
    // Compared by content, as the reason is a C string. Any reason other than writing is told as a
    // failed read.
    const bool writing = std::strcmp(error.reason(), FileReason::kWrite) == 0;
    return writing ? writeFailureText(error.path(), error.errorNumber())
                   : readFailureText(error.path(), error.errorNumber());
}
