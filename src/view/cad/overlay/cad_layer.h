/// CAD in a 3D view: binds one CAD tool controller to one view through the view's extension hooks, so that the view
/// itself knows nothing of CAD.
///
/// The layer owns the view's snappers and their aggregators, the CAD input fan-out and the two render caches of the
/// drawing (the project's elements on visible layers, and the controller's current item). It draws both in the view's
/// frame, paints measurements, labels, the tools' feedback and the info box over it, relays the controller's display
/// signals and turns a confirmed selection rectangle into an area selection. GUI thread only.
#pragma once

#include "view/cad/overlay/cad_drawing.h"
#include "view/cad/overlay/cad_labels.h"
#include "view/cad/overlay/cad_overlays.h"
#include "view/cad/overlay/info_box.h"
#include "view/cad/snapping/cad_event_handler.h"
#include "view/cad/tools/controller.h"
#include "view/render/boxes/plane_render.h"
#include "view/render/render_area_extension.h"
#include "view/widgets/cad/cad_input_widget.h"
#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QMatrix4x4>
#include <QPointer>

#include <memory>
#include <optional>

class AbstractRenderedObject;
class PointCloudRender;
class QStatusBar;
class QvRenderArea;
class RenderedCloudProvider;

class QvCadLayer : public RenderAreaExtension {
    Q_OBJECT

public:
    /// Adds itself to `view`, which must outlive it. `controller` may hold none.
    QvCadLayer(QvRenderArea* view, ControllerHandle controller);
    ~QvCadLayer() override;

    const ControllerHandle& controller() const { return m_controller; }
    /// Where a length is typed while a segment is drawn; null without a controller.
    CADInputWidget* inputWidget() const { return m_input; }

    /// Shows there the coordinates of the cloud or surface point under the pointer. Not owned; may be null.
    void setStatusBar(QStatusBar* statusBar);

    void setInputBlocked(bool blocked);
    bool isInputBlocked() const { return m_inputBlocked; }

    /// The controller's, or an empty one without a controller.
    const std::shared_ptr<cad::Controller::HoveredItem::Base>& hoveredItem() const;
    /// The absolute position of what is hovered, when it is a position.
    std::optional<Eigen::Vector3d> hoveredPosition() const;
    bool isIdle() const override;

    /// Rebuilds the project's cache: on every change of the drawing or of its rendered flag.
    void rebuildProjectCache();
    void rebuildCurrentItemCache();

    void renderPass(GlPass pass, const QvRenderAreaCamera& camera) override;
    void paintPass(PainterPass pass, const QvRenderAreaCamera& camera, QPainter* painter) override;
    void keyPress(QKeyEvent* event) override;
    void keyRelease(QKeyEvent* event) override;
    bool hasTextInputFocus() const override;
    void wheel(QWheelEvent* event) override;
    void resize(QResizeEvent* event) override;
    Eigen::AlignedBox3d sceneBox() const override;
    /// Watches the view for the pointer leaving it.
    bool eventFilter(QObject* watched, QEvent* event) override;

    CloudSnapperAggregator& cloudAggregator() { return *m_cloud; }
    TriangleAreaAggregator& triangleAggregator() { return *m_triangle; }

    /// The controller's working plane, or without a controller one through the origin, facing up.
    cad::WorkingPlane planeData() const;

Q_SIGNALS:
    void baseCursorChanged(QCursor cursor);
    void toolSwitched(cad::Controller::Tool tool);
    void hoveredItemChanged();
    void currentItemChanged();
    void selectAreaChanged();
    void infoDataChanged(std::shared_ptr<InfoData::AbstractData> info);
    void planePointsChanged();
    void planeChangingChanged();

private:
    void connectController();
    /// The view's point-snapping switch picks the controller's point-snapping tool.
    void followPointSnapping();
    void followHoveredPoints();
    void showHoveredPoint(const RenderUtility::SimplePoint& point, const Origin& origin);
    void clearHoveredPoint();
    /// The info box, the hover's marker and the status bar's coordinates tell of the place under the pointer: they go
    /// when it leaves, and the marker comes back when it moves over the view again.
    void forgetPointedPlace();
    void selectInArea(bool append);
    void addCloud(PointCloudRender* renderer);
    /// A cloud under the transform box is shown moved, away from its stored points: it is not snapped to until the
    /// box closes.
    void holdBackCloud(AbstractRenderedObject* renderer);
    void restoreHeldBackCloud();
    /// The toolbar of typed lengths, shown while a segment is drawn.
    void makeInputToolbar();
    void updateTypedEntry();
    void applyTypedValue(const QVariant& value);
    /// The tool bars over the view, in its pixels, which the info box keeps clear of.
    std::vector<QRect> shownToolbars() const;
    /// The view's rectangle and its shown toolbars, which the labels keep clear of.
    cadlabels::Clearance labelClearance() const;
    /// Meshes and volumes.
    void addSurface(AbstractRenderedObject* renderer);
    /// Whether the view's tab shows the drawing, and with it all the tools' feedback. The volumes tab shows only
    /// what is hovered; every tab shows the info box.
    bool shows() const;
    /// For Q: what is hovered, else the picker's point.
    std::optional<Eigen::Vector3d> planePointUnderPointer() const;
    std::shared_ptr<MorvaneGeometryData> geometryData() const;
    void updatePlane();
    CadOverlayState overlayState() const;
    std::pair<const drawing::Measurement*, Origin> currentMeasurement() const;
    /// Of the stored element that the current item edits, or -1.
    int currentMeasurementIndex() const;
    int currentPointIndex() const;
    /// The stored measurements but the one edited, or else the current item's.
    void paintMeasurements(const CadOverlayPainter& overlay, bool stored) const;
    /// The texts on visible layers, flat as seen from above.
    void paintTexts(const CadOverlayPainter& overlay) const;
    void paintPointLabels(const CadOverlayPainter& overlay);
    void paintStoredElements(const CadOverlayPainter& overlay);
    /// The labels of selected, edited and hovered elements, over the others, and the areas of closed measurements.
    void paintSelectionLabels(const CadOverlayPainter& overlay) const;
    struct SelectionLabels {
        SelectionLabels(const CadOverlayPainter& overlay, const MorvaneGeometryData* data, const CsHandler& csHandler,
                        cadlabels::Clearance clearance);
        void measurement(const drawing::Measurement& measurement, const Eigen::Vector3d& offset) const;
        /// Only on a visible layer.
        void area(const drawing::Measurement& measurement, const Eigen::Vector3d& offset) const;
        void point(const drawing::Point& point, const Eigen::Vector3d& offset, cadlabels::Emphasis emphasis,
                   bool forced) const;

