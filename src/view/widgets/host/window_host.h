/// The main window as those who work inside it see it: tabs, views, dialogs and commands reach the project, its
/// display state and the window's services through this, and never through the window class, which lives in a higher
/// library than all of them.
///
/// The main window `QvMorvane` is the host of whatever it opens itself. The `ProjectView` of each project is the host
/// of the views and tabs that it builds: it answers for its own project, coordinate handler, view model and 3D view,
/// and forwards the rest to the window, so the two answer alike. What they return goes with the project: keep no
/// pointer from it past the project. Tabs that need more of the window (making a tab current, its 2D views) extend
/// this interface in their own library.
///
/// Call everything on the GUI thread. Nothing here throws, but what a job throws is reported as `runTask` says.
#pragma once

#include "view/widgets/jobs/job_runner.h"

#include <functional>
#include <memory>

class CsHandler;
class MorViewModel;
class MorvaneProject;
class QStatusBar;
class QWidget;
/// The 3D view of view/render. Only libraries that link that may use it; below it the pointer is passed on or tested.
class QvRenderArea;

class WindowHost {
public:
    virtual ~WindowHost() = default;

    /// The current project, never null. A copy, which keeps the project alive for a job that outlasts it.
    virtual std::shared_ptr<MorvaneProject> project() const = 0;
    /// How the project's coordinates are shown: axes, order and units. It is rebuilt in place when the project's
    /// coordinate system changes, and emits its `changed` then, so a pointer to it stays good for the project's life.
    virtual const CsHandler& csHandler() const = 0;
    /// The switches of the main 3D view, which its toolbars and the tabs share.
    virtual MorViewModel& viewModel() = 0;
    /// The main 3D view of the project, or null where OpenGL is too old.
    virtual QvRenderArea* renderArea() const = 0;

    /// The window itself, for what must lie over it or belong to it: dialogs, message boxes, the progress dialogs of
    /// jobs, actions. A modeless dialog that is its direct child goes when the project is replaced.
    virtual QWidget* mainWindow() = 0;
    /// The window's status bar, where views and commands show short messages.
    virtual QStatusBar* statusBar() const = 0;

    /// The long-command runner of view/widgets/jobs (`runTaskWithProgress`) over the window: runs `task` on a pool
    /// thread behind a progress dialog and handles events until it has ended. Returns whether the task ended without
    /// an exception; an error or a stop stays on show in the dialog. Only an `interruptible` task can be paused and
    /// stopped. The task must not touch widgets, nor wait for the pool.
    virtual bool runTask(bool interruptible, const std::function<void(MorOutStream*)>& task) = 0;

    /// `runTask` for a job with a result: returns the job's value, as a `T` if that is given, or nothing when the job
    /// failed or was stopped.
    ///
    ///     const auto mesh = host.run(true, [&](MorOutStream* stream) {
    ///         return calculator.run(stream->begin(tr("calculating_mesh")));
    ///     });
    template <class T = void, class Job>
    auto run(bool interruptible, Job&& job) {
        return keepResult<T>(job, [&](const auto& task) { runTask(interruptible, task); });
    }

    /// Writes a copy of the project, "autosave.qvx", into the project's folder when it has one and the settings ask
    /// for it, as a job of its own. A step that has just added a result calls it.
    virtual void autosave() = 0;
    /// Enables the window's commands that suit the project as it now is. Call it after a change that the project
    /// does not signal itself, such as a change of the current tab.
    virtual void refreshCommands() = 0;
};
