/// Counts the code that a software renderer built on LLVM makes: its code for a program in a state, for a copy between
/// buffers and for its other steps, each made at the first draw that needs it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace support {

/// The functions that the driver has made so far on any thread; zero throughout with a driver that makes none.
std::uint64_t driverFunctionsMade();
/// The names of those functions from the `first`, in the order made.
std::vector<std::string> driverFunctionNames(std::uint64_t first = 0);

} // namespace support
