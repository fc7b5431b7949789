/*
 * Shows a project's CAD geometry in a 3D view, together with the item being edited, and links the
 * view's input and snapping to the controller. The stored project and the current item each have a
 * cache for snapping and a drawing for the graphics card, filled from the same batch, so an edit
 * rebuilds only the current pair. requestPassUpdate asks for the stored drawing to be drawn again,
 * requestLiveUpdate for what changes over it. renderPass draws the geometry and paintPass the
 * texts, markers and info box. Without a controller the stored drawing is still shown, but nothing
 * can be edited.
 */
#include "view/cad/overlay/cad_layer.h"

#include "project/project.h"
#include "view/cad/overlay/cad_labels.h"
#include "view/cad/overlay/cad_overlays.h"
#include "view/cad/overlay/rendered_providers.h"
#include "view/camera/render_area_camera.h"
#include "view/render/gl/shader_pass.h"
#include "view/render/render_area.h"
#include "view/render/renderer_registry.h"
#include "view/render/renderers/point_cloud_render.h"
#include "view/widgets/cad/cad_input_widget.h"
#include "view/widgets/look/painter_wrapper.h"
#include "view/widgets/models/display_texts.h"
#include "view/widgets/models/view_model.h"
#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStatusBar>

namespace {

using H = RenderUtility::GeometryDataCurrentItem;
using Hovered = cad::Controller::HoveredItem;

/// Until the first frame has asked OpenGL.
constexpr float kUnknownWidthLimit = 10;

// hoveredItem returns a reference, so without a controller it needs a null pointer that outlives
// the call.
const std::shared_ptr<Hovered::Base>& emptyHovered() {
    static const std::shared_ptr<Hovered::Base> empty;
    return empty;
}

/// The vertices of a polyline, local to the view.
std::vector<QVector3D> localVertices(const drawing::AbstractPolyline& polyline, const Eigen::Vector3d& offset) {
    std::vector<QVector3D> vertices;
    vertices.reserve(std::size_t(polyline.vertices.size()));
    for (const drawing::Vertex& vertex : polyline.vertices) {
        // The sum is formed in double and narrowed afterwards. The callers pass an origin minus
        // the world centre, so large coordinates cancel before the narrowing; a float keeps only
        // about seven digits.
        const Eigen::Vector3d local = vertex.position.cast<double>() + offset;
        vertices.emplace_back(float(local.x()), float(local.y()), float(local.z()));
    }
    return vertices;
}

QVector3D localPoint(const Eigen::Vector3f& position, const Eigen::Vector3d& offset) {
    const Eigen::Vector3d local = position.cast<double>() + offset;
    return {float(local.x()), float(local.y()), float(local.z())};
}

/// The measurement of a hovered measurement, vertex or midpoint.
const drawing::Measurement* hoveredMeasurement(const Hovered::Base* item) {
    using M = drawing::Measurement;
    // The pointer returned leads into `item` and is good only while that item lives. A null item
    // fails the casts and gives null.
    if (const auto* whole = dynamic_cast<const Hovered::Item<M, Hovered::MeasurementParams>*>(item))
        return &whole->element;
    if (const auto* vertex = dynamic_cast<const Hovered::Item<M, Hovered::MeasurementVertexParams>*>(item))
        return &vertex->element;
    if (const auto* midpoint = dynamic_cast<const Hovered::Item<M, Hovered::MeasurementMidpointParams>*>(item))
        return &midpoint->element;
    return nullptr;
}

} // namespace

// Wires the sinks and the controller before any geometry arrives, then takes over the renderers
// that the view already holds, then listens for later ones. The first fill of the project cache
// and the first state of the plane are set by hand at the end, since signals report only changes.
QvCadLayer::QvCadLayer(QvRenderArea* view, ControllerHandle controller)
    : RenderAreaExtension(view),
      m_view(view),
      m_controller(std::move(controller)),
      m_cloudView(std::make_unique<RigCloudSnapView>(view->rig())),
      m_ucs(std::make_unique<UCSSnapperAggregator>(view->camera(), m_controller)),
      m_point(std::make_unique<PointSnapperAggregator>(view->camera(), m_projectCache, m_currentCache)),
      m_cloud(std::make_unique<CloudSnapperAggregator>(view->camera(), *m_cloudView)),
      m_line(std::make_unique<LineSnapperAggregator>(view->camera(), m_projectCache, m_currentCache, m_controller)),
      m_circle(std::make_unique<CircleSnapperAggregator>(view->camera(), m_projectCache, m_currentCache)),
      m_measurement(
          std::make_unique<MeasurementSnapperAggregator>(view->camera(), m_projectCache, m_currentCache, m_controller)),
      m_volume(std::make_unique<VolumeSurfaceAggregator>(view->camera())),
      m_triangle(std::make_unique<TriangleAreaAggregator>(view->camera())),
      m_functions(std::make_unique<FunctionsSnapperAggregator>(view->camera(), m_projectCache, m_controller)),
      m_handler(view, m_controller),
      m_infoBox(view->csHandler()) {
    // The handler passes input on through these sinks, so an aggregator missing from this list
    // would not take part in it.
    for (AbstractSnapperAggregator* aggregator : std::initializer_list<AbstractSnapperAggregator*>{
             m_ucs.get(), m_point.get(), m_cloud.get(), m_line.get(), m_circle.get(), m_measurement.get(),
             m_volume.get(), m_triangle.get(), m_functions.get()})
        aggregator->appendSinks(m_handler.sinks);
    connectController();
    followPointSnapping();
    followHoveredPoints();

    for (const auto& renderer : view->renderers().pointClouds())
        addCloud(renderer.get());
    for (const auto& renderer : view->renderers().meshes())
        addSurface(renderer.get());
    for (const auto& renderer : view->renderers().volumes())
        addSurface(renderer.get());
    // Covers renderers that come after the loops above; anything that is not a point cloud goes to
    // addSurface, which sorts out the kinds.
    connect(view, &QvRenderArea::rendererAdded, this, [this](AbstractRenderedObject* renderer) {
        if (auto* cloud = qobject_cast<PointCloudRender*>(renderer))
            addCloud(cloud);
        else
            addSurface(renderer);
    });
    connect(view, &QvRenderArea::transformBoxOpened, this, &QvCadLayer::holdBackCloud);
    connect(view, &QvRenderArea::transformBoxClosed, this, &QvCadLayer::restoreHeldBackCloud);
    // While the camera is being steered the same mouse and key events must not reach the tools, so
    // the handler is switched off until it ends.
    connect(view, &QvRenderArea::navigationStarted, this, [this] { setInputBlocked(true); });
    connect(view, &QvRenderArea::navigationEnded, this, [this] { setInputBlocked(false); });
    // Both caches hold vertices relative to the world centre, so a new centre makes the two of
    // them out of date at once.
    connect(view, &QvRenderArea::worldCenterChanged, this, [this] {
        rebuildProjectCache();
        rebuildCurrentItemCache();
    });
    connect(view, &QvRenderArea::tabChanged, this, &QvCadLayer::rebuildProjectCache);
    // The connections belong to the geometry data present now; without a project there is none to
    // follow.
    if (const auto data = geometryData()) {
        connect(data.get(), &MorvaneGeometryData::geomDataModelChanged, this, &QvCadLayer::rebuildProjectCache);
        connect(data.get(), &MorvaneGeometryData::geomDataRenderedChanged, this, &QvCadLayer::rebuildProjectCache);
    }
    connect(this, &QvCadLayer::currentItemChanged, this, &QvCadLayer::rebuildCurrentItemCache);
    connect(this, &QvCadLayer::hoveredItemChanged, this, &RenderAreaExtension::requestLiveUpdate);
    connect(this, &QvCadLayer::selectAreaChanged, this, &RenderAreaExtension::requestLiveUpdate);
    connect(this, &QvCadLayer::infoDataChanged, this, [this](std::shared_ptr<InfoData::AbstractData> info) {
        m_infoBox.setInfoData(std::move(info));
        Q_EMIT requestLiveUpdate();
    });
    connect(this, &QvCadLayer::baseCursorChanged, view, &QvRenderArea::setBaseCursor);
    // Each frame shown gives prepareOnStillFrames a turn; it goes quiet by itself after a few.
    connect(view, &QOpenGLWidget::frameSwapped, this, &QvCadLayer::prepareOnStillFrames);
    // The layer learns from this filter when the pointer enters or leaves the view.
    view->installEventFilter(this);
    connect(this, &RenderAreaExtension::requestUpdate, view, &QvRenderArea::requestFrame);
    connect(this, &RenderAreaExtension::requestPassUpdate, view, &QvRenderArea::requestPassFrame);
    // The areas of selected measurements are shaded in the stored drawing, so a changed selection
    // needs that drawn again and not just the live part.
    if (m_controller)
        connect(m_controller.get(), &cad::Controller::selectedItemsChanged, this,
                &RenderAreaExtension::requestPassUpdate);
    connect(this, &QvCadLayer::currentItemChanged, this, &QvCadLayer::updateTypedEntry);
    rebuildProjectCache();
    makeInputToolbar();
    view->addExtension(this);

    // The plane is an extension of its own that the layer owns, and is visible on the CAD tab
    // only.
    m_plane = std::make_unique<PlaneRender>(*view);
    view->addExtension(m_plane.get());
    connect(this, &QvCadLayer::planePointsChanged, this, &QvCadLayer::updatePlane);
    connect(this, &QvCadLayer::planeChangingChanged, m_plane.get(),
            [this] { m_plane->setChanging(m_controller && m_controller->isPlaneChanging()); });
    connect(view, &QvRenderArea::tabChanged, m_plane.get(),
            [this](TabMode tab) { m_plane->setVisible(tab == TabMode::Cad); });
    m_plane->setVisible(view->tab() == TabMode::Cad);
    updatePlane();
    // A child of the plane's renderer, which it leaves the snapper with.
    m_triangle->snapper().addProvider(new PlaneTriangleProviderWrapper(m_plane.get()));
}

