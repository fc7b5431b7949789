/*
 * Measures spans on the steady clock and turns them into text. A report gathers milliseconds by
 * step name: `addStep` closes the span that the last call opened, and once the caller has set the
 * total, printing works out what the steps leave unexplained. The labelled marks are separate:
 * they store raw instants, and differences are taken only when they are logged.
 */
#include "core/timing.h"

#include "core/log.h"

#include <QDebug>

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <sstream>

std::int64_t timingNow() {
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double timingElapsed(std::int64_t start, bool inSeconds) {
    const std::int64_t milliseconds = (timingNow() - start) / 1'000'000;
    return static_cast<double>(milliseconds) / (inSeconds ? 1000 : 1);
}

void TimingReport::addStep(const std::string& name) {
    // A name used again adds to its earlier time, and a new one starts at 0. Fractions of a
    // millisecond are dropped at each step.
    steps[name] += timingElapsed(stepStart);
    stepStart = timingNow();
}

std::string formatTimingShare(double part, double total) {
    // Takes in a total of zero with a part of zero or more, so the division below runs only for 0
    // < part < total.
    if (part >= total)
        return "100.0 %";
    // Cut off, not rounded: 1 of 16 is 62.5, kept as 62 and written "  6.2 %". A negative part
    // counts as 0.
    const int permille = part > 0 ? static_cast<int>(part / total * 1000) : 0;
    return (permille < 100 ? "  " : " ") + std::to_string(permille / 10) + '.' + std::to_string(permille % 10) + " %";
}

void printTimingReport(const TimingReport& report, const std::string& title, std::ostream& stream) {
    double sum = 0;
    int nameWidth = 0;
    int valueWidth = 0;
    for (const auto& [name, milliseconds] : report.steps) {
        sum += milliseconds;
        nameWidth = std::max<int>(nameWidth, name.size());
        valueWidth = std::max<int>(valueWidth, std::to_string(std::int64_t(milliseconds / 1000)).size() + 3);
    }

    std::ostringstream text;
    const auto addLine = [&](const std::string& name, double milliseconds) {
        text << std::setw(nameWidth) << name << ": " << formatTimingShare(milliseconds, report.total) << " ("
             << std::fixed << std::setprecision(2) << std::setw(valueWidth) << milliseconds / 1000 << " seconds)\n";
    };
    text << "\n--- Timing report" << (title.empty() ? "" : " (" + title + ")") << ":\n";
    addLine("TOTAL", report.total);
    // With a total of 1000 and steps of 600 and 300, this line shows 100 ms, " 10.0 %".
    addLine("UNKNOWN", report.total - sum);
    for (const auto& [name, milliseconds] : report.steps)
        addLine(name, milliseconds);
    // The text is built in a stream of its own, so `fixed` and the precision do not stick to the
    // caller's.
    stream << text.str() << std::endl;
}

void logTimingReport(const TimingReport& report, const std::string& title) {
    LogStream console(LogChannel::Out);
    printTimingReport(report, title, console);
}

namespace QvUtils {

void addTimingMark(TimingList& marks, const QString& label) {
    marks.append({timingNow(), label});
}

void logTimings(const TimingList& marks) {
    const auto logSpan = [](const QString& pattern, const auto& from, const auto& to) {
        logNote().noquote() << pattern.arg(from.second, to.second, QString::number((to.first - from.first) / 1e9));
    };
    // A single mark gives no difference, only a total of 0 from itself to itself.
    for (int i = 1; i < marks.size(); ++i)
        logSpan("Diff '%1'->'%2': %3 sec", marks[i - 1], marks[i]);
    if (!marks.isEmpty())
        logSpan("Total '%1'->'%2': %3 sec", marks.first(), marks.last());
}

} // namespace QvUtils
