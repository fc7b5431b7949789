/*
 * Runs helper processes for tests that need a second holder of a lock or a second copy of this
 * program. `SecondProcess` and `tellAndWait` are the two ends of one exchange: the child prints a
 * marked line, which `told` picks out, then waits on its input until `finish` closes it.
 */
#include "support/common/other_run.h"

#include "support/common/environment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace support {

OtherRun::OtherRun(const QString& lockFile) {
    writeBytes(lockFile, "4242\nsurvey-pc\nTollvik\n2026-12-31T06:00:00\n");
    // With --no-fork flock becomes `sleep` in the same process, so killing that one process frees
    // the lock; a child would go on holding it.
    m_process.start("flock", {"--nonblock", "--no-fork", lockFile, "sleep", "600"});
    EXPECT_TRUE(m_process.waitForStarted());
    // flock takes the lock before it becomes its command.
    const QString command = QString("/proc/%1/cmdline").arg(m_process.processId());
    // The command line starts with "sleep" only once the lock is held. The timer starts after the
    // first look that fails.
    for (QElapsedTimer waited; !fileBytes(command).startsWith("sleep");) {
        if (waited.isValid() && waited.hasExpired(10'000)) {
            ADD_FAILURE() << "flock did not take the lock";
            break;
        }
        if (!waited.isValid())
            waited.start();
        QThread::msleep(10);
    }
}

OtherRun::~OtherRun() {
    end();
}

void OtherRun::end() {
    m_process.kill();
    m_process.waitForFinished();
}

SecondProcess::SecondProcess(const QString& test, const std::map<QString, QString>& environment) {
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment)
        variables.insert(name, value);
    m_process.setProcessEnvironment(variables);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    EXPECT_TRUE(m_process.waitForStarted());
}

SecondProcess::~SecondProcess() {
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

QString SecondProcess::told() {
    // The 30 seconds count anew after each piece of output. The answer is empty when the process
    // ends or falls silent without telling.
    while (m_told.isEmpty() && m_process.state() == QProcess::Running) {
        if (m_process.canReadLine()) {
            // gtest writes its own lines before the test's.
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (line.startsWith("told: "))
                m_told = line.mid(6);
        } else if (!m_process.waitForReadyRead(30'000)) {
            ADD_FAILURE() << "the second process said nothing";
            break;
        }
    }
    return m_told;
}

void SecondProcess::kill() {
    m_process.kill();
    m_process.waitForFinished();
}

int SecondProcess::finish() {
    m_process.closeWriteChannel();
    EXPECT_TRUE(m_process.waitForFinished(60'000));
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void tellAndWait(const QString& line) {
    // std::endl flushes; otherwise the line could sit in the buffer while this process waits for
    // the other.
    std::cout << "told: " << line.toStdString() << std::endl;
    for (std::string ignored; std::getline(std::cin, ignored);) {
    }
}

} // namespace support