QvCadLayer::~QvCadLayer() {
    // The toolbar is a child of the view and would outlive the layer, along with a connection
    // whose lambda uses `this`. Deleting it ends that connection too; a null pointer, as without a
    // controller, is harmless.
    delete m_inputToolbar;
}

void QvCadLayer::followPointSnapping() {
    if (!m_controller)
        return;
    // On a change of the value only: an owner that greys the switch out leaves the tool alone.
    connect(&m_view->viewModel(), &MorViewModel::PointSnappingChanged, this,
            [this, on = m_view->viewModel().pointSnapping.value](bool value) mutable {
                // The lambda remembers the last value and swaps in the new one: if true is
                // reported while it already holds true, nothing is posted; a following false posts
                // NoTool.
                if (std::exchange(on, value) != value)
                    m_controller->postToolSwitch(value ? cad::Controller::PointSnapping : cad::Controller::NoTool);
            });
}

// The status bar is not owned. With a null pointer the hovered coordinates are simply not shown.
void QvCadLayer::setStatusBar(QStatusBar* statusBar) {
    m_statusBar = statusBar;
}

void QvCadLayer::followHoveredPoints() {
    connect(m_cloud.get(), &CloudSnapperAggregator::pointHovered, this, &QvCadLayer::showHoveredPoint);
    connect(m_cloud.get(), &CloudSnapperAggregator::pointReset, this, &QvCadLayer::clearHoveredPoint);
    connect(m_triangle.get(), &TriangleAreaAggregator::pointHovered, this, &QvCadLayer::showHoveredPoint);
    connect(m_triangle.get(), &TriangleAreaAggregator::pointReset, this, &QvCadLayer::clearHoveredPoint);
    // Its text would still be in the old units.
    connect(m_view->csHandler(), &CsHandler::changed, this, &QvCadLayer::clearHoveredPoint);
}

void QvCadLayer::showHoveredPoint(const RenderUtility::SimplePoint& point, const Origin& origin) {
    // The point is local to `origin`; it is widened to double before the two are added, so that
    // the text shows full coordinates without rounding to float.
    if (m_statusBar)
        m_statusBar->showMessage(coordinatesText(*m_view->csHandler(), origin + point.position.cast<double>()));
}

void QvCadLayer::clearHoveredPoint() {
    if (m_statusBar)
        m_statusBar->clearMessage();
}

// Once the pointer has left the view, the status text, the info box and the pointer's overlays
// would speak of a place no longer pointed at.
void QvCadLayer::forgetPointedPlace() {
    clearHoveredPoint();
    m_pointerInView = false;
    m_infoBox.setInfoData({});
    Q_EMIT requestLiveUpdate();
}

// Returns false on every path, so the view still handles its events itself.
bool QvCadLayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view)
        return false;
    if (event->type() == QEvent::Leave)
        forgetPointedPlace();
    else if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && !m_pointerInView) {
        // Set by whichever of Enter or MouseMove comes first. The flag keeps the moves that follow
        // from each asking for an update.
        m_pointerInView = true;
        Q_EMIT requestLiveUpdate();
    }
    return false;
}

// Without a controller no field is made and m_input stays unset, which the other methods test
// before they use it.
void QvCadLayer::makeInputToolbar() {
    if (!m_controller)
        return;
    m_inputToolbar = new QvViewerToolbar(QvViewerToolbar::Horizontal, m_view);
    m_input = new CADInputWidget(m_view->csHandler());
    m_inputToolbar->addWidget(m_input);
    m_inputToolbar->hide();
    m_view->setExtraToolbar(m_inputToolbar);
    // The toolbar shows only while the field has a type to enter, and is resized because its
    // contents change with that type.
    connect(m_input, &CADInputWidget::typeChanged, m_inputToolbar, [this] {
        m_inputToolbar->setVisible(m_input->isActive());
        m_inputToolbar->adjustSize();
    });
    connect(m_input, &CADInputWidget::inputValueSet, this, &QvCadLayer::applyTypedValue);
}

void QvCadLayer::updateTypedEntry() {
    if (!m_input)
        return;
    // The controller is not tested here: the field exists only if there was one when it was made.
    const H& current = m_controller->currentItem();
    const drawing::AbstractPolyline* polyline = nullptr;
    int vertex = -1;
    if (const auto* line = current.itemAs<H::LineVertexItem>())
        std::tie(polyline, vertex) = std::pair(&line->element, line->vertex);
    else if (const auto* measurement = current.itemAs<H::MeasurementVertexItem>())
        std::tie(polyline, vertex) = std::pair(&measurement->element, measurement->vertex);
    // The length is that of the segment ending at the current vertex, so vertex 0 has none, and
    // vertex 2 is measured from vertex 1. Where there is no such segment, the field is put away.
    if (!polyline || vertex < 1 || vertex >= polyline->vertices.size()) {
        m_input->setType(CADInputWidget::None);
        return;
    }
    // Has to be read before setType, which turns the field active.
    const bool starts = !m_input->isActive();
    m_input->setType(CADInputWidget::Length);
    const double metres =
        (polyline->vertices[vertex].position - polyline->vertices[vertex - 1].position).cast<double>().norm();
    // A value that the user is typing is not overwritten while the vertex follows the pointer. The
    // field shows the unit of the first axis, and applyTypedValue converts back the same way.
    if (!m_input->hasInputFocus())
        m_input->setValue(metres / m_view->csHandler()->axis(1).unitFactor);
    // The view takes the focus back only when the field has just appeared, so keys go on reaching
    // the tools; later updates leave the focus where it is.
    if (starts)
        m_view->setFocus(Qt::OtherFocusReason);
}

