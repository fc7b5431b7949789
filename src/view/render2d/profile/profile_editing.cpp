// The mouse and keyboard editing of the profile view.

#include "survey/profile/profile_editing.h"
#include "geometry/primitives/planar.h"
#include "view/render2d/image_render_area.h"
#include "view/render2d/profile/profile_render_area.h"
#include "view/widgets/look/cursors.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

using namespace ProfileRenderUtility;

namespace {

// The defaults mean "no segment": any measured distance is below infinity, so the first segment
// replaces them, and an index still at -1 tells the caller that the line had none. The index is
// that of the vertex at which the segment starts.
struct NearestSegment {
    int index = -1;
    double distance = std::numeric_limits<double>::infinity();
};

/// Lines of fewer than two vertices have none.
NearestSegment nearestSegment(const QPolygonF& polygon, const QPointF& point) {
    NearestSegment nearest;
    for (int i = 0; i + 1 < polygon.size(); ++i) {
        const double distance = pointToSegmentDistance(point, QLineF(polygon[i], polygon[i + 1]));
        // The strict comparison keeps the earlier segment on a tie. A point nearest to the vertex
        // shared by segments 2 and 3 gives index 2.
        if (distance < nearest.distance)
            nearest = {i, distance};
    }
    return nearest;
}

} // namespace

// Profiles of one chart can share its rectangle, so this returns the first match in map order, not
// the line nearest to the point. That is enough for the callers, which need only a chart's
// transform and group, or whether there is a chart at all.
MorvaneProfile::Ptr QvProfileRenderArea::hoveredProfile(const QPointF& scenePoint) const {
    for (auto it = m_layout.chartRects.begin(); it != m_layout.chartRects.end(); ++it)
        if (it.value().contains(scenePoint) && !it.key()->line2d.isEmpty())
            return it.key();
    return nullptr;
}

void QvProfileRenderArea::updateHover(const QPointF& p) {
    if (!m_hover)
        return;
    // Hiding comes first so that each early return below leaves no stale preview.
    // `mousePressEvent` takes a visible preview as permission to place an annotation.
    m_hover->hide();
    const MorvaneProfile::Ptr hovered = hoveredProfile(p);
    if (!m_annotationAdding || m_pendingAnnotation || !hovered)
        return;
    const QTransform transform = m_chartTransforms.value(hovered);
    const Group& group = m_groups.value(hovered->groupId);
    QRectF lines;
    for (const MorvaneProfile::Ptr& profile : group)
        lines |= profile->line2d.boundingRect();
    // The band spans the stations that the group's lines cover and the full height range. Scene y
    // grows downwards while heights grow upwards, so the mapped corners come out upside down;
    // `contains` needs the normalized rectangle.
    const QRectF band = QRectF(transform.map(QPointF(lines.left(), m_layout.heightMin)),
                               transform.map(QPointF(lines.right(), m_layout.heightMax)))
                            .normalized();
    if (!band.contains(p))
        return;
    const QPointF q = transform.inverted().map(p);
    MorvaneProfile::Ptr winner;
    MorvaneProfile::Annotation found;
    double best = std::numeric_limits<double>::infinity();
    for (const MorvaneProfile::Ptr& profile : group) {
        const float offset = m_heightOffsets.value(profile, 0);
        // Lines are drawn lowered by their offset, so adding it gives the height in the profile's
        // own line. With an offset of 2, a pointer at chart height 5 is compared with the line at
        // height 7. The distance below is measured in these coordinates too.
        const QPointF at(q.x(), q.y() + offset);
        if (const auto annotation = annotationAtPoint(*profile, at)) {
            const double distance = QLineF(at, annotation->position2d).length();
            if (distance < best) {
                best = distance;
                winner = profile;
                found = *annotation;
            }
        }
    }
    if (!winner)
        return;
    m_hover->setAnnotation(winner, found, transform, m_heightOffsets.value(winner, 0),
                           QLineF(q.x(), m_layout.heightMin, q.x(), m_layout.heightMax));
    // `setAnnotation` has just built a new item with the initial text scale, so the scale has to
    // be set again after each call.
    m_hover->setTextScale(m_textStyles[Annotations].scale());
    m_hover->show();
}

void QvProfileRenderArea::mouseMoveEvent(QMouseEvent* event) {
    // While the middle button pans, the preview and the closed hand cursor stay as they are.
    if (event->buttons() & Qt::MiddleButton) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    const QPointF p = mapToScene(event->pos());
    viewport()->setCursor(hoveredProfile(p) ? crossHugeCursor() : QCursor(Qt::ArrowCursor));
    updateHover(p);
    QGraphicsView::mouseMoveEvent(event);
}

