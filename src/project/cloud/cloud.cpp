/*
 * Changes the points in place, in parallel where each can be handled alone, and keeps the undo
 * history by ordering instead of copying. A deletion gives the surviving points a higher history
 * level, partitions them to the front and records the counts, so that undo and redo merely move an
 * index over those counts. Levels, array order and `m_history` must therefore agree, and
 * `resetHistory()` brings them back in step after the number of stored points changes. Moves and
 * transforms cover deleted points too, so that undo brings them back in the right place.
 */
#include "project/cloud/cloud.h"

#include "core/platform/huge_pages.h"
#include "geometry/primitives/planar.h"
#include "project/cloud/for_each_point.h"

#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace {

// A level has to fit the eight low bits of `flags`, so states run from 0 to 255.
constexpr std::size_t kMaxHistoryStates = PointXYZRGBL::kHistoryLevelMask + 1;

void setHistoryLevels(std::span<PointXYZRGBL> points, int level) {
    forEachPoint(points, [level](PointXYZRGBL& point) { point.setHistoryLevel(level); });
}

MorvaneCloud::Points copyOf(const MorvaneCloud::Points& points) {
    MorvaneCloud::Points copy;
    reserveHugePages(copy, points.size());
    copy.assign(points.begin(), points.end());
    return copy;
}

} // namespace

MorvaneCloud::MorvaneCloud(const MorvaneCloud& other)
    : QObject(),
      MorvaneRenderedObject(other),
      m_points(copyOf(other.m_points)),
      m_origin(other.m_origin),
      m_history(other.m_history),
      m_historyCurrent(other.m_historyCurrent),
      m_hasNormals(other.m_hasNormals),
      m_id(other.m_id) {}

MorvaneCloud::MorvaneCloud(const Points& source, std::span<const std::size_t> indices) {
    reserveHugePages(m_points, indices.size());
    for (const std::size_t index : indices)
        m_points.push_back(source.at(index));
    // The copied flags still carry levels from the source's history, and until this call the new
    // cloud shows no points.
    resetHistory();
}

void MorvaneCloud::addPoint(const PointXYZRGBL& point, bool reset) {
    const PointXYZRGBL copy = point; // It may be one of the points that the commit moves.
    if (canUndo())
        commitHistory();
    m_points.push_back(copy);
    if (reset)
        resetHistory();
}

void MorvaneCloud::clear() {
    // Assigning a new vector gives the memory back, which `m_points.clear()` would not.
    m_points = Points();
    resetHistory();
}

void MorvaneCloud::shiftOrigin(const Eigen::Vector3d& origin) {
    // Old minus new: when the origin goes from 100 to 90, an offset of 2 becomes 12 and the point
    // stays at 102.
    const Eigen::Vector3d offset = m_origin - origin;
    forEachPoint(m_points, [&](PointXYZRGBL& point) { point.translate(offset); });
    m_origin = origin;
}

void MorvaneCloud::setOrigin(const Eigen::Affine3d& transform, const Eigen::Vector3d& origin) {
    const Eigen::Matrix3d linear = transform.linear();
    // Must be computed before `m_origin` is overwritten. A world position `m_origin + p` maps to
    // `linear * p + transform * m_origin`, so this offset is what remains once the new origin is
    // subtracted.
    const Eigen::Vector3d offset = transform * m_origin - origin;
    m_origin = origin;
    if (linear != Eigen::Matrix3d::Identity() || offset != Eigen::Vector3d::Zero()) {
        forEachPoint(m_points, [&](PointXYZRGBL& point) {
            point.setPosition((linear * point.position().cast<double>() + offset).cast<float>());
            // Normalizing takes out the scale of the transform; a zero normal stays zero.
            point.setNormal((linear * point.normal().cast<double>()).normalized().cast<float>());
        });
    }
    Q_EMIT cloudModelChanged();
}

// The origin takes the whole translation, so the offset in `setOrigin` is zero and a pure
// translation touches no point.
void MorvaneCloud::transform(const Eigen::Affine3d& transform) {
    setOrigin(transform, transform * m_origin);
}

