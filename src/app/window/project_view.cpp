/*
 * Builds the centre of the window for one project: a pane of tabs, a stack of views beside it, and
 * a label below that describes the coordinate system. The constructor prepares the coordinate
 * handler, then the views, then the tabs, then the connections, because each step uses what the
 * earlier ones made. After that the current tab decides which view is raised, except while the
 * start page is still there, and the tabs ask for drawing through signals connected to the views.
 * Without OpenGL the 3D view, the CAD controller and the CAD tab stay null, and a notice takes the
 * 3D view's place.
 */
#include "app/window/project_view.h"

#include "app/window/image_viewer.h"
#include "app/window/image_viewer_pages.h"
#include "app/window/open_gl_notice.h"
#include "app/window/startup_view.h"
#include "app/window/triangulation_dock_opener.h"
#include "core/text.h"
#include "crs/display_name.h"
#include "crs/unit_system.h"
#include "project/project.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/cad/panel/cad_tab.h"
#include "view/cad/tools/controller.h"
#include "view/popups/recorder/recorder.h"
#include "view/render/render_area.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/render2d/profile/profile_render_area.h"
#include "view/render2d/profile/profile_viewer.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/contours/contours_tab.h"
#include "view/tabs/images/images_tab.h"
#include "view/tabs/meshes/mesh_tab.h"
#include "view/tabs/orthophotos/orthophoto_tab.h"
#include "view/tabs/profiles/profile_tab.h"
#include "view/tabs/volumes/volumes_tab.h"
#include "view/tabs/xray/xray_tab.h"
#include "view/widgets/controls/labels.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QOpenGLContext>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <map>

namespace {

/// The side takes the room that the tab on show needs. Left to Qt, every page counts, and the widest of the hidden ones
/// held the side so wide that, in a language with longer words, the CAD tab's panel had no room beside the 3D view.
void sizeTabsByThePageOnShow(QTabWidget& tabs) {
    // The pages' own policies are noted before `fit` first runs, because it overwrites them: read
    // later, a hidden page would give back `Ignored` and stay narrow once shown. A page added
    // after this call is not in the map, so call it after the last `addTab`.
    std::map<QWidget*, QSizePolicy::Policy> own;
    for (int index = 0; index < tabs.count(); ++index)
        own[tabs.widget(index)] = tabs.widget(index)->sizePolicy().horizontalPolicy();
    // The map is captured by copy because the lambda outlives this function. The reference to
    // `tabs` holds because `tabs` is also the connection's context, which ends the connection when
    // it goes.
    const auto fit = [&tabs, own] {
        for (const auto& [page, policy] : own) {
            QSizePolicy sizing = page->sizePolicy();
            // `Ignored` takes a page's width out of the stack's size hint. Going from a
            // `Preferred` page A to page B sets A to `Ignored` and gives B its noted policy back;
            // returning to A makes it `Preferred` again.
            sizing.setHorizontalPolicy(page == tabs.currentWidget() ? policy : QSizePolicy::Ignored);
            page->setSizePolicy(sizing);
        }
    };
    QObject::connect(&tabs, &QTabWidget::currentChanged, &tabs, fit);
    // `currentChanged` comes only with a change, so the page already on show needs this first
    // call.
    fit();
}

/// The texts of the window's centre are in the window's context.
struct WindowTexts {
    // Gives the struct a `tr` that looks texts up under `QvMorvane`. The same keys asked for in
    // another class's context would not find these translations.
    Q_DECLARE_TR_FUNCTIONS(QvMorvane)
};

/// "Axes: Easting, Northing, Height (E,N,H) Unit: m". Abbreviations that only repeat the names are left out.
QString describeAxes(const CsHandler& handler) {
    QStringList names;
    QStringList abbreviations;
    // The handler's axes are numbered from 1, not 0.
    for (const int id : {1, 2, 3}) {
        names << handler.axis(id).name;
        abbreviations << handler.axisAbbreviation(id);
    }
    QStringList parts{QvUtils::labelled(WindowTexts::tr("axes"), names.join(", "))};
    // The lists are compared entry by entry. Names E, N, H with abbreviations E, N, H add nothing,
    // while a single differing entry puts all three abbreviations in the brackets.
    if (names != abbreviations)
        parts << '(' + abbreviations.join(',') + ')';
    parts << QvUtils::labelled(WindowTexts::tr("uom"), handler.axisUnit(1));
    return parts.join(' ');
}

} // namespace

