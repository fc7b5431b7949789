#include "app/commands/commands.h"

#include "app/window/main_window.h"
#include "app/window/project_view.h"
#include "app/window/startup_view.h"

#include <QMenuBar>

namespace {

/// A separator goes between two sections.
void addMenu(QMenuBar& bar, const QString& title, const QList<QList<QAction*>>& sections) {
    QMenu* menu = bar.addMenu(title);
    menu->setToolTipsVisible(true);
    for (const QList<QAction*>& section : sections) {
        if (!menu->isEmpty())
            menu->addSeparator();
        menu->addActions(section);
    }
}

} // namespace

Commands::Commands(QvMorvane& window)
    : project(window),
      pointClouds(window),
      crs(window),
      application(window),
      updates(window),
      imageImport(window),
      imageProcessing(window),
      meshes(window),
      orthophotos(window),
      surfaceReconstruction(window),
      reconstructionCommands(window, imageProcessing, orthophotos),
      batch(window, imageProcessing, meshes, orthophotos) {}

void Commands::follow(const ProjectView& view) {
    if (const QvStartupView* page = view.startupView()) {
        QObject::connect(page, qOverload<>(&QvStartupView::openProject), &project,
                         qOverload<>(&ProjectCommands::loadProjectInternal));
        QObject::connect(page, qOverload<QString>(&QvStartupView::openProject), &project,
                         qOverload<const QString&>(&ProjectCommands::loadProjectInternal));
    }
}

void Commands::refresh() const {
    project.refresh();
    pointClouds.refresh();
    crs.refresh();
    application.refresh();
    updates.refresh();
    imageImport.refresh();
    imageProcessing.refresh();
    meshes.refresh();
    orthophotos.refresh();
    batch.refresh();
}

void Commands::createMenus(QMenuBar& bar) const {
    addMenu(bar, QvMorvane::tr("project"),
            {{project.newProjectAction, project.openAction},
             {project.recentProjectsMenu->menuAction()},
             {project.saveAction, project.saveAsAction},
             {crs.projectCrsAction, crs.exportWktAction},
             {batch.batchProcessingAction},
             {application.exitAction}});
    addMenu(bar, QvMorvane::tr("images"), {{imageImport.loadImagesAction, imageImport.cameraParametersAction}});
    addMenu(bar, QvMorvane::tr("point_clouds_menu"),
            {{pointClouds.reduceAction, pointClouds.generatePointsAction},
             {pointClouds.selectByColorAction, pointClouds.mergeAction},
             pointClouds.unavailableActions});
    addMenu(bar, QvMorvane::tr("mesh"), {{meshes.calculateDsmAction, meshes.calculateMeshAction}});
    addMenu(bar, QvMorvane::tr("dof"), {{orthophotos.calculateDofAction}});
    addMenu(bar, QvMorvane::tr("options"), {{application.settingsAction}});
    addMenu(bar, QvMorvane::tr("help"),
            {{application.userManualAction, application.onlineTutorialsAction},
             {updates.checkForUpdatesAction, application.aboutAction}});
}
