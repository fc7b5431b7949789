/// A second run of the program, as far as the lock of a project's working folders goes.
#pragma once

#include <QProcess>
#include <QString>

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

} // namespace support
