#include "sfm/global/pass_clock.h"

#include <algorithm>

namespace multiview::sfm {

PassClock::PassClock(const ApproximatorHalter& halter, Approximator::Stepper* stepper, Seconds foreseen,
                     std::chrono::milliseconds tick)
    : m_halter(halter), m_stepper(stepper), m_foreseen(foreseen), m_tick(tick), m_thread([this] { run(); }) {}

PassClock::~PassClock() {
    stop();
}

void PassClock::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (!m_stopped)
            m_stopped = Clock::now();
    }
    m_wake.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

PassClock::Seconds PassClock::worked() const {
    const std::lock_guard lock(m_mutex);
    return std::chrono::duration_cast<Seconds>(m_stopped.value_or(Clock::now()) - m_began);
}

void PassClock::run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_wake.wait_for(lock, m_tick, [this] { return m_stopping; }))
            break;
        // A paused job's bar stands, and the pass's time stands with it.
        lock.unlock();
        const Clock::time_point beforeWait = Clock::now();
        m_halter.wait();
        const Clock::time_point now = Clock::now();
        lock.lock();
        if (m_stopping || m_halter.isStopped())
            break;
        if (const Clock::time_point pausedSince = std::max(beforeWait, m_began); now > pausedSince)
            m_began += now - pausedSince;
        try {
            move(now);
        } catch (...) {
            // A receiver of the report failed: the pass goes on, and no exception leaves this thread.
            break;
        }
    }
}

void PassClock::move(Clock::time_point now) {
    if (!m_stepper || m_stepper->total() < 2)
        return;
    const double foreseen = m_foreseen.count();
    const double done = foreseen > 0 ? std::chrono::duration<double>(now - m_began).count() / foreseen : 1;
    const std::uint64_t last = m_stepper->total() - 1;
    const auto target = std::min(last, std::uint64_t(std::clamp(done, 0.0, 1.0) * double(last)));
    if (const std::uint64_t current = m_stepper->current(); target > current)
        m_stepper->advance(target - current);
}

} // namespace multiview::sfm
