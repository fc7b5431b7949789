/// The runner behind `WindowHost::run`, through which the window's commands, tabs and dialogs run their jobs: a long
/// command behind a `MorProgressDialog`, as if it were an ordinary call. Only a host's `runTask` and the runner's own
/// tests call it directly.
///
/// Call these on the GUI thread, which keeps handling events until the work has ended. A job runs on a thread of Qt's
/// global pool, must not wait for that pool and must not touch widgets. Nothing that it throws escapes: the error, or
/// the user's stop, is recorded and stays on show in the dialog after the runner has returned.
#pragma once

#include "view/widgets/jobs/out_stream.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <type_traits>

class Promise;
class QWidget;

/// Whether a runner below is waiting for its job, on the GUI thread.
bool isJobRunning();

/// Handles events until every error or stop that a runner left on show has been answered, so that what comes next, as
/// the autosave of what a failed job had already made, does not open a window beside it.
void waitUntilErrorsAnswered();

/// Returns whether the task ended without an exception. Only an `interruptible` one can be paused and stopped. A stop
/// by the user is no error: the dialog says that the work was stopped and, when `kept` is given, names what it answers
/// once the task has ended, the results that the task had handed over before the stop.
bool runTaskWithProgress(bool interruptible, const std::function<void(MorOutStream*)>& task, QWidget* parent,
                         const std::function<QStringList()>& kept = {});

/// Hands `runTask`, a runner of tasks like `runTaskWithProgress`, a task that keeps the value of `job`. Returns that
/// value, as a `T` if that is given, or nothing when the job failed or was stopped.
template <class T = void, class Job, class TaskRunner>
auto keepResult(Job&& job, TaskRunner&& runTask) {
    std::optional<std::conditional_t<std::is_void_v<T>, std::invoke_result_t<Job&, MorOutStream*>, T>> result;
    runTask([&](MorOutStream* stream) { result.emplace(job(stream)); });
    return result;
}

/// Returns the job's value, as a `T` if that is given, or nothing when the job failed or was stopped.
template <class T = void, class Job>
auto runWithProgress(bool interruptible, Job&& job, QWidget* parent) {
    return keepResult<T>(job, [&](const auto& task) { runTaskWithProgress(interruptible, task, parent); });
}

/// Waits for a request that runs on the GUI thread, then calls `handler` with its data, or with nothing after an error.
void runWithBusyDialog(const std::function<Promise*(MorOutStream*)>& request,
                       const std::function<void(std::optional<QVariant>)>& handler, QWidget* parent);
