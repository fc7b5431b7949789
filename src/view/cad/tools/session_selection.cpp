// The selection and select similar.

#include "view/cad/tools/polyline_kinds.h"

#include <cmath>
#include <unordered_map>

namespace cad {

namespace {

using Item = RenderUtility::GeometryDataCurrentItem;
using drawing::Circle;
using drawing::Line;
using drawing::Measurement;
using drawing::Point;

// A static set, so that selectedIndices can return a reference even for a kind with no entry.
const std::set<int>& noIndices() {
    static const std::set<int> none;
    return none;
}

/// Calls `visit(kind, list)` with the CAD data's list of each kind.
template <class Visit>
void forEachKind(const MorvaneGeometryData& data, Visit visit) {
    visit(LineElement, data.lines());
    visit(MeasurementElement, data.measurements());
    visit(PointElement, data.points());
    visit(CircleElement, data.circles());
}

// An unknown kind counts as empty, which makes mergeIntoSelection turn down all its indices.
int countOf(const MorvaneGeometryData& data, int kind) {
    switch (kind) {
    case LineElement:
        return data.lines().size();
    case MeasurementElement:
        return data.measurements().size();
    case PointElement:
        return data.points().size();
    case CircleElement:
        return data.circles().size();
    default:
        return 0;
    }
}

/// The selected positions of `list` whose elements still carry `uids`, moved to where those elements are now.
template <class K>
std::set<int> followed(const ElementList<K>& list, const std::set<int>& indices,
                       const std::vector<std::int64_t>& uids) {
    // Looks first for the common case in which nothing moved, which avoids building the map over
    // the whole list.
    bool unchanged = uids.size() == indices.size();
    if (unchanged) {
        auto uid = uids.begin();
        // The set runs in ascending order and rememberSelectedUids stored the uids in that same
        // order, so the two can be walked side by side. Equal sizes keep the uid iterator in
        // range.
        for (const int index : indices)
            if (!list.hasIndex(index) || list[index].uid != *uid++) {
                unchanged = false;
                break;
            }
    }
    if (unchanged)
        return indices;
    std::unordered_map<std::int64_t, int> positions;
    positions.reserve(static_cast<std::size_t>(list.size()));
    for (int i = 0; i < list.size(); ++i)
        positions.emplace(list[i].uid, i);
    std::set<int> result;
    // Uids that are gone from the list drop out. If 11, 12, 13 stand at 0, 1, 2 with {1, 2}
    // selected and the first is removed, 12 and 13 are found at 0 and 1 and the result is {0, 1}.
    for (const std::int64_t uid : uids)
        if (const auto found = positions.find(uid); found != positions.end())
            result.insert(found->second);
    return result;
}

} // namespace

// The reference points into the live selection, so a caller that changes the selection must copy
// the set first.
const std::set<int>& Session::selectedIndices(ElementKind kind) const {
    const auto found = m_selection.find(kind);
    return found == m_selection.end() ? noIndices() : found->second;
}

// Adds the indices that exist in the list of this kind and ignores the others. It neither records
// uids nor signals: the callers do both once, after merging all their kinds.
void Session::mergeIntoSelection(int kind, const std::set<int>& indices) {
    if (indices.empty())
        return;
    const int count = countOf(geometryData(), kind);
    std::set<int>& selected = m_selection[kind];
    for (const int index : indices)
        if (index >= 0 && index < count)
            selected.insert(selected.end(), index);
    // The lookup above creates an entry if there was none. Removing an empty one keeps
    // m_selection.empty() meaning that nothing is selected, which followSelection relies on.
    if (selected.empty())
        m_selection.erase(kind);
}

// Records the uids by which followSelection finds the elements again after the lists change. It
// has to run after a change of m_selection, and while the indices still fit the lists, since they
// are used here unchecked.
void Session::rememberSelectedUids() {
    m_selectedUids.clear();
    forEachKind(geometryData(), [this](int kind, const auto& list) {
        const auto found = m_selection.find(kind);
        if (found == m_selection.end())
            return;
        std::vector<std::int64_t>& uids = m_selectedUids[kind];
        uids.reserve(found->second.size());
        for (const int index : found->second)
            uids.push_back(list[index].uid);
    });
}

// Brings the selected indices back in line with the CAD data after elements were removed or
// reordered, using the uids noted earlier. Listeners hear of it only if some index really changed.
void Session::followSelection() {
    if (m_selection.empty())
        return;
    bool changed = false;
    forEachKind(geometryData(), [this, &changed](int kind, const auto& list) {
        const auto found = m_selection.find(kind);
        if (found == m_selection.end())
            return;
        std::set<int> now = followed(list, found->second, m_selectedUids[kind]);
        if (now == found->second)
            return;
        changed = true;
        // Erasing here is harmless to the iteration, which runs over the four lists of the data
        // and not over the selection map.
        if (now.empty())
            m_selection.erase(found);
        else
            found->second = std::move(now);
    });
    if (!changed)
        return;
    rememberSelectedUids();
    Q_EMIT m_controller.selectedItemsChanged();
}

void Session::startSelectArea(const QPointF& position) {
    m_selectAreaAnchor = position.toPoint();
    m_selectArea = QRect(m_selectAreaAnchor, QSize(1, 1));
    Q_EMIT m_controller.selectAreaChanged();
}

void Session::cancelSelectArea() {
    m_selectAreaAnchor = {};
    m_selectArea = {};
    Q_EMIT m_controller.selectAreaChanged();
}

// Orders the corners, so the rectangle is valid whichever way the pointer was dragged. Both
// corners belong to it: anchor x = 10 and pointer x = 4 give left 4, right 10 and a width of 7.
void Session::updateSelectArea(const QPointF& position) {
    const int x = static_cast<int>(position.x());
    const int y = static_cast<int>(position.y());
    const QPoint topLeft(std::min(m_selectAreaAnchor.x(), x), std::min(m_selectAreaAnchor.y(), y));
    const QPoint bottomRight(std::max(m_selectAreaAnchor.x(), x), std::max(m_selectAreaAnchor.y(), y));
    m_selectArea = QRect(topLeft, bottomRight);
    Q_EMIT m_controller.selectAreaChanged();
}

// The left edge lies before the anchor only once the pointer has passed to its left. After
// cancelSelectArea the rectangle is invalid and the answer is false.
bool Session::isSelectAreaLeftward() const {
    return m_selectArea.isValid() && m_selectArea.left() < m_selectAreaAnchor.x();
}

// Flips the element under the event in or out of the selection; an event on no element empties the
// selection.
void Session::toggleElementSelection(const QEvent& event) {
    // Works on copies, because clearSelection wipes the stored sets before the result is merged
    // back.
    std::map<int, std::set<int>> sets;
    for (const int kind : {LineElement, CircleElement, PointElement, MeasurementElement})
        sets[kind] = selectedIndices(static_cast<ElementKind>(kind));
    const auto toggle = [&sets](int kind, int index) {
        std::set<int>& set = sets[kind];
        // erase returns 0 if the index was not in the set, and only then is it added.
        if (!set.erase(index))
            set.insert(index);
    };
    if (const auto* line = eventCast<GeomdataLineEventBase>(event))
        toggle(LineElement, line->index);
    else if (const auto* measurement = eventCast<GeomdataMeasurementEventBase>(event))
        toggle(MeasurementElement, measurement->index);
    else if (const auto* circle = eventCast<GeomdataCircleEventBase>(event))
        toggle(CircleElement, circle->index);
    else if (const auto* point = eventCast<GeomdataPointEvent>(event))
        toggle(PointElement, point->index);
    else
        sets.clear();
    clearSelection();
    // After sets.clear() the lookup yields empty sets, which the merge ignores, so the selection
    // stays empty.
    for (const int kind : {LineElement, CircleElement, PointElement, MeasurementElement})
        mergeIntoSelection(kind, sets[kind]);
    rememberSelectedUids();
    Q_EMIT m_controller.selectedItemsChanged();
}

// With `append` the given indices join the present selection; elements that are already selected
// stay selected and are not toggled.
void Session::applyAreaSelection(bool append, const std::set<int>& lines, const std::set<int>& circles,
                                 const std::set<int>& points, const std::set<int>& measurements) {
    if (!append)
        clearSelection();
    mergeIntoSelection(LineElement, lines);
    mergeIntoSelection(CircleElement, circles);
    mergeIntoSelection(PointElement, points);
    mergeIntoSelection(MeasurementElement, measurements);
    rememberSelectedUids();
    Q_EMIT m_controller.selectedItemsChanged();
}

// Selects the usable elements of the current item's kind, on its layer only if `sameLayer` is set.
// The kind and the layer are read from the current item after the tool switch has been posted, so
// that call must not drop the item before it returns.
void Session::selectSimilar(bool sameLayer) {
    m_controller.postToolSwitch(Controller::Selection);
    const MorvaneGeometryData& data = geometryData();
    int kind = 0;
    if (m_currentItem.element<Line>())
        kind = LineElement;
    else if (m_currentItem.element<Circle>())
        kind = CircleElement;
    else if (m_currentItem.element<Point>())
        kind = PointElement;
    else if (m_currentItem.element<Measurement>())
        kind = MeasurementElement;
    const int layer = m_currentItem.element<drawing::ElementLayerId>()
                          ? m_currentItem.element<drawing::ElementLayerId>()->layerId
                          : MorvaneGeometryData::kNoLayer;
    // Only what a click could select: elements on locked or hidden layers stay out.
    std::set<int> usableLayers;
    // With `sameLayer` at most one layer qualifies: an item on layer 2 gives {2}, or nothing if
    // that layer is hidden or locked, and then no element is selected.
    for (auto layerEntry = data.layers().begin(); layerEntry != data.layers().end(); ++layerEntry)
        if (layerEntry->visible && !layerEntry->locked && (!sameLayer || layerEntry.key() == layer))
            usableLayers.insert(layerEntry.key());
    std::set<int> similar;
    forEachKind(data, [&](int listKind, const auto& list) {
        if (listKind != kind)
            return;
        for (int i = 0; i < list.size(); ++i)
            if (usableLayers.contains(list[i].layerId))
                similar.insert(similar.end(), i);
    });
    // The empty selection is announced by itself before the new one is set, so listeners get two
    // signals and see the cleared state in between.
    m_selection.clear();
    rememberSelectedUids();
    Q_EMIT m_controller.selectedItemsChanged();
    if (!similar.empty())
        m_selection[kind] = std::move(similar);
    rememberSelectedUids();
    Q_EMIT m_controller.selectedItemsChanged();
}

void Session::deleteSelection() {
    // Copies: each removal makes the selection follow the CAD data.
    const ElementSelection selected = m_selection;
    const auto indicesOf = [&selected](int kind) {
        const auto found = selected.find(kind);
        return found == selected.end() ? std::set<int>{} : found->second;
    };
    MorvaneGeometryData& data = geometryData();
    // The indices of one kind go over in a single call, while they still fit the list. Removing
    // them one by one would shift the rest: once 1 is gone, the element at 3 stands at 2.
    data.removeLines(indicesOf(LineElement));
    data.removeCircles(indicesOf(CircleElement));
    data.removePoints(indicesOf(PointElement));
    data.removeMeasurements(indicesOf(MeasurementElement));
    resetSelection();
}

// Goes from editing to the selection tool with the clicked element selected, together with the one
// that was being edited if the record names exactly one.
void Session::handOverToSelection(const QEvent& event) {
    const MorvaneGeometryData& data = geometryData();
    std::map<int, std::set<int>> clicked;
    const auto add = [&clicked](int kind, int index, int count) {
        if (index >= 0 && index < count)
            clicked[kind].insert(index);
    };
    if (const auto* line = eventCast<GeomdataLineEventBase>(event))
        add(LineElement, line->index, data.lines().size());
    else if (const auto* measurement = eventCast<GeomdataMeasurementEventBase>(event))
        add(MeasurementElement, measurement->index, data.measurements().size());
    else if (const auto* circle = eventCast<GeomdataCircleEventBase>(event))
        add(CircleElement, circle->index, data.circles().size());
    else if (const auto* point = eventCast<GeomdataPointEvent>(event))
        add(PointElement, point->index, data.points().size());
    // The record holds the element that was current at the click: the edit tool's exit has just dropped it, or
    // emptied the record when nothing was current.
    if (m_currentItemElements.size() == 1 && m_currentItemElements.begin()->second.size() == 1)
        clicked[m_currentItemElements.begin()->first].insert(*m_currentItemElements.begin()->second.begin());
    // The set of clicked elements is complete by now, so changes that the switch makes to the
    // current item or its record cannot alter it.
    m_controller.postToolSwitch(Controller::Selection);
    clearSelection();
    for (const int kind : {LineElement, CircleElement, PointElement, MeasurementElement})
        if (const auto found = clicked.find(kind); found != clicked.end())
            mergeIntoSelection(kind, found->second);
    rememberSelectedUids();
    Q_EMIT m_controller.selectedItemsChanged();
}

} // namespace cad