Eigen::AlignedBox3d MorvaneCloud::boundingBox() const {
    if (size() == 0)
        return Eigen::AlignedBox3d(Eigen::Vector3d::Zero());
    return boxOf(PointClassFilter()).cast<double>();
}

Eigen::AlignedBox3f MorvaneCloud::boxOf(const PointClassFilter& classes) const {
    // Minima and maxima are exact in any order, so the parts may merge as the threads finish.
    const std::span<const PointXYZRGBL> points = shownPoints();
    // The empty box is the neutral start value: merging it changes nothing, and it is the result
    // when no point is accepted.
    return tbb::parallel_reduce(
        tbb::blocked_range<std::size_t>(0, points.size(), kPointsPerTask), Eigen::AlignedBox3f(),
        [&](const tbb::blocked_range<std::size_t>& range, Eigen::AlignedBox3f part) {
            for (std::size_t index = range.begin(); index != range.end(); ++index)
                if (classes.accepts(points[index]))
                    part.extend(points[index].position());
            return part;
        },
        [](const Eigen::AlignedBox3f& a, const Eigen::AlignedBox3f& b) { return a.merged(b); });
}

void MorvaneCloud::clearSelection() {
    const PointClassFilter editable = editableClasses();
    forEachPoint(shownPoints(), [&](PointXYZRGBL& point) {
        if (editable.accepts(point))
            point.setSelected(false);
    });
    Q_EMIT cloudModelChanged(Labels);
}

void MorvaneCloud::setSelected(std::span<const std::size_t> indices, bool selected) {
    tbb::parallel_for(std::size_t{0}, indices.size(), [&](std::size_t at) {
        // Atomic, because an index may be listed twice.
        const std::atomic_ref flags(m_points.at(indices[at]).flags);
        // Relaxed load and store suffice: tasks that meet at one point write the same value, and
        // no other bit changes meanwhile.
        const std::uint32_t others = flags.load(std::memory_order_relaxed) & ~PointXYZRGBL::kSelectedBit;
        flags.store(selected ? others | PointXYZRGBL::kSelectedBit : others, std::memory_order_relaxed);
    });
    Q_EMIT cloudModelChanged(Labels);
}

void MorvaneCloud::selectInPolygons(const QVector<QPolygonF>& polygons, bool selected) {
    for (const QPolygonF& worldPolygon : polygons) {
        // Moving the polygon into the cloud's frame once, in double, saves adding the origin to
        // every point.
        const QPolygonF polygon = worldPolygon.translated(-m_origin.x(), -m_origin.y());
        const QRectF bounds = polygon.boundingRect();
        forEachPoint(shownPoints(), [&](PointXYZRGBL& point) {
            const QPointF place(point.x, point.y);
            if (bounds.contains(place) && ringContains(polygon, place))
                point.setSelected(selected);
        });
    }
    Q_EMIT cloudModelChanged();
}

void MorvaneCloud::selectOnly(const std::set<std::size_t>& indices) {
    // The set is sorted, so its last element is the largest index. Checking it first keeps a bad
    // call from clearing the old selection.
    if (!indices.empty() && *indices.rbegin() >= m_points.size())
        throw std::out_of_range("Point index out of range");
    forEachPoint(shownPoints(), [](PointXYZRGBL& point) { point.setSelected(false); });
    for (const std::size_t index : indices)
        m_points[index].setSelected(true);
    Q_EMIT cloudModelChanged();
}

void MorvaneCloud::checkShown(std::span<const std::size_t> indices) const {
    if (!indices.empty() && std::ranges::max(indices) >= size())
        throw std::out_of_range("Point index out of range");
}

