/// A host without the program's window, for testing what works through `WindowHost` alone: tabs, views, dialogs and
/// commands. Use it as `support_host`.
#pragma once

#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/widgets/host/window_host.h"
#include "view/widgets/models/view_model.h"

#include <QMainWindow>

namespace support {

/// It holds a new project shown in metres, a view model, no 3D view unless a test gives one, and a plain main window
/// with a status bar. Jobs run through the program's runner over that window, as they do in the program. It counts
/// what it is asked to do. Everything is public, for the test to arrange and to read.
class FakeHost : public WindowHost {
public:
    std::shared_ptr<MorvaneProject> project() const override { return currentProject; }
    const CsHandler& csHandler() const override { return shownHandler ? *shownHandler : handler; }
    MorViewModel& viewModel() override { return model; }
    QvRenderArea* renderArea() const override { return view; }

    QWidget* mainWindow() override { return &window; }
    QStatusBar* statusBar() const override { return window.statusBar(); }
    bool runTask(bool interruptible, const std::function<void(MorOutStream*)>& task) override;
    void autosave() override { ++autosaves; }
    void refreshCommands() override { ++refreshes; }

    std::shared_ptr<MorvaneProject> currentProject = MorvaneProject::create();
    CsHandler handler = CsHandler::metric();
    /// One of the test's own in place of `handler`, which a handler cannot be assigned to; it must outlive the host.
    const CsHandler* shownHandler = nullptr;
    MorViewModel model;
    QvRenderArea* view = nullptr;
    QMainWindow window;

    int tasks = 0;
    int autosaves = 0;
    int refreshes = 0;
};

} // namespace support
