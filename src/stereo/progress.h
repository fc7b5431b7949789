/// How long computations report their progress and learn that they should stop.
#pragma once

#include <mutex>

namespace stereo {

/// Counts steps. The application derives from it to drive its display. The operations may be called from any thread,
/// and `checkpoint` while another is running.
class AbstractProgress {
public:
    explicit AbstractProgress(int total = 0) : m_totalSteps(total) {}
    virtual ~AbstractProgress() = default;

    /// Advances, but not beyond the total. It runs in a destructor, so an override must not check for a stop.
    /// Throws `std::logic_error` when the total is negative.
    virtual void increment(int steps);

    /// Starts again at step 0. Throws `std::logic_error` when the total so far is negative.
    virtual void setTotalSteps(int total);

    /// Called when a unit of `steps` steps begins, and with 0 now and then inside a long one. An override waits
    /// here during a pause and throws to stop the computation.
    virtual void checkpoint(int steps);

    int totalSteps() const;
    int currentStep() const;

private:
    mutable std::mutex m_mutex;
    int m_totalSteps;
    int m_currentStep = 0;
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
