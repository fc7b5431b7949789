#pragma once

#include <QDir>
#include <QProcess>

class ApproximatorHalter;

/// A process that hands on its output as it arrives.
class MorProcess : public QProcess {
    Q_OBJECT

public:
    MorProcess();

Q_SIGNALS:
    void readyReadStdOutput(QByteArray output);
    void readyReadStdError(QByteArray output);

private Q_SLOTS:
    void processStandardOutput();
    void processStandardError();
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
