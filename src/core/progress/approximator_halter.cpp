/*
 * Holds a job's workers while it is paused and ends them once it is stopped, each change of state
 * being made under the mutex that `wait` sleeps on, so that no wake-up is lost.
 */
#include "core/progress/approximator_halter.h"

#include <QCoreApplication>

#include <omp.h>

StopError::StopError()
    : std::runtime_error(QCoreApplication::translate("ApproximatorHalter", "stopped").toStdString()) {}

void ApproximatorHalter::wait() const {
    std::unique_lock lock(m_mutex);
    m_stateChanged.wait(lock, [this] { return m_state != State::Paused; });
}

void ApproximatorHalter::pause() {
    enter(State::Paused);
}

void ApproximatorHalter::resume() {
    enter(State::Running);
}

void ApproximatorHalter::stop() {
    enter(State::Stopped);
}

bool ApproximatorHalter::checkHalted() const {
    wait();
    if (!isStopped())
        return true;
    // omp_in_parallel() would miss a team of one thread.
    if (omp_get_level() > 0)
        return false;
    throw StopError();
}

void ApproximatorHalter::enter(State state) {
    const std::lock_guard lock(m_mutex);
    // Tested under the lock, so a `resume` or `pause` that follows `stop` changes nothing.
    if (isStopped())
        return;
    m_state = state;
    m_stateChanged.notify_all();
}
