/*
 * Wires the parts of the 3D view together and decides when it draws. Changes in the camera, the
 * renderers, the tools and the view model's switches arrive as signals; those that alter the
 * picture lead to `requestFrame` or one of its two narrower forms, which tell the pipeline what it
 * may keep, set `m_framePending` and ask Qt for a paint, where `paintGL` has the pipeline draw. A
 * pick or a capture does not wait for that paint: `drawPendingFrame` draws at once if the last
 * frame will not do. The parts hold references to one another, so the order of construction and of
 * teardown matters.
 */
#include "view/render/render_area.h"

#include "crs/cs_handler.h"
#include "geometry/primitives/box.h"
#include "view/camera/scene_framing.h"
#include "view/render/boxes/clip_box_editor.h"
#include "view/render/boxes/orthoplane_box.h"
#include "view/render/boxes/orthoplane_box_render.h"
#include "view/render/boxes/transform_box.h"
#include "view/render/frame_pipeline.h"
#include "view/render/input/navigation.h"
#include "view/render/input/selection_tool.h"
#include "view/render/recorder/flight_recording.h"
#include "view/render/render_area_toolbars.h"
#include "view/render/renderer_registry.h"
#include "view/widgets/heightmap/heightmap_widget.h"
#include "view/widgets/look/cursors.h"
#include "view/widgets/models/view_model.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

using Kind = RendererRegistry::Kind;

// Members are built in the order of their declaration in the class, whatever the order here: the
// rig and the legend must stay declared before the registry, and the registry and navigation
// before the selection tool and the pipeline, which take references to them. The project is moved
// into its member first, so the later parts read `m_project` and not the emptied parameter.
QvRenderArea::QvRenderArea(const CsHandler* csHandler, std::shared_ptr<MorvaneProject> project, MorViewModel* viewModel,
                           QWidget* parent)
    : QOpenGLWidget(parent),
      m_csHandler(csHandler),
      m_project(std::move(project)),
      m_viewModel(viewModel),
      m_legend(new HeightmapWidget(csHandler, this)),
      m_registry(std::make_unique<RendererRegistry>(csHandler, m_project, *viewModel, *m_legend)),
      m_navigation(std::make_unique<Navigation>(*this, m_rig, *viewModel)),
      m_selection(std::make_unique<SelectionTool>(*m_project, *viewModel, *m_registry, *m_navigation, camera())),
      m_clipBoxEditor(std::make_unique<ClipBoxEditor>(m_rig)),
      m_pipeline(std::make_unique<FramePipeline>(*this, surfaceFormat().samples(), m_rig, *m_registry, *m_navigation)) {
    // The frames are multisampled in a buffer of the pipeline's own, and only their colours are copied into the
    // widget's: a widget of its own samples would copy them at each paint, and its first paint would have a software
    // renderer make the code of that copy, before anything but the background shows.
    QSurfaceFormat format = surfaceFormat();
    // The pipeline was given its four samples from the static `surfaceFormat()` in the list above,
    // so this zero touches only the widget's own buffer.
    format.setSamples(0);
    setFormat(format);
    // Each frame replaces every pixel of the widget's buffer, which the base would clear first.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setMouseTracking(true);
    setBaseCursor(Qt::ArrowCursor);
    m_legend->hide();
    m_mainToolbar = new QvRenderAreaMainToolbarWidget(this);
    m_auxiliaryToolbar = new QvRenderAreaAuxiliaryToolbarWidget(this);
    // `addExtension` puts the newest in front, so the selection tool, added second, comes before
    // the clip box editor.
    addExtension(m_clipBoxEditor.get());
    addExtension(m_selection.get());
    // The connections come before the switches are followed, because a switch that is already on
    // is applied at once and what it changes should already lead to a frame.
    connectParts();
    followViewModel();
}

