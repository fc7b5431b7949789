/// This process and the machine it runs on.
#pragma once

#include <cstdint>
#include <functional>

/// 1 is below normal, 2 idle, anything else normal. Threads started later inherit it. False when the system refuses,
/// as it may when the priority would go up.
bool setProcessPriority(int level);

std::uint64_t physicalMemoryBytes();

/// What could be allocated now without swapping.
std::uint64_t availableMemoryBytes();

/// Runs `function` on the application's thread and waits for it. What it throws is rethrown here.
void runInMainThread(const std::function<void()>& function);

/// Gives small blocks that were freed back to the system, which the allocator would otherwise keep beside large ones.
void releaseFreedMemory();
