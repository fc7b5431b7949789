/*
 * Runs a program to its end while the calling thread waits, relays its output to a receiver, and
 * kills it on a stop request. `MorProcess` turns Qt's ready-read signals into ones that carry the
 * bytes, and ties the child's life to its parent's.
 */
#include "core/platform/external_process.h"

#include "core/progress/approximator_halter.h"

#include <QCoreApplication>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

MorProcess::MorProcess() : m_parent(::getpid()) {
    connect(this, &QProcess::readyReadStandardOutput, this, &MorProcess::processStandardOutput);
    connect(this, &QProcess::readyReadStandardError, this, &MorProcess::processStandardError);
}

// Runs in the child between fork and exec, hence `_exit`, which skips the exit handlers and stream
// buffers copied from the parent.
void MorProcess::setupChildProcess() {
    // The parent may have died before the request was made, and then no signal would come.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != m_parent)
        ::_exit(EXIT_FAILURE);
}

void MorProcess::processStandardOutput() {
    Q_EMIT readyReadStdOutput(readAllStandardOutput());
}

void MorProcess::processStandardError() {
    Q_EMIT readyReadStdError(readAllStandardError());
}

int runExternalProcess(const QString& program, const QStringList& arguments, const QDir& workingDirectory,
                       QObject* receiver, QObject* killer, const ApproximatorHalter* halter,
                       const QProcessEnvironment& environment) {
    constexpr int kPollMilliseconds = 100;

    MorProcess process;
    // The killer may die on another thread, and this one runs no event loop that a queued call could reach.
    const auto killerDied = std::make_shared<std::atomic<bool>>(false);
    // The lambda shares ownership of the flag, which therefore outlives this function if the
    // killer is dying on another thread just then.
    if (killer)
        QObject::connect(
            killer, &QObject::destroyed, &process, [killerDied] { *killerDied = true; }, Qt::DirectConnection);
    // Connected by name at run time, so the receiver needs slots with exactly these signatures.
    if (receiver) {
        QObject::connect(&process, SIGNAL(readyReadStdOutput(QByteArray)), receiver,
                         SLOT(processStandardOutput(QByteArray)));
        QObject::connect(&process, SIGNAL(readyReadStdError(QByteArray)), receiver,
                         SLOT(processStandardError(QByteArray)));
    }

    // A relative `program` is looked up from the application's own folder; an absolute one stays
    // as it is.
    const QString path = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(program);
    workingDirectory.mkpath(".");
    process.setWorkingDirectory(workingDirectory.absolutePath());
    process.setProcessEnvironment(environment);
    process.start(path, arguments);
    if (!process.waitForStarted(-1))
        throw std::runtime_error(QCoreApplication::translate("ExternalProcess", "program_not_started")
                                     .arg(QDir::toNativeSeparators(path), process.errorString())
                                     .toStdString());

    // Each wait also reads the pipes, which emits the output signals. It gives up after 100 ms to
    // look for a stop; after `kill` the loop goes on until the process is gone.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(kPollMilliseconds))
        if (*killerDied || (halter && halter->isStopped()))
            process.kill();
    // A process ended by `kill` counts as `CrashExit`, so a stopped run gives `kProcessCrashed`
    // too.
    return process.exitStatus() == QProcess::CrashExit ? kProcessCrashed : process.exitCode();
}