// The order of teardown is the point here. The flight playback goes first, as ending a run needs a
// working view. The pipeline goes before the tools and renderers that it draws, and the registry
// goes last of the parts, since the pipeline and the selection tool hold references to it.
QvRenderArea::~QvRenderArea() {
    m_flightPlayback.reset();
    // This silences only the view's own signals. Those of its parts still arrive, which is why the
    // extensions are disconnected next and why `requestFrame` checks for a pipeline.
    blockSignals(true);
    for (RenderAreaExtension* extension : extensions())
        extension->disconnect(this);
    // It would lay out its labels anew for each renderer that goes, and read the units for that.
    delete m_legend;
    // The parts below may free OpenGL objects as they go, which needs the view's context to be
    // current.
    makeCurrent();
    // Asked now, because the pipeline that knows it is gone when the answer is used.
    const bool hasDrawn = m_pipeline->hasFrame();
    m_pipeline.reset();
    m_transformBox.reset();
    m_orthoplaneRender.reset();
    m_clipBoxEditor.reset();
    m_selection.reset();
    m_navigation.reset();
    m_registry.reset();
    if (hasDrawn && isValid())
        deleteAbandonedGlObjects();
    doneCurrent();
}

QSurfaceFormat QvRenderArea::surfaceFormat() {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setVersion(3, 2);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setOption(QSurfaceFormat::DeprecatedFunctions);
    format.setSwapInterval(1);
    format.setSamples(4);
    return format;
}

bool QvRenderArea::isOpenGlUsable() {
    const QOpenGLContext* context = QOpenGLContext::globalShareContext();
    // The global share context is null unless the application asked for shared contexts, and then
    // the answer is no. Versions compare as pairs, major number first: 3.1 is below 3.2, while 4.0
    // is enough although its minor number is smaller.
    return context && context->isValid() && context->format().version() >= surfaceFormat().version();
}

QString QvRenderArea::noOpenGlNotice() {
    const auto [major, minor] = surfaceFormat().version();
    return QCoreApplication::translate("QvMorvane", "no_open_gl").arg(QString("%1.%2").arg(major).arg(minor));
}

void QvRenderArea::connectParts() {
    connect(m_csHandler, &CsHandler::changed, this, &QvRenderArea::requestFrame);
    connect(&m_rig, &CameraRig::changed, this, &QvRenderArea::requestFrame);
    connect(&m_rig, &CameraRig::worldCenterChanged, this, &QvRenderArea::worldCenterChanged);
    connect(m_registry.get(), &RendererRegistry::requestUpdate, this, &QvRenderArea::requestFrame);
    connect(m_registry.get(), &RendererRegistry::rendererAdded, this, &QvRenderArea::rendererAdded);
    // An object that arrives brings up its tab and resets the camera, even if another tab was on
    // show.
    connect(m_registry.get(), &RendererRegistry::objectArrived, this, [this](TabMode tab) { showTab(tab, true); });
    connect(m_navigation.get(), &Navigation::requestUpdate, this, &QvRenderArea::requestFrame);
    // A direct call within one thread: the pending frame is drawn before navigation continues past
    // its signal, so it can work with the current depths instead of those of an older frame.
    connect(m_navigation.get(), &Navigation::depthNeeded, this, &QvRenderArea::drawPendingFrame);
    connect(m_navigation.get(), &Navigation::movingChanged, this,
            [this](bool moving) { Q_EMIT moving ? navigationStarted() : navigationEnded(); });
    connect(m_selection.get(), &SelectionTool::lineSelectionConfirmed, this, &QvRenderArea::lineSelectionConfirmed);
    connect(&m_pipeline->flash(), &FlashRender::requestUpdate, this, &QvRenderArea::requestFrame);
    // The pipeline gets a function rather than a list, so it sees extensions that were added or
    // destroyed since.
    m_pipeline->setExtensionSource([this] { return extensions(); });
    connect(m_auxiliaryToolbar, &QvViewerToolbar::resized, this, &QvRenderArea::placeChildren);
}

