/*
 * Turns elapsed working time into stepper positions from a background thread. Each tick waits out
 * a pause, shifts `m_began` by its length and calls `move`, which derives the share done from
 * `m_began` and `m_foreseen`, so both a pause and `lengthen` act by changing those two values.
 * `m_mutex` guards the state that callers and the thread share, and is released only while the
 * thread waits.
 */
#include "sfm/global/pass_clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace multiview::sfm {

// The thread starts last, as `m_thread` is the last member declared, so `run` finds every other
// member built.
PassClock::PassClock(const ApproximatorHalter& halter, Approximator::Stepper* stepper, Seconds foreseen,
                     Approximator::Stepper* own, std::function<void()> outran, std::chrono::milliseconds tick, Now now)
    : m_halter(halter),
      m_stepper(stepper),
      m_foreseen(foreseen),
      m_own(own),
      m_outran(std::move(outran)),
      m_tick(tick),
      m_now(std::move(now)),
      m_began(m_now()),
      m_thread([this] { run(); }) {}

PassClock::~PassClock() {
    stop();
}

void PassClock::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Only the first stop sets the time, so a later `stop`, such as the destructor's, leaves
        // `worked` unchanged.
        if (!m_stopped)
            m_stopped = m_now();
    }
    m_wake.notify_all();
    // A thread cannot join itself, so a call from the clock's own thread only sets the flag.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

PassClock::Seconds PassClock::worked() const {
    const std::lock_guard lock(m_mutex);
    return std::chrono::duration_cast<Seconds>(m_stopped.value_or(m_now()) - m_began);
}

void PassClock::moveAt(Clock::time_point now) {
    const std::lock_guard lock(m_mutex);
    if (!m_stopping)
        move(now);
}

void PassClock::lengthen(Seconds more) {
    const std::lock_guard lock(m_mutex);
    if (m_foreseen.count() > 0 && more.count() > 0)
        m_foreseen += more;
}

void PassClock::setDoubt(Seconds doubt, Seconds after) {
    const std::lock_guard lock(m_mutex);
    m_doubt = doubt;
    m_after = after;
}

bool PassClock::timeLeftHolds(Seconds doubt, Seconds left) {
    return !(doubt > kDoubtShare * left);
}

double PassClock::overrunShare(double foreseenDone) {
    if (!(foreseenDone > 1))
        return 0;
    if (std::isinf(foreseenDone))
        return 1;
    // At 3 times the foreseen time `beyond` is 1 and the share 1/2; at 5 times, 2 and 2/3.
    const double beyond = (foreseenDone - 1) / kOverrun;
    return beyond / (1 + beyond);
}

void PassClock::run() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_wake.wait_for(lock, m_tick, [this] { return m_stopping; }))
            break;
        // A paused job's bar stands, and the pass's time stands with it.
        lock.unlock();
        // The lock is free during the pause, so that `stop` and `worked` need not wait for its end
        // to take it.
        const Clock::time_point beforeWait = m_now();
        m_halter.wait();
        const Clock::time_point now = m_now();
        lock.lock();
        if (m_stopping || m_halter.isStopped())
            break;
        // Counting the pause from `m_began` at the earliest keeps `m_began` from passing `now`.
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

namespace {

/// Moves `stepper` on to `step`, short of its total; never back.
void moveOnTo(Approximator::Stepper& stepper, std::uint64_t step) {
    if (stepper.total() < 2)
        return;
    const std::uint64_t target = std::min(step, stepper.total() - 1);
    if (const std::uint64_t current = stepper.current(); target > current)
        stepper.advance(target - current);
}

} // namespace

void PassClock::move(Clock::time_point now) {
    const double foreseen = m_foreseen.count();
    if (!(foreseen > 0))
        return;
    const double done = std::chrono::duration<double>(now - m_began).count() / foreseen;
    if (m_stepper)
        moveOnTo(*m_stepper, std::uint64_t(std::clamp(done, 0.0, 1.0) * double(m_stepper->total())));
    // With 20 s foreseen, 15 s worked and 4 s after, 9 s are left: a doubt above 2.25 s tells.
    if (!timeLeftHolds(m_doubt, std::max(1 - done, 0.0) * m_foreseen + m_after))
        tellOutran();
    if (!(done > 1))
        return;
    if (!m_ownLeft) {
        m_ownLeft = m_own ? m_own->total() - std::min(m_own->current(), m_own->total()) : 0;
        tellOutran();
    }
    // Its moves add to the solver's own, which thus do not hold it back.
    const auto moved = std::uint64_t(overrunShare(done) * double(*m_ownLeft));
    // Only the growth since the last tick is added: with 300 steps left and 100 moved, a share of
    // 1/2 adds 50.
    if (m_own && moved > m_ownMoved) {
        moveOnTo(*m_own, m_own->current() + (moved - m_ownMoved));
        m_ownMoved = moved;
    }
}

void PassClock::tellOutran() {
    // The flag is set before the call, so a receiver that throws is not told again.
    if (std::exchange(m_toldOutran, true))
        return;
    if (m_outran)
        m_outran();
}

} // namespace multiview::sfm
