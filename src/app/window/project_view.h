#pragma once

#include "app/commands/transform_box_command.h"
#include "crs/cs_handler.h"
#include "view/tabs/clouds/point_cloud_tab.h"
#include "view/tabs/meshes/mesh_tab.h"
#include "view/tabs/tab_host.h"
#include "view/tabs/xray/xray_tab.h"
#include "view/widgets/models/view_model.h"
#include "view/widgets/models/volume_heatmap_model.h"

#include <QPointer>
#include <QWidget>

class ElidedLabel;
class MorvaneMesh;
class ImageViewerPages;
class ProfileViewer;
class ImagesTabCommands;
class QStackedWidget;
class QTabWidget;
class QvCadLayer;
class QvCadTab;
class QvContoursTab;
class QvDofRenderArea;
class QvDofTab;
class QvImagesTab;
class QvProfileTab;
class QvVolumesTab;
class QvRenderAreaRecorder;
class QvStartupView;
class QvXrayRenderAreaAggregator;
class TriangulationDockOpener;

/// The centre of the main window: the views of one project, the side tabs beside them, and the models that they share.
/// It is made anew for every project, so nothing in it ever sees another.
///
/// It is the host of what it builds: it answers for its project, handler, view model, 3D view, CAD controller and
/// tabs, and hands the window's services on to `window`, the host of the window, which must outlive it.
class ProjectView : public QWidget, public TabHost {
    Q_OBJECT

public:
    /// Without `imagesCommands` there is no images tab; `xrayCommands`, `meshCommands` and `cloudCommands` are what
    /// the X-ray, mesh and point cloud tabs ask of the window.
    ProjectView(std::shared_ptr<MorvaneProject> project, bool withStartPage, WindowHost& window,
                ImagesTabCommands* imagesCommands = nullptr, QvXrayTab::WindowCommands xrayCommands = {},
                QvMeshTab::WindowCommands meshCommands = {}, QvPointCloudTab::WindowCommands cloudCommands = {},
                QWidget* parent = nullptr);
    ~ProjectView() override;

    /// Null for a project that came from a file, and once the user has turned to a tab or loaded photographs.
    QvStartupView* startupView() const { return m_startupView; }

    std::shared_ptr<MorvaneProject> project() const override { return m_project; }
    /// The axes and units of the project's coordinate system, which it follows.
    const CsHandler& csHandler() const override { return m_csHandler; }
    MorViewModel& viewModel() override { return m_viewModel; }
    QvRenderArea* renderArea() const override { return m_renderArea; }

    QWidget* mainWindow() override { return m_window.mainWindow(); }
    QStatusBar* statusBar() const override { return m_window.statusBar(); }
    bool runTask(bool interruptible, const std::function<void(MorOutStream*)>& task) override {
        return m_window.runTask(interruptible, task);
    }
    void autosave() override { m_window.autosave(); }
    void refreshCommands() override { m_window.refreshCommands(); }

    cad::Controller* cadController() const override { return m_cadController.get(); }
    void makeTabCurrent(ObjectTab tab) override;
    TabHostSignals& tabSignals() override { return m_tabSignals; }
    QvTransformBoxPopup* openTransformBoxPopup(const QString& name, AbstractRenderedObject* renderer,
                                               QvTransformBoxOptions& options,
                                               const std::shared_ptr<MorvaneGeometryData>* geometryData) override {
        return m_transformBox.open(name, renderer, options, geometryData);
    }
    VolumeHeatmapModel& volumeHeatmapModel() override { return m_volumeHeatmapModel; }
    TransformBoxCommand& transformBox() { return m_transformBox; }

    QvPointCloudTab& pointCloudTab() const { return *m_pointCloudTab; }
    QWidget* meshTab() const;
    /// The mesh highlighted in the mesh tab's tree; null without one.
    std::shared_ptr<MorvaneMesh> highlightedMesh() const;
    /// The row of side tabs, which dialogs of a tab may follow.
    QTabWidget& sideTabs() const { return *m_tabs; }
    /// Both null without OpenGL.
    QvCadTab* cadTab() const { return m_cadTab; }
    QvCadLayer* cadLayer() const { return m_cadLayer; }
    QvXrayRenderAreaAggregator& xrayViews() const { return *m_xrayViews; }
    /// The video recorder of the 3D view; a second call brings the open one forward.
    void openRecorder();
    /// Null without commands for it.
    QvImagesTab* imagesTab() const { return m_imagesTab; }
    /// The page of the images tab: the photograph, the web map and the 3D views of the orientation.
    ImageViewerPages& imageViewer() const { return *m_imageViewer; }
    QvDofRenderArea& orthophotoView() const { return *m_orthophotoView; }
    ProfileViewer& profileViewer() const { return *m_profileViewer; }
    /// What the left pane shows now.
    QWidget* currentView() const;
    /// Null without a CAD tab or a main window to dock to.
    TriangulationDockOpener* triangulationDock() const { return m_triangulationDock.get(); }

private:
    QWidget* makeRenderPage();
    void makeTabs(ImagesTabCommands* imagesCommands, QvXrayTab::WindowCommands xrayCommands,
                  QvMeshTab::WindowCommands meshCommands, QvPointCloudTab::WindowCommands cloudCommands);
    void makeViews(bool withOpenGl);
    void connectViews();
    /// Each tab has its view: the images tab the image viewer, the orthophoto, X-ray and profile tabs their 2D views,
    /// the others the 3D view.
    void showViewsOfTab();
    void removeStartPage();
    void connectRenderArea();
    void showMainContent();
    void rebuildCsHandler();
    void updateCrsLabel();

    std::shared_ptr<MorvaneProject> m_project;
    WindowHost& m_window;
    CsHandler m_csHandler;
    MorViewModel m_viewModel;
    VolumeHeatmapModel m_volumeHeatmapModel;
    TabHostSignals m_tabSignals;
    std::shared_ptr<cad::Controller> m_cadController;

    QStackedWidget* m_viewStack;
    ElidedLabel* m_crsLabel;
    QvRenderArea* m_renderArea = nullptr;
    QvStartupView* m_startupView = nullptr;
    QTabWidget* m_tabs = nullptr;
    QvImagesTab* m_imagesTab = nullptr;
    QvPointCloudTab* m_pointCloudTab = nullptr;
    QvMeshTab* m_meshTab = nullptr;
    QvDofTab* m_orthophotoTab = nullptr;
    QvContoursTab* m_contoursTab = nullptr;
    QvProfileTab* m_profilesTab = nullptr;
    QvVolumesTab* m_volumesTab = nullptr;
    QvCadTab* m_cadTab = nullptr;
    QvCadLayer* m_cadLayer = nullptr;
    QWidget* m_renderPage = nullptr;
    QvXrayRenderAreaAggregator* m_xrayViews = nullptr;
    QvXrayTab* m_xrayTab = nullptr;
    QPointer<QvRenderAreaRecorder> m_recorder;
    std::unique_ptr<ImageViewerPages> m_imageViewer;
    QvDofRenderArea* m_orthophotoView = nullptr;
    ProfileViewer* m_profileViewer = nullptr;
    std::unique_ptr<TriangulationDockOpener> m_triangulationDock;
    TransformBoxCommand m_transformBox{*this};
};
