/// This process and the machine it runs on.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

/// 1 is below normal, 2 idle, anything else normal. Threads started later inherit it. False when the system refuses,
/// as it may when the priority would go up.
bool setProcessPriority(int level);

/// The cores that this process may keep busy: those of its affinity mask (as `taskset` or a container's CPU set leave
/// it), and no more than its control groups' CPU quota, rounded up. At least 1. The default of every thread count.
int allowedCoreCount();

/// The tightest CPU quota, in cores rounded up, of the control groups named in `membership` (as /proc/self/cgroup
/// lists them) and their ancestors, under the control-group file system mounted at `root`; nothing when none is set.
/// Reads both versions of the file system.
std::optional<int> cpuQuotaCores(const QString& root, const QString& membership);

std::uint64_t physicalMemoryBytes();

/// What could be allocated now without swapping.
std::uint64_t availableMemoryBytes();

/// Runs `function` on the application's thread and waits for it. What it throws is rethrown here.
void runInMainThread(const std::function<void()>& function);

/// Gives small blocks that were freed back to the system, which the allocator would otherwise keep beside large ones.
void releaseFreedMemory();
