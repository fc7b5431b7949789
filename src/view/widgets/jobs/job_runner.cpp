#include "view/widgets/jobs/job_runner.h"

#include "core/promise.h"
#include "view/widgets/dialogs/message_boxes.h"
#include "view/widgets/jobs/background.h"
#include "view/widgets/jobs/keyboard_keeper.h"
#include "view/widgets/jobs/progress_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QException>
#include <QFutureWatcher>
#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>
#include <QtConcurrentRun>

#include <vector>

namespace {

/// The one exception that leaves a job's thread. Its message is ready to be shown.
class MorException : public QException {
public:
    explicit MorException(const QString& message) : m_text(message), m_message(message.toUtf8()) {}

    const char* what() const noexcept override { return m_message.constData(); }
    /// In the user's language already.
    const QString& text() const { return m_text; }
    void raise() const override { throw *this; }
    MorException* clone() const override { return new MorException(*this); }

private:
    QString m_text;
    QByteArray m_message;
};

int runningJobs = 0;

/// The dialogs that runners left with an error to show; those closed since are dropped when next looked at.
std::vector<QPointer<MorProgressDialog>>& errorsOnShow() {
    static std::vector<QPointer<MorProgressDialog>> dialogs;
    return dialogs;
}

/// The dialog and the stream of one run. The stream is not the dialog's child, so it outlives the job even when the
/// dialog is deleted with its parent. The dialog goes with the run, unless it has an error to show.
class Run {
public:
    Run(bool interruptible, QWidget* parent)
        : m_dialog(new MorProgressDialog(interruptible, parent)), m_window(parent ? parent->window() : nullptr) {
        using Dialog = MorProgressDialog;
        Dialog* dialog = m_dialog;
        QObject::connect(&stream, &MorOutStream::streamTitle, dialog, &Dialog::setTitle);
        QObject::connect(&stream, &MorOutStream::streamOut, dialog, &Dialog::showMessage);
        QObject::connect(&stream, &MorOutStream::streamErr, dialog, &Dialog::showError);
        QObject::connect(&stream, &MorOutStream::progressEnable, dialog, &Dialog::setProgressEnabled);
        QObject::connect(&stream, &MorOutStream::progressChange, dialog, &Dialog::setProgress);
        QObject::connect(&stream, &MorOutStream::restForeseeableChange, dialog, &Dialog::setRestForeseeable);
        QObject::connect(&stream, &MorOutStream::barRemap, dialog, &Dialog::remapBar);
        QObject::connect(&stream, &MorOutStream::stageSpan, dialog, &Dialog::setStageSpan);
        QObject::connect(dialog, &Dialog::sigPause, &stream, &MorOutStream::pause);
        QObject::connect(dialog, &Dialog::sigResume, &stream, &MorOutStream::resume);
        QObject::connect(dialog, &Dialog::sigStop, &stream, &MorOutStream::stop);
        QObject::connect(dialog, &QObject::destroyed, &stream, &MorOutStream::resume);
        QObject::connect(&stream, &MorOutStream::streamTitle, dialog,
                         [this](const QString& title) { m_title = title; });
        // Shown while the user works in another window, as the autosave after a job, the dialog leaves the keyboard
        // there
        // (`keepKeyboardWithTheUser`).
        dialog->show();
        ++runningJobs;
    }

    ~Run() {
        --runningJobs;
        // A job that ends well is complete, whatever share of it reported last.
        if (m_dialog)
            m_dialog->onFinished();
        tellEnded(m_dialog != nullptr);
        delete m_dialog;
    }

