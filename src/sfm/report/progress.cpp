/*
 * Counts work and passes it on in two ways: as stages of a job's proxy, or as a bar of stars on a
 * stream. `operator+=` compares the new count with the next mark and calls the virtual `tick`,
 * which sets the following mark. `reset` zeroes the counters and moves on to the next stage.
 */
#include "sfm/report/progress.h"

#include <algorithm>
#include <ostream>

// Without weights there is still one stage, so that `main` is asked for at least one part.
C_Progress::C_Progress(Approximator::Proxy& progress, const std::vector<double>& stageWeights)
    : m_stages(progress.main(std::max<std::size_t>(stageWeights.size(), 1))),
      m_stageCount(std::max<std::size_t>(stageWeights.size(), 1)),
      m_taken(m_stageCount, false) {
    for (std::size_t index = 0; index < stageWeights.size(); ++index)
        m_stages->setPart(index, stageWeights[index]);
}

C_Progress::~C_Progress() {
    // Work that was stopped or is ending in an exception must not be reported as complete.
    if (!m_stages || m_stages->keys().halter().isStopped() || std::uncaught_exceptions() > 0)
        return;
    try {
        for (; m_current < m_stageCount; ++m_current)
            closeStage(m_current);
    } catch (...) {
        // A receiver's failure must not leave a destructor.
    }
}

void C_Progress::reset(std::uint32_t expected, const std::string&) {
    m_count = m_nextTickCount = m_ticks = 0;
    m_expected = std::max(expected, 1U);
    if (!m_stages)
        return;
    // Comes before the stage is closed, so that a stopped job leaves it open.
    m_stages->checkHalt();
    if (m_current < m_stageCount)
        closeStage(m_current++);
}

Approximator::Proxy* C_Progress::stage() {
    // A stage is handed out once; asking again before the next reset gives null.
    if (!m_stages || m_current >= m_stageCount || m_taken[m_current])
        return nullptr;
    m_taken[m_current] = true;
    return &m_stages->part(m_current);
}

void C_Progress::closeStage(std::size_t index) {
    // A stage that its engine took is closed by what the engine made of it.
    if (!m_taken[index])
        m_stages->part(index).toStepper(1)->advance();
}

// Takes the result of `stepperOf` as it is, null included.
void completeSteps(const std::shared_ptr<Approximator::Stepper>& steps) {
    if (steps)
        steps->complete();
}

std::uint32_t C_Progress::operator+=(std::uint32_t steps) {
    const std::uint32_t count = m_count += steps;
    if (count >= m_nextTickCount)
        tick();
    return count;
}

void C_Progress::tick() {
    // `m_ticks` stays 0 unless a derived class raises it, so here the mark stays at 0 and every
    // increment calls `tick`.
    m_nextTickCount = std::uint32_t(double(m_ticks) / kTicks * m_expected);
}

C_Progress_display::C_Progress_display(std::uint32_t expected, std::ostream& stream, const std::string& message)
    : m_stream(stream) {
    reset(expected, message);
}

void C_Progress_display::reset(std::uint32_t expected, const std::string& message) {
    C_Progress::reset(expected, message);
    if (!message.empty())
        m_message = message;
    m_stream << m_message << "0%   10   20   30   40   50   60   70   80   90   100%\n"
             << "|----|----|----|----|----|----|----|----|----|----|" << std::endl;
}

void C_Progress_display::tick() {
    const std::lock_guard lock(m_mutex);
    // Threads that passed the same mark queue up here, and the first of them draws for all.
    const std::uint32_t count = m_count;
    if (m_ticks > kTicks || count < m_nextTickCount)
        return;

    const bool finished = count >= m_expected;
    // With 200 expected, count 1 draws the first star and sets the mark to 4; a jump to 100 draws
    // up to star 25.
    const auto owed = std::max<std::uint32_t>(m_ticks + 1, std::uint32_t(double(count) / m_expected * kTicks));
    // The last star waits for the full count. It makes 51, the width of the scale, and the test
    // above then ends the drawing.
    const std::uint32_t ticks = finished ? kTicks + 1 : std::min(owed, kTicks);
    m_stream << std::string(ticks - m_ticks, '*') << (finished ? "\n" : "") << std::flush;
    m_ticks = ticks;
    C_Progress::tick();
}