void QvRenderArea::followViewModel() {
    // The model also signals when a switch merely becomes available, which must not move the camera.
    const auto follow = [this](MorViewModel::Switch entry, auto signal, std::function<void(bool)> react) {
        // Reacts only when the value differs from the last one seen. `known` starts as false, so a
        // switch that is on at construction reacts in the direct call below, and one that is off
        // does nothing. It is shared because `connect` stores a copy of this lambda: with a plain
        // bool, that copy would still hold false after the direct call, and the next signal with
        // an unchanged true would react a second time.
        const auto check = [this, entry, react, known = std::make_shared<bool>(false)] {
            if (const bool value = (m_viewModel->*entry).value; std::exchange(*known, value) != value)
                react(value);
        };
        // Navigation is the context, so the connection ends when the destructor resets it, before
        // a reaction could reach a navigation that is gone.
        connect(m_viewModel, signal, m_navigation.get(), check);
        check();
    };
    // Both directions of this switch do the same: turning it off also makes the camera look
    // straight down.
    follow(&MorViewModel::renderTopDown, &MorViewModel::RenderTopDownChanged, [this](bool) { toggleTopDown(); });
    follow(&MorViewModel::renderOrthoMode, &MorViewModel::RenderOrthoModeChanged,
           [this](bool on) { setOrthoMode(on); });
    follow(&MorViewModel::renderBoundingBox, &MorViewModel::RenderBoundingBoxChanged,
           [this](bool on) { toggleBoundingBox(on); });
    follow(&MorViewModel::renderFreeFlight, &MorViewModel::RenderFreeFlightChanged,
           [this](bool on) { setFreeFlight(on); });
    follow(&MorViewModel::renderOrbitalAnimation, &MorViewModel::RenderOrbitalAnimationChanged,
           [this](bool on) { m_navigation->setOrbitalAnimation(on); });
    follow(&MorViewModel::pointSelection, &MorViewModel::PointSelectionChanged,
           [this](bool) { followSelectionSwitches(); });
    follow(&MorViewModel::pointDeselection, &MorViewModel::PointDeselectionChanged,
           [this](bool) { followSelectionSwitches(); });
}

void QvRenderArea::toggleTopDown() {
    m_navigation->setOrbitalAnimation(false);
    m_navigation->leavePanorama(false);
    m_rig.lookStraightDown();
}

void QvRenderArea::setOrthoMode(bool on) {
    m_navigation->leavePanorama(false);
    m_viewModel->setRenderBoundingBoxState(false, !on);
    m_rig.setOrthoMode(on);
}

void QvRenderArea::toggleBoundingBox(bool shown) {
    m_navigation->leavePanorama(false);
    ClipBox& clipBox = m_rig.clipBox();
    // A box that clips keeps its shape when it is hidden or shown again. Only one that does not
    // clip is fitted anew to what is on show.
    if (!clipBox.isClipping()) {
        // The clip box is local to the world centre, so the scene's box is shifted by its
        // negative: with the centre at x = 100, a scene from 90 to 120 gives a box from -10 to 20.
        const Eigen::AlignedBox3d box = boxInWorld(sceneBox(false), -m_rig.worldCenter());
        clipBox.setFromMinMax(box.min(), box.max());
    }
    clipBox.show(shown);
    requestFrame();
}

// The view takes the keyboard focus, as key events go to the focused widget only. Leaving free
// flight frames the scene again, wherever the flight ended.
void QvRenderArea::setFreeFlight(bool on) {
    m_navigation->setOrbitalAnimation(false);
    m_navigation->leavePanorama(false);
    m_navigation->setFreeFlight(on);
    if (on)
        setFocus();
    else
        resetView();
}

// Both switches lead here, so the state is worked out from the two together. With selection on,
// the polygon selects, whatever the other switch says; if selection goes off while deselection
// stays on, a deselecting polygon starts; only with both off is the tool cancelled and the arrow
// restored.
void QvRenderArea::followSelectionSwitches() {
    const bool on = m_viewModel->pointSelection.value || m_viewModel->pointDeselection.value;
    if (on)
        m_selection->startPolygon(m_viewModel->pointSelection.value);
    else
        m_selection->cancel();
    setBaseCursor(on ? crossHugeCursor() : Qt::ArrowCursor);
}