    /// Handles events until `sender` has emitted `signal`.
    template <class Sender, class Signal>
    void waitFor(const Sender* sender, Signal signal) {
        bool emitted = false;
        const QObject receiver;
        QObject::connect(sender, signal, &receiver, [&emitted] { emitted = true; });
        // Not a QEventLoop, which would return early when the application is asked to quit.
        while (!emitted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void leaveError(const QString& text) {
        if (MorProgressDialog* dialog = std::exchange(m_dialog, nullptr)) {
            dialog->onFailed(text);
            errorsOnShow().emplace_back(dialog);
        }
    }

    void leaveFinishedNotice() {
        if (MorProgressDialog* dialog = std::exchange(m_dialog, nullptr)) {
            dialog->onFinishedDespiteStop();
            errorsOnShow().emplace_back(dialog);
        }
    }

    void leaveStopNotice(const std::optional<QStringList>& kept) {
        if (MorProgressDialog* dialog = std::exchange(m_dialog, nullptr)) {
            dialog->onStopped(kept);
            errorsOnShow().emplace_back(dialog);
        }
    }

    MorOutStream stream;

private:
    /// The window says in its status bar that the job has finished (what failed or stopped, its dialog says), and
    /// when the user is elsewhere its entry in the task bar asks for attention. Neither takes the keyboard.
    void tellEnded(bool finished) const {
        if (!m_window)
            return;
        auto* main = qobject_cast<QMainWindow*>(m_window.data());
        if (finished && main) {
            const QString status = QCoreApplication::translate("MorProgressDialog", "finished");
            main->statusBar()->showMessage(m_title.isEmpty() ? status : QString("%1 (%2)").arg(m_title, status));
        }
        if (isUserElsewhere(m_window))
            QApplication::alert(m_window);
    }

    QPointer<MorProgressDialog> m_dialog;
    QPointer<QWidget> m_window;
    QString m_title;
};

void runOnPoolThread(const std::function<void(MorOutStream*)>& task, MorOutStream& stream) {
    const ApproximatorHalter& halter = stream.keys().halter();
    try {
        task(&stream);
    } catch (...) {
        halter.wait();
        throw MorException(QvUtils::currentExceptionMessage());
    }
    halter.wait();
}

void showRequestProgress(MorOutStream& stream, qint64 step, qint64 total) {
    if (total <= 0)
        return;
    Q_EMIT stream.progressEnable(true);
    const auto stepper = stream.proxy().toStepper(total);
    if (step > static_cast<qint64>(stepper->current()))
        stepper->advance(step - stepper->current());
}

} // namespace

bool isJobRunning() {
    return runningJobs > 0;
}

void waitUntilErrorsAnswered() {
    const auto anyOnShow = [] {
        std::erase_if(errorsOnShow(),
                      [](const QPointer<MorProgressDialog>& dialog) { return !dialog || !dialog->isVisible(); });
        return !errorsOnShow().empty();
    };
    while (anyOnShow())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool runTaskWithProgress(bool interruptible, const std::function<void(MorOutStream*)>& task, QWidget* parent,
                         const std::function<QStringList()>& kept) {
    Run run(interruptible, parent);
    QFutureWatcher<void> watcher;
    watcher.setFuture(QtConcurrent::run([&] { runOnPoolThread(task, run.stream); }));
    run.waitFor(&watcher, &QFutureWatcherBase::finished);
    // What the job made or dropped on its way is let go of by then.
    releaseFreedMemorySoon();
    try {
        watcher.waitForFinished();
        // The work had ended when the stop came: what it made stands, and the user must know.
        if (run.stream.keys().halter().isStopped())
            run.leaveFinishedNotice();
        return true;
    } catch (const std::exception& error) {
        // Whatever a stopped job ends with, its end is the user's wish and no fault.
        if (run.stream.keys().halter().isStopped()) {
            run.leaveStopNotice(kept ? std::optional(kept()) : std::nullopt);
            return false;
        }
        const auto* own = dynamic_cast<const MorException*>(&error);
        const QString text = own ? own->text() : QString::fromUtf8(error.what());
        run.leaveError(text);
        QvUtils::reportException(text);
        return false;
    }
}

void runWithBusyDialog(const std::function<Promise*(MorOutStream*)>& request,
                       const std::function<void(std::optional<QVariant>)>& handler, QWidget* parent) {
    std::optional<QVariant> result;
    {
        Run run(false, parent);
        MorOutStream* stream = &run.stream;
        Q_EMIT stream->streamOut(QCoreApplication::translate("QvUtils", "Busy, please wait..."));
        const Promise* promise = request(stream);
        QObject::connect(promise, &Promise::progress, stream,
                         [stream](qint64 step, qint64 total) { showRequestProgress(*stream, step, total); });
        QObject::connect(promise, &Promise::completedData, stream, [&](const QVariant& data) { result = data; });
        QObject::connect(promise, qOverload<QString>(&Promise::error), stream,
                         [&](const QString& text) { run.leaveError(text); });
        run.waitFor(promise, &Promise::finished);
    }
    handler(result);
}
