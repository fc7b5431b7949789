/// Watches the progress dialogs that show, as the user sees them: a few times a second, each dialog's message, bar and
/// remaining time, until it ends. Then says how soon the job named its stage, how long its bar stood still, and how
/// far each estimate of the remaining time lay from the time that really remained.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>
#include <vector>

class MorProgressDialog;

namespace support {

struct ProgressSample {
    std::chrono::milliseconds at; ///< since the dialog showed
    QString message;
    int bar = 0;
    bool barFull = false;
    /// What the time line said was left, read from its English text; none when it said "N/A".
    std::optional<std::chrono::milliseconds> remaining;
};

struct WatchedJob {
    QString title; ///< the last one shown
    std::vector<ProgressSample> samples;
    /// Since the dialog showed: when the work ended, as the dialog finished or closed.
    std::optional<std::chrono::milliseconds> end;
};

/// What one stage took of a job: its time against the part of the bar it moved. A stage is the message without its
/// numbers, so that a count of photographs or tiles goes on with the same stage; a stage named again adds to its first.
struct StageShare {
    QString stage;
    std::chrono::milliseconds time{0};
    /// Of the bar's whole length, 0 to 1; the last stage ends with the bar full, as the dialog closes.
    double bar = 0;
};

/// The figures that a job's progress must meet.
struct ProgressFigures {
    /// Since the dialog showed, until the message first named a stage rather than the dialog's waiting text.
    std::optional<std::chrono::milliseconds> stageNamed;
    /// The longest time between two moves of the bar, from the dialog's showing to the end of the work.
    std::chrono::milliseconds longestStill{0};
    /// When the bar stood longest: the time it began and the stage then named.
    std::chrono::milliseconds stillFrom{0};
    QString stillDuring;
    /// Those shown before the bar was full.
    int estimates = 0;
    std::optional<std::chrono::milliseconds> firstEstimate;
    /// Of every estimate shown: the estimate over the time that really remained, or that over the estimate, whichever
    /// is larger; estimates within `kDialogsOwnError` of the truth count as exact.
    double worstEstimate = 1;
    std::chrono::milliseconds worstEstimateAt{0};
    /// Of every estimate shown, the least and the most of it over the time that really remained.
    double shortestEstimate = 1;
    double longestEstimate = 1;
    /// The bar's highest value so far less its value, at the sample where that was largest: zero when it never went
    /// back. In thousandths of a percent, as the bar counts.
    int deepestFall = 0;
    int fellFrom = 0;
    int fellTo = 0;
    std::chrono::milliseconds fellAt{0};
    std::chrono::milliseconds duration{0};
    /// In the order in which they were first named.
    std::vector<StageShare> stages;

    /// A remaining time shown in whole seconds and counted down between reports is this far off at any rate.
    static constexpr std::chrono::milliseconds kDialogsOwnError{2000};

    /// One line for a test's output and the note of its figures.
    std::string summary(const QString& name) const;
    /// A line for each stage: its share of the job's time against its share of the bar.
    std::string stageShares() const;
};

ProgressFigures figuresOf(const WatchedJob& job);

/// What the dialog's line of times says is left, and has elapsed, read as the running language writes them; none while
/// it says that it does not know.
std::optional<std::chrono::milliseconds> remainingIn(const QString& times);
std::optional<std::chrono::milliseconds> elapsedIn(const QString& times);

/// A line for each change of the stage, each time the bar stood for `still` or longer, and each time the remaining
/// time began or ceased to be shown, with the bar's share and the remaining time shown: what a note on the job's
/// progress quotes.
std::string timelineOf(const WatchedJob& job, std::chrono::milliseconds still = std::chrono::milliseconds(1000));

/// A line for each sample of the job's last `span` whose bar or remaining time differs from the one before: how the
/// estimates went as the last stages gave way to each other.
std::string endOf(const WatchedJob& job, std::chrono::milliseconds span);

/// For each stage, a line for each sample of its first `span` whose bar or remaining time differs from the one before:
/// how evenly the bar set out. Besides the bar and the time left, each line says the stage's pace so far, the share of
/// its bar moved over the share of its time gone, where 1 is the stage's own average; a stage named again starts anew.
std::string startsOf(const WatchedJob& job, std::chrono::milliseconds span);

class ProgressWatch : public QObject {
public:
    /// Samples every `interval` each progress dialog that shows from now on.
    explicit ProgressWatch(std::chrono::milliseconds interval = std::chrono::milliseconds(100));
    ~ProgressWatch() override;

    /// In the order in which they showed.
    const std::vector<WatchedJob>& jobs() const { return m_jobs; }
    /// The last job whose title starts with `title`, or null.
    const WatchedJob* job(const QString& title) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Clock = std::chrono::steady_clock;

    struct Watched {
        QPointer<MorProgressDialog> dialog;
        Clock::time_point shown;
        std::size_t index;
    };

    void watch(MorProgressDialog& dialog);
    void sampleAll();
    void sample(Watched& watched);

    QTimer m_timer;
    std::vector<WatchedJob> m_jobs;
    std::vector<Watched> m_watched;
};

} // namespace support