// A null `imagesCommands` leaves out the images tab. The initialisers after the first read
// `m_project`, not `project`, which is empty once moved from.
ProjectView::ProjectView(std::shared_ptr<MorvaneProject> project, bool withStartPage, WindowHost& window,
                         ImagesTabCommands* imagesCommands, QvXrayTab::WindowCommands xrayCommands,
                         QvMeshTab::WindowCommands meshCommands, QvPointCloudTab::WindowCommands cloudCommands,
                         QWidget* parent)
    : QWidget(parent),
      m_project(std::move(project)),
      m_window(window),
      m_csHandler(unitSystemCsHandler()),
      m_volumeHeatmapModel(m_project),
      m_viewStack(new QStackedWidget),
      m_crsLabel(new ElidedLabel(Qt::ElideRight)) {
    // Must come before `makeViews`: the views are given `m_csHandler`, and the 3D view may draw
    // the project's content while it is being made. It also writes to `m_crsLabel`, which the
    // initialiser list has already created.
    rebuildCsHandler();
    connect(m_project.get(), &MorvaneProject::projectionChanged, this, &ProjectView::rebuildCsHandler);

    // The stack makes the first widget added its current one and later additions do not change
    // that, so the start page is on show when the constructor ends.
    if (withStartPage) {
        m_startupView = new QvStartupView;
        m_viewStack->addWidget(m_startupView);
    }
    makeViews(QvRenderArea::isOpenGlUsable());
    makeTabs(imagesCommands, std::move(xrayCommands), std::move(meshCommands), std::move(cloudCommands));
    connectViews();
    // Without a start page the stack would still be on the image viewer, the first view added,
    // whichever tab is current.
    if (!m_startupView)
        showViewsOfTab();
    // The opener needs a real main window and the CAD tab, which exists only with OpenGL.
    // Otherwise the pointer stays null, and the reset in the destructor does nothing.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(m_window.mainWindow()); mainWindow && m_cadTab)
        m_triangulationDock =
            std::make_unique<TriangulationDockOpener>(*mainWindow, *m_tabs, *m_cadTab, *m_cadController, m_renderArea);

    m_crsLabel->setClickable(false);
    m_crsLabel->setContentsMargins(3, 0, 3, 0);
    auto* sides = new QSplitter;
    sides->addWidget(m_tabs);
    sides->addWidget(m_viewStack);
    // Index 1 is the stack of views. It takes the extra width when the window grows, while the
    // tabs, with a factor of 0, keep theirs.
    sides->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(sides, 1);
    layout->addWidget(m_crsLabel);
}

// Left to `QWidget`, the child widgets would be deleted only after this class's members, and so
// after the handler and the models that they use. That is why the tabs and the views are deleted
// here by hand.
ProjectView::~ProjectView() {
    // Hidden first, so that the views, which the layout grows as the tabs go, take no resize: a 3D view draws its whole
    // scene again in its resize, seconds on a large site.
    hide();
    // A click on the start page may be what replaces this view, and its handler has yet to return.
    if (m_startupView && parentWidget()) {
        // Given to the parent, the page escapes the deletion of the stack below and lives until
        // the event loop runs again. Without a parent widget it goes with the stack.
        m_startupView->setParent(parentWidget());
        m_startupView->deleteLater();
    }
    // Before the tabs, whose changes it follows.
    m_triangulationDock.reset();
    // Before the models at which the views point.
    delete m_tabs;
    // This also deletes the image viewer, as `ImageViewerPages` requires: the viewer goes first,
    // and `m_imageViewer`, a member, goes after this body.
    delete m_viewStack;
}

