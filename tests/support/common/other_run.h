/// A second run of the program, as far as the lock of a project's working folders goes; and this test program run
/// again, to do a part of a test in a process of its own.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <map>

namespace support {

/// Another process holds the lock file `lockFile` while this lives, and says in it who it is ("4242" on
/// "survey-pc"), as a second run of the program would.
class OtherRun {
public:
    explicit OtherRun(const QString& lockFile);
    ~OtherRun();
    OtherRun(const OtherRun&) = delete;
    OtherRun& operator=(const OtherRun&) = delete;

    /// Ends the process as kill -9 would, which leaves its lock file behind.
    void end();

private:
    QProcess m_process;
};

/// The test `test` ("Suite.Name") of this program, run in a process of its own with `environment` added to this one's.
/// The test tells that it is the second process by a variable of `environment`, does its part, and calls
/// `tellAndWait`.
///
///     if (qEnvironmentVariableIsSet("HOLD")) { ...; support::tellAndWait(path); return; }
///     support::SecondProcess other("Suite.Name", {{"HOLD", "1"}});
///     const QString path = other.told();
class SecondProcess {
public:
    SecondProcess(const QString& test, const std::map<QString, QString>& environment);
    ~SecondProcess();
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;

    /// The line that the process wrote, once it has written it.
    QString told();
    /// Ends the process as kill -9 would.
    void kill();
    /// Lets the process end its test, and waits until it has. Its exit status.
    int finish();

private:
    QProcess m_process;
    QString m_told;
};

/// In the second process: writes `line` for `SecondProcess::told`, and returns once the first lets it end.
void tellAndWait(const QString& line);

} // namespace support