// `NoEffect` falls through all the branches and leaves a running tool alone. Unlike the switches,
// this path does not change the cursor.
void QvRenderArea::setSelectionMode(SelectionMode mode) {
    if (mode == SelectionMode::Select || mode == SelectionMode::Deselect)
        m_selection->startPolygon(mode == SelectionMode::Select);
    else if (mode == SelectionMode::Line)
        m_selection->startLine();
    else if (mode == SelectionMode::Cancel)
        m_selection->cancel();
}

// Tabs and renderers

QvRenderArea::TabMode QvRenderArea::tab() const {
    return m_registry->tab();
}

void QvRenderArea::setTab(TabMode tab) {
    m_registry->setTab(tab);
    Q_EMIT tabChanged(tab);
    requestFrame();
}

void QvRenderArea::showTab(TabMode tab, bool resetCamera) {
    // With no world centre yet, a call that asked to keep the camera resets it all the same, and
    // `tabShown` reports this final value rather than the caller's.
    resetCamera = resetCamera || !m_rig.hasWorldCenter();
    setTab(tab);
    m_registry->invalidateCameras();
    if (tab == TabMode::ContourLines || tab == TabMode::Telemetry || tab == TabMode::SparseCloud)
        m_viewModel->setPointSnapping(false);
    if (tab == TabMode::Volumes || tab == TabMode::Cad)
        m_selection->cancel();
    // Must stay before `resetView`: a listener that loads data or changes the scene's box here
    // still has its effect on the framing.
    Q_EMIT tabShown(tab, resetCamera);
    if (resetCamera)
        resetView();
    // The legend depends on the tab as well as on the heightmap type, and `setTab` alone does not
    // update it.
    toggleHeightmapWidget();
}

void QvRenderArea::renderGeomData(bool resetCamera) {
    if (tab() == TabMode::PointClouds || tab() == TabMode::Meshes || tab() == TabMode::Cad)
        showTab(tab(), resetCamera);
}

// Leaves the tab as it is, and moves the camera only when nothing has been framed yet.
void QvRenderArea::renderProfiles() {
    if (!m_rig.hasWorldCenter())
        resetView();
    requestFrame();
}

// This slot and the eleven after it only pass a flag to the registry. They ask for no frame
// themselves; one comes only if the registry signals for it.
void QvRenderArea::enablePointClouds() {
    m_registry->setEnabled(Kind::PointClouds, true);
}

void QvRenderArea::enableMeshes() {
    m_registry->setEnabled(Kind::Meshes, true);
}

void QvRenderArea::enableProfiles() {
    m_registry->setEnabled(Kind::Profiles, true);
}

void QvRenderArea::enableContours() {
    m_registry->setEnabled(Kind::ContourLines, true);
}

void QvRenderArea::enableVolumes() {
    m_registry->setEnabled(Kind::Volumes, true);
}

void QvRenderArea::enableSphericalPoses() {
    m_registry->setEnabled(Kind::SphericalPoses, true);
}

void QvRenderArea::disablePointClouds() {
    m_registry->setEnabled(Kind::PointClouds, false);
}

void QvRenderArea::disableMeshes() {
    m_registry->setEnabled(Kind::Meshes, false);
}

void QvRenderArea::disableProfiles() {
    m_registry->setEnabled(Kind::Profiles, false);
}

void QvRenderArea::disableContours() {
    m_registry->setEnabled(Kind::ContourLines, false);
}

void QvRenderArea::disableVolumes() {
    m_registry->setEnabled(Kind::Volumes, false);
}

void QvRenderArea::disableSphericalPoses() {
    m_registry->setEnabled(Kind::SphericalPoses, false);
}

PointCloudRender* QvRenderArea::pointCloudRenderer(const MorvanePointCloud* cloud) const {
    return m_registry->rendererOf(cloud);
}

MeshRender* QvRenderArea::meshRenderer(const MorvaneMesh* mesh) const {
    return m_registry->rendererOf(mesh);
}