void QvProfileRenderArea::placePendingAnnotation() {
    // The pending pair holds its own profile and annotation, since the preview overwrites its
    // values at the next hover. The item made below keeps a pointer to the name in this pair, so
    // the pair has to live as long as the item can write to it.
    m_pendingAnnotation = std::make_shared<std::pair<MorvaneProfile::Ptr, MorvaneProfile::Annotation>>(
        m_hover->profile(), m_hover->annotation());
    m_hover->hide();
    const MorvaneProfile::Ptr& profile = m_pendingAnnotation->first;
    auto* item = new Annotation(&m_pendingAnnotation->second.name);
    item->setPos(annotationScenePosition(m_chartTransforms.value(profile), m_pendingAnnotation->second.position2d,
                                         m_heightOffsets.value(profile, 0)));
    item->setTextScale(m_textStyles[Annotations].scale());
    item->setDarkTheme(m_darkTheme);
    item->cancelHandler = [this] { cancelPendingAnnotation(); };
    // The text argument can be ignored: the item has already written the new text through its
    // pointer into the pending pair before it calls this.
    item->commitHandler = [this](const QString&) { commitPendingAnnotation(); };
    scene()->addItem(item);
    m_pendingItem = item;
    item->startEditing();
}

void QvProfileRenderArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        // `QGraphicsView` pans by hand only in this drag mode and only for the left button, hence
        // the mode is set first and a substitute event is passed on. The cursor is set last
        // because the base class sets its own.
        setDragMode(ScrollHandDrag);
        QMouseEvent substitute = middleButtonPanEvent(*event);
        QGraphicsView::mousePressEvent(&substitute);
        viewport()->setCursor(closedHandCursor());
        return;
    }
    setDragMode(NoDrag);
    if (event->button() == Qt::LeftButton && m_hover && m_hover->isVisible() && !m_pendingAnnotation) {
        placePendingAnnotation();
        // The press ends here. Passed on, it could make the scene move the focus off the new
        // editor, which would commit the text at once.
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void QvProfileRenderArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // `updateProfileLine` sets the flag and the edited profile together, so the profile is not
        // null here. The base class gets the release first, to let the dragged item finish its
        // move.
        if (m_pointEdited) {
            QGraphicsView::mouseReleaseEvent(event);
            m_pointEdited = false;
            // The view is rebuilt from the profile, so no drawn index stays in use.
            for (Selection& selection : m_selection)
                selection.indices.clear();
            // Dragging changes only the 2D line. The 3D line is derived once, at the end of the
            // drag, and before the signal, so that listeners find both in step.
            computeProfileLine3d(*m_editedProfile);
            // The exchange clears the member before any listener runs, while the returned pointer
            // keeps the profile alive until the signal has returned.
            Q_EMIT std::exchange(m_editedProfile, nullptr)->profileModelChanged(false);
            return;
        }
        setDragMode(NoDrag);
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    setDragMode(NoDrag);
    if (event->button() == Qt::MiddleButton) {
        QMouseEvent substitute = middleButtonPanEvent(*event);
        QGraphicsView::mouseReleaseEvent(&substitute);
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void QvProfileRenderArea::mouseDoubleClickEvent(QMouseEvent* event) {
    // The event starts as ignored, so that after the base call "accepted" means that an item used
    // it, as when an annotation starts editing. Only a double click that no item took goes on to
    // add a vertex.
    event->ignore();
    QGraphicsView::mouseDoubleClickEvent(event);
    if (event->isAccepted() || m_rendered.empty())
        return;
    const QPointF p = mapToScene(event->pos());
    MorvaneProfile::Ptr winner;
    MorvaneProfile::Ptr first;
    NearestSegment best;
    for (auto it = m_layout.chartRects.begin(); it != m_layout.chartRects.end(); ++it) {
        if (!it.value().contains(p) || it.key()->line2d.isEmpty())
            continue;
        if (!first)
            first = it.key();
        // Distances are measured in the scene, so the vertical exaggeration counts and the winner
        // is the line that looks nearest.
        const NearestSegment nearest = nearestSegment(m_scenePolygons.value(it.key()), p);
        if (nearest.index >= 0 && nearest.distance < best.distance) {
            best = nearest;
            winner = it.key();
        }
    }
    if (!winner)
        return;
    // The inverse transform gives the height as drawn; adding the winner's offset turns it into
    // the height stored in its line. A click at height 5 on a line with an offset of 2 yields 7.
    QPointF point = m_chartTransforms.value(first).inverted().map(p);
    point.ry() += m_heightOffsets.value(winner, 0);
    Q_EMIT newAnchorPointAdded(point, best.index, winner);
}

void QvProfileRenderArea::updateProfileLine(const MorvaneProfile::Ptr& profile, const QTransform& transform,
                                            int profileIndex) {
    if (profileIndex < 0 || profileIndex >= m_profileLines.size())
        return;
    const QPolygonF polygon = transform.map(chartLine(*profile, m_heightOffsets.value(profile, 0)));
    // `mouseDoubleClickEvent` searches these polygons, so they have to follow the line while it is
    // dragged.
    m_scenePolygons[profile] = polygon;
    QPainterPath path;
    path.addPolygon(polygon);
    static_cast<QGraphicsPathItem*>(m_profileLines[profileIndex])->setPath(path);
    m_pointEdited = true;
    m_editedProfile = profile;
}

// Selects a vertex, or deselects it if it is already in the list. Indices are kept in click order,
// not sorted; green marks a selected vertex and red a free one. The point item may be missing, in
// which case only the list changes.
void QvProfileRenderArea::togglePointSelection(int profileIndex, int pointIndex) {
    if (profileIndex < 0 || profileIndex >= m_selection.size())
        return;
    QVector<int>& indices = m_selection[profileIndex].indices;
    ProfilePoint* point = m_anchorPoints.value(profileIndex).value(pointIndex);
    if (const int found = int(indices.indexOf(pointIndex)); found >= 0) {
        indices.remove(found);
        if (point)
            point->setBrush(Qt::red);
    } else {
        indices << pointIndex;
        if (point)
            point->setBrush(Qt::green);
    }
}

void QvProfileRenderArea::keyPressEvent(QKeyEvent* event) {
    // The scene gets the key first. An annotation being edited thus keeps its Delete, Escape and
    // letter R, and only keys that nobody accepted act on the selection.
    event->ignore();
    QGraphicsView::keyPressEvent(event);
    if (event->isAccepted())
        return;
    switch (event->key()) {
    case Qt::Key_Escape:
        clearSelection();
        break;
    case Qt::Key_Delete:
        deleteSelected();
        break;
    case Qt::Key_R:
        reconnectSelected();
        break;
    default:
        break;
    }
}

void QvProfileRenderArea::clearSelection() {
    for (int i = 0; i < m_selection.size(); ++i) {
        for (const int index : std::as_const(m_selection[i].indices))
            if (ProfilePoint* point = m_anchorPoints.value(i).value(index))
                point->setBrush(Qt::red);
        // Only the indices go. The entries stay, because `togglePointSelection` addresses them by
        // profile index and ignores an index outside the list.
        m_selection[i].indices.clear();
    }
    for (QGraphicsItem* item : std::as_const(m_annotationItems))
        item->setSelected(false);
}

void QvProfileRenderArea::deleteSelected() {
    // The selection is taken out before anything changes, as its indices lose their meaning once
    // vertices are removed, and listeners of the signals below must not find them.
    const QList<Selection> selection = std::exchange(m_selection, {});
    if (!selection.isEmpty()) {
        for (const Selection& entry : selection) {
            if (!entry.profile)
                continue;
            removeProfileLineVertices(*entry.profile, std::vector<int>(entry.indices.begin(), entry.indices.end()));
            computeProfileLine3d(*entry.profile);
        }
        if (!m_sorted.empty())
            Q_EMIT m_sorted.front()->profileRenderChanged(false);
    }
    // Indices are gathered per profile and removed in one call. Removed one by one, the first
    // removal would shift those behind it: after removing 1, the former 3 is 2.
    std::map<MorvaneProfile::Ptr, std::set<int>> annotations;
    for (QGraphicsItem* item : std::as_const(m_annotationItems))
        if (item->isSelected())
            if (const auto owner = m_annotationOwners.find(item); owner != m_annotationOwners.end())
                annotations[owner->first].insert(owner->second);
    for (const auto& [profile, indices] : annotations)
        if (profile->removeAnnotations(indices))
            Q_EMIT profile->profileModelChanged(false);
    m_rebuildPending = true;
    viewport()->update();
}

void QvProfileRenderArea::reconnectSelected() {
    const bool any = std::ranges::any_of(
        m_selection, [](const Selection& entry) { return !entry.indices.isEmpty() && entry.indices.size() % 2 == 0; });
    if (!any)
        return;
    const QList<Selection> selection = std::exchange(m_selection, {});
    for (const Selection& entry : selection) {
        if (!entry.profile || entry.indices.size() != 2)
            continue;
        // The two indices come in click order, so the first may be the larger one.
        removeProfileLineVerticesBetween(*entry.profile, entry.indices[0], entry.indices[1]);
        computeProfileLine3d(*entry.profile);
    }
    if (!m_sorted.empty())
        Q_EMIT m_sorted.front()->profileRenderChanged(false);
    m_rebuildPending = true;
    viewport()->update();
}

void QvProfileRenderArea::discardPendingItem() {
    // The handlers run inside the item's own key or focus handling: it goes once that has returned.
    if (m_pendingItem) {
        m_pendingItem->hide();
        m_pendingItem->textItem()->clearFocus();
        m_pendingItem->deleteLater();
    }
    m_pendingItem = nullptr;
}

void QvProfileRenderArea::commitPendingAnnotation() {
    // Taking the pair out first means that a second commit, started while the item is being
    // discarded, finds nothing to emit. The local pointer also keeps the name alive that the item
    // still points to.
    const auto pending = std::exchange(m_pendingAnnotation, nullptr);
    discardPendingItem();
    if (pending)
        Q_EMIT newAnnotationAdded(pending->first, pending->second);
}

void QvProfileRenderArea::cancelPendingAnnotation() {
    m_pendingAnnotation.reset();
    discardPendingItem();
}
