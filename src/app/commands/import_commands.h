#pragma once

#include "app/commands/command_group.h"
#include "view/tabs/tab_host.h"

class QAction;

/// The commands that bring files into the open project: point clouds, meshes, orthophotos, a volume, CAD data and
/// external views. Each asks for the files, then for the format's options where it has any, and reads them in a job;
/// each object joins the project once its file has been read whole. Of files chosen together each stands alone: one
/// that cannot be read adds nothing, the others still load, and the end names each file left out with its reason; the
/// job fails, with every reason, only when none could be read. A stop keeps the objects of the files read before it.
/// The window goes on.
///
/// Its texts are in the context of the window, QvMorvane.
class ImportCommands : public CommandGroup {
public:
    ImportCommands(WindowHost& host, ProjectHost& projects);

    /// Delimited text goes through the importer of delimited text, file by file; the rest in one job for each suffix.
    void loadPointClouds(QStringList files);
    /// What was dropped on the window: project files are left to the caller, the rest are loaded as point clouds.
    void loadDroppedFiles(const QStringList& files);

    QAction* loadPointCloudAction;
    QAction* loadMeshAction;
    QAction* loadDofAction;
    QAction* loadVolumeAction;
    QAction* loadGeometryDataAction;
    QAction* loadExternalViewsAction;

private:
    void loadPointCloud();
    void loadMeshes();
    void loadDofs();
    void loadVolume();
    void loadGeometryData();
    void loadExternalViews();

    void loadPointCloudGroup(const QStringList& files);
    void loadGeometryDataGroup(const QStringList& files);
    void loadE57Views(const QString& path);
    /// After something was loaded, the tab that lists it.
    void showTab(ObjectTab tab);

    ProjectHost& m_projects;
};
