/// Moves a stepper on by the time that a pass of an adjustment is foreseen to take, and measures the time that the pass
/// works.
///
/// A solver's iterations move its bar by parts of what is left, quickly at first and ever more slowly, and its end
/// jumps to the pass's end: within a pass of minutes on a large block the bar's rate says little of the time left.
/// From its second pass on, the time that a pass takes is foreseen from the seconds that the passes before it took for
/// their weights, and the clock moves its stepper evenly through that time, up to one step short of its total: the
/// pass's end completes it. A pass that takes longer than foreseen still moves the bar: the clock tells once that its
/// time is out, since the bar's rate then says nothing of the time left, and from then on it moves the pass's own
/// steps, those of its solver, through what is left of them ever more slowly, never to their end, beside the solver's
/// own moves, which are too small on a large block to show on the bar for seconds. Without a stepper it only measures.
///
/// A pass also ends early or late against its clock by as much as those before it did: a bar moved evenly up to an end
/// that may come seconds sooner or later says little of a time left that is hardly longer. Given that doubt, the clock
/// tells, as when its time is out, once the doubt exceeds a quarter of the time left, its own and that of the work
/// foreseen after it.
///
/// The clock has a thread of its own, which moves the steppers at every `tick`; it is stopped and joined by `stop` or
/// the destructor, so a clock lives around the pass, through its exceptions too. While the job is paused it moves
/// nothing and its time stands, and once the job is stopped it moves nothing more. Every member is safe from any
/// thread.
#pragma once

#include "core/progress/approximator.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace multiview::sfm {

class PassClock {
public:
    using Seconds = std::chrono::duration<double>;
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    static constexpr std::chrono::milliseconds kTick{250};
    /// Past its time the clock moves the pass's own steps through what was left of them then, half of it once the pass
    /// has outrun its time by `kOverrun` times that time, two thirds by twice as much. On the rendered flight's poses'
    /// pass, foreseen at 25 s with a tenth of the bar, a solver a third of whose steps are left so moves a bar of
    /// 100,000 steps at least every 2 s up to six times its time.
    static constexpr double kOverrun = 2;

    /// The share of the time left that the doubt of the pass's length may reach while the bar's rate still tells it.
    static constexpr double kDoubtShare = 0.25;

    /// `stepper`, which may be null, reaches one step short of its total once `foreseen` of work has passed; then
    /// `own`, the pass's own steps, when given, are moved on. `outran`, when given, is told once from the clock's
    /// thread, when the bar's rate ceases to tell the time left: as the time runs out, or earlier by `setDoubt`.
    /// Nothing is foreseen where `foreseen` is 0. `now` is the clock's time.
    PassClock(const ApproximatorHalter& halter, Approximator::Stepper* stepper, Seconds foreseen,
              Approximator::Stepper* own = nullptr, std::function<void()> outran = {},
              std::chrono::milliseconds tick = kTick, Now now = Clock::now);
    /// Stops and joins. While the job is paused that waits until it goes on or is stopped.
    ~PassClock();
    PassClock(const PassClock&) = delete;
    PassClock& operator=(const PassClock&) = delete;

    /// The pass may end up to `doubt` earlier or later than foreseen, and `after` of work is foreseen to follow it:
    /// `outran` is told once `timeLeftHolds` fails for them. None at first.
    void setDoubt(Seconds doubt, Seconds after);
    /// Whether a time left of `left`, the pass's on its clock and the work's after it, holds with a pass that may end
    /// `doubt` earlier or later: while the doubt is at most `kDoubtShare` of it.
    static bool timeLeftHolds(Seconds doubt, Seconds left);

    /// The pass is foreseen to take `more` besides: work that it had to do first, and whose time is known once done.
    /// The stepper stands until the clock comes back to where it stood, and never goes back.
    void lengthen(Seconds more);
    /// Moves nothing more; what `worked` says stands from then on.
    void stop();
    /// The time worked since the clock began, the pauses left out.
    Seconds worked() const;
    /// Moves the stepper on to where it stands at `now`, as the clock's thread does at every tick: for a caller that
    /// keeps the time itself. Nothing once the clock is stopped.
    void moveAt(Clock::time_point now);

    /// The share of what was left of the pass's own steps when its time ran out that the clock has moved them on by
    /// once `foreseenDone` of its foreseen time has passed: none up to 1, then ever more slowly towards the whole.
    static double overrunShare(double foreseenDone);

private:
    void run();
    /// Called with `m_mutex` held.
    void move(Clock::time_point now);
    /// Tells `outran` the first time. Called with `m_mutex` held.
    void tellOutran();

    const ApproximatorHalter& m_halter;
    Approximator::Stepper* m_stepper;
    Seconds m_foreseen;
    Approximator::Stepper* m_own;
    const std::function<void()> m_outran;
    const std::chrono::milliseconds m_tick;
    const Now m_now;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_toldOutran = false;
    Seconds m_doubt{0};
    Seconds m_after{0};
    /// Once its time ran out: the pass's own steps that were left, and those that the clock moved them on by since.
    std::optional<std::uint64_t> m_ownLeft;
    std::uint64_t m_ownMoved = 0;
    /// When the clock began, moved on by the time that the job spent paused since.
    Clock::time_point m_began;
    /// When it stopped; none while it runs.
    std::optional<Clock::time_point> m_stopped;
    std::thread m_thread;
};

} // namespace multiview::sfm
