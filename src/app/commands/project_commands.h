#pragma once

#include "app/commands/command_group.h"

class QMenu;

namespace Approximator {
class Proxy;
}

/// The commands that replace, load and save the whole project. Each has ended when it returns. A job that fails shows
/// its own error, and leaves the project that was there. They alone replace the window's project.
class ProjectCommands : public CommandGroup {
public:
    ProjectCommands(WindowHost& host, ProjectHost& projects);

    /// Offers to save. True when the project may now go: it was saved, or the user does not want that.
    /// There is no record of changes, so the question comes whenever there is a project.
    bool askSaveChanges();

    // These ask about saving first.

    void newProject();
    void loadProject();
    void openProjectFile(const QString& path);

    // These do not.

    void loadProjectInternal();
    void loadProjectInternal(const QString& path);
    /// Opens the first project file of the command line.
    void initProject(const QStringList& files);

    void saveProject();
    void saveAsProject();
    /// Writes a copy, "autosave.qvx", to the project's folder, if it has one and the settings allow it.
    void autosave();

    QAction* newProjectAction;
    QAction* openAction;
    QAction* saveAction;
    QAction* saveAsAction;
    QMenu* recentProjectsMenu;

private:
    void populateRecentProjectsMenu();
    QString askProjectToLoad();
    void locateMissingImages(MorvaneProject& loaded);
    void loadMissingMetadata();

    /// These return whether the file was written.
    bool doSaveProject();
    bool doSaveProjectAs();
    bool runSaveJob(const QString& path, const std::function<void(Approximator::Proxy*)>& save);

    ProjectHost& m_projects;
};