ContourLinesRender* QvRenderArea::contourLinesRenderer(const MorvaneContourLines* lines) const {
    return m_registry->rendererOf(lines);
}

VolumeRender* QvRenderArea::volumeRenderer(const MorvaneVolume* volume) const {
    return m_registry->rendererOf(volume);
}

HeightmapType QvRenderArea::heightmapType() const {
    return m_registry->heightmapType();
}

void QvRenderArea::setHeightmapType(HeightmapType type) {
    // Setting the same type again stops here, so a listener that answers `heightmapTypeChanged` by
    // setting the type it was given does not start a loop.
    if (type == heightmapType())
        return;
    // The registry holds the type, and `toggleHeightmapWidget` reads it back from there, so this
    // has to come first.
    m_registry->setHeightmapType(type);
    toggleHeightmapWidget();
    Q_EMIT heightmapTypeChanged(type);
}

void QvRenderArea::toggleHeightmapWidget() {
    const HeightmapType type = heightmapType();
    m_legend->setHeightmapType(type);
    m_legend->setTicksVisible(type == HeightmapType::Height || type == HeightmapType::ReturnData);
    m_legend->setDiscrete(type == HeightmapType::ReturnData);
    // A type alone does not show the legend: `Height` shows it with point clouds or meshes, but on
    // the telemetry tab it stays hidden.
    m_legend->setVisible(type != HeightmapType::None && (tab() == TabMode::PointClouds || tab() == TabMode::Meshes));
}

void QvRenderArea::setVolumeHeatmapModel(VolumeHeatmapModel& model) {
    m_registry->setVolumeHeatmapModel(&model);
}

void QvRenderArea::setPointRenderSize(int pointSize) {
    // Reaches the clouds that are registered now; one that arrives later is not touched by this
    // call.
    for (const auto& cloud : m_registry->pointClouds())
        cloud->setPointSize(static_cast<float>(pointSize));
}

void QvRenderArea::toggleTelemetryText(bool shown) {
    m_registry->telemetryCameras().setShowLabels(shown);
}

void QvRenderArea::toggleSparseCloudText(bool shown) {
    m_registry->sparseCloudCameras().setShowLabels(shown);
}

void QvRenderArea::toggleCloudCamText() {
    m_registry->sceneCameras().setShowLabels(!m_registry->sceneCameras().showLabels());
}

// At most one box is open, and opening another closes the first, even for the same renderer. The
// connection to the renderer's end has the box as its context, so it goes with the box: a renderer
// that dies after its box was closed does not close the box of another.
void QvRenderArea::toggleTransformBox(AbstractRenderedObject* renderer) {
    // The member is already null when the old box is destroyed, and the box is destroyed before
    // the signal goes out. Its `destroyed` signal has by then reset the renderer's transform, so
    // listeners find the closing complete.
    if (std::exchange(m_transformBox, nullptr))
        Q_EMIT transformBoxClosed();
    // Null, or a renderer with nothing to enclose, only closes.
    if (!renderer || renderer->boundingBox().isEmpty())
        return;
    m_transformBox = std::make_unique<QvTransformBox>(camera(), renderer->boundingBox());
    connect(&m_transformBox->model(), &TransformModel::changed, renderer, &AbstractRenderedObject::setTransform);
    connect(m_transformBox.get(), &QObject::destroyed, renderer, &AbstractRenderedObject::resetTransform);
    // By then the renderer is only a QObject, and must not be called.
    connect(renderer, &QObject::destroyed, m_transformBox.get(), [this, renderer] {
        m_transformBox->disconnect(renderer);
        toggleTransformBox(nullptr);
    });
    addExtension(m_transformBox.get());
    // Sent last, so that a listener already finds the new box in `transformBox()`.
    Q_EMIT transformBoxOpened(renderer);
}

// The camera

