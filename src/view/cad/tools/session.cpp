/*
 * Keeps the state that the CAD tools share and announces changes to it through the controller's
 * signals. Each change of the CAD data runs three handlers, which follow or drop the current item,
 * update the selection and discard outdated trim and extend hovers. Before the current item is
 * dropped, its stored element is recorded, so that a later tool can still tell what was current.
 * The working plane is derived from the plane points and is fitted anew whenever one is appended.
 */
#include "view/cad/tools/session.h"

#include "geometry/fitting/plane_fit.h"
#include "project/project.h"
#include "view/cad/tools/controller.h"

namespace cad {

namespace {

constexpr int kDefaultSnapModes[] = {4, 2, 0, 5};
constexpr int kPointSnapMode = 4;
constexpr int kCloudPointSnapper = 2;
constexpr int kInterpolateSnapper = 1;

// One static record, so the pointer that `planeProjectionPoint` returns outlives the call.
const PlaneProjection& neverValidProjection() {
    static const PlaneProjection never;
    return never;
}

} // namespace

Session::Session(Controller& controller, std::shared_ptr<MorvaneProject> project)
    : m_controller(controller),
      m_project(std::move(project)),
      m_currentItem(&controller),
      m_toolProperties(&controller) {
    for (const int mode : kDefaultSnapModes)
        m_snapModes.add(mode);
    MorvaneGeometryData* data = m_project->geometryData().get();
    // Qt runs directly connected slots in the order of connection, so the current item is followed
    // before the selection and the hover. With the controller as context, the connections end when
    // it is destroyed.
    QObject::connect(data, &MorvaneGeometryData::geomDataModelChanged, &controller, [this] { followCurrentElement(); });
    QObject::connect(data, &MorvaneGeometryData::geomDataModelChanged, &controller, [this] { followSelection(); });
    QObject::connect(data, &MorvaneGeometryData::geomDataModelChanged, &controller,
                     [this] { dropStaleFunctionHover(); });
}

MorvaneGeometryData& Session::geometryData() const {
    return *m_project->geometryData();
}

void Session::applyStartDefaults() {
    m_pointSnapperType = kCloudPointSnapper;
    m_snapModes.add(kPointSnapMode);
    Q_EMIT m_controller.currentSnapModeChanged(m_snapModes);
}

const PlaneProjection* Session::planeProjectionPoint() const {
    const bool selecting =
        m_currentItem.isEmpty() && (currentTool() == Controller::Edit || currentTool() == Controller::Selection);
    // Both returns give a real record, so callers have to test its validity and not for null.
    if (selecting || m_planeChanging || m_planePoints.empty())
        return &neverValidProjection();
    return &m_planeProjection;
}

// Settings

void Session::setSnapMode(int mode, bool on) {
    if (on)
        m_snapModes.add(mode);
    else
        m_snapModes.remove(mode);
    Q_EMIT m_controller.currentSnapModeChanged(m_snapModes);
}

void Session::setPointSnapperType(int type) {
    m_pointSnapperType = type;
    // In the edit tool with nothing current the type is only stored, and neither snapper is told.
    if (currentTool() == Controller::Edit && m_currentItem.isEmpty())
        return;
    // Each signal is true for its own type alone: type 1 sends false, then true, and a type other
    // than 1 or 2 switches both off.
    Q_EMIT m_controller.cloudPointSnapperEnableChanged(type == kCloudPointSnapper);
    Q_EMIT m_controller.interpolateSnapperEnableChanged(type == kInterpolateSnapper);
}

void Session::setInterpolateSnapperRadius(double radius) {
    if (m_snapByModes)
        m_interpolateSnapperRadius = radius;
    Q_EMIT m_controller.interpolateSnapperRadiusChanged(radius);
}

void Session::setInfoBox(bool on, bool remember) {
    // Without `remember` only the display changes, so the user's own setting survives a temporary
    // switch.
    if (remember)
        m_infoBoxSetting = on;
    m_infoDisplayed = on;
    Q_EMIT m_controller.infoDataChanged({});
}

void Session::setInfoOptions(bool distance2d, bool distance3d, bool slope, bool heightDifference, bool totalDistance2d,
                             bool totalDistance3d) {
    // The fields follow another order than the parameters. Naming them keeps the flags, all of
    // them bool, from being swapped unnoticed.
    m_infoOptions = {.distance2d = distance2d,
                     .distance3d = distance3d,
                     .totalDistance2d = totalDistance2d,
                     .totalDistance3d = totalDistance3d,
                     .slope = slope,
                     .heightDifference = heightDifference};
    Q_EMIT m_controller.currentItemChanged();
}

void Session::setCurrentTool(int tool) {
    // Stored first, because the layer below goes to the template of the active tool. If the
    // selected layer no longer exists, the template keeps the layer it had.
    m_toolProperties.tool = tool;
    const MorvaneGeometryData& data = geometryData();
    if (data.layers().contains(data.selectedLayer()))
        m_toolProperties.edit<drawing::ElementLayerId>(
            [layer = data.selectedLayer()](drawing::ElementLayerId& element) { element.layerId = layer; });
    Q_EMIT m_controller.currentToolChanged();
}

// Items

void Session::clearHoveredItem() {
    // The state is cleared before the signals go out, so slots that read the session find no hover
    // and no valid snapped point.
    m_lastSnappedPoint.valid = false;
    m_hoveredItem.reset();
    Q_EMIT m_controller.hoveredItemChanged();
    Q_EMIT m_controller.infoDataChanged({});
}

void Session::clearCurrentItem() {
    // Returning here also leaves the record of the last current element untouched, since recording
    // an empty item would erase it.
    if (m_currentItem.isEmpty())
        return;
    m_snapperOptions.cachedPositions.clear();
    Q_EMIT m_snapperOptions.cachedPositionsChanged();
    recordCurrentItemElements();
    m_currentItem.reset();
    Q_EMIT m_controller.currentItemChanged();
}

void Session::clearCurrentAndHoveredItem() {
    clearCurrentItem();
    clearHoveredItem();
}

void Session::dropToolItems() {
    // The record then tells the selection tool what was current when the user left this tool; with nothing
    // current, an older record must not stand in.
    if (m_currentItem.isEmpty())
        m_currentItemElements.clear();
    clearCurrentItem();
    clearHoveredItem();
}

void Session::currentItemChanged() {
    Q_EMIT m_controller.currentItemChanged();
}

void Session::clearTrackingPositions() {
    m_snapperOptions.cachedPositions.clear();
    Q_EMIT m_snapperOptions.cachedPositionsChanged();
}

void Session::setHoveredItem(std::shared_ptr<HoveredItems::Base> item) {
    m_hoveredItem = std::move(item);
    Q_EMIT m_controller.hoveredItemChanged();
}

void Session::followCurrentElement() {
    // Nothing more to do while the item can still be matched to the CAD data. Otherwise the item
    // is recorded and dropped before the notice is posted, so the machine reacts to a session that
    // is already empty.
    if (m_currentItem.followStoredElement())
        return;
    recordCurrentItemElements();
    m_currentItem.reset();
    Q_EMIT m_controller.currentItemChanged();
    m_controller.post(new CurrentLayerEvent(eventTypes().currentItemLost));
}

void Session::dropStaleFunctionHover() {
    using Hovered = HoveredItems;
    const auto* hovered = m_hoveredItem.get();
    using LineTrim = Hovered::Item<drawing::Line, Hovered::TrimParams>;
    using MeasurementTrim = Hovered::Item<drawing::Measurement, Hovered::TrimParams>;
    using LineExtend = Hovered::Item<drawing::Line, Hovered::ExtendParams>;
    using MeasurementExtend = Hovered::Item<drawing::Measurement, Hovered::ExtendParams>;
    // These hovers go on every data change, without a check whether their own elements were
    // affected; other kinds of hover stay. A cast of a null hover gives null, so an empty one
    // passes through.
    if (dynamic_cast<const LineTrim*>(hovered) || dynamic_cast<const MeasurementTrim*>(hovered) ||
        dynamic_cast<const LineExtend*>(hovered) || dynamic_cast<const MeasurementExtend*>(hovered))
        clearHoveredItem();
}

void Session::recordCurrentItemElements() {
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

void Session::clearSelection() {
    // The uids list the same elements as the selection in the same order, so the two are emptied
    // together.
    m_selection.clear();
    m_selectedUids.clear();
    Q_EMIT m_controller.selectedItemsChanged();
}

void Session::resetSelection() {
    m_selection.clear();
    m_selectedUids.clear();
    m_selectAreaAnchor = {};
    m_selectArea = {};
    Q_EMIT m_controller.selectedItemsChanged();
    Q_EMIT m_controller.selectAreaChanged();
}

// Working plane

void Session::setPlaneChanging(bool on) {
    // While this is on, `planeProjectionPoint` reports no valid projection.
    m_planeChanging = on;
    Q_EMIT m_controller.planeChangingChanged();
}

void Session::appendPlanePoint(const Eigen::Vector3d& point) {
    m_planePoints.push_back(point);
    refitWorkingPlane();
}

void Session::refitWorkingPlane() {
    // The axis survives only a successful fit. With no points, or when the fit yields no plane,
    // the whole working plane falls back to its defaults.
    const Eigen::Vector3d axis = m_workingPlane.axis;
    m_workingPlane = {};
    if (!m_planePoints.empty()) {
        if (const auto plane = fitPlane(m_planePoints, -Eigen::Vector3d::UnitZ(), true)) {
            Eigen::Vector3d centroid = Eigen::Vector3d::Zero();
            for (const Eigen::Vector3d& point : m_planePoints)
                centroid += point;
            centroid /= static_cast<double>(m_planePoints.size());
            const Eigen::Vector3d normal = plane->normal();
            // Moves the centroid along the normal onto the plane; dividing by the squared length
            // allows for normals that are not of unit length. With normal (0, 0, 2), offset -8 and
            // centroid (1, 1, 1) the shift is -(-8 + 2) / 4 = 1.5, which gives (1, 1, 4), and 2 *
            // 4 - 8 = 0.
            const double shift = -(plane->offset() + normal.dot(centroid)) / normal.dot(normal);
            m_workingPlane = {.point = centroid + shift * normal, .normal = normal, .axis = axis};
        }
    }
    Q_EMIT m_controller.planeDataChanged();
}

} // namespace cad
