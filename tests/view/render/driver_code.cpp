#include "driver_code.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <dlfcn.h>
#include <mutex>

namespace {

std::atomic<std::uint64_t> made = 0;
std::mutex namesLock;
std::vector<std::string> names;

} // namespace

// The driver asks LLVM for the address of each function that it has just built, which has LLVM make its machine code.
// The test program exports this name (see CMakeLists.txt), so that the driver, loaded later, calls it here first.
extern "C" void* LLVMGetPointerToGlobal(void* engine, void* global) {
    using Function = void* (*)(void*, void*);
    using Name = const char* (*)(void*);
    static const auto next = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "LLVMGetPointerToGlobal"));
    static const auto nameOf = reinterpret_cast<Name>(dlsym(RTLD_NEXT, "LLVMGetValueName"));
    {
        const std::lock_guard lock(namesLock);
        names.emplace_back(nameOf ? nameOf(global) : "");
    }
    made.fetch_add(1, std::memory_order_relaxed);
    return next(engine, global);
}

namespace support {

std::uint64_t driverFunctionsMade() {
    return made.load(std::memory_order_relaxed);
}

std::vector<std::string> driverFunctionNames(std::uint64_t first) {
    const std::lock_guard lock(namesLock);
    return {names.begin() + std::ptrdiff_t(std::min<std::uint64_t>(first, names.size())), names.end()};
}

} // namespace support
