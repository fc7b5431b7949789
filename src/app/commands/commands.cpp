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
    : project(window), pointClouds(window), crs(window), georeferencing(window), application(window), updates(window) {}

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
    georeferencing.refresh();
    application.refresh();
    updates.refresh();
}

void Commands::createMenus(QMenuBar& bar) const {
    addMenu(bar, QvMorvane::tr("project"),
            {{project.newProjectAction, project.openAction},
             {project.recentProjectsMenu->menuAction()},
             {project.saveAction, project.saveAsAction},
             {crs.projectCrsAction, crs.exportWktAction},
             {application.exitAction}});
    addMenu(bar, QvMorvane::tr("georeferencing_menu"),
            {{georeferencing.importGcpsAction, georeferencing.orientateWithGcpAction,
              georeferencing.orientateWithTelemetryAction}});
    addMenu(bar, QvMorvane::tr("point_clouds_menu"),
            {{pointClouds.reduceAction, pointClouds.generatePointsAction},
             {pointClouds.selectByColorAction, pointClouds.mergeAction},
             pointClouds.unavailableActions});
    addMenu(bar, QvMorvane::tr("options"), {{application.settingsAction}});
    addMenu(bar, QvMorvane::tr("help"),
            {{application.userManualAction, application.onlineTutorialsAction},
             {updates.checkForUpdatesAction, application.aboutAction}});
}
