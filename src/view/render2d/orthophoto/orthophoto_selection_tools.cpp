// The polygon and rectangle tools of the orthophoto view.

#include "crs/cs_handler.h"
#include "view/render2d/orthophoto/orthophoto_render_area.h"
#include "view/widgets/look/cursors.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>

namespace {

const QColor kAreaColor = QColor::fromRgbF(0.53, 0.81, 0.98, 0.5);

/// To the nearest multiple of `unit`, halves away from zero, in double: a float is off by whole units at northings
/// of millions.
double snapToUnit(double value, double unit) {
    // With a unit of 0.5, 7.8 gives 15.6, rounds to 16 and returns 8.0; -0.25 gives -0.5, rounds
    // to -1 and returns -0.5. The unit must not be zero.
    return std::round(value / unit) * unit;
}

} // namespace

QPolygonF QvDofRenderArea::toWorld(const QPolygonF& scenePolygon) const {
    return scenePolygon.translated(m_sceneOrigin);
}

// Listing the item in `m_polygonItems` is also what saves it when `renderDofs` clears the scene.
QGraphicsPolygonItem* QvDofRenderArea::addStyledPolygon() {
    auto* item = scene()->addPolygon(QPolygonF(), QPen(), QBrush());
    setSelectionStyle(item);
    m_polygonItems.push_back(item);
    return item;
}

QGraphicsPolygonItem* QvDofRenderArea::currentPolygonItem() const {
    // An index out of range, such as the -1 set by `abortPolygon`, gives null instead of failing.
    if (m_fixedPolygons)
        return m_polygonItems.value(m_currentPolygon, nullptr);
    return m_polygonItems.isEmpty() ? nullptr : m_polygonItems.last();
}

// A start during a drawing is ignored. In fixed mode the slot is emptied and drawn afresh; in free
// mode a new polygon is appended and the drawing always works on the last one, whatever the index.
void QvDofRenderArea::startPolygon(int index) {
    if (m_drawing)
        return;
    if (m_fixedPolygons) {
        if (QGraphicsPolygonItem* slot = m_polygonItems.value(index, nullptr))
            slot->setPolygon({});
    } else {
        addStyledPolygon();
    }
    m_currentPolygon = index;
    m_drawing = true;
    setBaseCursor(crossHugeCursor(), true);
}

// A fixed slot is only emptied, because removing it would shift the indices of the slots after it.
// In free mode the unfinished polygon is the last in the list and is deleted.
void QvDofRenderArea::abortPolygon() {
    if (m_drawing && !m_polygonItems.isEmpty()) {
        if (m_fixedPolygons) {
            if (QGraphicsPolygonItem* slot = currentPolygonItem())
                slot->setPolygon({});
        } else {
            delete m_polygonItems.takeLast();
        }
    }
    m_drawing = false;
    setBaseCursor(QCursor(), true);
    m_currentPolygon = -1;
}

void QvDofRenderArea::addPolygonPoint(int index, const QPoint& viewPosition) {
    if (QGraphicsPolygonItem* item = m_polygonItems.value(index, nullptr))
        item->setPolygon(item->polygon() << mapToScene(viewPosition));
}

void QvDofRenderArea::createFixedPolygons(int count) {
    for (int i = 0; i < count; ++i)
        addStyledPolygon();
    m_fixedPolygons = true;
}

// Slots never filled come back as empty polygons, so position i in the result is still slot i.
// Outside fixed mode the result is empty and the free polygons stay.
QVector<QPolygonF> QvDofRenderArea::takeFixedPolygons() {
    QVector<QPolygonF> polygons;
    if (m_fixedPolygons) {
        for (const QGraphicsPolygonItem* item : m_polygonItems)
            polygons << toWorld(item->polygon());
        qDeleteAll(std::exchange(m_polygonItems, {}));
    }
    m_fixedPolygons = false;
    return polygons;
}

void QvDofRenderArea::clearPolygons() {
    qDeleteAll(std::exchange(m_polygonItems, {}));
}

int QvDofRenderArea::filledPolygonCount() const {
    if (!m_fixedPolygons || m_polygonItems.isEmpty())
        return -1;
    // One point is enough for a slot to count as filled.
    return int(std::ranges::count_if(m_polygonItems, [](const auto* item) { return !item->polygon().isEmpty(); }));
}

void QvDofRenderArea::startRectSelection(const QRectF& rect) {
    if (m_selectionRectItem)
        return;
    m_selectionRectItem = scene()->addRect(rect.isEmpty() ? imageRect() : rect.translated(-m_sceneOrigin));
    setSelectionStyle(m_selectionRectItem);
    setBaseCursor(crossHugeCursor(), true);
}

// Sets the shape without emitting a signal, so a receiver of `rectSelectionChanged` can call it
// without starting a loop.
void QvDofRenderArea::setRectSelection(const QRectF& rect) {
    if (m_selectionRectItem)
        m_selectionRectItem->setRect(rect.translated(-m_sceneOrigin));
}

