/*
 * Counts a task before handing it to the runner, so one that fails is counted too.
 */
#include "support/host/fake_host.h"

#include "view/widgets/jobs/job_runner.h"

namespace support {

bool FakeHost::runTask(bool interruptible, const std::function<void(MorOutStream*)>& task) {
    ++tasks;
    return runTaskWithProgress(interruptible, task, &window);
}

} // namespace support
