/// Summaries of where a computation spent its time. Instants are `timingNow` readings.
#pragma once

#include <QPair>
#include <QString>
#include <QVector>

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

/// Nanoseconds on the steady clock.
std::int64_t timingNow();

/// The whole milliseconds since `start`, divided by 1000 when `inSeconds`.
double timingElapsed(std::int64_t start, bool inSeconds = false);

/// Times are in milliseconds. Whoever fills the report sets `total` at the end.
struct TimingReport {
    std::map<std::string, double> steps;
    double total = 0;
    std::int64_t stepStart = timingNow();

    /// Adds the time since the last step to `name`, and starts the next one.
    void addStep(const std::string& name);
};

/// A percentage seven characters wide.
std::string formatTimingShare(double part, double total);

void printTimingReport(const TimingReport& report, const std::string& title, std::ostream& stream);
/// The same on the standard output, through the log.
void logTimingReport(const TimingReport& report, const std::string& title);

namespace QvUtils {

using TimingList = QVector<QPair<std::int64_t, QString>>;

void addTimingMark(TimingList& marks, const QString& label);

/// Writes the spans between the marks, and their sum, as debug lines.
void logTimings(const TimingList& marks);

} // namespace QvUtils
