/// The 3D view.
#pragma once

#include "view/camera/camera_rig.h"
#include "view/render/tab_mode.h"
#include "view/widgets/heightmap/heightmap_model.h"

#include <QOpenGLWidget>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include <qopengl.h>

class AbstractRenderedObject;
class ClipBoxEditor;
class ContourLinesRender;
class CsHandler;
class FlightPlayback;
class FramePipeline;
class HeightmapWidget;
class MeshRender;
class MorViewModel;
class MorvaneContourLines;
class MorvaneMesh;
class MorvanePointCloud;
class MorvaneProject;
class MorvaneVolume;
class Navigation;
class OrthoplaneBoxRender;
class PointCloudRender;
class QvOrthoplaneBox;
class QvTransformBox;
class QvViewerToolbar;
class RenderAreaExtension;
class RendererRegistry;
class SelectionTool;
class SphericalPoseRender;
class VolumeHeatmapModel;
class VolumeRender;

/// Shows one project and lets the user move through it and select in it. It coordinates its parts: the camera rig, the
/// renderer registry, navigation, the tools and the frame pipeline. CAD attaches as a `RenderAreaExtension`.
///
/// A new view shows only ground control points and cameras. Enable the kinds of objects that it should follow, then
/// call the `render…` slot of a tab. Its switches (top-down, ortho mode, clip box, cameras, shading, free flight and so
/// on) are changed through the view model. The application must set `Qt::AA_ShareOpenGLContexts` before it starts.
class QvRenderArea : public QOpenGLWidget {
    Q_OBJECT

public:
    using TabMode = ::TabMode;
    enum class SelectionMode { Select = 0, Deselect = 1, Line = 2, NoEffect = 3, Cancel = 4 };

    /// `csHandler` and `viewModel` must live while the view is in use; its destructor touches neither.
    QvRenderArea(const CsHandler* csHandler, std::shared_ptr<MorvaneProject> project, MorViewModel* viewModel,
                 QWidget* parent = nullptr);
    ~QvRenderArea() override;

    /// OpenGL 3.2 with the compatibility profile and four samples.
    static QSurfaceFormat surfaceFormat();
    /// Whether the application's shared context offers that version: without it, as with no display, no view draws.
    static bool isOpenGlUsable();
    /// What is said in place of a view where OpenGL is not usable: the version needed.
    static QString noOpenGlNotice();
    QSize sizeHint() const override { return {640, 480}; }

    const CsHandler* csHandler() const { return m_csHandler; }
    const std::shared_ptr<MorvaneProject>& project() const { return m_project; }
    MorViewModel& viewModel() const { return *m_viewModel; }
    TabMode tab() const;
    HeightmapType heightmapType() const;

    // The camera

    /// Also has `nearFar` and `nearestDepth`.
    CameraRig& rig() { return m_rig; }
    const QvRenderAreaCamera& camera() const { return m_rig.camera(); }
    const ClipBox& getBoundingBox() const { return m_rig.clipBox(); }
    /// In the world, of what the tab shows.
    Eigen::AlignedBox3d sceneBox(bool includeHidden) const;
    /// The same, one box an object, camera set or extension. `framing` takes each object's `framingBox` instead.
    std::vector<Eigen::AlignedBox3d> sceneBoxes(bool includeHidden, bool framing = false) const;
    /// Ends any mode, tool and clipping, moves the world centre to the box and flies to above it.
    void fitToBox(const Eigen::AlignedBox3d& box);
    void animateCameraTo(const WorldPose& pose, bool leaveMode);
    bool isAnimating() const;
    /// While true, frames may draw large clouds coarsely: while the camera moves, and once it has stopped, until a
    /// frame has drawn them whole.
    bool isCameraMoving() const;
    /// The frame on show is the still one of the current camera: nothing moves it, no frame is asked for, large
    /// objects are drawn whole, their pieces done, and nothing that arrived waits to be readied before frames on show
    /// draw it: what to wait for before looking at the view.
    bool isStill() const;
    /// Between events, the view is drawing into a pixel of its own what its next frames draw, so that the driver has
    /// made its code for them before they come; nothing of it is on show.
    bool isReadyingFrames() const;
    /// Flies into that panorama; with null, back out.
    void setSphericalImageMode(const SphericalPoseRender* pose);
    bool isInSphericalImageMode() const;
    QPoint lastMousePos() const;

