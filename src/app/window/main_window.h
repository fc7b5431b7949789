#pragma once

#include "app/commands/command_group.h"
#include "view/widgets/host/window_host.h"

#include <QMainWindow>

#include <memory>

class ProjectView;
struct Commands;

/// The main window. It holds one project at all times and shows it in a `ProjectView`. What the user can do lives in
/// the command groups of app/commands, and commands.cpp arranges their actions in menus.
///
/// It is the host of the commands and of the dialogs that it opens. What belongs to the project (the handler, the view
/// model, the 3D view) it takes from the project's view, which is there whenever the event loop runs.
class QvMorvane : public QMainWindow, public WindowHost, public ProjectHost {
    Q_OBJECT

public:
    /// Starts with a new project. Once the event loop runs, it opens the first project file among `files`. Fixes how
    /// much freed memory the allocator keeps, for the whole process.
    explicit QvMorvane(const QStringList& files = {}, QWidget* parent = nullptr);
    ~QvMorvane() override;

    /// It goes with the project, so keep no pointer into it.
    ProjectView& view() const override { return *m_view; }
    Commands& commands() const { return *m_commands; }

    void setProject(std::shared_ptr<MorvaneProject> project) override;

    std::shared_ptr<MorvaneProject> project() const override { return m_project; }
    const CsHandler& csHandler() const override;
    MorViewModel& viewModel() override;
    QvRenderArea* renderArea() const override;

    QWidget* mainWindow() override { return this; }
    QStatusBar* statusBar() const override { return QMainWindow::statusBar(); }
    bool runTask(bool interruptible, const std::function<void(MorOutStream*)>& task) override;
    void autosave() override;
    /// Enables the actions that suit the project as it now is.
    void refreshCommands() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void prepareGlComposition();
    void destroyProjectWidgets();
    void createView();
    void watchProject();
    void updateWindowTitle();

    std::shared_ptr<MorvaneProject> m_project;
    /// Copies for the title, because a job that saves the project changes the originals on its own thread.
    QString m_projectName;
    QString m_projectPath;
    std::unique_ptr<Commands> m_commands;
    std::unique_ptr<ProjectView> m_view;
    bool m_glCompositionPrepared = false;
};
