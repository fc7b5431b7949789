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

std::optional<milliseconds> remainingIn(const QString& times) {
    static const QRegularExpression kRemaining("Remaining: (?:(\\d+)h )?(?:(\\d+)m )?(\\d+)s");
    const QRegularExpressionMatch match = kRemaining.match(times);
    if (!match.hasMatch())
        return std::nullopt;
    const auto part = [&](int index) { return match.captured(index).toLongLong(); };
    return milliseconds(((part(1) * 60 + part(2)) * 60 + part(3)) * 1000);
}

QString waitingText() {
    return QCoreApplication::translate("MorProgressDialog", "plese_wait");
}

/// A message as the stage that it names: one that differs only in its numbers, a count of photographs or tiles, names
/// the same stage.
QString stageOf(const QString& message) {
    static const QRegularExpression kNumbers(QStringLiteral("\\d+"));
    return QString(message).replace(kNumbers, QStringLiteral("#"));
}

/// Each stage's share of the time from the dialog's showing to `end`, and of the bar, which is full at `barSteps` when
/// the work ends; a stage named more than once sums its turns.
std::vector<ProgressFigures::Stage> stageSharesOf(const std::vector<ProgressSample>& samples, milliseconds end,
                                                  int barSteps) {
    std::vector<ProgressFigures::Stage> stages;
    const auto add = [&](const QString& name, milliseconds time, int bar) {
        auto found = std::ranges::find(stages, name, &ProgressFigures::Stage::name);
        if (found == stages.end())
            found = stages.insert(stages.end(), {name, 0, 0});
        found->timeShare += double(time.count()) / double(std::max<milliseconds::rep>(end.count(), 1));
        found->barShare += double(bar) / double(std::max(barSteps, 1));
    };
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const ProgressSample& sample = samples[index];
        const bool last = index + 1 == samples.size();
        const milliseconds until = last ? end : samples[index + 1].at;
        // A job that ends well fills its bar as its dialog closes.
        const int barThen = last ? barSteps : samples[index + 1].bar;
        add(stageOf(sample.message), until - sample.at, barThen - sample.bar);
    }
    return stages;
}

} // namespace

ProgressWatch::ProgressWatch(milliseconds interval) {
    qApp->installEventFilter(this);
    m_timer.callOnTimeout([this] { sampleAll(); });
    m_timer.start(interval);
}

ProgressWatch::~ProgressWatch() {
    qApp->removeEventFilter(this);
}

const WatchedJob* ProgressWatch::job(const QString& title) const {
    for (auto job = m_jobs.rbegin(); job != m_jobs.rend(); ++job)
        if (job->title.startsWith(title))
            return &*job;
    return nullptr;
}

bool ProgressWatch::eventFilter(QObject* watched, QEvent* event) {
    if (auto* dialog = qobject_cast<MorProgressDialog*>(watched); dialog && event->type() == QEvent::Show)
        watch(*dialog);
    return false;
}

void ProgressWatch::watch(MorProgressDialog& dialog) {
    if (std::ranges::any_of(m_watched, [&](const Watched& watched) { return watched.dialog == &dialog; }))
        return;
    const std::size_t index = m_jobs.size();
    m_jobs.push_back({dialog.windowTitle(), {}, {}});
    const Clock::time_point shown = Clock::now();
    m_watched.push_back({&dialog, shown, index});
    // A job that ends well closes its dialog at once; the sample before that is its last.
    QObject::connect(&dialog, &QObject::destroyed, this, [this, index, shown] {
        if (!m_jobs[index].end)
            m_jobs[index].end = std::chrono::duration_cast<milliseconds>(Clock::now() - shown);
    });
    QObject::connect(&dialog, &MorProgressDialog::progressReported, this, [this, index] {
        for (Watched& watched : m_watched)
            if (watched.index == index && watched.dialog)
                sample(watched);
    });
    sample(m_watched.back());
}

void ProgressWatch::sampleAll() {
    for (Watched& watched : m_watched)
        if (watched.dialog)
            sample(watched);
}

void ProgressWatch::sample(Watched& watched) {
    MorProgressDialog& dialog = *watched.dialog;
    WatchedJob& job = m_jobs[watched.index];
    const auto at = std::chrono::duration_cast<milliseconds>(Clock::now() - watched.shown);
    if (job.end)
        return;
    if (dialog.isFinished()) {
        job.end = at;
        return;
    }
    job.title = dialog.windowTitle();
    const auto* bar = dialog.findChild<QProgressBar*>();
    QString times;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->isVisibleTo(&dialog) && label->text() != dialog.message())
            times = label->text();
    const bool full = bar && bar->maximum() > 0 && bar->value() >= bar->maximum();
    if (bar)
        job.barSteps = bar->maximum();
    job.samples.push_back({at, dialog.message(), bar ? bar->value() : 0, full, remainingIn(times)});
}

