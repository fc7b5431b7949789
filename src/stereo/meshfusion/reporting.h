/// How the stages of the fusion write their log, take their time and look for a stop request.
#pragma once

#include "core/log.h"
#include "core/timing.h"
#include "stereo/progress.h"

#include <cstdint>

namespace stereo::meshfusion {

/// One line on the standard output, in one piece when several threads write.
template <class... Parts>
void logLine(const Parts&... parts) {
    LogStream line(LogChannel::Out);
    (line << ... << parts) << '\n';
}

/// Waits during a pause, and throws when the run should stop. Any thread may call it.
class Checkpoint {
public:
    explicit Checkpoint(AbstractProgress* progress = nullptr) : m_progress(progress) {}

    void operator()() const {
        if (m_progress)
            m_progress->checkpoint(0);
    }

    /// For loops over records, since a checkpoint takes a lock.
    void atRecord(std::uint64_t record) const {
        if (record % kRecordsPerCheck == 0)
            (*this)();
    }

private:
    static constexpr std::uint64_t kRecordsPerCheck = 1 << 16;

    AbstractProgress* m_progress;
};

class StageTimer {
public:
    /// Adds the time of `work` to the stage's sum.
    template <class Work>
    double measure(const std::string& stage, Work work) {
        const std::int64_t start = timingNow();
        work();
        const double milliseconds = timingElapsed(start);
        m_report.steps[stage] += milliseconds;
        return milliseconds;
    }

    template <class Work>
    void measureAndLog(const std::string& stage, Work work) {
        logLine("Elapsed time (", stage, "): ", measure(stage, work), " milliseconds.");
    }

    /// The total is the age of the timer.
    TimingReport report() const { return {m_report.steps, timingElapsed(m_start)}; }

private:
    TimingReport m_report;
    std::int64_t m_start = timingNow();
};

} // namespace stereo::meshfusion
