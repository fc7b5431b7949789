/*
 * Records what each progress dialog shows over time and turns the recording into figures and
 * readable lines. An event filter on the application notices a dialog being shown; from then on a
 * timer and the dialog's own progress signal add samples to that dialog's job until the job gets
 * its end. The free functions work on the recording alone and need no dialog: some walk the
 * samples directly, others first split them into runs of one stage. Times count from the moment
 * the dialog showed, and a job without an end is taken to end at its last sample.
 */
#include "support/gui/progress_watch.h"

#include "support/gui/input.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>

#include <algorithm>
#include <sstream>

using std::chrono::milliseconds;

namespace support {
namespace {

/// A duration as the running language writes it (`QvUtils::formatDuration`): each placeholder of the text becomes a
/// group of digits, and `units` says, for each placeholder in turn, how many seconds one of it is.
struct WrittenDuration {
    QRegularExpression pattern;
    std::vector<qint64> units;
};

// Puts the text of a duration in place of the "%1" in `remaining`, so that text must hold one. A
// text "%1 min %2 s" with units {60, 1} gives the groups "(\d+) min (\d+) s" and the units {60,
// 1}; a language that writes "%2 s, %1 min" gets {1, 60}.
WrittenDuration writtenDuration(const QString& remaining, const char* key, std::vector<qint64> units) {
    static const QRegularExpression kPlaceholder("%(\\d)");
    const QString duration = QCoreApplication::translate("QvUtils", key);
    // The groups come in the order in which the language writes them, which need not be that of the placeholders.
    std::vector<qint64> written;
    QString pattern;
    qsizetype from = 0;
    for (auto matches = kPlaceholder.globalMatch(duration); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        // The literal text is escaped, as a translation may hold dots or brackets that a pattern
        // would read as its own signs.
        pattern += QRegularExpression::escape(duration.mid(from, match.capturedStart() - from)) + "(\\d+)";
        // Placeholders count from 1. One that has no unit makes at() throw, rather than pairing
        // its digits with a wrong unit.
        written.push_back(units.at(std::size_t(match.captured(1).toInt() - 1)));
        from = match.capturedEnd();
    }
    pattern += QRegularExpression::escape(duration.mid(from));
    const qsizetype at = remaining.indexOf("%1");
    // The pattern is not anchored, so it finds its half wherever that stands in the line of times.
    pattern =
        QRegularExpression::escape(remaining.left(at)) + pattern + QRegularExpression::escape(remaining.mid(at + 2));
    return {QRegularExpression(pattern), written};
}

/// A time of the line of times, read as the running language writes it; `key` is that of its half of the line.
std::optional<milliseconds> durationIn(const QString& times, const char* key) {
    const QString half = QCoreApplication::translate("MorProgressDialog", key);
    // The longest form first: the text of minutes and seconds ends as that of seconds alone does.
    const WrittenDuration forms[] = {writtenDuration(half, "duration_hours", {3600, 60, 1}),
                                     writtenDuration(half, "duration_minutes", {60, 1}),
                                     writtenDuration(half, "duration_seconds", {1})};
    for (const WrittenDuration& form : forms)
        if (const QRegularExpressionMatch match = form.pattern.match(times); match.hasMatch()) {
            qint64 seconds = 0;
            // Group 0 is the whole match, hence the + 1. The groups 1, 2 and 3 with the units
            // 3600, 60 and 1 give 3600 + 120 + 3 = 3723 seconds.
            for (std::size_t index = 0; index < form.units.size(); ++index)
                seconds += match.captured(int(index) + 1).toLongLong() * form.units[index];
            return milliseconds(seconds * 1000);
        }
    return std::nullopt;
}

// figuresOf() compares recorded messages with this text, so the language must be the same while
// recording and while evaluating.
QString waitingText() {
    return QCoreApplication::translate("MorProgressDialog", "plese_wait");
}

/// The dialog's bar counts thousandths of a percent; it holds -1 while it only shows that work goes on.
constexpr int kBarSteps = 100'000;

// Makes messages that differ only in their numbers equal: "Tile 12 of 1,024" and "Tile 13 of
// 1,024" both become "Tile # of #". Digits that are part of a word, as in "x64", stay.
QString stageOf(const QString& message) {
    static const QRegularExpression kNumber("\\b\\d+(?:[.,]\\d+)*\\b");
    return QString(message).replace(kNumber, "#");
}

// Takes the bar's own unit: 25500 gives "25.50 %".
std::string percent(int bar) {
    return QString::number(bar / 1000.0, 'f', 2).toStdString() + " %";
}

std::string seconds(milliseconds time) {
    return QString::number(double(time.count()) / 1000, 'f', 1).toStdString();
}

/// One stage's run of samples, from its first to the first of the next stage, and the bar from where it began to
/// where the next began (full at the end).
struct StageRun {
    std::size_t first = 0;
    std::size_t last = 0; ///< past its last sample
    // Where the next run begins, or the end of the job for the last run, so that no time is lost
    // between runs.
    milliseconds end{0};
    int barAtEnd = 0;
};

// Runs follow each other without gaps: messages of the stages A, A, B give the sample ranges [0,
// 2) and [2, 3). A job without samples has no runs.
std::vector<StageRun> stageRunsOf(const WatchedJob& job) {
    std::vector<StageRun> runs;
    const auto& samples = job.samples;
    const milliseconds end = job.end.value_or(samples.empty() ? milliseconds(0) : samples.back().at);
    std::size_t first = 0;
    // The index goes one past the last sample so that the last run is closed in the same way as
    // the others.
    for (std::size_t index = 1; index <= samples.size(); ++index) {
        if (index < samples.size() && stageOf(samples[index].message) == stageOf(samples[first].message))
            continue;
        const bool isLast = index == samples.size();
        // A bar of -1 counts as an empty one, here and wherever a run's first bar is read;
        // otherwise the shares would be off by that step.
        runs.push_back(
            {first, index, isLast ? end : samples[index].at, isLast ? kBarSteps : std::max(samples[index].bar, 0)});
        first = index;
    }
    return runs;
}

/// Each stage's time and bar; a stage named again adds to its first.
std::vector<StageShare> stageSharesOf(const WatchedJob& job) {
    // The shares of all stages add up to the whole bar less what it held at the first sample,
    // because each run ends at the value where the next begins.
    std::vector<StageShare> stages;
    for (const StageRun& run : stageRunsOf(job)) {
        const ProgressSample& first = job.samples[run.first];
        auto known = std::ranges::find(stages, stageOf(first.message), &StageShare::stage);
        // Appending keeps the stages in the order in which they were first named; insert() gives
        // an iterator that is valid even if the vector moved.
        if (known == stages.end())
            known = stages.insert(stages.end(), StageShare{stageOf(first.message)});
        known->time += run.end - first.at;
        // A run from 20000 to 50000 adds 0.3. A run over which the bar fell takes away from the
        // share.
        known->bar += double(run.barAtEnd - std::max(first.bar, 0)) / kBarSteps;
    }
    return stages;
}

} // namespace

std::optional<milliseconds> remainingIn(const QString& times) {
    return durationIn(times, "remaining");
}

std::optional<milliseconds> elapsedIn(const QString& times) {
    return durationIn(times, "elapsed");
}

ProgressWatch::ProgressWatch(milliseconds interval) {
    // A filter on the application sees the events of its widgets, so a dialog need not be known to
    // the watch beforehand.
    qApp->installEventFilter(this);
    m_timer.callOnTimeout([this] { sampleAll(); });
    m_timer.start(interval);
}

ProgressWatch::~ProgressWatch() {
    qApp->removeEventFilter(this);
}

const WatchedJob* ProgressWatch::job(const QString& title) const {
    // Searched from the back, so that of several jobs with the same title the newest is found. The
    // pointer leads into `m_jobs` and may dangle once another dialog shows.
    for (auto job = m_jobs.rbegin(); job != m_jobs.rend(); ++job)
        if (job->title.startsWith(title))
            return &*job;
    return nullptr;
}

bool ProgressWatch::eventFilter(QObject* watched, QEvent* event) {
    if (auto* dialog = qobject_cast<MorProgressDialog*>(watched); dialog && event->type() == QEvent::Show)
        watch(*dialog);
    // The watch only looks on: returning true would keep the event from the dialog.
    return false;
}

void ProgressWatch::watch(MorProgressDialog& dialog) {
    // A dialog that is hidden and shown again goes on with its job. The pointer of a destroyed
    // dialog has become null, so a new dialog at the same address still gets a job of its own.
    if (std::ranges::any_of(m_watched, [&](const Watched& watched) { return watched.dialog == &dialog; }))
        return;
    // The connections below keep the index, not a reference, since both vectors may move their
    // elements when a later dialog shows.
    const std::size_t index = m_jobs.size();
    m_jobs.push_back({dialog.windowTitle(), {}, {}});
    const Clock::time_point shown = Clock::now();
    m_watched.push_back({&dialog, shown, index});
    // A job that ends well closes its dialog at once; the sample before that is its last.
    QObject::connect(&dialog, &QObject::destroyed, this, [this, index, shown] {
        if (!m_jobs[index].end)
            m_jobs[index].end = std::chrono::duration_cast<milliseconds>(Clock::now() - shown);
    });
    // Samples at each report as well, so that a value that lasts for less than the timer's
    // interval is recorded too.
    QObject::connect(&dialog, &MorProgressDialog::progressReported, this, [this, index] {
        for (Watched& watched : m_watched)
            if (watched.index == index && watched.dialog)
                sample(watched);
    });
    // Takes the first sample at once, without waiting for the timer. A dialog that is already
    // finished gets an end and no sample, which the functions below must cope with.
    sample(m_watched.back());
}

void ProgressWatch::sampleAll() {
    // Entries are not removed when their dialog goes; the null pointer marks them.
    for (Watched& watched : m_watched)
        if (watched.dialog)
            sample(watched);
}

void ProgressWatch::sample(Watched& watched) {
    MorProgressDialog& dialog = *watched.dialog;
    WatchedJob& job = m_jobs[watched.index];
    const auto at = std::chrono::duration_cast<milliseconds>(Clock::now() - watched.shown);
    // A finished dialog may stay open; nothing that it shows after the end belongs to the job.
    if (job.end)
        return;
    // The finished state itself is not sampled, so the last sample is one of the running job.
    if (dialog.isFinished()) {
        job.end = at;
        return;
    }
    job.title = dialog.windowTitle();
    const auto* bar = dialog.findChild<QProgressBar*>();
    QString times;
    // The line of times is found by elimination: the last label visible in the dialog whose text
    // is not the message. If there is none, the text stays empty.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisibleTo(&dialog) && label->text() != dialog.message())
            times = label->text();
    // A maximum of 0 is how QProgressBar shows mere activity, and must not count as full.
    const bool full = bar && bar->maximum() > 0 && bar->value() >= bar->maximum();
    job.samples.push_back({at, dialog.message(), bar ? bar->value() : 0, full, remainingIn(times)});
}

// Gathers everything in one pass, which relies on the samples being in the order of time. A job
// without samples gives the initial figures.
ProgressFigures figuresOf(const WatchedJob& job) {
    ProgressFigures figures;
    if (job.samples.empty())
        return figures;
    const milliseconds end = job.end.value_or(job.samples.back().at);
    figures.duration = end;
    std::optional<int> lastBar;
    milliseconds lastMove{0};
    QString stage;
    // Closes the stretch since the last move. With moves at 1000 and 4000 ms it is 3000 ms long
    // and starts at 1000; of equally long stretches the first is kept.
    const auto stillUntil = [&](milliseconds until) {
        if (until - lastMove > figures.longestStill) {
            figures.longestStill = until - lastMove;
            figures.stillFrom = lastMove;
            figures.stillDuring = stage;
        }
    };
    int highest = 0;
    for (const ProgressSample& sample : job.samples) {
        if (!figures.stageNamed && !sample.message.isEmpty() && sample.message != waitingText())
            figures.stageNamed = sample.at;
        // While the bar shows only activity it holds -1, which must not pass for a fall.
        if (sample.bar >= 0) {
            highest = std::max(highest, sample.bar);
            // Measured from the highest value so far: 40000, 30000, 35000 gives a fall of 10000,
            // from 40000 to 30000, which the later 35000 does not change.
            if (highest - sample.bar > figures.deepestFall) {
                figures.deepestFall = highest - sample.bar;
                figures.fellFrom = highest;
                figures.fellTo = sample.bar;
                figures.fellAt = sample.at;
            }
        }
        if (sample.bar != lastBar.value_or(-1)) {
            if (lastBar)
                stillUntil(sample.at);
            lastBar = sample.bar;
            lastMove = sample.at;
            // The message at the move, not a later one, names the stretch that begins here.
            stage = sample.message;
        }
        if (sample.remaining && !sample.barFull) {
            ++figures.estimates;
            figures.firstEstimate = figures.firstEstimate.value_or(sample.at);
            const double truth = double((end - sample.at).count());
            const double shown = double(sample.remaining->count());
            // With the end at 60 s, a sample at 40 s that shows 30 s left is 10 s off, beyond the
            // allowance: the share is 30 / 20 = 1.5, and so is the factor. Had it shown 10 s, the
            // share would be 0.5 and the factor 2. The lower limit of 1 ms keeps both divisions
            // from dividing by zero.
            const bool exact = std::abs(truth - shown) <= double(ProgressFigures::kDialogsOwnError.count());
            const double share = exact ? 1 : shown / std::max(truth, 1.0);
            const double off = exact ? 1 : std::max(share, truth / std::max(shown, 1.0));
            figures.shortestEstimate = std::min(figures.shortestEstimate, share);
            figures.longestEstimate = std::max(figures.longestEstimate, share);
            if (off > figures.worstEstimate) {
                figures.worstEstimate = off;
                figures.worstEstimateAt = sample.at;
            }
        }
    }
    // The bar that ends full closes with the dialog; one that stands before the end has stood till then.
    stillUntil(end);
    figures.stages = stageSharesOf(job);
    return figures;
}

std::string timelineOf(const WatchedJob& job, milliseconds still) {
    std::ostringstream lines;
    const auto line = [&](const ProgressSample& sample, const std::string& what) {
        lines << QString::number(double(sample.at.count()) / 1000, 'f', 1).toStdString() << " s  "
              << QString::number(sample.bar / 1000.0, 'f', 2).toStdString() << " %  "
              << (sample.remaining ? std::to_string(sample.remaining->count() / 1000) + " s left" : std::string("-"))
              << "  " << what << '\n';
    };
    QString stage;
    std::optional<int> bar;
    milliseconds moved{0};
    bool estimated = false;
    // A sample can give up to three lines, one for each kind of change.
    for (const ProgressSample& sample : job.samples) {
        if (sample.message != stage)
            line(sample, '"' + sample.message.toStdString() + '"');
        if (sample.remaining.has_value() != estimated)
            line(sample, estimated ? "no estimate from here" : "estimates from here");
        estimated = sample.remaining.has_value();
        // The line is written at the move that ends the stand, and must come before `moved` is set
        // anew below.
        if (bar && sample.bar != *bar && sample.at - moved >= still)
            line(sample, "moved after " + std::to_string((sample.at - moved).count()) + " ms");
        if (sample.bar != bar.value_or(-1))
            moved = sample.at;
        stage = sample.message;
        bar = sample.bar;
    }
    return lines.str();
}

std::string endOf(const WatchedJob& job, milliseconds span) {
    std::ostringstream lines;
    if (job.samples.empty())
        return {};
    const milliseconds end = job.end.value_or(job.samples.back().at);
    const ProgressSample* last = nullptr;
    for (const ProgressSample& sample : job.samples) {
        // `last` also follows the samples before the span, so the first one inside it gets a line
        // only if it differs from its predecessor. With the end at 60 s and a span of 5 s, samples
        // from 55 s on count.
        if (sample.at + span >= end && (!last || sample.bar != last->bar || sample.remaining != last->remaining))
            lines << QString::number(double(sample.at.count()) / 1000, 'f', 1).toStdString() << " s  "
                  << QString::number(sample.bar / 1000.0, 'f', 2).toStdString() << " %  "
                  << (sample.remaining ? std::to_string(sample.remaining->count() / 1000) + " s left"
                                       : std::string("-"))
                  << "  " << QString::number(double((end - sample.at).count()) / 1000, 'f', 1).toStdString()
                  << " s to go\n";
        last = &sample;
    }
    return lines.str();
}

std::string startsOf(const WatchedJob& job, milliseconds span) {
    std::ostringstream lines;
    const milliseconds end = job.end.value_or(job.samples.empty() ? milliseconds(0) : job.samples.back().at);
    for (const StageRun& run : stageRunsOf(job)) {
        const ProgressSample& first = job.samples[run.first];
        const double time = double((run.end - first.at).count());
        const double bar = double(run.barAtEnd - std::max(first.bar, 0));
        lines << '"' << first.message.toStdString() << "\" from " << seconds(first.at) << " s, "
              << seconds(run.end - first.at) << " s for " << percent(int(bar)) << " of the bar:\n";
        const ProgressSample* last = nullptr;
        for (std::size_t index = run.first; index < run.last; ++index) {
            const ProgressSample& sample = job.samples[index];
            // Samples are in the order of time, so no later one of this run can lie within the
            // span.
            if (sample.at > first.at + span)
                break;
            if (last && sample.bar == last->bar && sample.remaining == last->remaining) {
                last = &sample;
                continue;
            }
            // In a stage that takes 10 s for 20 % of the bar, a sample after 2 s with 8 % moved
            // has a time share of 0.2 and a bar share of 0.4: pace 2.00. The first sample has no
            // time behind it and shows "-".
            const double timeShare = double((sample.at - first.at).count()) / std::max(time, 1.0);
            const double barShare = double(std::max(sample.bar, 0) - std::max(first.bar, 0)) / std::max(bar, 1.0);
            lines << "  +" << seconds(sample.at - first.at) << " s  " << percent(sample.bar) << "  "
                  << (sample.remaining ? std::to_string(sample.remaining->count() / 1000) + " s left"
                                       : std::string("-"))
                  << "  " << seconds(end - sample.at) << " s to go  pace "
                  << (timeShare > 0 ? QString::number(barShare / timeShare, 'f', 2).toStdString() : std::string("-"))
                  << '\n';
            last = &sample;
        }
    }
    return lines.str();
}

std::string ProgressFigures::summary(const QString& name) const {
    std::ostringstream line;
    line << name.toStdString() << ": " << seconds(duration) << " s; stage named at "
         << (stageNamed ? seconds(*stageNamed) + " s" : std::string("never")) << "; bar still for at most "
         << seconds(longestStill) << " s (from " << seconds(stillFrom) << " s, \"" << stillDuring.toStdString()
         << "\"); " << estimates << " estimates";
    // Without an estimate the factors still hold their initial 1 and would read as perfect
    // estimates.
    if (firstEstimate)
        line << ", the first at " << seconds(*firstEstimate) << " s, the worst off by a factor of " << worstEstimate
             << " at " << seconds(worstEstimateAt) << " s, each shown at " << shortestEstimate << " to "
             << longestEstimate << " of the time that really remained";
    if (deepestFall > 0)
        line << "; the bar fell from " << percent(fellFrom) << " to " << percent(fellTo) << " at " << seconds(fellAt)
             << " s";
    else
        line << "; the bar never went back";
    return line.str();
}

std::string ProgressFigures::stageShares() const {
    std::ostringstream lines;
    // A stage of 3 s in a job of 12 s that moved half the bar reads 25.0 % of the time and 50.0 %
    // of the bar. The lower limit of 1 ms guards against a job of no duration.
    for (const StageShare& stage : stages)
        lines << QString::number(
                     100.0 * double(stage.time.count()) / double(std::max<std::int64_t>(duration.count(), 1)), 'f', 1)
                     .toStdString()
              << " % of the time (" << seconds(stage.time) << " s), "
              << QString::number(100 * stage.bar, 'f', 1).toStdString() << " % of the bar: \""
              << stage.stage.toStdString() << "\"\n";
    return lines.str();
}

} // namespace support
