#include "support/common/other_run.h"

#include "support/common/environment.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace support {

OtherRun::OtherRun(const QString& lockFile) {
    writeBytes(lockFile, "4242\nsurvey-pc\nTollvik\n2026-12-31T06:00:00\n");
    m_process.start("flock", {"--nonblock", "--no-fork", lockFile, "sleep", "600"});
    EXPECT_TRUE(m_process.waitForStarted());
    // flock takes the lock before it becomes its command.
    const QString command = QString("/proc/%1/cmdline").arg(m_process.processId());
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

} // namespace support