void QvCadLayer::applyTypedValue(const QVariant& value) {
    if (!m_input || m_input->type() != CADInputWidget::Length)
        return;
    // The reverse of the division in updateTypedEntry: 10 typed with a factor of 0.3048 is applied
    // as 3.048 metres.
    m_controller->session().applyTypedLength(value.toDouble() * m_view->csHandler()->axis(1).unitFactor);
    m_view->setFocus(Qt::OtherFocusReason);
}

std::vector<QRect> QvCadLayer::shownToolbars() const {
    std::vector<QRect> shown;
    // Direct children only, because their geometry is given in the view's own coordinates, as the
    // labels are.
    for (const QvViewerToolbar* bar : m_view->findChildren<QvViewerToolbar*>(QString(), Qt::FindDirectChildrenOnly))
        if (bar->isVisible())
            shown.push_back(bar->geometry());
    return shown;
}

cadlabels::Clearance QvCadLayer::labelClearance() const {
    // The view's rectangle starts at (0, 0) so that it shares the coordinates of the toolbars,
    // whatever the view's place in its window.
    return {QRect(QPoint(), m_view->size()), shownToolbars()};
}

bool QvCadLayer::hasTextInputFocus() const {
    return m_input && m_input->hasInputFocus();
}

cad::WorkingPlane QvCadLayer::planeData() const {
    return m_controller ? m_controller->workingPlane() : cad::WorkingPlane{};
}

void QvCadLayer::updatePlane() {
    const cad::WorkingPlane plane = planeData();
    // Until the session has plane points, a zero normal is handed over in place of the working
    // plane's own; origin and axis are passed either way.
    const bool defined = m_controller && m_controller->session().hasPlanePoints();
    m_plane->setPlane({.origin = plane.point,
                       .normal = defined ? plane.normal : Eigen::Vector3d::Zero(),
                       .direction = plane.axis,
                       .points = m_controller ? m_controller->planePoints() : std::vector<Eigen::Vector3d>{}});
}

std::shared_ptr<MorvaneGeometryData> QvCadLayer::geometryData() const {
    return m_view->project() ? m_view->project()->geometryData() : nullptr;
}

void QvCadLayer::connectController() {
    if (!m_controller)
        return;
    using C = cad::Controller;
    C* c = m_controller.get();
    // Signal to signal: what the constructor and others connect to is the layer's own signal,
    // which simply stays silent when there is no controller.
    connect(c, &C::toolSwitched, this, &QvCadLayer::toolSwitched);
    connect(c, &C::infoDataChanged, this, &QvCadLayer::infoDataChanged);
    connect(c, &C::hoveredItemChanged, this, &QvCadLayer::hoveredItemChanged);
    connect(c, &C::currentItemChanged, this, &QvCadLayer::currentItemChanged);
    connect(c, &C::selectAreaChanged, this, &QvCadLayer::selectAreaChanged);
    connect(c, &C::selectAreaConfirmed, this, &QvCadLayer::selectInArea);
    connect(c, &C::baseCursorChanged, this, &QvCadLayer::baseCursorChanged);
    connect(c, &C::planeDataChanged, this, &QvCadLayer::planePointsChanged);
    connect(c, &C::planeChangingChanged, this, &QvCadLayer::planeChangingChanged);

    CloudSnapperAggregator* cloud = m_cloud.get();
    connect(c, &C::interpolateSnapperRadiusChanged, cloud, &CloudSnapperAggregator::setInterpolateRadius);
    connect(c, &C::cloudPointSnapperEnableChanged, cloud, &CloudSnapperAggregator::setCloudPointEnabled);
    connect(c, &C::interpolateSnapperEnableChanged, cloud, &CloudSnapperAggregator::setInterpolateEnabled);
    connect(c, &C::pointSnapperEnableChanged, m_point.get(), &AbstractSnapperAggregator::setEnabled);
    connect(c, &C::lineSnappersEnableChanged, m_line.get(), &AbstractSnapperAggregator::setEnabled);
    connect(c, &C::functionSnappersEnableChanged, m_functions.get(), &FunctionsSnapperAggregator::setFunction);
    connect(c, &C::circleSnappersEnableChanged, m_circle.get(), &AbstractSnapperAggregator::setEnabled);
    connect(c, &C::measurementSnappersEnableChanged, m_measurement.get(), &AbstractSnapperAggregator::setEnabled);
    connect(c, &C::volumeSnapperEnableChanged, m_volume.get(), &AbstractSnapperAggregator::setEnabled);
    connect(c, &C::triangleSnapperEnableChanged, m_triangle.get(), &AbstractSnapperAggregator::setEnabled);
    // The UCS and functions aggregators are not in this list, so changes of the snap modes do not
    // reach them from here.
    for (AbstractSnapperAggregator* aggregator :
         std::initializer_list<AbstractSnapperAggregator*>{cloud, m_point.get(), m_line.get(), m_circle.get(),
                                                           m_measurement.get(), m_volume.get(), m_triangle.get()}) {
        connect(c, &C::currentSnapModeChanged, aggregator, &AbstractSnapperAggregator::setSnapModes);
        connect(c, &C::snapByModesChanged, aggregator, &AbstractSnapperAggregator::setSnapByModes);
    }
}

void QvCadLayer::addCloud(PointCloudRender* renderer) {
    // A renderer that already has a provider is skipped, so adding it twice does not make its
    // points count twice.
    for (const auto& provider : m_clouds)
        if (provider->renderer() == renderer)
            return;
    m_clouds.push_back(std::make_unique<RenderedCloudProvider>(renderer));
    m_cloud->point.addProvider(m_clouds.back().get());
    // The provider of a removed cloud would leave the snapper waiting for trees that can never be built.
    connect(renderer, &QObject::destroyed, this, [this, provider = m_clouds.back().get()] {
        // Cleared before the provider is destroyed, or restoreHeldBackCloud would later add a
        // dangling pointer to the snapper.
        if (m_heldBack == provider)
            m_heldBack = nullptr;
        // Destroys the provider. The captured pointer stays valid until then even if the vector
        // grows, as each provider has its own allocation.
        std::erase_if(m_clouds, [provider](const auto& held) { return held.get() == provider; });
    });
}

// The provider is remembered only if the snapper did give it up, so that restoring does not add
// one that was not taken out here. It remains in m_clouds meanwhile.
void QvCadLayer::holdBackCloud(AbstractRenderedObject* renderer) {
    for (const auto& provider : m_clouds)
        if (provider->renderer() == renderer && m_cloud->point.removeProvider(provider.get()))
            m_heldBack = provider.get();
}

