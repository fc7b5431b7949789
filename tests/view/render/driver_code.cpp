#include "driver_code.h"

#include <atomic>
#include <dlfcn.h>

namespace {

std::atomic<std::uint64_t> made = 0;

} // namespace

// The driver asks LLVM for the address of each function that it has just built, which has LLVM make its machine code.
// The test program exports this name (see CMakeLists.txt), so that the driver, loaded later, calls it here first.
extern "C" void* LLVMGetPointerToGlobal(void* engine, void* global) {
    using Function = void* (*)(void*, void*);
    static const auto next = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "LLVMGetPointerToGlobal"));
    made.fetch_add(1, std::memory_order_relaxed);
    return next(engine, global);
}

namespace support {

std::uint64_t driverFunctionsMade() {
    return made.load(std::memory_order_relaxed);
}

} // namespace support