Eigen::AlignedBox3d QvRenderArea::sceneBox(bool includeHidden) const {
    // A new box is empty, and extending it by an empty one changes nothing. With nothing to show,
    // the result is therefore still empty, which callers must check before they use its centre.
    Eigen::AlignedBox3d box;
    for (const Eigen::AlignedBox3d& part : sceneBoxes(includeHidden))
        box.extend(part);
    return box;
}

void QvRenderArea::fitToBox(const Eigen::AlignedBox3d& box) {
    // Hidden first, while it may still clip: the switch's reaction, `toggleBoundingBox`, refits a
    // box that does not clip, so the reverse order would measure the scene just to hide the box.
    // As clipping is off afterwards, the box is fitted to the scene the next time it is shown.
    m_viewModel->setRenderBoundingBox(false);
    m_rig.clipBox().setClipping(false);
    if (m_selection->isActive())
        m_selection->cancel();
    m_navigation->flyToBox(box);
}

std::vector<Eigen::AlignedBox3d> QvRenderArea::sceneBoxes(bool includeHidden, bool framing) const {
    std::vector<Eigen::AlignedBox3d> boxes = m_registry->sceneBoxes(includeHidden, framing);
    // Both flags concern the registry's objects only. Extensions add their box in any case, and it
    // may be empty.
    for (const RenderAreaExtension* extension : extensions())
        boxes.push_back(extension->sceneBox());
    return boxes;
}

void QvRenderArea::resetView() {
    // Of objects far apart, the view frames the part that holds the most, which it can show.
    const Eigen::AlignedBox3d shown = framedPart(sceneBoxes(false, true));
    fitToBox(shown.isEmpty() ? framedPart(sceneBoxes(true, true)) : shown);
}

void QvRenderArea::zoomTo(const AbstractRenderedObject& renderer) {
    // The framing box comes without the renderer's own transform, so that is applied to frame the
    // object where it is drawn. An object with an empty box leaves the camera, the tools and the
    // clipping as they are.
    if (const Eigen::AlignedBox3d box = renderer.framingBox(); !box.isEmpty())
        fitToBox(transformBoundingBox(box, renderer.transform()));
}

void QvRenderArea::animateCameraTo(const WorldPose& pose, bool leaveMode) {
    m_navigation->animateCameraTo(pose, leaveMode);
}

bool QvRenderArea::isAnimating() const {
    return m_navigation->isAnimating();
}

bool QvRenderArea::isCameraMoving() const {
    return m_navigation->isCameraMoving() || m_pipeline->isDrawingPieces() || m_pipeline->lastFrameMoving();
}

bool QvRenderArea::isStill() const {
    return !m_framePending && !isCameraMoving() && !m_pipeline->awaitReadying();
}

bool QvRenderArea::isReadyingFrames() const {
    return m_pipeline->isReadyingFrames();
}

void QvRenderArea::setSphericalImageMode(const SphericalPoseRender* pose) {
    if (pose)
        m_navigation->enterPanorama(pose->externalView());
    else
        m_navigation->leavePanorama(true);
}

bool QvRenderArea::isInSphericalImageMode() const {
    return m_navigation->panorama() != nullptr;
}

QPoint QvRenderArea::lastMousePos() const {
    return m_navigation->lastMousePos();
}

void QvRenderArea::setBaseCursor(const QCursor& cursor) {
    m_navigation->setBaseCursor(cursor);
}

// Additions and child widgets

void QvRenderArea::addExtension(RenderAreaExtension* extension) {
    // The list holds `QPointer`s, which become null when an extension is destroyed. Nothing
    // removes them at that moment, so the dead entries are swept out here and skipped in
    // `extensions()`.
    std::erase(m_extensions, nullptr);
    m_extensions.insert(m_extensions.begin(), extension);
    connect(extension, &RenderAreaExtension::requestUpdate, this, &QvRenderArea::requestFrame);
    connect(extension, &RenderAreaExtension::requestPassUpdate, this, &QvRenderArea::requestPassFrame);
    connect(extension, &RenderAreaExtension::requestLiveUpdate, this, &QvRenderArea::requestLiveFrame);
    // Qt clears the `QPointer`s before it sends `destroyed`, so the frame asked for here is drawn
    // without the extension.
    connect(extension, &QObject::destroyed, this, &QvRenderArea::requestFrame);
    requestFrame();
}

