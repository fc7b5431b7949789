/// Moves a stepper on while a call that reports nothing runs, by the time that its work is foreseen to take.
///
/// Some library calls work for seconds without calling back, a solver while it prepares a large problem or solves one
/// step of it, and a bar that stands so long looks like a hung job. The call's work is a row of stretches, each ended
/// by a report of the call's own. A stretch is given a share of the steps that are left when it begins; while it runs
/// the pacer moves the stepper on through that share as the foreseen time passes, and beyond the foreseen time ever
/// more slowly towards `kBound` of it: the stretch's end is the call's own report, however early or late that comes.
/// A call that goes much more slowly than foreseen, as on a busy machine, would leave the bar standing at that bound,
/// so the pacer never goes more slowly than `kCreep` of the stretch's own pace, scaled by what is left of the stepper
/// against what was left when the stretch began: past the stretch if need be, ever more slowly, and never to the
/// stepper's end, which is the call's. The pacer's moves add to those of the call's other reports. The call's reports
/// go through `moveTo` and `moveOnBy`, which never move the stepper back.
///
///     Approximator::Pacer pacer(*stepper);
///     pacer.beginStretch(1.0 / 16, foreseenPreparation);
///     solve(problem, [&] { pacer.moveTo(pacer.stretchEnd()); pacer.beginStretch(1.0 / 32, foreseenStep); });
///
/// The pacer has a thread of its own, which steps at least every `tick`; it is stopped and joined by `stop` or the
/// destructor, so a pacer lives on the stack around the call, through its exceptions too. It moves nothing while the
/// job is paused, nor once it is stopped, and leaves the halt checks to the call. Every member is safe from any thread;
/// the stepper's own `advance` may be called beside it.
#pragma once

#include "core/progress/approximator.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace Approximator {

class Pacer {
public:
    using Seconds = std::chrono::duration<double>;

    /// The share of a stretch that the pacer moves on through linearly in its foreseen time, and the share that it
    /// never reaches.
    static constexpr double kKnee = 0.5;
    static constexpr double kBound = 0.9;
    /// The least pace, as a part of the stretch's own (its share over its foreseen time).
    static constexpr double kCreep = 1.0 / 16;
    static constexpr std::chrono::milliseconds kTick{500};

    explicit Pacer(Stepper& stepper, std::chrono::milliseconds tick = kTick);
    /// Stops and joins. While the job is paused that waits until it goes on or is stopped, as the stepper does.
    ~Pacer();
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;

    /// A new stretch begins where the stepper stands: `share` of the steps that are left, foreseen to take `foreseen`.
    void beginStretch(double share, Seconds foreseen);
    /// The step at which the present stretch ends: where the stepper stands and the part of the stretch that the
    /// pacer has not shown yet. The pacer's moves add to those of others, which thus do not hold it back.
    std::uint64_t stretchEnd() const;
    /// Moves the stepper on to `step`, short of its total; never back.
    void moveTo(std::uint64_t step);
    /// Moves the stepper on by `part` of the steps that are left, by one at least, short of its total: for the call's
    /// reports of work whose length is not known ahead.
    void moveOnBy(double part);
    void stop();

    /// The share of its stretch that the pacer shows once `foreseenDone` of its foreseen time has passed (1 when it is
    /// on time): that share up to `kKnee`, then a share that grows ever more slowly towards `kBound`.
    static double shownShare(double foreseenDone);

private:
    using Clock = std::chrono::steady_clock;

    void run();
    /// Moves on to where the stretch should be by now. Called with `m_mutex` held.
    void pace(Clock::time_point now);
    void moveToLocked(std::uint64_t step);

    Stepper& m_stepper;
    const std::chrono::milliseconds m_tick;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_inStretch = false;
    std::uint64_t m_stretchSteps = 0;
    /// The steps by which the pacer moved the stepper on in the present stretch.
    std::uint64_t m_paced = 0;
    /// What the pacer has shown of the stretch, in steps with their fractions.
    double m_shown = 0;
    /// The steps left of the stepper when the stretch began.
    std::uint64_t m_leftAtBegin = 0;
    Seconds m_foreseen{0};
    /// When the stretch began, moved on by the time that the job spent paused since.
    Clock::time_point m_began;
    /// When the pacer last moved on, moved on as `m_began` is.
    Clock::time_point m_lastPaced;
    std::thread m_thread;
};

} // namespace Approximator
