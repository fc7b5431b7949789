// The move and the copy of the selection.

#include "view/cad/tools/controller.h"
#include "view/cad/tools/session.h"

#include "project/cad/geometry_data.h"

#include <QCoreApplication>

namespace cad {

namespace {

/// Copies of the elements of `list` at `indices`, in their order; `newIndices` gets where they will stand once
/// appended to the list.
template <class K>
std::vector<K> copiesOf(const ElementList<K>& list, const std::set<int>& indices, std::set<int>& newIndices) {
    std::vector<K> copies;
    copies.reserve(indices.size());
    // The first copy will land just past the present end. In a list of 5 with indices {1, 3}, the
    // copies get 5 and 6; an index that is not in the list is skipped and uses up no position.
    // This holds only if the copies are appended before anything else changes the list.
    int next = list.size();
    for (const int index : indices) {
        if (!list.hasIndex(index))
            continue;
        copies.push_back(list[index]);
        newIndices.insert(newIndices.end(), next++);
    }
    return copies;
}

} // namespace

void Session::postMoveEvent() {
    m_controller.post(new ToolSwitchEvent(eventTypes().moveStart));
}

void Session::postCopyEvent() {
    m_controller.post(new ToolSwitchEvent(eventTypes().copyStart));
}

// The key is also the text shown if no translation is installed, since Qt then returns the source
// text.
void Session::showMovePrompt(bool pickingOrigin, const SimplePoint& point, const Origin& origin) {
    const char* key = pickingOrigin ? "move_select_origin" : "move_select_target";
    Q_EMIT m_controller.infoDataChanged(std::make_shared<InfoData::TextAndLocation>(
        point.position, origin, QCoreApplication::translate("MorvaneGeometryData", key)));
}

void Session::setMoveOrigin(const Eigen::Vector3d& origin) {
    m_moveOrigin = origin;
}

// The offset is taken from the origin as it is now, so setMoveOrigin has to come first: origin (1,
// 0, 0) and target (4, 2, 0) give (3, 2, 0).
void Session::setMoveTarget(const Eigen::Vector3d& target) {
    m_moveOffset = target - m_moveOrigin;
}

void Session::resetMove() {
    m_moveOrigin.setZero();
    m_moveOffset.setZero();
}

// Appends copies of the selected elements at the same place and makes the copies the selection, so
// that a following moveSelection shifts them and leaves the originals where they are.
void Session::copySelection() {
    MorvaneGeometryData& data = geometryData();
    const Origin origin = data.origin();
    std::map<int, std::set<int>> copied;
    const auto copy = [&](int kind, const auto& list, const auto& add) {
        std::set<int> newIndices;
        // The new positions are worked out before `add` runs, because they are counted from the
        // list's size without the copies.
        auto copies = copiesOf(list, selectedIndices(static_cast<ElementKind>(kind)), newIndices);
        add(std::move(copies));
        if (!newIndices.empty())
            copied[kind] = std::move(newIndices);
    };
    copy(LineElement, data.lines(),
         [&](std::vector<drawing::Line> lines) { data.addLines(std::move(lines), origin, false); });
    copy(MeasurementElement, data.measurements(), [&](std::vector<drawing::Measurement> measurements) {
        data.addMeasurements(std::move(measurements), origin, false);
    });
    copy(PointElement, data.points(),
         [&](std::vector<drawing::Point> points) { data.addPoints(std::move(points), origin, false); });
    copy(CircleElement, data.circles(),
         [&](std::vector<drawing::Circle> circles) { data.addCircles(std::move(circles), origin, false); });
    // Replaced only after the four kinds are done, as selectedIndices reads m_selection until
    // then. The uids are read from the lists by the new indices, so the copies must already stand
    // there.
    m_selection = std::move(copied);
    rememberSelectedUids();
    Q_EMIT data.geomDataModelChanged(false);
    resetMove();
    Q_EMIT m_controller.selectedItemsChanged();
}

// Leaves the coordinates of the elements alone and hands them over with a shifted origin. With
// data origin (100, 0, 0) and offset (3, 0, 0), a vertex at local x = 1 is meant at absolute 104.
void Session::moveSelection() {
    MorvaneGeometryData& data = geometryData();
    const Origin shifted = data.origin() + m_moveOffset;
    for (const int index : selectedIndices(LineElement))
        data.updateLine(index, data.lines()[index], shifted, false);
    for (const int index : selectedIndices(MeasurementElement))
        data.updateMeasurement(index, data.measurements()[index], shifted, false);
    for (const int index : selectedIndices(PointElement))
        data.updatePoint(index, data.points()[index], shifted, false);
    for (const int index : selectedIndices(CircleElement))
        data.updateCircle(index, data.circles()[index], shifted, false);
    Q_EMIT data.geomDataModelChanged(false);
    // Clears the offset so that a second call does not apply the same shift again.
    resetMove();
}

} // namespace cad
