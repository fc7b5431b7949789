/// Moves a stepper on by the time that a pass of an adjustment is foreseen to take, and measures the time that the pass
/// works.
///
/// A solver's iterations move its bar by parts of what is left, quickly at first and ever more slowly, and its end
/// jumps to the pass's end: within a pass of minutes on a large block the bar's rate says little of the time left.
/// From its second pass on, the time that a pass takes is foreseen from the seconds that the passes before it took for
/// their weights, and the clock moves its stepper evenly through that time, up to one step short of its total: the
/// pass's end completes it. Without a stepper it only measures.
///
/// The clock has a thread of its own, which moves the stepper at every `tick`; it is stopped and joined by `stop` or
/// the destructor, so a clock lives around the pass, through its exceptions too. While the job is paused it moves
/// nothing and its time stands, and once the job is stopped it moves nothing more. Every member is safe from any
/// thread.
#pragma once

#include "core/progress/approximator.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace multiview::sfm {

class PassClock {
public:
    using Seconds = std::chrono::duration<double>;

    static constexpr std::chrono::milliseconds kTick{250};

    /// `stepper`, which may be null, reaches one step short of its total once `foreseen` of work has passed.
    PassClock(const ApproximatorHalter& halter, Approximator::Stepper* stepper, Seconds foreseen,
              std::chrono::milliseconds tick = kTick);
    /// Stops and joins. While the job is paused that waits until it goes on or is stopped.
    ~PassClock();
    PassClock(const PassClock&) = delete;
    PassClock& operator=(const PassClock&) = delete;

    /// Moves nothing more; what `worked` says stands from then on.
    void stop();
    /// The time worked since the clock began, the pauses left out.
    Seconds worked() const;

private:
    using Clock = std::chrono::steady_clock;

    void run();
    /// Called with `m_mutex` held.
    void move(Clock::time_point now);

    const ApproximatorHalter& m_halter;
    Approximator::Stepper* m_stepper;
    const Seconds m_foreseen;
    const std::chrono::milliseconds m_tick;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    /// When the clock began, moved on by the time that the job spent paused since.
    Clock::time_point m_began = Clock::now();
    /// When it stopped; none while it runs.
    std::optional<Clock::time_point> m_stopped;
    std::thread m_thread;
};

} // namespace multiview::sfm