void QvCadLayer::restoreHeldBackCloud() {
    // The exchange empties m_heldBack, so closing the box a second time, or after the cloud has
    // gone, does nothing.
    if (RenderedCloudProvider* provider = std::exchange(m_heldBack, nullptr))
        m_cloud->point.addProvider(provider);
}

void QvCadLayer::addSurface(AbstractRenderedObject* renderer) {
    // The wrappers are children of their renderers, and leave the snappers with them.
    if (auto* mesh = qobject_cast<MeshRender*>(renderer))
        m_triangle->snapper().addProvider(new MeshTriangleProviderWrapper(mesh));
    else if (auto* volume = qobject_cast<VolumeRender*>(renderer))
        m_volume->snapper().addProvider(new VolumeProviderWrapper(volume));
}

void QvCadLayer::setInputBlocked(bool blocked) {
    m_inputBlocked = blocked;
    m_handler.enabled = !blocked;
}

const std::shared_ptr<Hovered::Base>& QvCadLayer::hoveredItem() const {
    return m_controller ? m_controller->hoveredItem() : emptyHovered();
}

std::optional<Eigen::Vector3d> QvCadLayer::hoveredPosition() const {
    // An item that is itself being edited gives no position; a tool would otherwise snap to the
    // very thing it moves.
    const auto& item = hoveredItem();
    if (!item || item->isCurrent)
        return std::nullopt;
    const auto snapped = [&](const Hovered::SnappedPoint& point) { return point.absolute(); };
    // Vertices are local to the item's origin, so that is added in double. An index outside the
    // polyline gives no position instead of reading past its end.
    const auto vertexOf = [&](const drawing::AbstractPolyline& line, int vertex) -> std::optional<Eigen::Vector3d> {
        if (vertex < 0 || vertex >= line.vertices.size())
            return std::nullopt;
        return line.vertices[vertex].position.cast<double>() + item->origin;
    };
    const auto midpointOf = [&](const drawing::AbstractPolyline& line, int a, int b) -> std::optional<Eigen::Vector3d> {
        const int n = line.vertices.size();
        // Accepts a segment in its running direction or the closing one. With four vertices (2, 3)
        // is valid, (3, 0) only on a closed line, and (0, 3) on neither.
        const bool consecutive = (b == a + 1 && b < n) || (line.closed && a == n - 1 && b == 0);
        if (a < 0 || !consecutive)
            return std::nullopt;
        return (line.vertices[a].position.cast<double>() + line.vertices[b].position.cast<double>()) / 2 + item->origin;
    };
    using drawing::Circle, drawing::Line, drawing::Measurement, drawing::Point;
    Hovered::Base* base = item.get();
    if (auto* cloud = dynamic_cast<Hovered::Item<unsigned long long, Hovered::PointcloudPointParams>*>(base))
        return snapped(cloud->snappedPoint);
    if (auto* triangle = dynamic_cast<Hovered::Item<unsigned long long, Hovered::TrianglePointParams>*>(base))
        return snapped(triangle->snappedPoint);
    if (auto* line = dynamic_cast<Hovered::Item<Line, Hovered::LineParams>*>(base))
        return snapped(line->snappedPoint);
    if (auto* line = dynamic_cast<Hovered::Item<Line, Hovered::LineVertexParams>*>(base))
        return vertexOf(line->element, line->vertex);
    if (auto* line = dynamic_cast<Hovered::Item<Line, Hovered::LineMidpointParams>*>(base))
        return midpointOf(line->element, line->firstVertex, line->secondVertex);
    if (auto* m = dynamic_cast<Hovered::Item<Measurement, Hovered::MeasurementParams>*>(base))
        return snapped(m->snappedPoint);
    if (auto* m = dynamic_cast<Hovered::Item<Measurement, Hovered::MeasurementVertexParams>*>(base))
        return vertexOf(m->element, m->vertex);
    if (auto* m = dynamic_cast<Hovered::Item<Measurement, Hovered::MeasurementMidpointParams>*>(base))
        return midpointOf(m->element, m->firstVertex, m->secondVertex);
    if (auto* circle = dynamic_cast<Hovered::Item<Circle, Hovered::CircleParams>*>(base))
        return snapped(circle->snappedPoint);
    if (auto* centre = dynamic_cast<Hovered::Item<Circle, Hovered::CircleCenterParams>*>(base))
        return centre->element.center.cast<double>() + item->origin;
    if (auto* point = dynamic_cast<Hovered::Item<Point, Hovered::PointParams>*>(base))
        return point->element.location.cast<double>() + item->origin;
    return std::nullopt;
}

bool QvCadLayer::isIdle() const {
    if (!m_controller)
        return true;
    const int tool = m_controller->currentTool();
    // Relies on the order of the tool enumerators: each value from DrawLine to MeasureArea counts
    // as drawing, so inserting or moving one there changes what is idle.
    const bool drawing = tool >= cad::Controller::DrawLine && tool <= cad::Controller::MeasureArea;
    return !drawing && m_controller->isCurrentItemEmpty();
}

void QvCadLayer::selectInArea(bool append) {
    const QRect area = m_controller->session().selectArea();
    // A box dragged leftward selects by crossing. The points take no such flag, as a point is
    // either in the box or not.
    const bool crossing = area.isValid() && m_controller->session().isSelectAreaLeftward();
    m_controller->session().applyAreaSelection(append, m_line->linesInRect(area, crossing),
                                               m_circle->circlesInRect(area, crossing), m_point->pointsInRect(area),
                                               m_measurement->measurementsInRect(area, crossing));
}

bool QvCadLayer::shows() const {
    const TabMode tab = m_view->tab();
    return tab == TabMode::PointClouds || tab == TabMode::Meshes || tab == TabMode::Cad;
}

void QvCadLayer::rebuildProjectCache() {
    RenderUtility::GeometryDataBatch batch;
    const auto data = geometryData();
    // The CAD tab shows the geometry even when it is switched off for rendering; the other tabs
    // follow the switch. When it is not shown, the empty batch still goes on and clears both
    // drawing and snapping.
    const bool shown = data && (data->isRendered() || m_view->tab() == TabMode::Cad);
    // Kept beside the bounds, which are gathered relative to it, so that sceneBox can turn them
    // back into absolute coordinates.
    m_sceneOrigin = m_view->camera().worldCenter();
    m_bounds = {};
    if (shown)
        RenderUtility::appendGeometryData(data, m_sceneOrigin, m_bounds, batch);
    // The drawing has to read the batch first, because the next step moves it into the cache.
    m_projectDrawing.assign(batch);
    m_projectCache.setBatch(std::move(batch));
    Q_EMIT requestPassUpdate();
}

// Reduces the options to the part that decides which elements are drawn. The colour function is
// left out, as std::function objects cannot be compared with each other.
QvCadLayer::DrawnElements QvCadLayer::drawnElements(const CadDrawOptions& options) {
    return {options.skippedLine, options.skippedCircle, options.skippedPoint, options.skippedMeasurement,
            options.shadedMeasurements};
}

void QvCadLayer::rebuildCurrentItemCache() {
    RenderUtility::GeometryDataBatch batch;
    // Without a controller an empty batch is assigned, so nothing is left of an earlier item.
    if (m_controller) {
        RenderUtility::BatchBounds bounds;
        Eigen::Vector3d origin = m_view->camera().worldCenter();
        RenderUtility::appendCurrentItem(m_controller->currentItem(), geometryData(), origin, bounds, batch);
    }
    m_currentDrawing.assign(batch);
    m_currentCache.setBatch(std::move(batch));
    if (m_storedDrawn && *m_storedDrawn == drawnElements(storedDrawOptions()))
        Q_EMIT requestLiveUpdate();
    else
        Q_EMIT requestPassUpdate();
}