/// In the order of the left pane.
void ProjectView::makeViews(bool withOpenGl) {
    // `m_pointCloudTab` does not exist yet. The callback may use it because it runs on a click,
    // after `makeTabs`.
    m_imageViewer = std::make_unique<ImageViewerPages>(m_csHandler, m_project, withOpenGl,
                                                       [this] { makeTabCurrent(ObjectTab::PointClouds); });
    m_viewStack->addWidget(&m_imageViewer->viewer());
    // `m_renderPage` is set either way, so it can stand in the stack and serve as the default
    // view. `m_renderArea` is set only by `makeRenderPage`, so test that one for a 3D view.
    m_renderPage = withOpenGl ? makeRenderPage() : makeNoOpenGlNotice();
    m_viewStack->addWidget(m_renderPage);
    m_orthophotoView = new QvDofRenderArea(m_csHandler, m_project, m_window.statusBar());
    m_orthophotoView->setObjectName("orthophoto_view");
    // The 3D view is given this same model in `makeRenderPage`.
    m_orthophotoView->setVolumeHeatmapModel(&m_volumeHeatmapModel);
    m_viewStack->addWidget(m_orthophotoView);
    m_xrayViews = new QvXrayRenderAreaAggregator(m_project);
    m_viewStack->addWidget(m_xrayViews);
    m_profileViewer = new ProfileViewer(*this);
    m_viewStack->addWidget(m_profileViewer);
}

