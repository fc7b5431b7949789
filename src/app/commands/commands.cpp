/*
 * Builds the main window's command groups, sets out their actions in the menu bar, and routes
 * start page choices and dropped files to the group that handles them. The groups make their own
 * actions; `createMenus` only places them, so a group keeps control of its actions wherever they
 * appear. `follow` ties a project view's start page to the image and project groups. `refresh`
 * passes a change of state on to the groups, which then update their actions.
 */
#include "app/commands/commands.h"

#include "app/window/project_view.h"
#include "app/window/startup_view.h"

#include <QMenuBar>

namespace {

/// The menus' titles are in the window's context, as its commands' texts are.
class MenuTexts {
    Q_DECLARE_TR_FUNCTIONS(QvMorvane)
};

/// A separator goes between two sections.
void addSections(QMenu& menu, const QList<QList<QAction*>>& sections) {
    // QMenu hides the tool tips of its actions unless this is set.
    menu.setToolTipsVisible(true);
    for (const QList<QAction*>& section : sections) {
        // The test comes before the section's own actions are added, so the first section gets no
        // separator above it: three sections give two separators.
        if (!menu.isEmpty())
            menu.addSeparator();
        menu.addActions(section);
    }
}

// The bar creates the menu and keeps ownership of it; the reference is needed only while the
// sections are added.
void addMenu(QMenuBar& bar, const QString& title, const QList<QList<QAction*>>& sections) {
    addSections(*bar.addMenu(title), sections);
}

// The bar is the parent only to own the menu, which does not appear in it. The returned action is
// what opens the menu once it is placed in a section of another one.
QAction* subMenu(QMenuBar& bar, const QString& title, const QList<QList<QAction*>>& sections) {
    auto* menu = new QMenu(title, &bar);
    addSections(*menu, sections);
    return menu->menuAction();
}

} // namespace

// Members are initialised in the order of their declaration in the struct, not of this list.
// `reconstructionCommands` and `batch` receive other groups, so `imageProcessing`, `meshes` and
// `orthophotos` must stay declared ahead of them.
Commands::Commands(WindowHost& window, ProjectHost& projects)
    : project(window, projects),
      imports(window, projects),
      saves(window, projects),
      cameraExports(window),
      pointClouds(window, projects),
      crs(window),
      georeferencing(window),
      reports(window, projects),
      uploads(window),
      application(window),
      updates(window),
      xrays(window, projects),
      imageImport(window, projects),
      imageProcessing(window),
      meshes(window),
      orthophotos(window, projects),
      orthoplanes(window, projects),
      surfaceReconstruction(window, projects),
      reconstructionCommands(window, imageProcessing),
      batch(window, imageProcessing, meshes, orthophotos) {}

// A view without a start page connects nothing. Call it once for each view: a second call on the
// same page would connect the signals twice, and one click would then run its command twice.
void Commands::follow(const ProjectView& view) {
    if (const QvStartupView* page = view.startupView()) {
        QObject::connect(page, &QvStartupView::newProject, &imageImport, &ImageImportCommands::loadImages);
        // `openProject` is overloaded on both sides, so `qOverload` has to name the pair: the
        // signal without a path goes to the overload without one, the signal with a path to the
        // one that takes it.
        QObject::connect(page, qOverload<>(&QvStartupView::openProject), &project,
                         qOverload<>(&ProjectCommands::loadProjectInternal));
        QObject::connect(page, qOverload<QString>(&QvStartupView::openProject), &project,
                         qOverload<const QString&>(&ProjectCommands::loadProjectInternal));
    }
}

void Commands::openDropped(const QStringList& files) {
    // Case does not matter, and the first match wins: of a.jpg, B.QVX and c.qvx only B.QVX is
    // opened, and the other two are ignored.
    const auto projectFile =
        std::ranges::find_if(files, [](const QString& file) { return file.endsWith(".qvx", Qt::CaseInsensitive); });
    if (projectFile != files.end())
        project.openProjectFile(*projectFile);
    else
        imports.loadDroppedFiles(files);
}

// A group takes part only by being listed here, so its actions keep their old state after a change
// if its line is left out.
void Commands::refresh() const {
    project.refresh();
    imports.refresh();
    saves.refresh();
    cameraExports.refresh();
    pointClouds.refresh();
    crs.refresh();
    georeferencing.refresh();
    reports.refresh();
    uploads.refresh();
    application.refresh();
    updates.refresh();
    xrays.refresh();
    imageImport.refresh();
    imageProcessing.refresh();
    meshes.refresh();
    orthophotos.refresh();
    orthoplanes.refresh();
    surfaceReconstruction.refresh();
    batch.refresh();
}

void Commands::createMenus(QMenuBar& bar) const {
    // Both submenus are built before the project menu, because their actions form one of its
    // sections.
    QAction* importMenu = subMenu(
        bar, MenuTexts::tr("import"),
        {{imports.loadPointCloudAction, imports.loadMeshAction, imports.loadDofAction, imports.loadVolumeAction},
         {imports.loadGeometryDataAction, imports.loadExternalViewsAction}});
    QAction* exportMenu =
        subMenu(bar, MenuTexts::tr("export"),
                {{saves.savePointCloudAction, saves.saveMeshAction, saves.saveDofAction, saves.saveVolumeAction},
                 {saves.saveGeometryDataAction},
                 {cameraExports.exportCamerasAction, cameraExports.exportUndistortedImagesAction}});
    // Each inner list is one section, so the nine lists here are divided by eight separators.
    addMenu(bar, MenuTexts::tr("project"),
            {{project.newProjectAction, project.openAction},
             {project.recentProjectsMenu->menuAction()},
             {project.saveAction, project.saveAsAction},
             {importMenu, exportMenu},
             {crs.projectCrsAction, crs.exportWktAction},
             {reports.generateReportAction, reports.generateMeasurementsReportAction},
             {uploads.uploadAction},
             {batch.batchProcessingAction},
             {application.exitAction}});
    addMenu(bar, MenuTexts::tr("images"),
            {{imageImport.loadImagesAction, imageImport.cameraParametersAction},
             {imageImport.extractImagesAction},
             {imageImport.telemetryAction}});
    // A menu may mix groups: the observations action sits here but belongs to `imageImport`, which
    // also decides when it is enabled.
    addMenu(bar, MenuTexts::tr("georeferencing_menu"),
            {{georeferencing.importGcpsAction, imageImport.importObservationsAction,
              georeferencing.orientateWithGcpAction, georeferencing.orientateWithTelemetryAction}});
    addMenu(bar, MenuTexts::tr("point_clouds_menu"),
            {{pointClouds.classifyAction, pointClouds.reduceAction, pointClouds.generatePointsAction},
             {pointClouds.selectByColorAction, pointClouds.mergeAction},
             {pointClouds.profileAction, pointClouds.xrayAction, pointClouds.manualRegistrationAction,
              pointClouds.automaticRegistrationAction}});
    addMenu(bar, MenuTexts::tr("processing"), {{xrays.calculateXrayAction}});
    addMenu(bar, MenuTexts::tr("mesh"),
            {{meshes.calculateDsmAction, meshes.calculateMeshAction, surfaceReconstruction.triangulateMeshAction}});
    addMenu(bar, MenuTexts::tr("dof"), {{orthophotos.calculateDofAction, orthoplanes.orthoplaneAction}});
    addMenu(bar, MenuTexts::tr("options"), {{application.settingsAction}});
    addMenu(bar, MenuTexts::tr("help"),
            {{application.userManualAction, application.onlineTutorialsAction},
             {updates.checkForUpdatesAction, application.aboutAction}});
}
