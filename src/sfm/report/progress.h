/// How the engines tell of their progress. The counters may be advanced from any thread.
#pragma once

#include "core/progress/approximator.h"

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// Counts, and shows nothing unless it is made over a job's proxy. A derived class that overrides `tick` is called on
/// every increment.
class C_Progress {
public:
    /// Nothing sees it, and it is never cancelled.
    C_Progress() = default;
    /// Follows the stages of an engine as parts of `progress`, which it casts, weighted as `stageWeights` (their
    /// ratios matter). The first stage starts here; every reset closes the current one and starts the next, and the
    /// end of this object closes them all. A reset waits while the job is paused and throws `StopError` once it is
    /// stopped.
    C_Progress(Approximator::Proxy& progress, const std::vector<double>& stageWeights);
    C_Progress(const C_Progress&) = delete;
    C_Progress& operator=(const C_Progress&) = delete;
    virtual ~C_Progress();

    /// Starts a new piece of work. An `expected` count of 0 is taken as 1.
    virtual void reset(std::uint32_t expected, const std::string& message = {});
    /// True once the job is stopped.
    virtual bool isCanceled() const { return m_stages && m_stages->keys().halter().isStopped(); }

    /// Where the current stage counts its own work, from a solver's iterations to the items of a loop; null when
    /// nothing sees this progress or every stage is closed. Whoever takes it casts it, and completes what it casts.
    Approximator::Proxy* stage();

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
    /// Without a halt check, as the end of this object needs.
    void closeStage(std::size_t index);

    std::shared_ptr<Approximator::Main> m_stages;
    std::size_t m_stageCount = 0;
    std::size_t m_current = 0;
    std::vector<bool> m_taken; ///< Of each stage, whether the engine took its part.
};

/// `total` steps of `stage`, which it casts; null when `stage` is.
inline std::shared_ptr<Approximator::Stepper> stepperOf(Approximator::Proxy* stage, std::uint64_t total) {
    return stage ? stage->stepper(total) : nullptr;
}

/// Brings `steps`, when there are any, to their total: what a solver that followed them leaves short of it.
void completeSteps(const std::shared_ptr<Approximator::Stepper>& steps);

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