CadDrawOptions QvCadLayer::storedDrawOptions() const {
    CadDrawOptions options;
    const auto data = geometryData();
    // The data is captured as a shared pointer, so the function keeps it alive. An index outside
    // the measurements, such as -1, is white, and a layer without a colour black.
    options.areaColor = [data](int index) {
        if (!data || index < 0 || index >= data->measurements().size())
            return QColor(Qt::white);
        const drawing::Layer layer = RenderUtility::layerOf(data.get(), data->measurements()[index].layerId);
        return layer.color ? QColor(*layer.color) : QColor(Qt::black);
    };
    if (!m_controller)
        return options;
    const auto& current = m_controller->currentItem();
    // What is being edited is drawn from the current item's own batch; leaving it in the stored
    // drawing as well would show the old shape beneath the new one.
    if (auto* line = current.itemAs<H::LineItem>())
        options.skippedLine = line->effectiveIndex();
    else if (auto* vertex = current.itemAs<H::LineVertexItem>())
        options.skippedLine = vertex->effectiveIndex();
    else if (auto* circle = current.itemAs<H::CircleItem>())
        options.skippedCircle = circle->effectiveIndex();
    else if (auto* point = current.itemAs<H::PointItem>())
        options.skippedPoint = point->index;
    else if (auto* m = current.itemAs<H::MeasurementItem>())
        options.skippedMeasurement = m->effectiveIndex();
    else if (auto* mv = current.itemAs<H::MeasurementVertexItem>())
        options.skippedMeasurement = mv->effectiveIndex();
    options.shadedMeasurements = m_controller->session().selectedIndices(cad::MeasurementElement);
    return options;
}

// The view's readying draws a thing first writing no colours, then writing them, which has the driver make the code of
// its fragment stage for the frames' state: a kind of drawing is ready once drawn so.
bool QvCadLayer::readiesWhatFramesDraw() {
    // Outside the view's readying this is true, so an ordinary frame is enough to count a kind of
    // drawing as prepared.
    return !ShaderPass::isReadying() || ShaderPass::readyingWritesColours();
}

void QvCadLayer::renderPass(GlPass pass, const QvRenderAreaCamera& camera) {
    if ((pass != GlPass::Drawing && pass != GlPass::LiveDrawing) || !shows())
        return;
    // Asked on the first draw and then kept, since OpenGL can be queried only with a context
    // current. Overlays painted before that use kUnknownWidthLimit.
    if (!m_widthLimit)
        m_widthLimit = openGlWidthLimit();
    Placement placement;
    // The batches were built relative to the world centre, so the same point has to be the origin
    // that they are placed at.
    placement.origin = camera.worldCenter();
    placement.clipped = true;
    const CadDrawOptions options = storedDrawOptions();
    if (pass == GlPass::Drawing) {
        m_projectDrawing.draw(camera, placement, m_projectCache.batch(), options);
        // Recorded at the moment of drawing, because rebuildCurrentItemCache compares against what
        // is really on the screen.
        m_storedDrawn = drawnElements(options);
        return;
    }
    CadDrawOptions current;
    if (m_controller && m_controller->isMeasureAreaTool())
        current.shadedMeasurements = {-1};
    current.areaColor = options.areaColor;
    // Done with the live pass itself, so it runs in the state that later live draws will use;
    // while readying without colours it is repeated in the next one.
    if (!m_currentDrawingPrepared) {
        prepareCurrentDrawing(camera, placement, current);
        m_currentDrawingPrepared = readiesWhatFramesDraw();
    }
    m_currentDrawing.draw(camera, placement, m_currentCache.batch(), current);
}

// Draws a line and a point where the camera cannot see them, so that the first stroke of a tool
// finds its drawing programs ready.
void QvCadLayer::prepareCurrentDrawing(const QvRenderAreaCamera& camera, const Placement& placement,
                                       const CadDrawOptions& options) {
    const QVector3D back = -camera.viewDirection().normalized();
    // One unit behind the eye, with the line leading one unit further. From an eye at (0, 0, 5)
    // looking along (0, 0, -1), the line runs from (0, 0, 6) to (0, 0, 7).
    const QVector3D behind = camera.eyePosition() + back;
    drawing::Line line;
    line.appendVertex(Eigen::Vector3f::Zero());
    line.appendVertex(Eigen::Vector3f(back.x(), back.y(), back.z()));
    const drawing::Point point;
    const Eigen::Vector3d offset(behind.x(), behind.y(), behind.z());
    const auto data = geometryData();
    RenderUtility::GeometryDataBatch batch;
    RenderUtility::BatchBounds bounds;
    RenderUtility::appendLine(data.get(), offset, line, 0, batch, bounds, true);
    RenderUtility::appendPoint(data.get(), offset, point, 0, batch, bounds, true);
    CadDrawing unseen;
    unseen.assign(batch);
    unseen.draw(camera, placement, batch, options);
}

void QvCadLayer::paintPass(PainterPass pass, const QvRenderAreaCamera& camera, QPainter* painter) {
    if (pass == PainterPass::InfoBox) {
        // One step in each frame, so the cost of preparing is spread over several. A step counts
        // only when readiesWhatFramesDraw says so, and is otherwise repeated.
        if (shows() && m_overlaysPrepared < kOverlayPreparations) {
            prepareOverlays(camera, painter, m_overlaysPrepared);
            m_overlaysPrepared += readiesWhatFramesDraw() ? 1 : 0;
        }
        // The box hangs on a point in space, so it is not painted when that point has no image in
        // the window.
        if (const auto info = m_infoBox.infoData())
            if (const auto anchor = camera.project(info->absolute()))
                m_infoBox.paint(anchor->toPoint(), painter, QRect(QPoint(), m_view->size()), shownToolbars());
        return;
    }
    const bool volumes = m_view->tab() == TabMode::Volumes;
    if (pass != PainterPass::Drawing || !(shows() || volumes))
        return;
    const auto data = geometryData();
    const CadOverlayPainter overlay(camera, painter, data.get(), m_widthLimit.value_or(kUnknownWidthLimit));
    // There the tool only points at the surfaces of volumes, and the drawing is not shown.
    if (volumes) {
        paintCadHoverOverlay(overlay, overlayState());
        return;
    }
    // Later calls paint over earlier ones: the stored elements lie at the bottom, the current item
    // and the selection above them, and what is hovered on top. The stored step leaves the current
    // measurement and point out, and the two calls after it supply them.
    paintStoredElements(overlay);
    paintMeasurements(overlay, false);
    paintCurrentPointLabels(overlay);
    const CadOverlayState state = overlayState();
    paintCadCurrentOverlay(overlay, state);
    paintSelectionLabels(overlay);
    if (m_controller)
        paintSelectArea(painter, m_controller->session().selectArea(), m_controller->session().isSelectAreaLeftward());
    paintCadHoverOverlay(overlay, state);
}

