/// A step of the window's own that waits for a later turn of the event loop, as a 0 ms single-shot timer does, but at a
/// turn of its own: the steps that are due run one at a time, in the order in which they were started, each after the
/// events and timers that came in the turn before it, and each in a turn that has not kept the window's thread busy
/// already. Steps of tens of milliseconds, such as the figures that a new project's tabs work out once it shows, or the
/// readying of a new view, then never hold the window's thread together, nor with a paint or the showing of widgets.
#pragma once

#include <functional>

/// Make it a member of the object that `step` works on, so that a step never runs once that has gone. GUI thread only.
class LaterTurn {
public:
    explicit LaterTurn(std::function<void()> step);
    LaterTurn(const LaterTurn&) = delete;
    LaterTurn& operator=(const LaterTurn&) = delete;
    ~LaterTurn();

    /// Runs the step at a later turn, after the steps started before; no more than once however often it is started
    /// meanwhile.
    void start();
    /// Drops the step that waits, if any.
    void stop();
    bool isActive() const { return m_waiting; }

    /// The thread's time that a turn may have taken already, in milliseconds, for the next step still to run in it.
    static constexpr double kBusyTurnMilliseconds = 4;
    /// How many busy turns in a row the next step lets pass before it runs in one all the same, so that steps still
    /// run while every turn is busy, as while the camera moves.
    static constexpr int kBusyTurnsPassed = 3;

private:
    friend class LaterTurns;

    std::function<void()> m_step;
    bool m_waiting = false;
};