    // The renderers. The look-ups give null for an object that has none.

    RendererRegistry& renderers() const { return *m_registry; }
    PointCloudRender* pointCloudRenderer(const MorvanePointCloud* cloud) const;
    MeshRender* meshRenderer(const MorvaneMesh* mesh) const;
    ContourLinesRender* contourLinesRenderer(const MorvaneContourLines* lines) const;
    VolumeRender* volumeRenderer(const MorvaneVolume* volume) const;

    /// Null while none is open. It goes with `toggleTransformBox`, and with its renderer.
    QvTransformBox* transformBox() const { return m_transformBox.get(); }
    /// Null until `toggleOrthoplaneBox` first shows it; then kept, with its shape, for the life of the view.
    const std::shared_ptr<QvOrthoplaneBox>& orthoplaneBox() const { return m_orthoplaneBox; }

    // Additions

    /// Not owned; it leaves when it is destroyed. The latest is asked first. One that is a child of the view is
    /// destroyed after the camera and the renderers.
    void addExtension(RenderAreaExtension* extension);
    /// Adopts a toolbar and keeps it to the left of the auxiliary one.
    void setExtraToolbar(QvViewerToolbar* toolbar);
    int mainToolbarHeight() const;

    /// Flights along camera paths. A run still going ends before the view does.
    FlightPlayback& flightPlayback();

    // Pictures

    /// The current frame with its overlays, without toolbars and legend, in device pixels. Null before the first frame.
    QImage capture();
    /// The same without the marker of the pivot, followed by a flash.
    QImage screenCapture();
    bool hasFlashAnimation() const;

public Q_SLOTS:
    /// Like `update`, but `capture` and picking know of it too.
    void requestFrame();
    /// The same when only live passes and overlays have changed, so the frame may start from the kept scene.
    void requestLiveFrame();
    /// The same when what extensions draw has changed but not the objects, so the frame may start from them as kept.
    void requestPassFrame();

    void enablePointClouds();
    void enableMeshes();
    void enableProfiles();
    void enableContours();
    void enableVolumes();
    void enableSphericalPoses();
    void disablePointClouds();
    void disableMeshes();
    void disableProfiles();
    void disableContours();
    void disableVolumes();
    void disableSphericalPoses();

    /// Changes only what is visible.
    void setTab(TabMode tab);
    /// These switch to a tab and bring its data up to date. Until something has been framed, they reset the camera in
    /// any case. A new cloud or mesh in the project calls the first or the second.
    void renderPointClouds(bool resetCamera) { showTab(TabMode::PointClouds, resetCamera); }
    void renderMeshes(bool resetCamera) { showTab(TabMode::Meshes, resetCamera); }
    void renderContours(bool resetCamera) { showTab(TabMode::ContourLines, resetCamera); }
    void renderTelemetry(bool resetCamera) { showTab(TabMode::Telemetry, resetCamera); }
    void renderSparseCloud(bool resetCamera) { showTab(TabMode::SparseCloud, resetCamera); }
    void renderVolumes(bool resetCamera) { showTab(TabMode::Volumes, resetCamera); }
    void renderCadData(bool resetCamera) { showTab(TabMode::Cad, resetCamera); }
    /// Shows the current tab again, if it is one with drawings.
    void renderGeomData(bool resetCamera);
    void rerenderGeomData() { renderGeomData(false); }
    void renderProfiles();

    /// Frames the objects on show, else all: of objects that lie far apart, the part that holds the most.
    void resetView();
    void zoomTo(const AbstractRenderedObject& renderer);

    void setSelectionMode(SelectionMode mode);
    /// Opens the box on a renderer, which follows it until it closes; null closes it.
    void toggleTransformBox(AbstractRenderedObject* renderer);
    /// Shows or hides the box of an orthophoto on a custom plane. The first time, it is made 5 units wide, high and
    /// deep around the middle of the scene.
    void toggleOrthoplaneBox(bool shown);