void ProjectView::makeTabs(ImagesTabCommands* imagesCommands, QvXrayTab::WindowCommands xrayCommands,
                           QvMeshTab::WindowCommands meshCommands, QvPointCloudTab::WindowCommands cloudCommands) {
    m_tabs = new QTabWidget;
    m_tabs->setObjectName("tabs");
    if (imagesCommands) {
        m_imagesTab = new QvImagesTab(*this, *imagesCommands);
        m_tabs->addTab(m_imagesTab, WindowTexts::tr("images"));
    }
    m_pointCloudTab = new QvPointCloudTab(*this, std::move(cloudCommands));
    m_tabs->addTab(m_pointCloudTab, WindowTexts::tr("point_clouds_tab"));
    m_meshTab = new QvMeshTab(*this, std::move(meshCommands));
    m_tabs->addTab(m_meshTab, WindowTexts::tr("meshes_tab"));
    // Copies `saveImageAs` out of `xrayCommands`, so it has to come before the X-ray tab, which
    // moves the whole struct away.
    m_orthophotoTab = new QvDofTab(*this, {.saveAs = xrayCommands.saveImageAs});
    m_tabs->addTab(m_orthophotoTab, WindowTexts::tr("orthophotos_tab"));
    m_contoursTab = new QvContoursTab(*this);
    m_tabs->addTab(m_contoursTab, WindowTexts::tr("contour_lines_tab"));
    m_profilesTab = new QvProfileTab(*this);
    m_tabs->addTab(m_profilesTab, WindowTexts::tr("profiles_tab"));
    m_volumesTab = new QvVolumesTab(*this);
    m_tabs->addTab(m_volumesTab, WindowTexts::tr("volumes_tab"));
    m_xrayTab = new QvXrayTab(*this, *m_xrayViews, std::move(xrayCommands));
    m_tabs->addTab(m_xrayTab, WindowTexts::tr("xrays_tab"));
    // The controller is made together with the 3D view, so its presence stands for OpenGL here.
    if (m_cadController) {
        m_cadTab = new QvCadTab(*this, m_cadController);
        m_tabs->addTab(m_cadTab, WindowTexts::tr("cad_tab"));
    }
    sizeTabsByThePageOnShow(*m_tabs);
    // Connected after the tabs are added, because the first `addTab` already emits
    // `currentChanged` and would run this on a half-made view. The view is switched before
    // `tabChanged` goes out, so listeners find the new one on show.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        removeStartPage();
        showViewsOfTab();
        Q_EMIT m_tabSignals.tabChanged();
        refreshCommands();
    });
    // The connections below need the 3D view. They may use `m_cadTab` unchecked, since it exists
    // whenever `m_renderArea` does.
    if (!m_renderArea)
        return;
    connect(m_pointCloudTab, &QvTabBase::renderRequested, m_renderArea, &QvRenderArea::renderPointClouds);
    connect(m_pointCloudTab, &QvTabBase::heightmapTypeChanged, m_renderArea, &QvRenderArea::setHeightmapType);
    connect(m_pointCloudTab, &QvPointCloudTab::pointRenderSize, m_renderArea, &QvRenderArea::setPointRenderSize);
    connect(m_pointCloudTab, &QvPointCloudTab::baseCursorChanged, m_renderArea, &QvRenderArea::setBaseCursor);
    connect(m_pointCloudTab, &QvPointCloudTab::enableSelectionMode, m_renderArea, &QvRenderArea::setSelectionMode);
    connect(m_renderArea, &QvRenderArea::lineSelectionConfirmed, m_pointCloudTab,
            &QvPointCloudTab::lineSelectionConfirmed);
    connect(m_meshTab, &QvTabBase::renderRequested, m_renderArea, &QvRenderArea::renderMeshes);
    connect(m_meshTab, &QvTabBase::heightmapTypeChanged, m_renderArea, &QvRenderArea::setHeightmapType);
    // The type travels both ways: a tab sets it on the view, and the view reports it to both tabs,
    // so that neither is left showing an old one.
    for (QvTabBase* tab : std::initializer_list<QvTabBase*>{m_pointCloudTab, m_meshTab})
        connect(m_renderArea, &QvRenderArea::heightmapTypeChanged, tab, &QvTabBase::showHeightmapType);
    connect(m_contoursTab, &QvContoursTab::renderRequested, m_renderArea, &QvRenderArea::renderContours);
    connect(m_volumesTab, &QvVolumesTab::renderRequested, m_renderArea, &QvRenderArea::renderVolumes);
    connect(m_profilesTab, &QvProfileTab::renderRequested, m_renderArea, [this] { m_renderArea->renderProfiles(); });
    connect(m_cadTab, &QvCadTab::renderRequested, m_renderArea, &QvRenderArea::renderCadData);
}

QWidget* ProjectView::meshTab() const {
    return m_meshTab;
}

std::shared_ptr<MorvaneMesh> ProjectView::highlightedMesh() const {
    return m_meshTab->highlightedMesh();
}

// An entry is null for a tab that was not made, such as images without commands or CAD without
// OpenGL; the current tab then stays. The view follows through `currentChanged`, which comes only
// if the tab does change.
void ProjectView::makeTabCurrent(ObjectTab tab) {
    const std::map<ObjectTab, QWidget*> tabs{{ObjectTab::Images, m_imagesTab},
                                             {ObjectTab::PointClouds, m_pointCloudTab},
                                             {ObjectTab::Meshes, m_meshTab},
                                             {ObjectTab::Orthophotos, m_orthophotoTab},
                                             {ObjectTab::ContourLines, m_contoursTab},
                                             {ObjectTab::Profiles, m_profilesTab},
                                             {ObjectTab::Volumes, m_volumesTab},
                                             {ObjectTab::Xrays, m_xrayTab},
                                             {ObjectTab::Cad, m_cadTab}};
    if (const auto found = tabs.find(tab); found != tabs.end() && found->second)
        m_tabs->setCurrentWidget(found->second);
}

