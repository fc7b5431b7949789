#pragma once

#include "app/commands/command_group.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

class QMenu;
class UnsavedChanges;

namespace Approximator {
class Proxy;
}

/// The commands that replace, load and save the whole project. Each has ended when it returns. A job that fails shows
/// its own error, and leaves the project that was there. They alone replace the window's project. Their texts are in
/// the window's context, "QvMorvane".
class ProjectCommands : public CommandGroup {
public:
    ProjectCommands(WindowHost& host, ProjectHost& projects);
    ~ProjectCommands() override;

    /// Offers to save when the project changed since it was made, opened or saved, or while a job runs. True when it
    /// may now go: it had no changes, it was saved, or the user does not want that.
    bool askSaveChanges();
    /// The same before the window closes; when it may, the project's autosaves are removed.
    bool mayClose();

    // These ask about saving first.

    void newProject();
    void loadProject();
    void openProjectFile(const QString& path);

    // These do not.

    void loadProjectInternal();
    void loadProjectInternal(const QString& path);
    /// Opens the first project file of the command line, or says that it opens no other file.
    void initProject(const QStringList& files);

    void saveProject();
    void saveAsProject();
    /// Writes a copy, "autosave.qvx", to the project's folder, if it has one and the settings allow it. The copies
    /// are removed when the project is saved or let go; only a program that did not end cleanly leaves them. Opened in
    /// the project's place, such a copy stays until the project is saved.
    void autosave();

    QAction* newProjectAction;
    QAction* openAction;
    QAction* saveAction;
    QAction* saveAsAction;
    QMenu* recentProjectsMenu;

private:
    /// What tells one version of a file from the next that replaced it: a save, ours or another program's, puts a new
    /// file in place.
    struct FileStamp {
        qint64 device = 0;
        qint64 inode = 0;
        qint64 size = 0;
        qint64 modifiedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
        /// All zero when there is no file at `path`. A link is followed.
        static FileStamp of(const QString& path);
    };
    /// What to do about a save over the project's file when another program has replaced that file since the window
    /// opened or saved it: saving would silently discard what the other one saved.
    enum class OverwriteAnswer { Replace, SaveElsewhere, Cancel };
    OverwriteAnswer askToReplaceChangedFile(const QString& path) const;
    /// Asks so before a save into the project's file `path`. Empty when the save may go on; else whether the project
    /// was saved under another name instead.
    std::optional<bool> saveInsteadOfReplacingChangedFile(const QString& path);

    /// Shows `project` in the window in place of the one there, whose autosaves go. A project read from its autosave,
    /// `openedAutosave`, has changes that its file lacks.
    void install(std::shared_ptr<MorvaneProject> project, const QString& openedAutosave = {});
    /// Those written for the project on show, but not the one it was opened from until the project has been saved, nor
    /// one that another window has written over since: that holds the other's work.
    void removeAutosaves();
    /// Where the file dialogs start when they remember no folder.
    QStringList projectFolders() const;
    void populateRecentProjectsMenu();
    QString askProjectToLoad();
    void sayNoProjectWasNamed(const QStringList& files);
    /// Asks for the folder of the images that `loaded` misses, and disables those still missing. True when fewer are
    /// missing than before: the project then holds a folder that its file lacks.
    bool locateMissingImages(MorvaneProject& loaded);
    void loadMissingMetadata();

    /// Whether the files that were made for the user before the project had a folder, such as screen captures, may go
    /// with the program's temporary folder: asks to keep them in a folder of the user's choice. False to stay open.
    bool mayLeaveResultsWithoutFolder();

    /// These return whether the file was written.
    bool doSaveProject();
    /// Proposes `proposedName`, or else the name of the project's file, or for a new project its name.
    bool doSaveProjectAs(const QString& proposedName = {});
    QString proposedProjectName() const;
    bool runSaveJob(const QString& path, const std::function<void(Approximator::Proxy*)>& save);
    /// A save into the project's own file, after which it has no unsaved changes and no autosaves, and the file is the
    /// window's own version.
    bool runProjectSaveJob(const QString& path, const std::function<void(Approximator::Proxy*)>& save);

    ProjectHost& m_projects;
    std::unique_ptr<UnsavedChanges> m_changes;
    /// Those written for the project on show, as they were written.
    std::map<QString, FileStamp> m_autosaves;
    /// The autosave from which the project on show was opened, until the project has been saved: it holds work that
    /// no other file has.
    QString m_openedAutosave;
    /// The project's file as the window read or last wrote it; all zero for a project that has none.
    FileStamp m_fileStamp;
};
