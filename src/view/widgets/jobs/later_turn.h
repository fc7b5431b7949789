/// A step of the window's own that waits for a later turn of the event loop, as a 0 ms single-shot timer does, but at a
/// turn of its own: the steps that are due run one at a time, in the order in which they were started, each after the
/// events and timers that came in the turn before it. Steps of tens of milliseconds, such as the figures that a new
/// project's tabs work out once it shows, then never hold the window's thread together.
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

private:
    friend class LaterTurns;

    std::function<void()> m_step;
    bool m_waiting = false;
};