/// The orthophoto tab's requests are queued, because a job may emit them on its own thread.
void ProjectView::connectViews() {
    // Without the images tab the image viewer is still in the stack, but nothing here sends
    // photographs to it.
    if (m_imagesTab) {
        QvImageRenderArea* photograph = &m_imageViewer->photograph();
        connect(m_imagesTab, &QvImagesTab::drawImage, photograph,
                [photograph](const QString& path, QPointF origin, bool grayscale) {
                    photograph->drawImage(path, origin, grayscale);
                });
    }
    connect(m_project->imageSet().get(), &MorvaneImageSet::rawFilesModelChanged, this, [this] {
        // The signal can also come when the list has been emptied, and that is no reason to leave
        // the start page.
        if (!m_project->imageSet()->imagePaths().isEmpty())
            removeStartPage();
    });

    m_orthophotoTab->setOrthophotoView(m_orthophotoView);
    connect(m_orthophotoTab, &QvDofTab::renderRequested, m_orthophotoView, &QvDofRenderArea::render,
            Qt::QueuedConnection);

    // Connected here and not in `makeTabs`, whose later part is skipped without OpenGL, so the
    // profile viewer works without the 3D view. With one, `renderRequested` reaches both.
    QvProfileRenderArea* profiles = m_profileViewer->renderArea();
    connect(m_profilesTab, &QvProfileTab::renderRequested, profiles, &QvProfileRenderArea::reloadProfiles);
    connect(m_profilesTab, &QvProfileTab::verticalExaggerationChanged, profiles,
            &QvProfileRenderArea::setVerticalExaggeration);
    connect(m_profilesTab, &QvProfileTab::setProfileView, profiles, &QvProfileRenderArea::showProfile);
    connect(m_profilesTab, &QvProfileTab::xSizeChanged, profiles, &QvProfileRenderArea::xTextSizeValueChanged);
    connect(m_profilesTab, &QvProfileTab::ySizeChanged, profiles, &QvProfileRenderArea::yTextSizeValueChanged);
    connect(m_profilesTab, &QvProfileTab::titleSizeChanged, profiles, &QvProfileRenderArea::titleTextSizeValueChanged);
    connect(m_profilesTab, &QvProfileTab::annotationSizeChanged, profiles,
            &QvProfileRenderArea::annotationTextSizeValueChanged);
}

QWidget* ProjectView::currentView() const {
    return m_viewStack->currentWidget();
}

void ProjectView::showViewsOfTab() {
    // While the start page is there it keeps the stack, whichever tab is current.
    if (m_startupView)
        return;
    const QWidget* tab = m_tabs->currentWidget();
    // The default for the tabs not named below: point clouds, meshes, contour lines, volumes and
    // CAD share the 3D page.
    QWidget* view = m_renderPage;
    // The test for null matters: with no current tab and no images tab, two null pointers would
    // compare equal and choose the image viewer.
    if (tab && tab == m_imagesTab)
        view = &m_imageViewer->viewer();
    else if (tab == m_orthophotoTab)
        view = m_orthophotoView;
    else if (tab == m_xrayTab)
        view = m_xrayViews;
    else if (tab == m_profilesTab)
        view = m_profileViewer;
    m_viewStack->setCurrentWidget(view);
}

/// Later, since a click on the page may be what led here.
void ProjectView::removeStartPage() {
    if (!m_startupView)
        return;
    m_viewStack->removeWidget(m_startupView);
    // The member has to be null before `showViewsOfTab`, which returns at once while it is set. It
    // also makes further calls of this method do nothing.
    std::exchange(m_startupView, nullptr)->deleteLater();
    showViewsOfTab();
}