void MorvaneCloud::keepPoints(std::span<const std::size_t> indices) {
    checkShown(indices);
    // The new state would need level 256. Committing leaves one state at level 0, and the indices
    // stay valid because the shown points keep their places.
    if (m_historyCurrent + 1 == kMaxHistoryStates)
        commitHistory();

    const std::size_t shown = size();
    const int level = historyCurrent();
    // Points that an undone deletion had marked still carry higher levels. Without this reset they
    // would count as survivors.
    setHistoryLevels(shownPoints(), level);
    std::int64_t kept = 0;
    for (const std::size_t index : indices) {
        // The second time an index comes up, its point already has `level + 1` and is not counted:
        // {1, 1, 3} keeps 2.
        kept += m_points[index].historyLevel() == level; // An index may be listed twice.
        m_points[index].setHistoryLevel(level + 1);
    }
    partitionByHistoryLevel(shown, level);

    // Drops the current state, whose split is now different, and the states that could be redone.
    // Keeping {1, 3} of 5 points at level 0 leaves {2, 3} and {0, 2}, with the points in the order
    // 1, 3, 2, 0, 4. Undo shows all 5 again, but in this new order.
    m_history.resize(m_historyCurrent);
    m_history.push_back({kept, static_cast<std::int64_t>(shown) - kept});
    m_history.push_back({0, kept});
    ++m_historyCurrent;
}

// Virtual so that an override can exchange further data per point in the same swaps.
void MorvaneCloud::partitionByHistoryLevel(std::size_t count, int level) {
    partitionWith(count, level, [this](std::size_t from, std::size_t to) { std::swap(m_points[from], m_points[to]); });
}

void MorvaneCloud::deleteSelected(bool selected) {
    const PointClassFilter editable = editableClasses();
    const std::size_t shown = size();
    std::vector<std::size_t> staying;
    staying.reserve(shown);
    for (std::size_t index = 0; index < shown; ++index)
        if (!selectionEquals(selected, m_points[index]) || !editable.accepts(m_points[index]))
            staying.push_back(index);
    if (staying.size() == shown)
        return;
    keepPoints(staying);
    Q_EMIT cloudModelChanged();
}

bool MorvaneCloud::undo() {
    if (!canUndo())
        return false;
    --m_historyCurrent;
    return true;
}

bool MorvaneCloud::redo() {
    if (!canRedo())
        return false;
    ++m_historyCurrent;
    return true;
}

bool MorvaneCloud::undoAndNotify() {
    if (!undo())
        return false;
    Q_EMIT cloudModelChanged();
    return true;
}

bool MorvaneCloud::redoAndNotify() {
    if (!redo())
        return false;
    Q_EMIT cloudModelChanged();
    return true;
}

void MorvaneCloud::resetHistory() {
    m_history = {{0, static_cast<std::int64_t>(m_points.size())}};
    m_historyCurrent = 0;
    setHistoryLevels(m_points, 0);
}

void MorvaneCloud::commitHistory() {
    // The shown points are the leading ones, so cutting the tail removes just the hidden ones.
    // This has to precede `resetHistory()`, which would show them again.
    m_points.resize(size());
    m_points.shrink_to_fit();
    resetHistory();
    Q_EMIT cloudModelChanged();
}

void MorvaneCloud::restoreHistory(std::vector<HistoryEntry> history, int current) {
    // Comparing with `stored - state.kept` avoids the sum `kept + removed`, which could overflow
    // on bad input. With 10 stored points, {4, 6} fits and {4, 7} does not.
    const auto fits = [stored = std::ssize(m_points)](const HistoryEntry& state) {
        return state.kept >= 0 && state.removed >= 0 && state.removed <= stored - state.kept;
    };
    // An empty history fails here for any `current`, so `m_history` always has the state that
    // `size()` reads.
    if (current < 0 || current >= std::ssize(history) || history.size() > kMaxHistoryStates ||
        !std::ranges::all_of(history, fits)) {
        resetHistory();
        return;
    }
    m_history = std::move(history);
    m_historyCurrent = static_cast<std::size_t>(current);
}

QString mergedName(const QString& first, const QString& second) {
    const bool eitherBlank = first.trimmed().isEmpty() || second.trimmed().isEmpty();
    // Passing both names to one `arg` call keeps a "%2" inside the first name from being replaced.
    return eitherBlank ? first + second : QStringLiteral("%1 + %2").arg(first, second);
}
