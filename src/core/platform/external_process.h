#pragma once

#include <QDir>
#include <QProcess>

#include <sys/types.h>

class ApproximatorHalter;

/// A process that hands on its output as it arrives, and that ends with the thread that started it: a helper whose
/// program was killed would otherwise go on writing into a working folder that the next run uses.
class MorProcess : public QProcess {
    Q_OBJECT

public:
    MorProcess();

Q_SIGNALS:
    void readyReadStdOutput(QByteArray output);
    void readyReadStdError(QByteArray output);

protected:
    /// Runs in the child between fork and exec, so it makes only async-signal-safe calls.
    void setupChildProcess() override;

private Q_SLOTS:
    void processStandardOutput();
    void processStandardError();

private:
    pid_t m_parent;
};

constexpr int kProcessCrashed = -666;

/// Runs `program` (relative to the application's folder, or absolute) in `workingDirectory`, which is created, and
/// returns its exit code or `kProcessCrashed`. Throws `std::runtime_error` when it does not start.
///
/// `receiver` gets the output in its slots `processStandardOutput(QByteArray)` and `processStandardError(QByteArray)`.
/// The process is killed when `killer` is destroyed or `halter` is stopped.
int runExternalProcess(const QString& program, const QStringList& arguments, const QDir& workingDirectory,
                       QObject* receiver = nullptr, QObject* killer = nullptr,
                       const ApproximatorHalter* halter = nullptr,
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
