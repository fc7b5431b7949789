#include "stereo/progress.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace stereo {

void AbstractProgress::increment(int steps) {
    const std::lock_guard lock(m_mutex);
    if (m_totalSteps < 0)
        throw std::logic_error("Invalid step incremet");
    m_currentStep = int(std::min<std::int64_t>(std::int64_t(m_currentStep) + steps, m_totalSteps));
}

void AbstractProgress::setTotalSteps(int total) {
    const std::lock_guard lock(m_mutex);
    if (m_totalSteps < 0)
        throw std::logic_error("Invalid total steps'");
    m_currentStep = 0;
    m_totalSteps = total;
}

void AbstractProgress::checkpoint(int) {}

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
    try {
        if (m_progress)
            m_progress->increment(m_steps);
    } catch (...) {
        // A lost step is harmless, and a stop request is seen again at the next checkpoint.
    }
}

} // namespace stereo
