#include "compute/scoped_timer.h"

#include "core/log.h"

namespace compute {

ScopedTimer::ScopedTimer(std::string name) : m_name(std::move(name)) {}

ScopedTimer::~ScopedTimer() {
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    logOut() << "timer: " << m_name << " duration: " << elapsed / std::chrono::milliseconds(1) << "ms\n";
}

} // namespace compute