void QvDofRenderArea::endRectSelection() {
    setBaseCursor(QCursor(), true);
    delete std::exchange(m_selectionRectItem, nullptr);
}

void QvDofRenderArea::updateRectSelection(const QPoint& viewPosition, bool finished) {
    if (!m_selectionRectItem)
        return;
    const QPointF world = sceneToWorld(mapToScene(viewPosition));
    const double unit = m_csHandler.axis(1).unitFactor;
    const QPointF snapped(snapToUnit(world.x(), unit), snapToUnit(world.y(), unit));
    // Snapping and signals use world coordinates, so the corners fall on multiples of the unit in
    // the world, not on multiples counted from the scene origin.
    QRectF rect = toWorld(m_selectionRectItem->rect());
    // The first click puts both corners on the same point; later calls move only the second. If
    // that one ends up left of or below the first, the reported rectangle has a negative width or
    // height.
    if (m_firstCorner)
        rect.setTopLeft(snapped);
    rect.setBottomRight(snapped);
    m_selectionRectItem->setRect(rect.translated(-m_sceneOrigin));
    Q_EMIT rectSelectionChanged(rect);
    if (!m_firstCorner && finished)
        Q_EMIT rectSelectionFinished(rect);
}

void QvDofRenderArea::showAreaRect(const QRectF& rect) {
    if (m_areaRectItem)
        return;
    // The pen is one scene unit wide and so grows with the zoom, unlike the selection's pen of
    // width 0.
    m_areaRectItem = scene()->addRect(rect.translated(-m_sceneOrigin), QPen(kAreaColor, 1), Qt::NoBrush);
    m_areaRectItem->setZValue(1);
}

void QvDofRenderArea::removeAreaRect() {
    delete std::exchange(m_areaRectItem, nullptr);
}

void QvDofRenderArea::mouseMoveEvent(QMouseEvent* event) {
    showCoordinates(event->pos());
    // Between the two clicks the second corner follows the mouse. Before the first click, moves
    // leave the rectangle alone.
    if (m_selectionRectItem && !m_firstCorner)
        updateRectSelection(event->pos(), false);
    if (m_drawing)
        if (QGraphicsPolygonItem* item = currentPolygonItem()) {
            // The last point is a loose one that follows the mouse. Moving to A gives [A], a click
            // there [A, A], moving on to B [A, B]: the click adds a point, and the next move
            // replaces it.
            QPolygonF polygon = item->polygon();
            if (!polygon.isEmpty())
                polygon.removeLast();
            item->setPolygon(polygon << mapToScene(event->pos()));
        }
    viewport()->update();
    QvImageRenderArea::mouseMoveEvent(event);
}

void QvDofRenderArea::mouseReleaseEvent(QMouseEvent* event) {
    if (m_selectionRectItem && event->button() == Qt::LeftButton) {
        updateRectSelection(event->pos(), true);
        // Flipped only after the update, which still needs to know which corner this click sets.
        // The second click therefore emits `rectSelectionFinished`, and the flip readies the tool
        // for a new first corner.
        m_firstCorner = !m_firstCorner;
    } else if (m_drawing && event->button() == Qt::RightButton) {
        // The loose point under the mouse stays in the polygon as its last corner.
        finishPolygon();
    } else if (m_drawing && event->button() == Qt::LeftButton) {
        addPolygonPoint(m_fixedPolygons ? m_currentPolygon : int(m_polygonItems.size()) - 1, event->pos());
        viewport()->update();
    }
    QvImageRenderArea::mouseReleaseEvent(event);
}

void QvDofRenderArea::finishPolygon() {
    if (!m_drawing)
        return;
    // In free mode receivers run while the tool still draws, so that one may abort and drop the polygon.
    if (m_fixedPolygons) {
        // The drawing has ended before receivers run, so one of them may start the next slot at
        // once; `startPolygon` would ignore the call otherwise.
        m_drawing = false;
        setBaseCursor(QCursor(), true);
        Q_EMIT selectionConfirmed({});
    } else {
        // The signal carries a copy in world coordinates, which stays valid even if a receiver
        // deletes the item.
        Q_EMIT selectionConfirmed(currentPolygonItem() ? toWorld(currentPolygonItem()->polygon()) : QPolygonF());
        m_drawing = false;
        setBaseCursor(QCursor(), true);
    }
    viewport()->update();
}

void QvDofRenderArea::keyPressEvent(QKeyEvent* event) {
    // The base class sees each key first, including those that end the drawing.
    QvImageRenderArea::keyPressEvent(event);
    if (m_drawing && event->key() == Qt::Key_Escape) {
        abortPolygon();
        viewport()->update();
    } else if (m_drawing && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        finishPolygon();
    }
}
