/*
 * Passes the stereo library's step counts to the job's proxy and answers its checkpoints with halt
 * checks.
 */
#include "dense/stereo_progres.h"

StereoProgres::StereoProgres(Approximator::Proxy& proxy) : m_proxy(proxy) {
    m_proxy.checkHalt();
}

void StereoProgres::increment(int steps) {
    AbstractProgress::increment(steps);
    // Keeps the stepper from being replaced while it advances; without one, steps reach only the
    // base class.
    const std::lock_guard lock(m_stepperMutex);
    if (m_stepper)
        m_stepper->advance(steps);
}

void StereoProgres::setTotalSteps(int total) {
    AbstractProgress::setTotalSteps(total);
    if (total > 0) {
        const std::lock_guard lock(m_stepperMutex);
        m_stepper = m_proxy.toStepper(total);
    }
    m_proxy.checkHalt();
}

void StereoProgres::checkpoint(int) {
    m_proxy.checkHalt();
}
