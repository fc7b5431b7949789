#pragma once

#include "core/progress/remaining_time.h"

#include <QDialog>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

/// The modal window of a long job. It knows nothing of jobs: it is fed through its slots and signals the user's wishes.
/// It cannot be closed before `onFinished`, and deletes itself when closed. While it asks whether to stop, it has the
/// job paused.
class MorProgressDialog : public QDialog {
    Q_OBJECT

public:
    /// Only a `pausable` dialog offers to pause and to stop.
    explicit MorProgressDialog(bool pausable, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    using Clock = std::chrono::steady_clock;
    /// The clock by which the dialog times the work and its pauses: the steady clock, unless a test sets its own
    /// before the progress is enabled.
    void setClock(std::function<Clock::time_point()> now) { m_now = std::move(now); }

    bool isFinished() const { return m_finished; }
    QString message() const;
    /// Whether the message is shown as an error.
    bool showsError() const { return m_showsError; }

public Q_SLOTS:
    void setTitle(const QString& title);
    void showMessage(const QString& message);
    void showError(const QString& message);
    /// Switches from the busy indicator to a percentage with elapsed and remaining time.
    void setProgressEnabled(bool enable);
    /// `progress` runs from 0 to 1; every report that moves the bar shows. The dialog estimates the remaining time by
    /// its own clock from the rate of the whole job, only while that rate has held and agrees with the rate of the
    /// stage that the last message named (`RemainingTime`), and says nothing of it once that estimate has run out.
    void setProgress(double progress, std::chrono::milliseconds elapsed, std::chrono::milliseconds est_remain);
    /// While the job says that the rest of its work goes at a rate that its share does not foresee, no estimate shows.
    void setRestForeseeable(bool foreseeable);
    /// The job's weights changed: from `shown` the bar stands for the work still to come, of which `work` of the whole
    /// was done (`Approximator::Base::barRemapped`). The estimate goes on by the new weights.
    void remapBar(double shown, double work);
    /// The stage that the last message named spans the bar from `begin` to `end` by the job's present weights
    /// (`Approximator::Base::stageSpanChanged`): the estimate takes the stage's own rate for the stage's rest only.
    void setStageSpan(double begin, double end);
    /// Finishes with the bar full: the work is complete, whatever share of it reported last.
    void onFinished();
    /// Finishes with the error on show, titled as failed, and the bar where the work got to: a failure never shows as
    /// complete.
    void onFailed(const QString& error);
    /// Finishes with the bar full and a notice that the work had ended before the user's stop could take effect, and
    /// was kept.
    void onFinishedDespiteStop();
    /// Finishes with a notice that the user stopped the work, and of what was `kept`, where that is known.
    void onStopped(const std::optional<QStringList>& kept);
    void reject() override;

Q_SIGNALS:
    void sigPause();
    void sigResume();
    void sigStop();
    /// Every report that `setProgress` received, once the bar shows it, whether it moved the bar or not: for those
    /// who watch the bar follow the work.
    void progressReported(double progress);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* makeButtonRow(bool pausable);
    void showText(const QString& text, QPalette::ColorRole role);
    void setStatus(const QString& status);
    void showProgress(double progress, std::chrono::milliseconds elapsed);
    void updateExpectedEnd();
    void showPaused(bool paused);
    void disableHalting();
    void showWhereTheWorkGotTo();
    std::optional<Clock::duration> workingTime() const;
    void noteStage(const QString& message);
    void checkEstimate();
    void refreshTimes();
    static QString timesText(const QString& elapsed, const QString& remaining);
    int widthOfTheLongestTimes() const;
    void finish(const QString& status);
    void showComplete();
    void minimizeAll();
    void onPause();
    void onResume();
    /// Pause and resume of the work, with the times that they hold, but not the buttons.
    void holdWork();
    void releaseWork();
    /// Counts the time since the pause began as paused, and the time from now as work.
    void endPause();
    void onStop();

    QString m_title;
    QString m_status;
    QLabel* m_message;
    QLabel* m_times;
    QProgressBar* m_bar;
    QTimer m_refreshTimer;
    QPushButton* m_minimize = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_pause = nullptr;
    QPushButton* m_resume = nullptr;
    QPushButton* m_stop = nullptr;
    /// As wide as the line of times of a job of hours, and no less than the least width of every job's dialog.
    int m_leastWidth = 0;
    double m_lastProgress = 0;
    /// The bar's last value short of its end.
    int m_lastIncomplete = 0;
    RemainingTime m_estimate;
    /// The stage that the last message named, with its numbers left out.
    QString m_stage;
    std::function<Clock::time_point()> m_now = &Clock::now;
    std::optional<Clock::time_point> m_progressStart;
    std::optional<Clock::time_point> m_expectedEnd;
    std::optional<Clock::time_point> m_pauseStart; ///< Set while paused.
    Clock::duration m_pausedTotal{0};
    bool m_finished = false;
    bool m_showsError = false;
    /// Since the user confirmed a stop.
    bool m_stopping = false;
};