std::vector<RenderAreaExtension*> QvRenderArea::extensions() const {
    // A copy, so that an extension added while a caller walks the list does not disturb the walk.
    // The plain pointers are for use at once, not to be kept.
    std::vector<RenderAreaExtension*> alive(m_extensions.begin(), m_extensions.end());
    std::erase(alive, nullptr);
    return alive;
}

void QvRenderArea::setExtraToolbar(QvViewerToolbar* toolbar) {
    if (toolbar->parentWidget() != this)
        toolbar->setParent(this);
    m_extraToolbar = toolbar;
    connect(toolbar, &QvViewerToolbar::resized, this, &QvRenderArea::placeChildren);
    placeChildren();
}

int QvRenderArea::mainToolbarHeight() const {
    return m_mainToolbar->height();
}

void QvRenderArea::setButtonsVisible(bool visible) {
    m_mainToolbar->setVisible(visible);
    m_auxiliaryToolbar->setVisible(visible);
}

// The extra toolbar is placed from the auxiliary one's new position, so it has to come after it.
// In a view 1000 wide, an auxiliary toolbar of 200 lands at x = 1000 - 200 - 12 = 788, and an
// extra one of 100 at 788 - 100 - 12 = 676. In a view 800 high, the legend starts at 100 and is
// 600 tall.
void QvRenderArea::placeChildren() {
    constexpr int kMargin = 12;
    constexpr int kLegendWidth = 60;
    const auto placeLeftOf = [this](QWidget& toolbar, int right) {
        toolbar.move(right - toolbar.width() - kMargin, height() - toolbar.height() - kMargin);
    };
    m_mainToolbar->move(kMargin, kMargin);
    placeLeftOf(*m_auxiliaryToolbar, width());
    // The pointer becomes null if the toolbar is destroyed by its owner, and then nothing is
    // placed.
    if (m_extraToolbar)
        placeLeftOf(*m_extraToolbar, m_auxiliaryToolbar->x());
    m_legend->setGeometry(kMargin, height() / 8, kLegendWidth, 3 * height() / 4);
}

// Frames

void QvRenderArea::initializeGL() {
    m_pipeline->initialize();
}

void QvRenderArea::requestFrame() {
    // Parts still send signals while the destructor takes them down, when the pipeline is already
    // gone.
    if (m_pipeline)
        m_pipeline->invalidateScene();
    // `update` merges several requests into one later paint. This flag records that one is due, so
    // that `drawPendingFrame` can draw earlier.
    m_framePending = true;
    update();
}

void QvRenderArea::requestLiveFrame() {
    if (m_pipeline)
        m_pipeline->keepSceneForLiveFrames();
    m_framePending = true;
    update();
}

void QvRenderArea::requestPassFrame() {
    if (m_pipeline)
        m_pipeline->invalidatePasses();
    m_framePending = true;
    update();
}

void QvRenderArea::paintGL() {
    // A paint that comes from within the base's resize draws nothing. It only arranges for the
    // copy to be held back and asks for a real frame, which replaces the buffer's content
    // afterwards.
    if (m_resizing) {
        holdResizeCopy();
        requestFrame();
        return;
    }
    // Cleared before drawing, not after: a request made while the frame is drawn then stays
    // pending instead of being lost.
    m_framePending = false;
    m_pipeline->draw(extensions());
}