void QvCadLayer::prepareOverlays(const QvRenderAreaCamera& camera, QPainter* painter, int step) const {
    constexpr double kMarkerRadius = 5;
    // Four times the longer side of the view to the left, for example x = -4000 in a view of 1000
    // by 800 pixels, so nothing painted there reaches the window.
    const QPointF unseen(-4.0 * std::max(m_view->width(), m_view->height()), 0);
    const CadOverlayPainter overlay(camera, painter, nullptr, m_widthLimit.value_or(kUnknownWidthLimit));
    // The painter draws a disc's outline and its fill each with a program of its own, whose code the driver makes in
    // the draw: a program at a step. Every marker's disc is drawn with these two, whatever its colours.
    if (step < 2) {
        overlay.paintDiscPart(unseen, kMarkerRadius, step == 0 ? MarkerStyle::ring() : MarkerStyle::snap(),
                              step == 0 ? DiscPart::Outline : DiscPart::Fill);
        return;
    }
    // A separate box, so that the data of the one on show is left untouched.
    InfoBoxRender box(m_view->csHandler());
    box.setInfoData(std::make_shared<InfoData::PointLocation>(Eigen::Vector3f::Zero(), camera.worldCenter()));
    box.paint(unseen.toPoint(), painter);
}

void QvCadLayer::prepareOnStillFrames() {
    constexpr int kFrames = 3;
    // A frame drawn coarsely while the camera moves would have its depths drawn again whole for the read.
    if (m_preparingFrames == kFrames || !shows() || m_view->isCameraMoving())
        return;
    // Only the first frame that qualifies reads a depth, a single pixel in the corner, so that the
    // first real pick does not have to set up that read. The counter is raised here, after the
    // test for zero.
    if (m_preparingFrames++ == 0)
        m_cloudView->nearestDepth(QPoint(0, 0), 1);
    // With kFrames at 3 the first and second frames each ask for another and the third does not;
    // after it the early return above holds for good. The extra frames give the overlay steps in
    // paintPass their turns without the user moving anything.
    if (m_preparingFrames < kFrames)
        Q_EMIT requestLiveUpdate();
}

// The pointers in the state are borrowed from the controller and the project, so it is built for
// one paint and not kept.
CadOverlayState QvCadLayer::overlayState() const {
    CadOverlayState state;
    state.controller = m_controller.get();
    state.data = geometryData().get();
    state.lineModes = effectiveSnapModes(*m_line);
    state.measurementModes = effectiveSnapModes(*m_measurement);
    state.picker = m_cloud->hoveredPoint();
    state.pointer = m_view->lastMousePos();
    state.pointerInView = m_pointerInView;
    return state;
}

// The pointer leads into the controller's current item and must not be held across a change of it.
// The measurement comes with its own origin, which its vertices are local to.
std::pair<const drawing::Measurement*, Origin> QvCadLayer::currentMeasurement() const {
    if (!m_controller)
        return {nullptr, Origin::Zero()};
    const H& current = m_controller->currentItem();
    if (auto* m = current.itemAs<H::MeasurementItem>())
        return {&m->element, m->origin};
    if (auto* mv = current.itemAs<H::MeasurementVertexItem>())
        return {&mv->element, mv->origin};
    return {nullptr, Origin::Zero()};
}

int QvCadLayer::currentMeasurementIndex() const {
    if (!m_controller)
        return -1;
    const H& current = m_controller->currentItem();
    // The index is that of the stored measurement which the edited one stands for; it is skipped
    // in the stored drawing, and it is part of the key of the stored image.
    if (auto* m = current.itemAs<H::MeasurementItem>())
        return m->effectiveIndex();
    if (auto* mv = current.itemAs<H::MeasurementVertexItem>())
        return mv->effectiveIndex();
    return -1;
}

int QvCadLayer::currentPointIndex() const {
    const auto* point = m_controller ? m_controller->currentItem().itemAs<H::PointItem>() : nullptr;
    return point ? point->index : -1;
}

void QvCadLayer::paintMeasurements(const CadOverlayPainter& overlay, bool stored) const {
    const auto data = geometryData();
    const cadlabels::Units units = cadlabels::Units::of(*m_view->csHandler());
    const Eigen::Vector3d& centre = overlay.camera().worldCenter();
    // Strokes are collected and painted together before any label, so that the line of one
    // measurement does not run over the text of another.
    MeasurementStrokes strokes;
    std::vector<std::pair<const drawing::Measurement*, Eigen::Vector3d>> labelled;
    const auto add = [&](const drawing::Measurement& measurement, const Eigen::Vector3d& origin, bool forced) {
        const drawing::Layer layer = RenderUtility::layerOf(data.get(), measurement.layerId);
        // The measurement being edited is forced, and so remains visible on a hidden layer.
        if (!forced && !layer.visible)
            return;
        strokes.add(overlay, measurement, origin, forced);
        labelled.emplace_back(&measurement, origin);
    };
    if (!stored) {
        if (const auto [measurement, origin] = currentMeasurement(); measurement)
            add(*measurement, origin, true);
    } else if (data) {
        const int skipped = currentMeasurementIndex();
        // The indices come from the batch as last built, so they are checked against the data as
        // it is now before they are used.
        for (int index : m_projectCache.batch().measurements.elementIndices)
            if (index != skipped && index >= 0 && index < data->measurements().size())
                add(data->measurements()[index], data->origin(), false);
    }
    strokes.paint(overlay.painter());
    QPainter* painter = overlay.painter();
    const cadlabels::Clearance clearance = labelClearance();
    for (const auto& [measurement, origin] : labelled) {
        const drawing::Layer layer = RenderUtility::layerOf(data.get(), measurement->layerId);
        const PainterWrapper guard(painter);
        // A measurement's label takes the displayed colour of the measurement, with black as the
        // fallback where its layer has none.
        painter->setPen(QColor(RenderUtility::displayColor(measurement->color, layer.color.value_or(0xff000000))));
        cadlabels::paintMeasurementLabels(painter, overlay.camera(), localVertices(*measurement, origin - centre),
                                          *measurement,
                                          overlay.lineWidth(measurement->lineWeight, measurement->layerId), units,
                                          cadlabels::Emphasis::None, clearance);
    }
}

bool QvCadLayer::StoredLabelsKey::operator==(const StoredLabelsKey& other) const {
    // Whatever changes the look of the stored image has to be a field of the key and compared
    // here; one that is left out would leave an old image on the screen.
    return screen == other.screen && clipBox == other.clipBox && viewport == other.viewport &&
           revision == other.revision && currentMeasurement == other.currentMeasurement &&
           currentPoint == other.currentPoint && units == other.units && font == other.font &&
           pixelRatio == other.pixelRatio && widthLimit == other.widthLimit && clearance == other.clearance;
}