ProgressFigures figuresOf(const WatchedJob& job) {
    ProgressFigures figures;
    if (job.samples.empty())
        return figures;
    const milliseconds end = job.end.value_or(job.samples.back().at);
    figures.duration = end;
    std::optional<int> lastBar;
    int highestBar = 0;
    milliseconds lastMove{0};
    QString stage;
    const auto stillUntil = [&](milliseconds until) {
        if (until - lastMove > figures.longestStill) {
            figures.longestStill = until - lastMove;
            figures.stillFrom = lastMove;
            figures.stillDuring = stage;
        }
    };
    for (const ProgressSample& sample : job.samples) {
        if (!figures.stageNamed && !sample.message.isEmpty() && sample.message != waitingText())
            figures.stageNamed = sample.at;
        if (sample.bar != lastBar.value_or(-1)) {
            if (lastBar)
                stillUntil(sample.at);
            lastBar = sample.bar;
            lastMove = sample.at;
            stage = sample.message;
        }
        highestBar = std::max(highestBar, sample.bar);
        if (highestBar - sample.bar > figures.largestFall) {
            figures.largestFall = highestBar - sample.bar;
            figures.fallAt = sample.at;
        }
        if (sample.remaining && !sample.barFull) {
            ++figures.estimates;
            figures.firstEstimate = figures.firstEstimate.value_or(sample.at);
            const double truth = double((end - sample.at).count());
            const double shown = double(sample.remaining->count());
            const double off = std::abs(truth - shown) <= double(ProgressFigures::kDialogsOwnError.count())
                                   ? 1
                                   : std::max(shown / std::max(truth, 1.0), truth / std::max(shown, 1.0));
            if (off > figures.worstEstimate) {
                figures.worstEstimate = off;
                figures.worstEstimateAt = sample.at;
            }
        }
    }
    // The bar that ends full closes with the dialog; one that stands before the end has stood till then.
    stillUntil(end);
    for (std::size_t index = 0; index < job.samples.size(); ++index)
        if (job.samples[index].remaining && !job.samples[index].barFull)
            figures.estimatedFor +=
                (index + 1 < job.samples.size() ? job.samples[index + 1].at : end) - job.samples[index].at;
    figures.stages = stageSharesOf(job.samples, end, job.barSteps);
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
    for (const ProgressSample& sample : job.samples) {
        if (sample.message != stage)
            line(sample, '"' + sample.message.toStdString() + '"');
        if (bar && sample.bar != *bar && sample.at - moved >= still)
            line(sample, "moved after " + std::to_string((sample.at - moved).count()) + " ms");
        if (sample.bar != bar.value_or(-1))
            moved = sample.at;
        stage = sample.message;
        bar = sample.bar;
    }
    return lines.str();
}

std::string ProgressFigures::summary(const QString& name) const {
    std::ostringstream line;
    const auto seconds = [](milliseconds time) {
        return QString::number(double(time.count()) / 1000, 'f', 1).toStdString();
    };
    line << name.toStdString() << ": " << seconds(duration) << " s; stage named at "
         << (stageNamed ? seconds(*stageNamed) + " s" : std::string("never")) << "; bar still for at most "
         << seconds(longestStill) << " s (from " << seconds(stillFrom) << " s, \"" << stillDuring.toStdString()
         << "\"); " << estimates << " estimates";
    if (firstEstimate)
        line << ", the first at " << seconds(*firstEstimate) << " s, the worst off by a factor of " << worstEstimate
             << " at " << seconds(worstEstimateAt) << " s, shown for " << seconds(estimatedFor) << " s";
    line << "; largest fall of the bar " << QString::number(largestFall / 1000.0, 'f', 2).toStdString() << " % (at "
         << seconds(fallAt) << " s)";
    return line.str();
}

std::string ProgressFigures::stageShares() const {
    std::ostringstream lines;
    for (const Stage& stage : stages)
        lines << QString::number(100 * stage.timeShare, 'f', 1).toStdString() << " % of the time, "
              << QString::number(100 * stage.barShare, 'f', 1).toStdString() << " % of the bar: \""
              << stage.name.toStdString() << "\"\n";
    return lines.str();
}

} // namespace support
