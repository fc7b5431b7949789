/*
 * Asks Linux how much of the machine this process may use, and adjusts how it runs. The core count
 * is the smaller of the affinity mask and the tightest CPU quota, found by matching each line of
 * the process's cgroup list to its quota files and climbing from there to the mount's root.
 * Whatever cannot be read counts as no quota, so a missing file never lowers the count. The rest
 * reads memory sizes, sets the niceness, hands calls to the application's thread and trims the
 * heap.
 */
#include "core/platform/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <malloc.h>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

bool setProcessPriority(int level) {
    constexpr int kBelowNormalNiceness = 5;
    constexpr int kIdleNiceness = 19;
    return setpriority(PRIO_PROCESS, 0, level == 1 ? kBelowNormalNiceness : level == 2 ? kIdleNiceness : 0) == 0;
}

namespace {

// A file that cannot be opened reads as empty text, which later fails to parse as a number and so
// means no quota.
QString readTrimmed(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

/// A quota and its period, in microseconds, as cores rounded up; nothing for no quota or one that cannot be read.
std::optional<int> coresOf(const QString& quota, const QString& period) {
    bool quotaRead = false;
    bool periodRead = false;
    const double microseconds = quota.toDouble(&quotaRead);
    const double periodMicroseconds = period.toDouble(&periodRead);
    // Here "max" fails to parse and -1 fails the comparison; written negated, the comparisons turn
    // away NaN as well.
    if (!quotaRead || !periodRead || !(microseconds > 0) || !(periodMicroseconds > 0))
        return std::nullopt;
    return std::max(1, int(std::ceil(microseconds / periodMicroseconds)));
}

/// Version 2 writes "max 100000", or "150000 100000" for one and a half cores, into cpu.max.
std::optional<int> unifiedQuota(const QString& folder) {
    const QStringList words = readTrimmed(folder + "/cpu.max").split(' ', Qt::SkipEmptyParts);
    return words.size() == 2 ? coresOf(words[0], words[1]) : std::nullopt;
}

/// Version 1 writes -1 for no quota.
std::optional<int> legacyQuota(const QString& folder) {
    return coresOf(readTrimmed(folder + "/cpu.cfs_quota_us"), readTrimmed(folder + "/cpu.cfs_period_us"));
}

/// The cgroup and its ancestors: a parent's quota holds its children too.
std::optional<int> tightestOnPath(const QString& mount, QString path,
                                  std::optional<int> (*quotaOf)(const QString& folder)) {
    std::optional<int> tightest;
    const auto tighten = [&](std::optional<int> quota) {
        if (quota && (!tightest || *quota < *tightest))
            tightest = quota;
    };
    // For "/a/b" this reads "/a/b", then "/a", then the mount itself, whose path is empty. A path
    // without a slash is cut to empty too, so the loop ends.
    for (;;) {
        tighten(quotaOf(QDir::cleanPath(mount + '/' + path)));
        if (path.isEmpty() || path == "/")
            break;
        path = path.left(std::max(0, int(path.lastIndexOf('/'))));
    }
    return tightest;
}

int affinityCoreCount() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    // The call fails, for one, when the kernel's mask is larger than `cpu_set_t`.
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0)
        return std::max(1, QThread::idealThreadCount());
    return std::max(1, CPU_COUNT(&cores));
}

} // namespace

std::optional<int> cpuQuotaCores(const QString& root, const QString& membership) {
    std::optional<int> tightest;
    for (const QString& line : membership.split('\n', Qt::SkipEmptyParts)) {
        // hierarchy-id:controllers:path
        const int first = int(line.indexOf(':'));
        // Only the first two colons separate fields, as the path may hold colons of its own.
        const int second = int(line.indexOf(':', first + 1));
        if (first < 0 || second < 0)
            continue;
        const QStringList controllers = line.mid(first + 1, second - first - 1).split(',');
        const QString path = line.mid(second + 1).trimmed();
        // "0::/app" is the version 2 entry and is read under `root` itself. "4:cpu,cpuacct:/app"
        // is a version 1 entry, read under `root`/cpu,cpuacct/app. Lines of other controllers set
        // no CPU quota.
        std::optional<int> quota;
        if (line.left(first) == "0" && controllers == QStringList{""})
            quota = tightestOnPath(root, path, unifiedQuota);
        else if (controllers.contains("cpu"))
            quota = tightestOnPath(root + '/' + controllers.join(','), path, legacyQuota);
        if (quota && (!tightest || *quota < *tightest))
            tightest = quota;
    }
    return tightest;
}

int allowedCoreCount() {
    const int cores = affinityCoreCount();
    const auto quota = cpuQuotaCores("/sys/fs/cgroup", readTrimmed("/proc/self/cgroup"));
    return quota ? std::min(cores, *quota) : cores;
}

std::uint64_t physicalMemoryBytes() {
    return std::uint64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

std::uint64_t availableMemoryBytes() {
    // sysconf counts only free pages, and a working machine has few: its caches hold the rest.
    std::ifstream meminfo("/proc/meminfo");
    std::uint64_t kibibytes = 0;
    for (std::string word; meminfo >> word;)
        if (word == "MemAvailable:" && meminfo >> kibibytes)
            return kibibytes * 1024;
    return std::uint64_t(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

void runInMainThread(const std::function<void()>& function) {
    QCoreApplication* application = QCoreApplication::instance();
    // A blocking queued call to the current thread would deadlock, so the function is called
    // directly.
    if (QThread::currentThread() == application->thread())
        return function();

    std::exception_ptr failure;
    // An exception must not pass through Qt's event loop, so it is caught there and carried back.
    // Capturing by reference works because this thread blocks until the call is over.
    const auto guarded = [&] {
        try {
            function();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    QMetaObject::invokeMethod(application, guarded, Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

void releaseFreedMemory() {
    malloc_trim(0);
}
