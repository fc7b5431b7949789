#include "view/cad/tools/controller.h"

#include "geometry/fitting/plane_fit.h"
#include "project/project.h"
#include "view/cad/tools/machine_builder.h"
#include "view/cad/tools/snapper_event_cluster.h"

namespace cad {

namespace {

/// The types that travel in queued signals and in signal spies.
void registerMetaTypes() {
    static const bool once = [] {
        qRegisterMetaType<cad::Controller::Tool>("cad::Controller::Tool");
        qRegisterMetaType<RenderUtility::SnapModeOptions>("RenderUtility::SnapModeOptions");
        qRegisterMetaType<Snappers::Functions>("Snappers::Functions");
        qRegisterMetaType<std::shared_ptr<InfoData::AbstractData>>("std::shared_ptr<InfoData::AbstractData>");
        return true;
    }();
    (void)once;
}

constexpr int kDefaultSnapModes[] = {4, 2, 0, 5};
constexpr int kPointSnapMode = 4;
constexpr int kCloudPointSnapper = 2;
constexpr int kInterpolateSnapper = 1;

const PlaneProjection& neverValidProjection() {
    static const PlaneProjection never;
    return never;
}

} // namespace

Controller::Controller(std::shared_ptr<MorvaneProject> project) : m_project(std::move(project)) {
    registerMetaTypes();
    for (const int mode : kDefaultSnapModes)
        m_snapModes.add(mode);
    MorvaneGeometryData* data = m_project->geometryData().get();
    connect(data, &MorvaneGeometryData::geomDataModelChanged, this, &Controller::followCurrentElement);
    connect(data, &MorvaneGeometryData::geomDataModelChanged, this, &Controller::followSelection);
    connect(data, &MorvaneGeometryData::geomDataModelChanged, this, &Controller::dropStaleFunctionHover);
    buildStateMachine();
}

Controller::~Controller() = default;

MorvaneGeometryData& Controller::geometryData() const {
    return *m_project->geometryData();
}

void Controller::buildStateMachine() {
    MachineBuilder(*this).build();
    QMetaObject::invokeMethod(&m_machine, "start", Qt::QueuedConnection);
    connect(&m_machine, &QStateMachine::started, this, &Controller::applyStartDefaults);
}

void Controller::applyStartDefaults() {
    m_pointSnapperType = kCloudPointSnapper;
    m_snapModes.add(kPointSnapMode);
    Q_EMIT currentSnapModeChanged(m_snapModes);
    Q_EMIT started();
}

void Controller::postToMachine(QEvent* event) {
    if (m_machine.isRunning())
        m_machine.postEvent(event);
    else
        delete event;
}

void Controller::postToolSwitch(int tool) {
    if (tool < 0 || tool >= kToolCount)
        return;
    auto* event = new ToolSwitchEvent(eventTypes().toolSwitch[static_cast<std::size_t>(tool)]);
    setCurrentTool(tool);
    postToMachine(event);
    Q_EMIT toolSwitched(static_cast<Tool>(tool));
}

void Controller::postSnapperEventCluster(QList<QEvent*>& events) {
    if (!m_machine.isRunning()) {
        qDeleteAll(events);
        events.clear();
        return;
    }
    events.removeAll(nullptr);
    m_machine.postEvent(new SnapperEventCluster(events));
    for (QEvent* event : events)
        m_machine.postEvent(event);
    events.clear();
}

void Controller::postPlaneDefinitionEvent(bool enter) {
    const EventTypes& types = eventTypes();
    postToMachine(new ToolSwitchEvent(enter ? types.planeDefinitionEnter : types.planeDefinitionLeave));
}

const PlaneProjection* Controller::planeProjectionPoint() const {
    const bool selecting = m_currentItem.isEmpty() && (isEditTool() || isSelectionTool());
    if (selecting || m_planeChanging || m_planePoints.empty())
        return &neverValidProjection();
    return &m_planeProjection;
}

// Settings

void Controller::setSnapMode(int mode, bool on) {
    if (on)
        m_snapModes.add(mode);
    else
        m_snapModes.remove(mode);
    Q_EMIT currentSnapModeChanged(m_snapModes);
}

void Controller::setPointSnapperType(int type) {
    m_pointSnapperType = type;
    if (isEditTool() && m_currentItem.isEmpty())
        return;
    Q_EMIT cloudPointSnapperEnableChanged(type == kCloudPointSnapper);
    Q_EMIT interpolateSnapperEnableChanged(type == kInterpolateSnapper);
}

void Controller::setInterpolateSnapperRadius(double radius) {
    if (m_snapByModes)
        m_interpolateSnapperRadius = radius;
    Q_EMIT interpolateSnapperRadiusChanged(radius);
}

void Controller::setInfoBox(bool on, bool remember) {
    if (remember)
        m_infoBoxSetting = on;
    m_infoDisplayed = on;
    Q_EMIT infoDataChanged({});
}

void Controller::setInfoOptions(bool distance2d, bool distance3d, bool slope, bool heightDifference,
                                bool totalDistance2d, bool totalDistance3d) {
    m_infoOptions = {.distance2d = distance2d,
                     .distance3d = distance3d,
                     .totalDistance2d = totalDistance2d,
                     .totalDistance3d = totalDistance3d,
                     .slope = slope,
                     .heightDifference = heightDifference};
    Q_EMIT currentItemChanged();
}

void Controller::setCurrentTool(int tool) {
    m_toolProperties.tool = tool;
    const MorvaneGeometryData& data = geometryData();
    if (data.layers().contains(data.selectedLayer()))
        m_toolProperties.edit<drawing::ElementLayerId>(
            [layer = data.selectedLayer()](drawing::ElementLayerId& element) { element.layerId = layer; });
    Q_EMIT currentToolChanged();
}

void Controller::checkCurrentLayer() {
    const MorvaneGeometryData& data = geometryData();
    const drawing::Layer layer = data.layer(data.selectedLayer());
    const EventTypes& types = eventTypes();
    if (!m_currentItem.isEmpty() && !data.layers().contains(m_currentItem.layerId()))
        postToMachine(new CurrentLayerEvent(types.currentItemLayerMissing));
    if (layer.locked)
        postToMachine(new CurrentLayerEvent(types.currentLayerLocked));
    if (!layer.visible)
        postToMachine(new CurrentLayerEvent(types.currentLayerHidden));
}

// Items

void Controller::clearHoveredItem() {
    m_lastSnappedPoint.valid = false;
    m_hoveredItem.reset();
    Q_EMIT hoveredItemChanged();
    Q_EMIT infoDataChanged({});
}

void Controller::clearCurrentItem() {
    if (m_currentItem.isEmpty())
        return;
    m_snapperOptions.cachedPositions.clear();
    Q_EMIT m_snapperOptions.cachedPositionsChanged();
    recordCurrentItemElements();
    m_currentItem.reset();
    Q_EMIT currentItemChanged();
}

void Controller::clearCurrentAndHoveredItem() {
    clearCurrentItem();
    clearHoveredItem();
}

void Controller::followCurrentElement() {
    if (m_currentItem.followStoredElement())
        return;
    recordCurrentItemElements();
    m_currentItem.reset();
    Q_EMIT currentItemChanged();
    postToMachine(new CurrentLayerEvent(eventTypes().currentItemLost));
}

void Controller::dropStaleFunctionHover() {
    using Hovered = HoveredItems;
    const auto* hovered = m_hoveredItem.get();
    using LineTrim = Hovered::Item<drawing::Line, Hovered::TrimParams>;
    using MeasurementTrim = Hovered::Item<drawing::Measurement, Hovered::TrimParams>;
    using LineExtend = Hovered::Item<drawing::Line, Hovered::ExtendParams>;
    using MeasurementExtend = Hovered::Item<drawing::Measurement, Hovered::ExtendParams>;
    if (dynamic_cast<const LineTrim*>(hovered) || dynamic_cast<const MeasurementTrim*>(hovered) ||
        dynamic_cast<const LineExtend*>(hovered) || dynamic_cast<const MeasurementExtend*>(hovered))
        clearHoveredItem();
}

void Controller::recordCurrentItemElements() {
    using Item = RenderUtility::GeometryDataCurrentItem;
    m_currentItemElements.clear();
    const auto record = [this](int kind, const Item::ElementReference& reference) {
        if (reference.stored)
            m_currentItemElements[kind].insert(reference.index);
    };
    if (const auto* line = m_currentItem.itemAs<Item::LineItem>())
        record(LineElement, *line);
    else if (const auto* lineVertex = m_currentItem.itemAs<Item::LineVertexItem>())
        record(LineElement, *lineVertex);
    else if (const auto* circle = m_currentItem.itemAs<Item::CircleItem>())
        record(CircleElement, *circle);
    else if (const auto* measurement = m_currentItem.itemAs<Item::MeasurementItem>())
        record(MeasurementElement, *measurement);
    else if (const auto* measurementVertex = m_currentItem.itemAs<Item::MeasurementVertexItem>())
        record(MeasurementElement, *measurementVertex);
    else if (const auto* point = m_currentItem.itemAs<Item::PointItem>())
        m_currentItemElements[PointElement].insert(point->index);
}

void Controller::clearSelection() {
    m_selection.clear();
    m_selectedUids.clear();
    Q_EMIT selectedItemsChanged();
}

void Controller::resetSelection() {
    m_selection.clear();
    m_selectedUids.clear();
    m_selectAreaAnchor = {};
    m_selectArea = {};
    Q_EMIT selectedItemsChanged();
    Q_EMIT selectAreaChanged();
}

// Working plane

void Controller::setPlaneChanging(bool on) {
    m_planeChanging = on;
    Q_EMIT planeChangingChanged();
}

void Controller::appendPlanePoint(const Eigen::Vector3d& point) {
    m_planePoints.push_back(point);
    refitWorkingPlane();
}

void Controller::refitWorkingPlane() {
    const Eigen::Vector3d axis = m_workingPlane.axis;
    m_workingPlane = {};
    if (!m_planePoints.empty()) {
        if (const auto plane = fitPlane(m_planePoints, -Eigen::Vector3d::UnitZ(), true)) {
            Eigen::Vector3d centroid = Eigen::Vector3d::Zero();
            for (const Eigen::Vector3d& point : m_planePoints)
                centroid += point;
            centroid /= static_cast<double>(m_planePoints.size());
            const Eigen::Vector3d normal = plane->normal();
            const double shift = -(plane->offset() + normal.dot(centroid)) / normal.dot(normal);
            m_workingPlane = {.point = centroid + shift * normal, .normal = normal, .axis = axis};
        }
    }
    Q_EMIT planeDataChanged();
}

} // namespace cad
