#pragma once

#include <chrono>
#include <string>

namespace compute {

/// Writes to the standard output how long a stage took, when it goes out of scope.
class ScopedTimer {
public:
    explicit ScopedTimer(std::string name);
    ScopedTimer(const ScopedTimer&) = delete;
    ScopedTimer& operator=(const ScopedTimer&) = delete;
    ~ScopedTimer();

private:
    std::string m_name;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

} // namespace compute
