#include "core/platform/system.h"

#include <QCoreApplication>
#include <QThread>

#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

bool setProcessPriority(int level) {
    constexpr int kBelowNormalNiceness = 5;
    constexpr int kIdleNiceness = 19;
    return setpriority(PRIO_PROCESS, 0, level == 1 ? kBelowNormalNiceness : level == 2 ? kIdleNiceness : 0) == 0;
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
    if (QThread::currentThread() == application->thread())
        return function();

    std::exception_ptr failure;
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
