/// How the stages of the fusion write their log, take their time and look for a stop request.
#pragma once

#include "core/log.h"
#include "core/timing.h"
#include "stereo/progress.h"

#include <algorithm>
#include <cstdint>
#include <functional>

namespace stereo::meshfusion {

/// One line on the standard output, in one piece when several threads write.
template <class... Parts>
void logLine(const Parts&... parts) {
    LogStream line(LogChannel::Out);
    (line << ... << parts) << '\n';
}

/// A progress that can follow work of a known size: the bar goes to the share of it that is done.
class WorkShare {
public:
    /// `share`, from 0 to 1, of the work placed last is done. Waits during a pause and throws on a stop, as a
    /// checkpoint does. Any thread may call it, and a share smaller than one told before moves nothing.
    virtual void reach(double share) = 0;

protected:
    ~WorkShare() = default;
};

/// Waits during a pause, and throws when the run should stop. Any thread may call it. Where the job's progress is a
/// `WorkShare`, work of a known size tells it how far it has come, and the bar follows that.
class Checkpoint {
public:
    explicit Checkpoint(AbstractProgress* progress = nullptr)
        : m_progress(progress), m_share(dynamic_cast<WorkShare*>(progress)) {}

    void operator()() const {
        if (m_progress)
            m_progress->checkpoint(0);
    }

    /// For loops over records, since a checkpoint takes a lock.
    void atRecord(std::uint64_t record) const {
        if (record % kRecordsPerCheck == 0)
            (*this)();
    }

    /// For loops over `total` records, of which `record` are done.
    void atRecord(std::uint64_t record, std::uint64_t total) const {
        if (record % kRecordsPerCheck == 0)
            done(total > 0 ? double(record) / double(total) : 0);
    }

    /// Waits during a pause, and throws when the run should stop, within work that tells its share done as it goes.
    /// Unlike a checkpoint it moves no bar: one that crept ahead of the share would stand until the share caught up.
    void checkWithoutMoving() const { done(0); }

    /// `share`, from 0 to 1, of this checkpoint's work is done.
    void done(double share) const {
        if (m_share)
            m_share->reach(m_from + (m_to - m_from) * std::clamp(share, 0.0, 1.0));
        else
            (*this)();
    }

    /// The checkpoint of the work from `from` to `to` of this one's, as shares of it.
    Checkpoint part(double from, double to) const {
        Checkpoint inner = *this;
        inner.m_from = m_from + (m_to - m_from) * from;
        inner.m_to = m_from + (m_to - m_from) * to;
        return inner;
    }

private:
    static constexpr std::uint64_t kRecordsPerCheck = 1 << 16;

    AbstractProgress* m_progress;
    WorkShare* m_share;
    double m_from = 0;
    double m_to = 1;
};

/// What a piece of work calls each of `calls` times as it goes: the checkpoint, with the share done.
inline std::function<void()> callsOf(Checkpoint checkpoint, int calls) {
    return [checkpoint, calls, done = 0]() mutable { checkpoint.done(double(++done) / double(std::max(calls, 1))); };
}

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
