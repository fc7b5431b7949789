/*
 * Keeps a step count under a mutex, passes steps on to a job's stepper, and asks the proxy about
 * halts outside that lock. ProgressIncrementor calls checkpoint when its scope opens and increment
 * when it closes. If checkpoint throws, the object was never constructed, so its destructor does
 * not run and the unit is not counted.
 */
#include "stereo/progress.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace stereo {

AbstractProgress::AbstractProgress(Approximator::Proxy& proxy) : m_totalSteps(0), m_proxy(&proxy) {
    checkHalt();
}

void AbstractProgress::increment(int steps) {
    const std::lock_guard lock(m_mutex);
    if (m_totalSteps < 0)
        throw std::logic_error("Invalid step incremet");
    // The sum is taken in 64 bits, as a count near the largest int plus `steps` would overflow
    // before the cap applies.
    m_currentStep = int(std::min<std::int64_t>(std::int64_t(m_currentStep) + steps, m_totalSteps));
    if (m_stepper)
        m_stepper->advance(std::uint64_t(std::max(steps, 0)));
}

void AbstractProgress::setTotalSteps(int total) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_totalSteps < 0)
            throw std::logic_error("Invalid total steps'");
        m_currentStep = 0;
        m_totalSteps = total;
        if (m_proxy && total > 0 && !m_stepper)
            m_stepper = m_proxy->toStepper(std::uint64_t(total));
    }
    // Runs once the lock is released: this can wait as long as the job is paused, and other
    // threads would block on the mutex meanwhile.
    checkHalt();
}

void AbstractProgress::checkpoint(int) {
    checkHalt();
}

void AbstractProgress::checkHalt() const {
    if (m_proxy)
        m_proxy->checkHalt();
}

int AbstractProgress::totalSteps() const {
    const std::lock_guard lock(m_mutex);
    return m_totalSteps;
}

int AbstractProgress::currentStep() const {
    const std::lock_guard lock(m_mutex);
    return m_currentStep;
}

ProgressIncrementor::ProgressIncrementor(AbstractProgress* progress, int steps) : m_progress(progress), m_steps(steps) {
    if (m_progress)
        m_progress->checkpoint(m_steps);
}

ProgressIncrementor::~ProgressIncrementor() {
    // A destructor is noexcept by default, so the `std::logic_error` that increment can throw
    // would end the program if it left here.
    try {
        if (m_progress)
            m_progress->increment(m_steps);
    } catch (...) {
        // A lost step is harmless, and a stop request is seen again at the next checkpoint.
    }
}

} // namespace stereo
