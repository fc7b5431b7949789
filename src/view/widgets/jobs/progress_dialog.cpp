#include "view/widgets/jobs/progress_dialog.h"

#include "core/text.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kBarSteps = 100'000;
constexpr int kMinimumWidth = 450;
/// The lines that the message has room for from the start: a long translation of a job's first message fits them.
constexpr int kMessageLines = 3;
constexpr std::chrono::seconds kRefreshInterval(1);
/// A remaining time that would show as "0s".
constexpr std::chrono::seconds kShortestEstimate(1);
/// The longest time that the line of times is made room for.
constexpr std::chrono::seconds kLongestTime =
    std::chrono::hours(99) + std::chrono::minutes(59) + std::chrono::seconds(59);

int barValue(double progress) {
    return static_cast<int>(progress * kBarSteps);
}

/// The time left to the nearest second: an estimate of 3.6 s reads "4s", not the "3s" of whole seconds done.
std::chrono::seconds nearestSecond(std::chrono::nanoseconds left) {
    return std::chrono::duration_cast<std::chrono::seconds>(left + std::chrono::milliseconds(500));
}

} // namespace

MorProgressDialog::MorProgressDialog(bool pausable, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_message(new QLabel(this)), m_times(new QLabel(this)), m_bar(new QProgressBar(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // An X11 window manager offers every title button, a close button that does nothing while the job runs and a
    // maximize button for a dialog of a fixed size among them, unless the window names those that it allows. Minimizing
    // stays allowed, as the dialog's own button minimizes it with the other windows.
    setWindowFlags((windowFlags() & ~Qt::WindowCloseButtonHint) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    removeContextHelpButton(this);
    // A job holds its own window, not the user's others: keys typed in those stay there.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    m_refreshTimer.setInterval(kRefreshInterval);
    connect(&m_refreshTimer, &QTimer::timeout, this, &MorProgressDialog::checkEstimate);

    m_message->setObjectName("message");
    m_times->setObjectName("times");
    m_message->setWordWrap(true);
    m_message->setOpenExternalLinks(true);
    m_times->setWordWrap(true);
    // The dialog keeps its size when the job's progress and its first messages show: a window manager that has not
    // placed the new window yet may take a change of its size for a wish for the screen's top-left corner.
    QSizePolicy keepsItsRow = m_times->sizePolicy();
    keepsItsRow.setRetainSizeWhenHidden(true);
    m_times->setSizePolicy(keepsItsRow);
    m_times->setText(tr("n_a"));
    m_times->hide();
    const QString lines = QStringLiteral("M\n").repeated(kMessageLines - 1) + QStringLiteral("M");
    m_message->setMinimumHeight(m_message->fontMetrics().boundingRect(QRect(), Qt::AlignLeft, lines).height());
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 0);
    // Where the language puts the percent sign, and whether a space goes before it.
    m_bar->setFormat(tr("bar_percent"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_times);
    layout->addStretch();
    layout->addWidget(m_bar);
    layout->addLayout(makeButtonRow(pausable));
    m_leastWidth = std::max(kMinimumWidth, widthOfTheLongestTimes());
    setTitle(tr("operation_in_progress"));
    showMessage(tr("plese_wait"));
}

QLayout* MorProgressDialog::makeButtonRow(bool pausable) {
    auto* row = new QHBoxLayout;
    const auto addButton = [this, row](const QString& text, auto action) {
        auto* button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
        return button;
    };
    row->addStretch();
    m_minimize = addButton(tr("minimize"), &MorProgressDialog::minimizeAll);
    m_close = addButton(tr("close"), &QWidget::close);
    m_pause = addButton(tr("pause"), &MorProgressDialog::onPause);
    m_resume = addButton(tr("resume"), &MorProgressDialog::onResume);
    m_stop = addButton(tr("stop"), &MorProgressDialog::onStop);
    row->addStretch();
    m_close->hide();
    m_resume->hide();
    if (!pausable)
        disableHalting();
    return row;
}

QString MorProgressDialog::message() const {
    return m_message->text();
}

void MorProgressDialog::setTitle(const QString& title) {
    m_title = title;
    setStatus(m_status);
}

void MorProgressDialog::setStatus(const QString& status) {
    m_status = status;
    setWindowTitle(status.isEmpty() ? m_title : QString("%1 (%2)").arg(m_title, status));
    // A job's long title with its status could pass the least width, where a window manager would cut it.
    setMinimumWidth(std::max(m_leastWidth, titleBarWidth(*this)));
}

void MorProgressDialog::showMessage(const QString& message) {
    m_showsError = false;
    showText(message, QPalette::Text);
    noteStage(message);
}

void MorProgressDialog::showError(const QString& message) {
    m_showsError = true;
    showText(message, QPalette::BrightText);
}

void MorProgressDialog::showText(const QString& text, QPalette::ColorRole role) {
    m_message->setStyleSheet(QString("QLabel { color: %1; }").arg(QApplication::palette(this).color(role).name()));
    m_message->setText(text);
    // A window does not grow by itself for a label that wraps.
    if (isVisible())
        resize(width(), std::max(height(), heightForWidth(width())));
}

void MorProgressDialog::setProgressEnabled(bool enable) {
    if (enable == m_times->isVisibleTo(this))
        return;
    m_times->setText(tr("n_a"));
    m_times->setVisible(enable);
    m_bar->setTextVisible(enable);
    m_bar->setRange(0, kBarSteps);
    // A bar of no value yet is drawn as empty, with no percentage.
    if (m_bar->value() < 0)
        m_bar->setValue(0);
    if (enable) {
        m_progressStart = m_pauseStart.value_or(m_now());
        m_pausedTotal = {};
        m_estimate = {};
        // The times read as they will from the first frame on, not as a lone "unknown" until the first refresh.
        refreshTimes();
    }
    if (enable && !m_pauseStart)
        m_refreshTimer.start();
    else
        m_refreshTimer.stop();
}

void MorProgressDialog::setProgress(double progress, std::chrono::milliseconds elapsed, std::chrono::milliseconds) {
    showProgress(progress, elapsed);
    Q_EMIT progressReported(progress);
}

void MorProgressDialog::showProgress(double progress, std::chrono::milliseconds elapsed) {
    // Every step that moves the bar shows: a long job of many small steps moves by less than a percent at a time.
    if (!std::isfinite(progress) || barValue(progress) == barValue(m_lastProgress))
        return;
    m_lastProgress = progress;
    const int value = std::clamp(barValue(progress), 0, kBarSteps);
    if (value < kBarSteps)
        m_lastIncomplete = value;
    m_bar->setValue(value);
    const auto worked = std::chrono::duration_cast<std::chrono::milliseconds>(workingTime().value_or(elapsed));
    m_estimate.add(worked, progress);
    updateExpectedEnd();
}

void MorProgressDialog::setRestForeseeable(bool foreseeable) {
    m_estimate.setRestForeseeable(foreseeable);
    updateExpectedEnd();
}

void MorProgressDialog::remapBar(double shown, double work) {
    m_estimate.remap(shown, work);
    updateExpectedEnd();
}

// Each status of a stage tells its span again: only a span that changed moves the time counted down.
void MorProgressDialog::setStageSpan(double, double end) {
    if (m_estimate.setStageEnd(end))
        updateExpectedEnd();
}

void MorProgressDialog::updateExpectedEnd() {
    m_expectedEnd.reset();
    if (const auto remaining = m_estimate.remaining())
        m_expectedEnd = m_pauseStart.value_or(m_now()) + *remaining;
    refreshTimes();
}

// A message that names a new stage begins it, and the stage's rate is unknown until it has run a while. One that
// differs from the last only in its numbers, as a count of photographs or tiles, goes on with the same stage.
void MorProgressDialog::noteStage(const QString& message) {
    static const QRegularExpression kNumbers(QStringLiteral("\\d+"));
    QString stage = message;
    stage.replace(kNumbers, QStringLiteral("#"));
    if (stage == m_stage)
        return;
    m_stage = stage;
    if (const auto worked = workingTime()) {
        m_estimate.beginStage(std::chrono::duration_cast<std::chrono::milliseconds>(*worked));
        if (!m_estimate.remaining())
            m_expectedEnd.reset();
        refreshTimes();
    }
}

// A job whose bar stands still goes more slowly than its rate so far said: the estimate may have lost its basis. And
// the time counted down since the last report may have become as short as one unit of the stage's work can take.
void MorProgressDialog::checkEstimate() {
    using std::chrono::duration_cast;
    if (const auto worked = workingTime()) {
        m_estimate.add(duration_cast<std::chrono::milliseconds>(*worked), m_lastProgress);
        const bool tellsTheCountdown =
            !m_expectedEnd ||
            m_estimate.isLongerThanAUnit(duration_cast<std::chrono::milliseconds>(*m_expectedEnd - m_now()));
        if (!m_estimate.remaining() || !tellsTheCountdown)
            m_expectedEnd.reset();
    }
    refreshTimes();
}

std::optional<MorProgressDialog::Clock::duration> MorProgressDialog::workingTime() const {
    if (!m_progressStart)
        return std::nullopt;
    return m_pauseStart.value_or(m_now()) - *m_progressStart - m_pausedTotal;
}

void MorProgressDialog::refreshTimes() {
    const auto worked = workingTime();
    const QString elapsed = worked ? QvUtils::formatDuration(*worked) : tr("n_a");
    // Once the work has ended nothing is left to wait for, and a failure has no time left to guess.
    if (m_finished) {
        m_times->setText(tr("elapsed").arg(elapsed));
        return;
    }
    const Clock::time_point now = m_pauseStart.value_or(m_now());
    // An estimate that has run out before the work did has lost its basis: it would say that nothing is left.
    // What is left of a job that winds down after a stop is not the rest of its bar.
    const bool estimated =
        !m_stopping && m_expectedEnd && (*m_expectedEnd - now >= kShortestEstimate || m_bar->value() >= kBarSteps);
    const QString remaining = estimated ? QvUtils::formatDuration(nearestSecond(*m_expectedEnd - now)) : tr("n_a");
    m_times->setText(timesText(elapsed, remaining));
}

QString MorProgressDialog::timesText(const QString& elapsed, const QString& remaining) {
    return tr("elapsed_and_remaining").arg(tr("elapsed").arg(elapsed), tr("remaining").arg(remaining));
}

// In languages of long words the times of a job of hours pass the least width, and a line that wrapped would break
// inside a time, between its number and its unit.
int MorProgressDialog::widthOfTheLongestTimes() const {
    const QString longest = QvUtils::formatDuration(kLongestTime);
    const QMargins margins = contentsMargins() + (layout() ? layout()->contentsMargins() : QMargins());
    return m_times->fontMetrics().horizontalAdvance(timesText(longest, longest)) + margins.left() + margins.right();
}

void MorProgressDialog::showPaused(bool paused) {
    m_resume->setVisible(paused);
    m_pause->setVisible(!paused);
    (paused ? m_resume : m_pause)->setFocus();
    setStatus(paused ? tr("paused") : QString());
}

void MorProgressDialog::disableHalting() {
    for (QPushButton* button : {m_pause, m_resume, m_stop})
        button->setEnabled(false);
}

void MorProgressDialog::onPause() {
    showPaused(true);
    holdWork();
}

void MorProgressDialog::onResume() {
    showPaused(false);
    releaseWork();
}

void MorProgressDialog::holdWork() {
    m_refreshTimer.stop();
    m_pauseStart = m_now();
    Q_EMIT sigPause();
}

void MorProgressDialog::releaseWork() {
    endPause();
    Q_EMIT sigResume();
}

void MorProgressDialog::endPause() {
    const Clock::time_point now = m_now();
    const Clock::duration pause = now - std::exchange(m_pauseStart, std::nullopt).value_or(now);
    m_pausedTotal += pause;
    if (m_expectedEnd)
        *m_expectedEnd += pause;
    m_refreshTimer.start();
}

void MorProgressDialog::onStop() {
    // The work holds while the question is open, so that a stop confirmed later still finds it unfinished; a job that
    // the user paused stays paused if the answer is no.
    const bool holds = !m_pauseStart;
    if (holds)
        holdWork();
    // The job may end, and the dialog go with it, while the question is open.
    const QPointer<QObject> alive = this;
    const auto answer =
        QvUtils::warning(this, tr("stop_confirm"), tr("stop_confirm_text"), QvUtils::Yes | QvUtils::No, QvUtils::No);
    if (!alive || m_finished)
        return;
    if (answer != QvUtils::Yes) {
        if (holds)
            releaseWork();
        return;
    }
    disableHalting();
    m_stopping = true;
    showMessage(tr("stopping_dots"));
    setStatus(tr("stopping"));
    // The stop wakes a paused job by itself; a resume sent first would let its workers run on, even to the end.
    Q_EMIT sigStop();
    if (m_pauseStart) {
        // The job works again as it winds down, and that time is its own.
        endPause();
        Q_EMIT sigResume();
    }
}

void MorProgressDialog::onFinished() {
    showComplete();
    finish(tr("finished"));
}

void MorProgressDialog::showComplete() {
    m_bar->setRange(0, kBarSteps);
    m_bar->setValue(kBarSteps);
}

void MorProgressDialog::finish(const QString& status) {
    m_finished = true;
    m_refreshTimer.stop();
    m_bar->setRange(0, kBarSteps);
    m_expectedEnd.reset();
    refreshTimes();
    m_minimize->hide();
    m_close->show();
    disableHalting();
    m_close->setFocus();
    setStatus(status);
}

void MorProgressDialog::onFailed(const QString& error) {
    showWhereTheWorkGotTo();
    finish(tr("failed"));
    showError(error);
}

void MorProgressDialog::onFinishedDespiteStop() {
    showComplete();
    finish(tr("finished"));
    showMessage(tr("stopped_after_finish"));
}

void MorProgressDialog::onStopped(const std::optional<QStringList>& kept) {
    showWhereTheWorkGotTo();
    finish(tr("stopped"));
    if (!kept)
        showMessage(tr("stopped_notice"));
    else if (kept->isEmpty())
        showMessage(tr("stopped_nothing_changed"));
    else
        showMessage(tr("stopped_kept").arg(kept->join(", ")));
}

// The last steps of a failed job may have completed their parts on the way out.
void MorProgressDialog::showWhereTheWorkGotTo() {
    if (m_bar->value() >= kBarSteps)
        m_bar->setValue(m_lastIncomplete);
}

// A close event comes here too, and some window managers offer one whatever the window's hints say.
void MorProgressDialog::reject() {
    if (m_finished)
        QDialog::reject();
}

void MorProgressDialog::minimizeAll() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->setWindowState(window->windowState() | Qt::WindowMinimized);
}

void MorProgressDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}