void QvCadLayer::paintStoredElements(const CadOverlayPainter& overlay) {
    // Measurements and point labels of a large drawing cost many calls; they are painted once into an image and
    // repainted only when the camera, the drawing or what is edited changes.
    const RenderUtility::GeometryDataBatch& batch = m_projectCache.batch();
    const auto data = geometryData();
    if (batch.measurements.elementIndices.empty() && batch.points.elementIndices.empty() &&
        (!data || data->texts().isEmpty())) {
        // With nothing to paint, the label rectangles go along with the image, or points could
        // still be picked by labels that are no longer there.
        m_storedKey.reset();
        m_storedImage = {};
        m_projectCache.setPointLabelRects({});
        return;
    }
    QPainter* painter = overlay.painter();
    const QvRenderAreaCamera& camera = overlay.camera();
    const cadlabels::Units units = cadlabels::Units::of(*m_view->csHandler());
    // Values are compared rather than signals followed, so a change from any source is noticed at
    // the next paint. The cache's revision stands for the drawing itself.
    const StoredLabelsKey key{
        camera.screenMatrix(),
        camera.clipBox().boxTransform(),
        camera.viewport(),
        m_projectCache.revision(),
        currentMeasurementIndex(),
        currentPointIndex(),
        {units.lengthSymbol, units.lengthFactor, units.heightSymbol, units.heightFactor, units.decimals},
        painter->font(),
        m_view->devicePixelRatioF(),
        m_widthLimit.value_or(kUnknownWidthLimit),
        labelClearance()};
    if (!m_storedKey || !(*m_storedKey == key)) {
        const qreal ratio = key.pixelRatio;
        // The image has the screen's real pixels: a viewport of 800 by 600 at a ratio of 1.5 gives
        // 1200 by 900. Setting the same ratio on it lets the painting below go on in logical
        // pixels.
        QImage image((QSizeF(key.viewport.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            // The inner block ends this painter before the image is moved, as Qt requires of a
            // painter on an image. A new painter starts with defaults, so the settings of the
            // outer one are copied.
            QPainter imagePainter(&image);
            imagePainter.setRenderHints(painter->renderHints());
            imagePainter.setFont(painter->font());
            imagePainter.setPen(painter->pen());
            imagePainter.setBrush(painter->brush());
            const CadOverlayPainter stored(camera, &imagePainter, overlay.data(), key.widthLimit);
            paintTexts(stored);
            paintMeasurements(stored, true);
            // Also renews the label rectangles for picking. They stay valid while the image is
            // reused, because both depend on the same key.
            paintPointLabels(stored);
        }
        m_storedImage = std::move(image);
        m_storedKey = key;
    }
    painter->drawImage(QPointF(0, 0), m_storedImage);
}

void QvCadLayer::paintTexts(const CadOverlayPainter& overlay) const {
    // As the batches hold the other elements.
    const auto data = geometryData();
    // The same condition as in rebuildProjectCache. Texts are not in the batches, so it has to be
    // tested here again to keep them in step with the lines.
    if (!data || !(data->isRendered() || m_view->tab() == TabMode::Cad))
        return;
    const Eigen::Vector3d offset = data->origin() - overlay.camera().worldCenter();
    QPainter* painter = overlay.painter();
    for (const drawing::Text& text : data->texts()) {
        const drawing::Layer layer = RenderUtility::layerOf(data.get(), text.layerId);
        if (!layer.visible)
            continue;
        const PainterWrapper guard(painter);
        painter->setPen(QColor(RenderUtility::displayColor(text.color, layer.color.value_or(0xff000000))));
        cadlabels::paintText(painter, overlay.camera(), text, localPoint(text.position, offset),
                             localPoint(text.alignmentPoint, offset));
    }
}

void QvCadLayer::paintPointLabels(const CadOverlayPainter& overlay) {
    const auto data = geometryData();
    if (!data)
        return;
    // Remembered for picking points by their labels.
    std::vector<std::vector<QRectF>> labelRects;
    const cadlabels::Units units = cadlabels::Units::of(*m_view->csHandler());
    const Eigen::Vector3d& centre = overlay.camera().worldCenter();
    const auto& indices = m_projectCache.batch().points.elementIndices;
    // One entry for each point of the batch, in its order. Points that are skipped or not seen
    // keep an empty entry, so that entry k still belongs to point k.
    labelRects.resize(indices.size());
    const int currentPoint = currentPointIndex();
    QPainter* painter = overlay.painter();
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const int index = indices[k];
        if (index == currentPoint || index < 0 || index >= data->points().size())
            continue;
        const drawing::Point& point = data->points()[index];
        const drawing::Layer layer = RenderUtility::layerOf(data.get(), point.layerId);
        const QColor color(RenderUtility::displayColor(point.color, layer.color.value_or(0xff000000)));
        // The height is converted from the absolute position, while painting uses the one local to
        // the view.
        const Eigen::Vector3d absolute = point.location.cast<double>() + data->origin();
        const PainterWrapper guard(painter);
        painter->setPen(color);
        labelRects[k] = cadlabels::paintPointLabel(
            painter, overlay.camera(), localPoint(point.location, data->origin() - centre), point,
            m_view->csHandler()->toAxis3(absolute.x(), absolute.y(), absolute.z()), units);
    }
    m_projectCache.setPointLabelRects(std::move(labelRects));
}

void QvCadLayer::paintSelectionLabels(const CadOverlayPainter& overlay) const {
    const auto data = geometryData();
    if (!m_controller || !data)
        return;
    const H& current = m_controller->currentItem();
    const Eigen::Vector3d& centre = overlay.camera().worldCenter();
    // Selected elements follow a move or copy while it is previewed.
    const Eigen::Vector3d moved = data->origin() + m_controller->session().moveOffset() - centre;
    const auto selected = [&](cad::ElementKind kind, const auto& list) {
        std::vector<int> valid;
        // Drops indices that do not fit the list, so the loops below can use them without a
        // further check.
        std::ranges::copy_if(m_controller->session().selectedIndices(kind), std::back_inserter(valid),
                             [&](int index) { return index >= 0 && index < list.size(); });
        return valid;
    };
    const SelectionLabels labels{overlay, data.get(), *m_view->csHandler(), labelClearance()};
    for (int index : selected(cad::LineElement, data->lines()))
        paintLineEmphasisLabels(labels, data->lines()[index], moved);
    for (int index : selected(cad::MeasurementElement, data->measurements()))
        labels.measurement(data->measurements()[index], moved);
    for (int index : selected(cad::PointElement, data->points()))
        labels.point(data->points()[index], moved, cadlabels::Emphasis::WhiteThenBlack, false);

    // These use the copy held by the current item, with its own origin, and so show the edit in
    // progress and not the stored state.
    if (const auto* line = current.itemAs<H::LineItem>())
        paintLineEmphasisLabels(labels, line->element, line->origin - centre);
    else if (const auto* line = current.itemAs<H::LineVertexItem>())
        paintLineEmphasisLabels(labels, line->element, line->origin - centre);
    else if (const auto [measurement, origin] = currentMeasurement(); measurement)
        labels.measurement(*measurement, origin - centre);
    else if (const auto* point = current.itemAs<H::PointItem>())
        labels.point(point->element, point->origin - centre, cadlabels::Emphasis::WhiteThenBlack, true);

    // Areas come after the emphasised distance labels above, and so lie over them where they meet.
    if (const auto [measurement, origin] = currentMeasurement(); measurement)
        labels.area(*measurement, origin - centre);
    for (int index : selected(cad::MeasurementElement, data->measurements()))
        labels.area(data->measurements()[index], data->origin() - centre);

    const auto& hovered = hoveredItem();
    // The current item already has its labels from above; a second, translucent set would only
    // darken them.
    if (!hovered || hovered->isCurrent)
        return;
    const Eigen::Vector3d hoveredOffset = hovered->origin - centre;
    // A hovered vertex or midpoint labels its whole measurement. A hovered point gets the white
    // pass alone, unlike a selected one.
    if (const drawing::Measurement* measurement = hoveredMeasurement(hovered.get()))
        labels.measurement(*measurement, hoveredOffset);
    else if (const auto* point =
                 dynamic_cast<const Hovered::Item<drawing::Point, Hovered::PointParams>*>(hovered.get()))
        labels.point(point->element, hoveredOffset, cadlabels::Emphasis::White, false);
}

// The units are worked out once for the whole set and not again for each element.
QvCadLayer::SelectionLabels::SelectionLabels(const CadOverlayPainter& overlay, const MorvaneGeometryData* data,
                                             const CsHandler& csHandler, cadlabels::Clearance clearance)
    : overlay(overlay),
      data(data),
      csHandler(csHandler),
      units(cadlabels::Units::of(csHandler)),
      clearance(std::move(clearance)) {}

void QvCadLayer::SelectionLabels::measurement(const drawing::Measurement& measurement,
                                              const Eigen::Vector3d& offset) const {
    // With this emphasis the texts bring their own pens, so callers need not set one.
    cadlabels::paintMeasurementLabels(overlay.painter(), overlay.camera(), localVertices(measurement, offset),
                                      measurement, overlay.lineWidth(measurement.lineWeight, measurement.layerId),
                                      units, cadlabels::Emphasis::WhiteThenBlack, clearance);
}

void QvCadLayer::SelectionLabels::area(const drawing::Measurement& measurement, const Eigen::Vector3d& offset) const {
    // The areas follow the layer's visibility even for the measurement being edited, unlike its
    // distance labels.
    if (RenderUtility::layerOf(data, measurement.layerId).visible)
        cadlabels::paintAreaLabels(overlay.painter(), overlay.camera(), localVertices(measurement, offset), measurement,
                                   units, clearance);
}

void QvCadLayer::SelectionLabels::point(const drawing::Point& point, const Eigen::Vector3d& offset,
                                        cadlabels::Emphasis emphasis, bool forced) const {
    if (!forced && !RenderUtility::layerOf(data, point.layerId).visible)
        return;
    // `offset` leads to coordinates around the world centre, so adding the centre gives the
    // absolute position: z = 2 with an origin at 100 and a centre at 90 has offset 10 and comes to
    // 102. A previewed move is part of the offset, so the height shown follows it.
    const Eigen::Vector3d absolute = point.location.cast<double>() + offset + overlay.camera().worldCenter();
    cadlabels::paintPointLabel(overlay.painter(), overlay.camera(), localPoint(point.location, offset), point,
                               csHandler.toAxis3(absolute.x(), absolute.y(), absolute.z()), units, emphasis);
}

void QvCadLayer::paintLineEmphasisLabels(const SelectionLabels& labels, const drawing::Line& line,
                                         const Eigen::Vector3d& offset) const {
    const cad::InfoOptions& info = m_controller->infoOptions();
    // The controller's options supply the first four switches; the azimuth is off for lines. The
    // controller is used untested, as paintSelectionLabels returns early without one.
    const cadlabels::SegmentSwitches switches{info.distance2d, info.distance3d, info.slope, info.heightDifference,
                                              false};
    cadlabels::paintLineLabels(labels.overlay.painter(), labels.overlay.camera(), localVertices(line, offset),
                               line.closed, switches, info.totalDistance2d, info.totalDistance3d, labels.units,
                               labels.clearance);
}

/// The edited point is left out of the stored labels, and shown as it is edited, whatever its layer.
void QvCadLayer::paintCurrentPointLabels(const CadOverlayPainter& overlay) const {
    const auto* point = m_controller ? m_controller->currentItem().itemAs<H::PointItem>() : nullptr;
    const auto data = geometryData();
    if (!point || !data)
        return;
    const drawing::Layer layer = RenderUtility::layerOf(data.get(), point->element.layerId);
    QPainter* painter = overlay.painter();
    const PainterWrapper guard(painter);
    painter->setPen(QColor(RenderUtility::displayColor(point->element.color, layer.color.value_or(0xff000000))));
    const SelectionLabels labels{overlay, data.get(), *m_view->csHandler(), labelClearance()};
    // Painted without emphasis, hence the pen set above. The last argument forces it past a hidden
    // layer.
    labels.point(point->element, point->origin - overlay.camera().worldCenter(), cadlabels::Emphasis::None, true);
}

void QvCadLayer::keyPress(QKeyEvent* event) {
    // While the field has the focus, a key that comes up from it belongs to the typed value and
    // must not drive the tools as well.
    if (hasTextInputFocus())
        return;
    // Keys typed while the view was busy come in one batch with the pointer's events before them, which the tools'
    // machine takes on a later turn of the event loop: it takes them first, so that a digit typed after the click
    // that starts a line finds the line waiting for a length.
    if (m_controller)
        m_controller->takePostedEvents();
    const QString text = event->text();
    if (m_input && m_input->isActive() && m_view->tab() == TabMode::Cad && text.size() == 1 &&
        (text[0].isDigit() || text == "," || text == ".")) {
        // The key that opens the entry is also its first character, and the tools do not get it. A
        // separator is given a leading zero, so "." starts as "0." and "5" stays "5".
        m_input->startInput(text[0].isDigit() ? text : "0" + text);
        return;
    }
    m_handler.keyEvent(event);
    // Repeats of a held key reach the handler above but not the shortcuts below, so holding F8
    // does not flip the setting back and forth.
    if (!m_controller || event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_Q:
        // Holding Q defines a plane through the point under the pointer; letting it go ends the
        // definition in keyRelease. With nothing under the pointer the plane stays as it is.
        if (const auto point = planePointUnderPointer())
            m_controller->session().setPlanePoints({*point});
        break;
    case Qt::Key_F8:
        m_controller->session().setToolUcs(!m_controller->session().isToolUCSEnabled());
        break;
    case Qt::Key_Backspace:
        if (m_view->tab() == TabMode::Cad)
            m_controller->session().removeLastPlanePoint();
        break;
    default:
        break;
    }
}

void QvCadLayer::keyRelease(QKeyEvent* event) {
    // The Enter that confirmed a typed length gave the view the focus back, and its release comes here: the tool must
    // not take it as well, where it would end the line. Nor do the releases of keys typed into the field, which come
    // up from it: a Backspace would take a vertex off the line.
    if (m_input && m_input->enterPressed())
        m_input->setEnterPressed(false);
    else if (!hasTextInputFocus())
        m_handler.keyEvent(event);
    // A held key also sends repeated releases, which are ignored so that the definition ends only
    // when Q is really let go.
    if (m_controller && event->key() == Qt::Key_Q && !event->isAutoRepeat())
        m_controller->session().resetPlaneDefinition();
}

std::optional<Eigen::Vector3d> QvCadLayer::planePointUnderPointer() const {
    // A snapped element has precedence over the picked cloud point, which serves only when no
    // element gives a position.
    if (auto position = hoveredPosition())
        return position;
    const CloudPickerSnapper::State picker = m_cloud->hoveredPoint();
    if (picker.enabled && picker.hasPicked)
        return picker.picked.cast<double>() + m_view->camera().worldCenter();
    return std::nullopt;
}

void QvCadLayer::wheel(QWheelEvent* event) {
    m_handler.wheelEvent(event);
}

void QvCadLayer::resize(QResizeEvent* event) {
    m_handler.resizeEvent(event);
}

Eigen::AlignedBox3d QvCadLayer::sceneBox() const {
    // A default Eigen box is an empty one, so a view without geometry adds nothing to the extent
    // of the scene.
    if (m_bounds.isEmpty())
        return {};
    // Uses the centre remembered when the bounds were gathered, not the camera's present one,
    // which may have moved on before the cache is rebuilt.
    return Eigen::AlignedBox3d(m_bounds.minimum + m_sceneOrigin, m_bounds.maximum + m_sceneOrigin);
}