    void setHeightmapType(HeightmapType type);
    void setVolumeHeatmapModel(VolumeHeatmapModel& model);
    void setPointRenderSize(int pointSize);
    void toggleTelemetryText(bool shown);
    void toggleSparseCloudText(bool shown);
    void toggleCloudCamText();
    void setFontSize(int points);
    void setBaseCursor(const QCursor& cursor);
    void showButtons() { setButtonsVisible(true); }
    void hideButtons() { setButtonsVisible(false); }
    void startFlashAnimation();

Q_SIGNALS:
    void resized(QSize size, QSize oldSize);
    /// In the world's x and y.
    void lineSelectionConfirmed(const QPolygonF& definitionLineWorld);
    void heightmapTypeChanged(HeightmapType type);
    /// The recorder's button was clicked. The recorder shows its path through `renderers().recorderCameras()`.
    void recorderRequested();

    /// From every `setTab`, even to the same tab.
    void tabChanged(TabMode tab);
    /// From the `render…` slots, before the camera is reset: the time to bring data and `sceneBox` up to date.
    void tabShown(TabMode tab, bool resetCamera);
    void worldCenterChanged();
    void rendererAdded(AbstractRenderedObject* renderer);
    /// Around a drag that orbits, and around the flight that follows a double click.
    void navigationStarted();
    void navigationEnded();
    void transformBoxOpened(AbstractRenderedObject* renderer);
    void transformBoxClosed();

protected:
    void initializeGL() override;
    void paintGL() override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    /// The view shows nothing of its focus, so that neither asks for a frame.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void connectParts();
    void followViewModel();
    void toggleTopDown();
    void setOrthoMode(bool on);
    void toggleBoundingBox(bool shown);
    void setFreeFlight(bool on);
    void followSelectionSwitches();

    void showTab(TabMode tab, bool resetCamera);
    void toggleHeightmapWidget();
    void setButtonsVisible(bool visible);
    void placeChildren();
    /// How far the camera's axis moves, to the right, at a resize to `size`: as far as the view's middle moved on the
    /// window where a panel beside it opened, closed or changed its width, so that what the view shows stays where
    /// the user saw it; none where the view only followed the window's own resize, or changed its height, and keeps
    /// its middle.
    double axisMoveAt(const QSize& size);

    std::vector<RenderAreaExtension*> extensions() const;
    template <class Event>
    void tellExtensions(void (RenderAreaExtension::*handler)(Event*), Event* event);
    void drawPendingFrame();
    /// Around the base's resize, once its paint has come: its copy of the new buffer's samples is left undone.
    void holdResizeCopy();
    void releaseResizeCopy();

    bool handleEditingKey(const QKeyEvent& event, bool toolsWereIdle);
    bool handleViewKey(const QKeyEvent& event);
    void saveScreenCapture();

    const CsHandler* m_csHandler;
    std::shared_ptr<MorvaneProject> m_project;
    MorViewModel* m_viewModel;
    CameraRig m_rig;
    HeightmapWidget* m_legend;
    QvViewerToolbar* m_mainToolbar = nullptr;
    QvViewerToolbar* m_auxiliaryToolbar = nullptr;
    QPointer<QvViewerToolbar> m_extraToolbar;
    std::vector<QPointer<RenderAreaExtension>> m_extensions;
    bool m_framePending = false;
    bool m_resizing = false;
    /// Where the view lay in its window, and the window's size, at the last resize.
    struct Placement {
        QRect place;
        const QWidget* window = nullptr;
        QSize windowSize;
    };
    std::optional<Placement> m_placement;
    struct HeldScissor {
        bool enabled = false;
        std::array<GLint, 4> box{};
    };
    std::optional<HeldScissor> m_heldScissor;

    std::unique_ptr<RendererRegistry> m_registry;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<SelectionTool> m_selection;
    std::unique_ptr<ClipBoxEditor> m_clipBoxEditor;
    std::unique_ptr<QvTransformBox> m_transformBox;
    std::shared_ptr<QvOrthoplaneBox> m_orthoplaneBox;
    std::unique_ptr<OrthoplaneBoxRender> m_orthoplaneRender;
    std::unique_ptr<FramePipeline> m_pipeline;
    std::unique_ptr<FlightPlayback> m_flightPlayback;
};
