/*
 * Moves a stepper on by the clock between the reports of a call. `beginStretch` sets aside a share
 * of the steps left and restarts the clock; the thread in `run` wakes at each tick, takes paused
 * time out of that clock and has `pace` turn the rest into whole steps. These moves and the call's
 * own, by `moveTo` and `moveOnBy`, meet in `moveToLocked` under one mutex, which stops them one
 * step short of the total.
 */
#include "core/progress/pacer.h"

#include <algorithm>
#include <cmath>

namespace Approximator {

// The thread is declared as the last member, so all that `run` reads is set up before it starts.
Pacer::Pacer(Stepper& stepper, std::chrono::milliseconds tick)
    : m_stepper(stepper), m_tick(tick), m_thread([this] { run(); }) {}

Pacer::~Pacer() {
    stop();
}

void Pacer::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void Pacer::beginStretch(double share, Seconds foreseen) {
    const std::lock_guard lock(m_mutex);
    const std::uint64_t total = m_stepper.total();
    m_leftAtBegin = total - std::min(m_stepper.current(), total);
    m_stretchSteps = std::uint64_t(std::clamp(share, 0.0, 1.0) * double(m_leftAtBegin));
    m_paced = 0;
    m_shown = 0;
    m_foreseen = foreseen;
    m_began = Clock::now();
    m_lastPaced = m_began;
    m_inStretch = true;
}

std::uint64_t Pacer::stretchEnd() const {
    const std::lock_guard lock(m_mutex);
    // With a stretch of 160 steps, 60 of them paced, and the stepper at 90, the end is 190.
    return m_stepper.current() + (m_inStretch && m_paced < m_stretchSteps ? m_stretchSteps - m_paced : 0);
}

void Pacer::moveTo(std::uint64_t step) {
    const std::lock_guard lock(m_mutex);
    moveToLocked(step);
}

void Pacer::moveOnBy(double part) {
    const std::lock_guard lock(m_mutex);
    const std::uint64_t current = m_stepper.current();
    const std::uint64_t left = m_stepper.total() - current;
    moveToLocked(current + std::max<std::uint64_t>(std::uint64_t(part * double(left)), 1));
}

double Pacer::shownShare(double foreseenDone) {
    if (!(foreseenDone > kKnee))
        return std::max(foreseenDone, 0.0);
    // A stretch exactly on time is 1.25 beyond the knee and shows 0.5 + 0.4 x 1.25 / 2.25, about
    // 0.72.
    const double beyond = (foreseenDone - kKnee) / (kBound - kKnee);
    // Infinity, which `pace` passes where no time is foreseen, would give NaN in the division
    // below.
    if (std::isinf(beyond))
        return kBound;
    // Its slope is 1 at the knee, as below it, and falls as the inverse square of the time beyond.
    return kKnee + (kBound - kKnee) * beyond / (1 + beyond);
}

void Pacer::run() {
    const ApproximatorHalter& halter = m_stepper.keys().halter();
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_wake.wait_for(lock, m_tick, [this] { return m_stopping; }))
            break;
        // A paused job's bar stands, and its stretch's time stands with it.
        lock.unlock();
        const Clock::time_point beforeWait = Clock::now();
        halter.wait();
        const Clock::time_point now = Clock::now();
        lock.lock();
        if (m_stopping || halter.isStopped())
            break;
        // A stretch may begin during the wait, as the mutex is free then: only the pause since its
        // beginning counts. Waiting from 10 s to 30 s with a beginning at 25 s moves that to 30 s.
        if (const Clock::time_point pausedSince = std::max(beforeWait, m_began); now > pausedSince)
            m_began += now - pausedSince;
        if (const Clock::time_point pausedSince = std::max(beforeWait, m_lastPaced); now > pausedSince)
            m_lastPaced += now - pausedSince;
        try {
            pace(now);
        } catch (...) {
            // A receiver of the report failed: the call's own reports go on, and no exception leaves this thread.
            break;
        }
    }
}

void Pacer::pace(Clock::time_point now) {
    if (!m_inStretch)
        return;
    const double foreseen = m_foreseen.count();
    const double done = foreseen > 0 ? std::chrono::duration<double>(now - m_began).count() / foreseen : INFINITY;
    const std::uint64_t total = m_stepper.total();
    const std::uint64_t current = m_stepper.current();
    const double left = double(total - std::min(current, total));
    const double sincePaced = std::chrono::duration<double>(now - m_lastPaced).count();
    // The least pace is that of a stretch foreseen to take a tick at least, which the pacer cannot show faster.
    const double creep = kCreep * double(m_stretchSteps) /
                         std::max(foreseen, std::chrono::duration<double>(m_tick).count()) * sincePaced *
                         (m_leftAtBegin > 0 ? left / double(m_leftAtBegin) : 0);
    m_lastPaced = now;
    // The fraction is kept, so that a creep of less than a step a tick still adds up to whole
    // steps.
    m_shown = std::max(shownShare(done) * double(m_stretchSteps), m_shown + creep);
    const auto paced = std::uint64_t(m_shown);
    if (paced <= m_paced)
        return;
    moveToLocked(current + (paced - m_paced));
    m_paced = paced;
}

void Pacer::moveToLocked(std::uint64_t step) {
    const std::uint64_t total = m_stepper.total();
    // A total of 0 would wrap around in `total - 1`, and one of 1 has no step short of its end.
    if (total < 2)
        return;
    const std::uint64_t current = m_stepper.current();
    const std::uint64_t target = std::min(step, total - 1);
    if (target > current)
        m_stepper.advance(target - current);
}

} // namespace Approximator
