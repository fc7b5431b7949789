/// How the engines tell of their progress. The counters may be advanced from any thread.
#pragma once

#include "core/progress/approximator.h"

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>

/// Counts, and shows nothing unless it is made over a job's proxy. A derived class that overrides `tick` is called on
/// every increment.
class C_Progress {
public:
    /// Nothing sees it, and it is never cancelled.
    C_Progress() = default;
    /// Counts the stages of an engine as the steps of `progress`, which it casts: every reset after the first is one
    /// step, and so is the end of this object, which completes the count. A reset waits while the job is paused and
    /// throws `StopError` once it is stopped.
    C_Progress(Approximator::Proxy& progress, std::uint32_t stages) : m_stages(progress.stepper(stages)) {}
    C_Progress(const C_Progress&) = delete;
    C_Progress& operator=(const C_Progress&) = delete;
    virtual ~C_Progress();

    /// Starts a new piece of work. An `expected` count of 0 is taken as 1.
    virtual void reset(std::uint32_t expected, const std::string& message = {});
    /// True once the job is stopped.
    virtual bool isCanceled() const { return m_stages && m_stages->keys().halter().isStopped(); }

    /// Both return the new count.
    std::uint32_t operator+=(std::uint32_t steps);
    std::uint32_t operator++() { return *this += 1; }

protected:
    static constexpr std::uint32_t kTicks = 50;

    /// Called when the count has reached the next fiftieth.
    virtual void tick();

    std::atomic<std::uint32_t> m_count = 0;
    std::atomic<std::uint32_t> m_expected = 1;
    std::atomic<std::uint32_t> m_nextTickCount = 0;
    std::atomic<std::uint32_t> m_ticks = 0;

private:
    std::shared_ptr<Approximator::Stepper> m_stages;
    bool m_started = false;
};

/// A bar of stars on a stream, which must outlive it.
class C_Progress_display final : public C_Progress {
public:
    C_Progress_display(std::uint32_t expected, std::ostream& stream, const std::string& message);

    /// An empty message repeats the last one.
    void reset(std::uint32_t expected, const std::string& message = {}) override;

private:
    void tick() override;

    std::ostream& m_stream;
    std::string m_message;
    std::mutex m_mutex;
};
