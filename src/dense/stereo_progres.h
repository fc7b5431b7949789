#pragma once

#include "core/progress/approximator.h"
#include "stereo/progress.h"

/// Lets one pass of the stereo library report to a job, and be paused and stopped by it. Safe from any thread.
class StereoProgres final : public stereo::AbstractProgress {
public:
    /// `proxy` must outlive this. Checks for a halt.
    explicit StereoProgres(Approximator::Proxy& proxy);

    void increment(int steps) override;
    /// The first positive total is the one that the job is shown.
    void setTotalSteps(int total) override;
    void checkpoint(int steps) override;

private:
    Approximator::Proxy& m_proxy;
    std::mutex m_stepperMutex;
    std::shared_ptr<Approximator::Stepper> m_stepper;
};
