/// The image viewer of the images tab and its four pages: the photograph chosen in the tab, the web map of the images
/// and ground control points, and the 3D views of the telemetry and of the oriented cameras with the sparse cloud.
#pragma once

#include "view/widgets/models/view_model.h"

#include <functional>
#include <memory>

class CsHandler;
class ImageViewer;
class MorvaneProject;
class QPushButton;
class QvImageRenderArea;
class QvMapsRenderArea;
class QvRenderArea;
class QWidget;

/// Each page follows the project by itself: the map and the 3D pages are redrawn when the telemetry or the
/// orientation changes, and the viewer turns to the map when telemetry arrives and to the sparse cloud when the
/// images are oriented. The web map is made when its page is first shown. Without OpenGL the 3D pages are notices.
///
/// The viewer is handed to a parent, which must delete it before these pages go, since its 3D views use their view
/// models. GUI thread only.
class ImageViewerPages {
public:
    enum class Page { Photograph, Map, Telemetry, SparseCloud };

    /// `csHandler` must outlive the pages. `sparseCloudConverted` is called after each click of the sparse-cloud page's
    /// convert button, also when the scene held no points to add.
    ImageViewerPages(const CsHandler& csHandler, std::shared_ptr<MorvaneProject> project, bool withOpenGl,
                     std::function<void()> sparseCloudConverted = {});
    ~ImageViewerPages();

    ImageViewer& viewer() const { return *m_viewer; }
    QvImageRenderArea& photograph() const { return *m_photograph; }
    /// Null until the map page has been shown, and where the page could not be loaded.
    QvMapsRenderArea* map() const;
    /// Both null without OpenGL.
    QvRenderArea* telemetryView() const { return m_telemetryView; }
    QvRenderArea* sparseCloudView() const { return m_sparseCloudView; }
    /// As a click on its button.
    void showPage(Page page);
    QPushButton& pageButton(Page page) const;

private:
    QWidget* makeMapPage();
    QWidget* makeOrientationPage(QvRenderArea*& view, MorViewModel& model);
    void makeViewer(QWidget* mapPage, QWidget* telemetryPage, QWidget* sparseCloudPage);
    /// Adds the scene's points to the project as a point cloud.
    void convertSparseCloud();
    void followProject();
    /// The cameras and clouds of the 3D pages again, with the camera framing them if `resetCamera`.
    void renderOrientationViews(bool resetCamera);
    void pageShown(const QPushButton* button);

    const CsHandler& m_csHandler;
    std::shared_ptr<MorvaneProject> m_project;
    std::function<void()> m_sparseCloudConverted;
    MorViewModel m_telemetryModel;
    MorViewModel m_sparseCloudModel;
    QvImageRenderArea* m_photograph;
    QWidget* m_mapPage = nullptr;
    QvRenderArea* m_telemetryView = nullptr;
    QvRenderArea* m_sparseCloudView = nullptr;
    ImageViewer* m_viewer = nullptr;
    std::vector<QPushButton*> m_pageButtons;
};