// Where the widget's buffer is multisampled, the base copies the samples of the buffer that a resize has just made
// into the texture that the window composes, right after the resize's paint: a copy of the whole view, long with a
// software renderer, of a buffer that holds nothing yet. The texture is composed only once the frame asked for has
// replaced it. A blit obeys the scissor test: an empty scissor has the copy write nothing, and the state is set back
// once the base is done.
void QvRenderArea::holdResizeCopy() {
    QOpenGLFunctions& functions = *context()->functions();
    m_heldScissor.emplace();
    m_heldScissor->enabled = functions.glIsEnabled(GL_SCISSOR_TEST);
    // The four values are x, y, width and height, in the order in which `releaseResizeCopy` hands
    // them back.
    functions.glGetIntegerv(GL_SCISSOR_BOX, m_heldScissor->box.data());
    functions.glEnable(GL_SCISSOR_TEST);
    functions.glScissor(0, 0, 0, 0);
}

void QvRenderArea::releaseResizeCopy() {
    // Taken and cleared in one step, so a second call does nothing. It is also empty when the
    // resize brought no paint.
    const std::optional<HeldScissor> held = std::exchange(m_heldScissor, std::nullopt);
    if (!held || !context())
        return;
    // The base's work in between may have left another context current, or none, and the state
    // must go back into the one it was read from.
    makeCurrent();
    QOpenGLFunctions& functions = *context()->functions();
    const auto& [x, y, width, height] = held->box;
    functions.glScissor(x, y, width, height);
    held->enabled ? functions.glEnable(GL_SCISSOR_TEST) : functions.glDisable(GL_SCISSOR_TEST);
}

// `repaint` would not do: Qt postpones it when the window was composed a moment ago. What is drawn for a pick or a
// capture is the still scene, with everything that frames on show may still leave out.
void QvRenderArea::drawPendingFrame() {
    // Three things make the last frame unfit: a newer one was asked for, it was drawn in motion,
    // or something still waits to be readied. Otherwise nothing is drawn, and repeated picks in a
    // still view reuse the frame. Before the first frame nothing is drawn either, so `capture` has
    // none to return.
    if ((m_framePending || m_pipeline->lastFrameMoving() || m_pipeline->awaitReadying()) && m_pipeline->hasFrame()) {
        m_framePending = false;
        m_pipeline->draw(extensions(), true);
    }
}

void QvRenderArea::toggleOrthoplaneBox(bool shown) {
    if (!m_orthoplaneBox) {
        // Hiding a box that was never shown makes nothing.
        if (!shown)
            return;
        m_orthoplaneBox = std::make_shared<QvOrthoplaneBox>();
        // Measured before the box is added as an extension, so it does not count itself. An empty
        // scene has no usable centre, and the world centre takes its place.
        const Eigen::AlignedBox3d scene = framedPart(sceneBoxes(false, true));
        m_orthoplaneBox->resetAround(scene.isEmpty() ? m_rig.worldCenter() : scene.center());
        m_orthoplaneRender = std::make_unique<OrthoplaneBoxRender>(m_orthoplaneBox, m_rig.camera());
        connect(m_orthoplaneBox.get(), &QvOrthoplaneBox::changed, this, &QvRenderArea::requestFrame);
        addExtension(m_orthoplaneRender.get());
    }
    m_orthoplaneBox->setEnabled(shown);
}

FlightPlayback& QvRenderArea::flightPlayback() {
    if (!m_flightPlayback)
        m_flightPlayback = std::make_unique<FlightPlayback>(*this);
    return *m_flightPlayback;
}

QImage QvRenderArea::capture() {
    drawPendingFrame();
    return m_pipeline->lastFrame();
}

QImage QvRenderArea::screenCapture() {
    AbstractRenderedObject& marker = m_registry->worldCenter();
    // Remembered so that a marker that was hidden before the capture stays hidden after it.
    const bool wasVisible = marker.isVisible();
    marker.setVisible(false);
    const QImage image = capture();
    marker.setVisible(wasVisible);
    // Started only once the image is taken, so the flash is not in it.
    startFlashAnimation();
    return image;
}

void QvRenderArea::startFlashAnimation() {
    m_pipeline->flash().start();
}

bool QvRenderArea::hasFlashAnimation() const {
    return m_pipeline->flash().isVisible();
}

void QvRenderArea::setFontSize(int points) {
    m_pipeline->setFontSize(points);
    requestFrame();
}
