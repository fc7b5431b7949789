/// How long computations report their progress and learn that they should pause or stop.
#pragma once

#include "core/progress/approximator.h"

#include <memory>
#include <mutex>

namespace stereo {

/// Counts steps, and over a job's proxy reports them to the job and stops with it. The operations may be called from
/// any thread, and `checkpoint` while another is running. A test may derive from it to watch the calls.
class AbstractProgress {
public:
    /// Counts for itself; nothing sees it, and it never stops.
    explicit AbstractProgress(int total = 0) : m_totalSteps(total) {}
    /// Reports to the job of `proxy`, which must outlive this: the first positive total becomes its stepper. Checks for
    /// a halt, as `checkpoint` does.
    explicit AbstractProgress(Approximator::Proxy& proxy);
    AbstractProgress(const AbstractProgress&) = delete;
    AbstractProgress& operator=(const AbstractProgress&) = delete;
    virtual ~AbstractProgress() = default;

    /// Advances, but not beyond the total. It runs in a destructor, so it never checks for a stop, nor may an override.
    /// Throws `std::logic_error` when the total is negative.
    virtual void increment(int steps);

    /// Starts again at step 0, then checks for a halt. Throws `std::logic_error` when the total so far is negative.
    virtual void setTotalSteps(int total);

    /// Called when a unit of `steps` steps begins, and with 0 now and then inside a long one. Waits here while the job
    /// is paused, and throws `StopError` once it is stopped.
    virtual void checkpoint(int steps);

    int totalSteps() const;
    int currentStep() const;

private:
    void checkHalt() const;

    mutable std::mutex m_mutex;
    int m_totalSteps;
    int m_currentStep = 0;
    Approximator::Proxy* m_proxy = nullptr;
    std::shared_ptr<Approximator::Stepper> m_stepper;
};

/// Announces a unit of work, and counts it when the scope ends, also by an exception. `progress` may be null.
class ProgressIncrementor {
public:
    explicit ProgressIncrementor(AbstractProgress* progress, int steps = 1);
    ProgressIncrementor(const ProgressIncrementor&) = delete;
    ProgressIncrementor& operator=(const ProgressIncrementor&) = delete;
    ~ProgressIncrementor();

private:
    AbstractProgress* m_progress;
    int m_steps;
};

} // namespace stereo
