#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

/// Ends a job that the user stopped. Its text is the translated "Process stopped by user".
class StopError : public std::runtime_error {
public:
    StopError();
};

/// Pause and stop of one job. Workers call `check` at their safe points; every member is safe from any thread.
class ApproximatorHalter {
public:
    /// Blocks while the job is paused and returns true while it may go on. Once it is stopped this throws `StopError`,
    /// except inside an OpenMP region, which no exception may leave: there it returns false.
    bool check() const { return m_state.load(std::memory_order_relaxed) == State::Running || checkHalted(); }

    /// Blocks while the job is paused. Never throws.
    void wait() const;

    bool isStopped() const { return m_state.load(std::memory_order_relaxed) == State::Stopped; }

    void pause();
    void resume();
    /// Final, and wakes the workers of a paused job.
    void stop();

private:
    enum class State { Running, Paused, Stopped };

    bool checkHalted() const;
    void enter(State state);

    std::atomic<State> m_state = State::Running;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_stateChanged;
};
