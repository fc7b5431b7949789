/*
 * Serves every read from the edit copy of an element if there is one and otherwise from the stored
 * element, which `line` and `point` decide. Setters go through `editLine` and `editPoint`, which
 * make the copy on the first write, and then announce the element. A commit takes the copy out,
 * drops what was never placed and hands the rest to `m_data`, whose change signal runs `reset`
 * inside that same call. References, stored indices, selection and notifiers therefore hold only
 * until the next reset.
 */
#include "view/render2d/cad/geometry_data_model.h"

#include <limits>
#include <stdexcept>

namespace Render2d {
namespace {

// Marks a position that was never placed. NaN compares unequal even to itself, so code must test
// for it with `allFinite`, as the commits do, and not with `==`.
const Eigen::Vector3f kNowhere = Eigen::Vector3f::Constant(std::numeric_limits<float>::quiet_NaN());

[[noreturn]] void unknownUid(Uid uid) {
    throw std::invalid_argument("No such CAD element in the 2D model: " + std::to_string(uid));
}

// Walks the stored list only, so an element still being drawn is not listed until its commit has
// stored it.
template <class T>
QVector<Uid> visibleOf(const ElementList<T>& list, const MorvaneGeometryData& data) {
    QVector<Uid> uids;
    for (const T& element : list)
        if (data.layer(element.layerId).visible)
            uids.push_back(element.uid);
    return uids;
}

} // namespace

GeometryDataModel::GeometryDataModel(MorvaneGeometryData& data, QObject* parent) : QObject(parent), m_data(data) {
    // The direct connection runs `reset` inside the emitting call, so no caller can go on to use
    // `m_index` with positions from before the change.
    connect(&m_data, &MorvaneGeometryData::geomDataModelChanged, this, &GeometryDataModel::reset, Qt::DirectConnection);
    reset();
}

// Clears everything keyed by uid before the table is rebuilt, and emits last, so that receivers of
// `modelReset` already query the new state. The notifiers are destroyed here, which also ends
// their connections; a receiver has to ask `notifier` again.
void GeometryDataModel::reset() {
    m_notifiers.clear();
    m_index.clear();
    m_selection.clear();
    m_editLines.clear();
    m_editPoints.clear();
    for (int i = 0; i < m_data.lines().size(); ++i)
        m_index[{ElementKind::Line, m_data.lines()[i].uid}] = i;
    for (int i = 0; i < m_data.points().size(); ++i)
        m_index[{ElementKind::Point, m_data.points()[i].uid}] = i;
    Q_EMIT modelReset();
}

ElementNotifier& GeometryDataModel::notifier(ElementKind kind, Uid uid) {
    // The map owns the notifier through a pointer and creates it on first request. The returned
    // reference stays valid while other entries are added, until `reset` clears the map.
    std::unique_ptr<ElementNotifier>& notifier = m_notifiers[{kind, uid}];
    if (!notifier)
        notifier = std::make_unique<ElementNotifier>();
    return *notifier;
}

void GeometryDataModel::announceLine(Uid uid) {
    Q_EMIT editLineChanged(uid);
    // The notifier is looked up only after the model-wide signal, because a slot of that signal
    // may reset the model and delete it. An element nobody asked a notifier for gets none here.
    if (const auto found = m_notifiers.find({ElementKind::Line, uid}); found != m_notifiers.end())
        Q_EMIT found->second->changed();
}

void GeometryDataModel::announcePoint(Uid uid) {
    Q_EMIT editPointChanged(uid);
    if (const auto found = m_notifiers.find({ElementKind::Point, uid}); found != m_notifiers.end())
        Q_EMIT found->second->changed();
}

QVector<Uid> GeometryDataModel::visibleLines() const {
    return visibleOf(m_data.lines(), m_data);
}

QVector<Uid> GeometryDataModel::visiblePoints() const {
    return visibleOf(m_data.points(), m_data);
}

// The pointer leads into the CAD data's own list and must not be kept across a change of that
// data. Null means that the uid is not stored, which is also the case for a line being drawn.
const GeometryDataModel::Line* GeometryDataModel::storedLine(Uid uid) const {
    const auto found = m_index.find({ElementKind::Line, uid});
    return found == m_index.end() ? nullptr : &m_data.lines()[found->second];
}

const GeometryDataModel::Point* GeometryDataModel::storedPoint(Uid uid) const {
    const auto found = m_index.find({ElementKind::Point, uid});
    return found == m_index.end() ? nullptr : &m_data.points()[found->second];
}

// The edit copy hides the stored line, so all getters built on this show a running drag at once. A
// line being drawn exists only as a copy and is found by the first lookup.
const GeometryDataModel::Line& GeometryDataModel::line(Uid uid) const {
    if (const auto copy = m_editLines.find(uid); copy != m_editLines.end())
        return copy->second;
    if (const Line* stored = storedLine(uid))
        return *stored;
    unknownUid(uid);
}

const GeometryDataModel::Point& GeometryDataModel::point(Uid uid) const {
    if (const auto copy = m_editPoints.find(uid); copy != m_editPoints.end())
        return copy->second;
    if (const Point* stored = storedPoint(uid))
        return *stored;
    unknownUid(uid);
}

// Later calls return the same copy, so edits add up until a commit or a reset. For an unknown uid
// `line` throws before anything is inserted.
GeometryDataModel::Line& GeometryDataModel::editLine(Uid uid) {
    if (const auto copy = m_editLines.find(uid); copy != m_editLines.end())
        return copy->second;
    return m_editLines.emplace(uid, line(uid)).first->second;
}

GeometryDataModel::Point& GeometryDataModel::editPoint(Uid uid) {
    if (const auto copy = m_editPoints.find(uid); copy != m_editPoints.end())
        return copy->second;
    return m_editPoints.emplace(uid, point(uid)).first->second;
}

// Positions that are not finite return early, so that they can never become the origin of an empty
// drawing.
Eigen::Vector3f GeometryDataModel::relative(const Eigen::Vector3d& world) {
    if (!world.allFinite())
        return kNowhere;
    // An empty drawing takes its origin from the first position written; one with elements keeps its own.
    return m_data.offsetFromOrigin(world).cast<float>();
}

// The sum is made in doubles: world coordinates can be too large for a float to keep their small
// digits, while the offset from the origin is stored as one.
Eigen::Vector3d GeometryDataModel::absolute(const Eigen::Vector3f& stored) const {
    return stored.cast<double>() + m_data.origin();
}

int GeometryDataModel::lineVertexCount(Uid uid) const {
    return line(uid).vertices.size();
}

Eigen::Vector3d GeometryDataModel::lineVertex(Uid uid, int index) const {
    return absolute(line(uid).vertices[index].position);
}

bool GeometryDataModel::isLineClosed(Uid uid) const {
    return line(uid).closed;
}

CadElementStyle GeometryDataModel::lineStyle(Uid uid) const {
    return cadElementPen(m_data, line(uid), false, false, true);
}

bool GeometryDataModel::isLineLocked(Uid uid) const {
    return layerOf(line(uid).layerId).locked;
}

bool GeometryDataModel::isPointLocked(Uid uid) const {
    return layerOf(point(uid).layerId).locked;
}

Eigen::Vector3d GeometryDataModel::pointPosition(Uid uid) const {
    return absolute(point(uid).location);
}

// Skips the edit copy on purpose, so the result stays put while the point is dragged. A point that
// is still being drawn is not stored and throws.
Eigen::Vector3d GeometryDataModel::storedPointPosition(Uid uid) const {
    const Point* stored = storedPoint(uid);
    if (!stored)
        unknownUid(uid);
    return absolute(stored->location);
}

// An entry with an empty set means that the whole element is selected, and no entry means that
// nothing of it is. Inserting a vertex index thus turns a whole selection into a vertex selection.
bool GeometryDataModel::isWholeSelected(const ElementKey& key) const {
    const auto found = m_selection.find(key);
    return found != m_selection.end() && found->second.empty();
}

bool GeometryDataModel::isLineVertexSelected(Uid uid, int index) const {
    const auto found = m_selection.find({ElementKind::Line, uid});
    return found != m_selection.end() && found->second.contains(index);
}

void GeometryDataModel::selectLine(Uid uid) {
    m_selection[{ElementKind::Line, uid}].clear();
    announceLine(uid);
}

void GeometryDataModel::selectPoint(Uid uid) {
    m_selection[{ElementKind::Point, uid}].clear();
    announcePoint(uid);
}

void GeometryDataModel::selectLineVertex(Uid uid, int index) {
    m_selection[{ElementKind::Line, uid}].insert(index);
    announceLine(uid);
}

void GeometryDataModel::deselectLine(Uid uid) {
    if (isLineSelected(uid))
        m_selection.erase({ElementKind::Line, uid});
    announceLine(uid);
}

void GeometryDataModel::deselectPoint(Uid uid) {
    if (isPointSelected(uid))
        m_selection.erase({ElementKind::Point, uid});
    announcePoint(uid);
}

void GeometryDataModel::deselectLineVertex(Uid uid, int index) {
    if (const auto found = m_selection.find({ElementKind::Line, uid}); found != m_selection.end()) {
        found->second.erase(index);
        // An empty set left behind would read as the whole line being selected, so the entry goes
        // with its last vertex.
        if (found->second.empty())
            m_selection.erase(found);
    }
    announceLine(uid);
}

void GeometryDataModel::clearSelection() {
    if (m_selection.empty())
        return;
    m_selection.clear();
    // The elements are not announced one by one here, so whoever draws the selection has to listen
    // to this signal as well.
    Q_EMIT selectionCleared();
}

void GeometryDataModel::setLineVertex(Uid uid, int index, const Eigen::Vector3d& world) {
    const Eigen::Vector3f position = relative(world);
    Line& edited = editLine(uid);
    // An index outside the list changes no vertex, but the edit copy is still made and the line
    // still announced.
    if (index >= 0 && index < edited.vertices.size())
        edited.vertices[index].position = position;
    announceLine(uid);
}

void GeometryDataModel::appendLineVertex(Uid uid) {
    Line& edited = editLine(uid);
    // The vertex is built as a separate value before the insertion, so it does not refer into a
    // list that is about to grow.
    MorvaneGeometryData::Vertex vertex(edited.vertices.isEmpty() ? kNowhere : edited.vertices.back().position);
    edited.insertVertex(edited.vertices.size(), vertex);
    announceLine(uid);
}

void GeometryDataModel::removeLastLineVertex(Uid uid) {
    if (lineVertexCount(uid) < 2)
        return;
    Line& edited = editLine(uid);
    // Rebuilds the list without its last vertex: of vertices 0, 1 and 2 the loop keeps 0 and 1.
    // The old list is replaced only after the loop has finished reading it.
    edited.vertices = [&] {
        ElementList<MorvaneGeometryData::Vertex> kept;
        for (int i = 0; i + 1 < edited.vertices.size(); ++i)
            kept.append(edited.vertices[i]);
        return kept;
    }();
    announceLine(uid);
}

void GeometryDataModel::setLineClosed(Uid uid, bool closed) {
    editLine(uid).closed = closed;
    announceLine(uid);
}

void GeometryDataModel::setPointPosition(Uid uid, const Eigen::Vector3d& world) {
    const Eigen::Vector3f position = relative(world);
    editPoint(uid).location = position;
    announcePoint(uid);
}

Uid GeometryDataModel::startDrawLine() {
    clearSelection();
    Line drawn = m_data.createLine();
    drawn.layerId = m_data.selectedLayer();
    drawn.insertVertex(0, MorvaneGeometryData::Vertex(kNowhere));
    // Read before the move below, after which `drawn` must not be relied on. The copy is stored
    // before the signal, so that receivers can already query the new line.
    const Uid uid = drawn.uid;
    m_editLines.insert_or_assign(uid, std::move(drawn));
    Q_EMIT drawLineAdded(uid);
    return uid;
}

Uid GeometryDataModel::startDrawPoint() {
    clearSelection();
    Point drawn = m_data.createPoint();
    drawn.layerId = m_data.selectedLayer();
    drawn.location = kNowhere;
    const Uid uid = drawn.uid;
    m_editPoints.insert_or_assign(uid, std::move(drawn));
    Q_EMIT drawPointAdded(uid);
    return uid;
}

void GeometryDataModel::stopDraw() {
    // `modelReset` goes out from here first, so on `drawStopped` the copies are already gone.
    reset();
    Q_EMIT drawStopped();
}

void GeometryDataModel::commitLine(Uid uid) {
    // Taken by value, since the next line destroys the copy that `line` may refer to.
    Line committed = line(uid);
    m_editLines.erase(uid);
    ElementList<MorvaneGeometryData::Vertex> finite;
    for (const MorvaneGeometryData::Vertex& vertex : committed.vertices)
        if (vertex.position.allFinite())
            finite.append(vertex);
    committed.vertices = std::move(finite);
    if (committed.vertices.size() < 2)
        return;
    // A uid missing from the table belongs to a line that was drawn and not yet stored, so it is
    // added; any other replaces the stored line at its index. Positions are relative to the
    // origin, which is why it is passed along.
    const auto found = m_index.find({ElementKind::Line, uid});
    if (found == m_index.end())
        m_data.addLine(committed, m_data.origin());
    else
        m_data.updateLine(found->second, committed, m_data.origin(), true);
}

void GeometryDataModel::commitPoint(Uid uid) {
    const Point committed = point(uid);
    // Erased before the finite test, so a point that was never placed disappears from the model as
    // well.
    m_editPoints.erase(uid);
    if (!committed.location.allFinite())
        return;
    const auto found = m_index.find({ElementKind::Point, uid});
    if (found == m_index.end())
        m_data.addPoint(committed, m_data.origin());
    else
        m_data.updatePoint(found->second, committed, m_data.origin(), true);
}

void GeometryDataModel::removeSelected() {
    // Collects table indices while `m_selection` and `m_index` are intact, since the first change
    // of the CAD data clears both. Selected elements that are not stored have no index and are
    // skipped.
    std::vector<std::pair<int, std::set<int>>> thinned;
    std::set<int> linesToRemove;
    std::set<int> pointsToRemove;
    for (const auto& [key, vertices] : m_selection) {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            continue;
        if (key.first == ElementKind::Point)
            pointsToRemove.insert(found->second);
        else if (vertices.empty())
            linesToRemove.insert(found->second);
        else
            thinned.emplace_back(found->second, vertices);
    }
    // Copies first: every update below resets the model and so the table.
    std::vector<std::pair<int, Line>> updates;
    for (const auto& [index, vertices] : thinned) {
        const Line& stored = m_data.lines()[index];
        Line kept = stored;
        kept.vertices = {};
        for (int i = 0; i < stored.vertices.size(); ++i)
            if (!vertices.contains(i))
                kept.vertices.append(stored.vertices[i]);
        // For a closed line of four vertices with 1 and 2 selected, 0 and 3 stay and the line is
        // opened. With 1, 2 and 3 selected only one vertex would stay, so the whole line moves to
        // `linesToRemove`.
        kept.closed = kept.closed && kept.vertices.size() >= 3;
        if (kept.vertices.size() <= 1)
            linesToRemove.insert(index);
        else
            updates.emplace_back(index, std::move(kept));
    }
    // Updates come before removals, because removing a line shifts the indices of those after it.
    // Lines and points are separate lists, so removing lines leaves the point indices valid.
    const Eigen::Vector3d origin = m_data.origin();
    for (const auto& [index, kept] : updates)
        m_data.updateLine(index, kept, origin, true);
    if (!linesToRemove.empty())
        m_data.removeLines(linesToRemove);
    if (!pointsToRemove.empty())
        m_data.removePoints(pointsToRemove);
}

} // namespace Render2d