QWidget* ProjectView::makeRenderPage() {
    // The view gets the address of `m_csHandler`, so that object must stay in place for as long as
    // the view lives; `rebuildCsHandler` changes its content only.
    m_renderArea = new QvRenderArea(&m_csHandler, m_project, &m_viewModel);
    m_cadController = std::make_shared<cad::Controller>(m_project);
    m_cadLayer = new QvCadLayer(m_renderArea, m_cadController);
    m_cadLayer->setStatusBar(m_window.statusBar());
    // A drawing that loses the layer of a tool's element has the controller move it on.
    connect(m_project->geometryData().get(), &MorvaneGeometryData::geomDataModelChanged, m_cadController.get(),
            &cad::Controller::checkCurrentLayer);
    m_renderArea->enablePointClouds();
    m_renderArea->enableMeshes();
    m_renderArea->enableVolumes();
    m_renderArea->enableContours();
    m_renderArea->enableProfiles();
    m_renderArea->enableSphericalPoses();
    m_renderArea->setVolumeHeatmapModel(m_volumeHeatmapModel);
    connectRenderArea();
    // Runs inside the constructor, before the tabs exist, so it may read the project but no tab.
    // The kinds of objects are enabled and the connections made by then.
    showMainContent();
    return m_renderArea;
}

void ProjectView::connectRenderArea() {
    const MorvaneProject* project = m_project.get();
    connect(&project->profiles(), &ObjectListSignals::renderedChanged, m_renderArea, &QvRenderArea::renderProfiles);
    connect(project, &MorvaneProject::geomDataRenderedChanged, m_renderArea, &QvRenderArea::renderGeomData);
    connect(project, &MorvaneProject::geomDataModelChanged, m_renderArea, &QvRenderArea::rerenderGeomData);
    connect(m_renderArea, &QvRenderArea::recorderRequested, this, &ProjectView::openRecorder);
}

void ProjectView::openRecorder() {
    if (m_recorder) {
        m_recorder->raise();
        m_recorder->activateWindow();
        return;
    }
    if (!m_renderArea)
        return;
    m_recorder = new QvRenderAreaRecorder(m_renderArea, *this, this);
    m_recorder->show();
}

/// Frames what best shows the site among the objects on show: a textured mesh before a cloud, a cloud before a mesh
/// without photographs on it.
void ProjectView::showMainContent() {
    const MorvaneImageSet& images = *m_project->imageSet();
    const auto meshes = m_project->renderedMeshes();
    const bool texturedMesh = std::ranges::any_of(meshes, [](const auto& mesh) { return mesh->hasTextures(); });
    // The first match wins and the rest are not drawn by this call. With an untextured mesh and a
    // cloud on show, `texturedMesh` is false, so the cloud is framed; without the cloud, the mesh
    // is. A project with none of these gets no call at all.
    if (texturedMesh)
        m_renderArea->renderMeshes(true);
    else if (!m_project->renderedPointClouds().empty())
        m_renderArea->renderPointClouds(true);
    else if (!meshes.empty())
        m_renderArea->renderMeshes(true);
    else if (!m_project->renderedContourLines().empty())
        m_renderArea->renderContours(true);
    else if (!m_project->renderedVolumes().empty())
        m_renderArea->renderVolumes(true);
    else if (images.hasOrientedImages())
        m_renderArea->renderSparseCloud(true);
    else if (images.hasTelemetry())
        m_renderArea->renderTelemetry(true);
}

void ProjectView::rebuildCsHandler() {
    CsHandler handler = CsHandler::fromCrs(m_project->projection(), unitSystemCsHandler());
    // Swapped and not replaced by a new object, because the views and the image viewer's pages
    // hold on to `m_csHandler` itself. The old content goes with the local variable.
    m_csHandler.swap(handler);
    // After the swap, since the label's second line is read from `m_csHandler`.
    updateCrsLabel();
}

void ProjectView::updateCrsLabel() {
    // This text belongs to the `CoordinateSystems` context, not to the window's, so
    // `WindowTexts::tr` would not find it.
    const QString caption = QCoreApplication::translate("CoordinateSystems", "coordinate_system");
    m_crsLabel->setLines({{"%1", QvUtils::labelled(caption, CrsUtils::crsDisplayName(m_project->projection()))},
                          {"%1", describeAxes(m_csHandler)}});
}