        const CadOverlayPainter& overlay;
        const MorvaneGeometryData* data;
        const CsHandler& csHandler;
        cadlabels::Units units;
        cadlabels::Clearance clearance;
    };
    void paintLineEmphasisLabels(const SelectionLabels& labels, const drawing::Line& line,
                                 const Eigen::Vector3d& offset) const;
    void paintCurrentPointLabels(const CadOverlayPainter& overlay) const;

    QvRenderArea* m_view;
    ControllerHandle m_controller;
    RenderUtility::GeometryDataRenderCache m_projectCache;
    RenderUtility::GeometryDataRenderCache m_currentCache;
    RenderUtility::BatchBounds m_bounds;
    Eigen::Vector3d m_sceneOrigin = Eigen::Vector3d::Zero();
    std::unique_ptr<CloudSnapView> m_cloudView;

    std::unique_ptr<UCSSnapperAggregator> m_ucs;
    std::unique_ptr<PointSnapperAggregator> m_point;
    std::unique_ptr<CloudSnapperAggregator> m_cloud;
    std::unique_ptr<LineSnapperAggregator> m_line;
    std::unique_ptr<CircleSnapperAggregator> m_circle;
    std::unique_ptr<MeasurementSnapperAggregator> m_measurement;
    std::unique_ptr<VolumeSurfaceAggregator> m_volume;
    std::unique_ptr<TriangleAreaAggregator> m_triangle;
    std::unique_ptr<FunctionsSnapperAggregator> m_functions;
    QvCadEventHandler m_handler;

    std::vector<std::unique_ptr<RenderedCloudProvider>> m_clouds;
    RenderedCloudProvider* m_heldBack = nullptr;
    CadDrawing m_projectDrawing;
    CadDrawing m_currentDrawing;
    // OpenGL may make a kind of drawing ready only when it is first asked for: the software renderer compiles its
    // shaders for each then, for 50 to 100 ms or more. The layer asks for each kind that a tool's first hover and click
    // need on its first frames in the CAD tab, where nothing of it is seen, so that they do not wait for that.
    /// A line and a point drawn as an item being drawn is, behind the camera.
    void prepareCurrentDrawing(const QvRenderAreaCamera& camera, const Placement& placement,
                               const CadDrawOptions& options);
    /// The markers and the info box of a snapped point, far left of the view, one at each of the first paints.
    void prepareOverlays(const QvRenderAreaCamera& camera, QPainter* painter, int step) const;
    static constexpr int kOverlayPreparations = 3;
    /// Whether what is drawn now readies the driver for the kind of drawing as frames draw it.
    static bool readiesWhatFramesDraw();
    /// A depth of the first still frame, read as the snappers read them, and two live frames after it, the second of
    /// which starts from the scene that the first kept, as the frames of a hover and a click do.
    void prepareOnStillFrames();
    bool m_currentDrawingPrepared = false;
    int m_overlaysPrepared = 0;
    /// The still frames in the CAD tab that `prepareOnStillFrames` has seen, up to 3.
    int m_preparingFrames = 0;
    InfoBoxRender m_infoBox;
    std::unique_ptr<PlaneRender> m_plane;
    bool m_inputBlocked = false;
    bool m_pointerInView = true;
    QPointer<QStatusBar> m_statusBar;
    QPointer<QvViewerToolbar> m_inputToolbar;
    QPointer<CADInputWidget> m_input;
    /// The widest line and point that OpenGL draws, read in the first frame.
    std::optional<float> m_widthLimit;
    /// What the stored drawing leaves out and shades while the current item is what it is.
    CadDrawOptions storedDrawOptions() const;
    /// Those of the stored drawing as the view keeps it. While they hold, a change of the current item needs only a
    /// live frame.
    using DrawnElements = std::tuple<int, int, int, int, std::set<int>>;
    std::optional<DrawnElements> m_storedDrawn;
    static DrawnElements drawnElements(const CadDrawOptions& options);

    /// What the stored measurements and point labels were last painted for.
    struct StoredLabelsKey {
        QMatrix4x4 screen;
        QMatrix4x4 clipBox;
        QRect viewport;
        std::uint64_t revision = 0;
        int currentMeasurement = -1;
        int currentPoint = -1;
        std::tuple<QString, double, QString, double, int> units;
        QFont font;
        qreal pixelRatio = 1;
        float widthLimit = 1;
        cadlabels::Clearance clearance;

        bool operator==(const StoredLabelsKey& other) const;
    };
    std::optional<StoredLabelsKey> m_storedKey;
    QImage m_storedImage;
};
