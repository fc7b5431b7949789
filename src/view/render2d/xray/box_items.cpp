/*
 * Provides the handles, the two-click placement and the two editable box items drawn over an X-ray
 * view. The box items own no geometry: a drag on the body or on a handle is passed to the adapter,
 * whose modelChanged signal leads to refresh, which copies the shape back and moves the handles.
 * Adapters are held by reference and must outlive their items. InitializerItem is separate from
 * this and drives another item by grabbing the mouse until the second click.
 */
#include "view/render2d/xray/box_items.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

const QColor kArrowFill(100, 100, 225, 112);
const QColor kCircleFill(100, 100, 225, 170);
const QColor kLineHandleColor(200, 0, 0, 255);
const QColor kBoxFill(255, 255, 100, 127);
const QColor kLabelColor(60, 140, 255, 255);
/// The item data key under which each box handle carries 2 i + 1.
constexpr int kHandleKey = 256;

// Draws a triangle pointing up, above the handle's origin. For a height of 10 the base lies at y =
// -2.5 and the tip at -12.5. Rotation turns it about that origin, so a second head at 180 degrees
// faces away with a gap of 5 between the bases.
void arrowHead(QGraphicsItem* handle, const QSizeF& size, double rotation) {
    const QRectF rect(-size.width() / 2, -1.25 * size.height(), size.width(), size.height());
    auto* head = new QGraphicsPolygonItem(
        QPolygonF({rect.bottomLeft(), QPointF(rect.center().x(), rect.top()), rect.bottomRight()}), handle);
    head->setBrush(kArrowFill);
    head->setPen(QPen(Qt::black, 1));
    head->setRotation(rotation);
}

// The stored numbers are 1, 3, 5 and 7 for the indices 0 to 3. An item without data reads as 0,
// which is no handle. Handles of a box that cannot be edited are hidden.
void styleHandle(QGraphicsItem* handle, int index, bool editable, Qt::CursorShape cursor) {
    handle->setAcceptHoverEvents(true);
    handle->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    handle->setFlag(QGraphicsItem::ItemIsMovable, editable);
    handle->setVisible(editable);
    handle->setCursor(cursor);
    handle->setData(kHandleKey, 2 * index + 1);
}

// The height is the base times sqrt(3) / 2, which makes the triangle equilateral.
QSizeF arrowSize() {
    const double k = handleUnit();
    return {2 * k, k * std::sqrt(3.0)};
}

void paintBox(QPainter* painter, const QPolygonF& shape, const QString& label) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Width 0 makes the pen cosmetic: the outline stays one pixel wide at any zoom.
    QPen pen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(kBoxFill);
    painter->drawPolygon(shape, Qt::OddEvenFill);
    if (!label.isEmpty()) {
        painter->setBrush(kLabelColor);
        painter->drawText(shape.boundingRect(), Qt::AlignCenter, label);
    }
    painter->restore();
}

} // namespace

// Half the base of an arrow, taken from the default font's x-height, so that handles grow with the
// interface text.
double handleUnit() {
    return QFontMetricsF(QFont()).xHeight();
}

// The event's own pos() is in the coordinates of the item that received it, often a handle that
// ignores the view's transformation. Going through the scene position gives a point in the box's
// coordinates.
QPointF eventPosition(const QGraphicsItem& item, const QGraphicsSceneMouseEvent& event) {
    return item.mapFromScene(event.scenePos());
}

// Two-click placement

InitializerItem::InitializerItem(TwoClickInitializableItem* driven, QGraphicsItem* parent)
    : QGraphicsItem(parent), m_driven(driven) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

// Counts as the first click, so the next left press sets the second point. The item has to be
// visible and in a scene, or grabMouse does nothing. The second point starts on the first, which
// lets the shape grow from zero size.
void InitializerItem::start(const QPointF& scenePoint) {
    m_count = 0;
    grabMouse();
    m_driven->begin();
    const QPointF point = mapFromScene(scenePoint);
    m_driven->moveFirstPoint(point);
    m_count = 1;
    m_driven->setFirstPoint(point);
    m_driven->moveSecondPoint(point);
}

// m_count tells which point follows the mouse: 0 the first, 1 the second.
void InitializerItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (m_count == 0)
        m_driven->moveFirstPoint(event->pos());
    else if (m_count == 1)
        m_driven->moveSecondPoint(event->pos());
    QGraphicsItem::mouseMoveEvent(event);
}

void InitializerItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (m_count == 0) {
            m_driven->setFirstPoint(event->pos());
            m_count = 1;
            m_driven->moveSecondPoint(event->pos());
        } else if (m_count == 1) {
            m_driven->setSecondPoint(event->pos());
            m_count = 2;
        }
        // The second point has been handed over before the mouse is released. The count returns to
        // 0, ready for another placement.
        if (m_count == 2) {
            m_count = 0;
            ungrabMouse();
        }
    }
    QGraphicsItem::mousePressEvent(event);
}

// Handles

ArrowHandleItem::ArrowHandleItem(const QSizeF& size, bool doubleArrow, double rotation, QGraphicsItem* parent)
    : QGraphicsItem(parent) {
    arrowHead(this, size, rotation);
    if (!doubleArrow)
        return;
    // Fills the gap between the two heads, a quarter of the height to each side of the origin, so
    // that the middle of the handle can be grabbed too.
    auto* grab = new QGraphicsRectItem(-int(size.width() / 2), -int(size.height() / 4), int(size.width()),
                                       int(size.height() / 2), this);
    grab->setBrush(Qt::transparent);
    grab->setPen(Qt::NoPen);
    grab->setRotation(rotation);
    arrowHead(this, size, rotation + 180);
}

// Centred on its own origin, so setPos puts the middle of the circle on the given point.
CircleHandleItem::CircleHandleItem(double diameter, QGraphicsItem* parent)
    : QGraphicsEllipseItem(-diameter / 2, -diameter / 2, diameter, diameter, parent) {
    setBrush(kCircleFill);
    setPen(QPen(Qt::black, 1));
}

LineHandleItem::LineHandleItem(QGraphicsItem* parent) : QGraphicsLineItem(parent) {
    QPen pen(kLineHandleColor, 2);
    pen.setCosmetic(true);
    setPen(pen);
}

// Layout rectangle

LayoutRectItem::LayoutRectItem(EditableAxisAlignedBoxGraphicsItemAdapter& adapter, bool editable, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_adapter(adapter), m_rect(adapter.rect()) {
    setAcceptHoverEvents(true);
    setFiltersChildEvents(true);
    setFlag(ItemIsMovable, editable);
    // The indices 0 to 3 stand for the top, right, bottom and left edge of the rectangle. Even
    // ones get vertical arrows, odd ones horizontal.
    for (int i = 0; i < 4; ++i) {
        m_handles[i] = new ArrowHandleItem(arrowSize(), true, 90 * i, this);
        styleHandle(m_handles[i], i, editable, i % 2 == 0 ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    }
    // Decided once, at construction; the later code tests m_planeLine and does not ask the adapter
    // again.
    if (adapter.hasSnappingPlane())
        m_planeLine = new LineHandleItem(this);
    connect(&adapter, &EditableAxisAlignedBoxGraphicsItemAdapter::modelChanged, this, &LayoutRectItem::refresh);
    updateHandles();
}

// The scene has to be told before the shape changes, because it still finds the item by its old
// bounds.
void LayoutRectItem::refresh() {
    prepareGeometryChange();
    m_rect = m_adapter.rect();
    updateHandles();
}

void LayoutRectItem::updateHandles() {
    const QRectF r = m_rect;
    m_handles[0]->setPos((r.left() + r.right()) / 2, r.top());
    m_handles[2]->setPos((r.left() + r.right()) / 2, r.bottom());
    // With a snapping plane, the side handles ride on the plane and not at mid-height. For a
    // rectangle from y = 0 to 4 and a plane at 1, they stand at y = 1 instead of 2.
    if (m_planeLine) {
        const double plane = m_adapter.snappingPlaneHeight();
        m_planeLine->setLine(r.left(), plane, r.right(), plane);
        m_handles[3]->setPos(r.left(), plane);
        m_handles[1]->setPos(r.right(), plane);
    } else {
        m_handles[1]->setPos(r.right(), (r.top() + r.bottom()) / 2);
        m_handles[3]->setPos(r.left(), (r.top() + r.bottom()) / 2);
    }
}

// An edge dragged past its opposite gives a negative size, which normalized() turns round for
// drawing. The handles keep using the raw edges and so stay with the edge they belong to.
void LayoutRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    paintBox(painter, QPolygonF(m_rect.normalized()), m_adapter.label());
}

// Passes on the step since the last event. The base class is not called, as it would move the item
// itself on top of the change in the model.
void LayoutRectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        m_adapter.moveBy(event->pos() - event->lastPos());
}

// Each edge handle passes a single coordinate, so a drag sideways to its direction has no effect.
// Together with updateHandles this fixes the adapter's edge numbers: 0 left, 1 right, 2 bottom, 3
// top, in the sense of QRectF.
bool LayoutRectItem::sceneEventFilter(QGraphicsItem* watched, QEvent* event) {
    if (event->type() != QEvent::GraphicsSceneMouseMove)
        return QGraphicsObject::sceneEventFilter(watched, event);
    const QPointF p = eventPosition(*this, *static_cast<QGraphicsSceneMouseEvent*>(event));
    if (watched == m_planeLine) {
        m_adapter.setSnappingPlaneHeight(p.y());
        return true;
    }
    // The event may belong to an arrowhead inside the handle, which carries no number, so the
    // search climbs to the parent that does.
    QGraphicsItem* handle = watched;
    while (handle && !handle->data(kHandleKey).isValid())
        handle = handle->parentItem();
    switch (handle ? handle->data(kHandleKey).toInt() : 0) {
    case 1:
        m_adapter.setEdge(3, p.y());
        return true;
    case 5:
        m_adapter.setEdge(2, p.y());
        return true;
    case 3:
        m_adapter.setEdge(1, p.x());
        return true;
    case 7:
        m_adapter.setEdge(0, p.x());
        return true;
    default:
        return QGraphicsObject::sceneEventFilter(watched, event);
    }
}

// Section polygon

SectionRectItem::SectionRectItem(EditableAxisUnalignedBoxGraphicsItemAdapter& adapter, bool editable,
                                 QGraphicsItem* parent)
    : QGraphicsObject(parent), m_adapter(adapter), m_polygon(adapter.polygon()) {
    setAcceptHoverEvents(true);
    setFiltersChildEvents(true);
    setFlag(ItemIsMovable, editable);
    const double rotation = adapter.rotation();
    // Arrows 0 and 2 are created in any case, circles 1 and 3 just for an adapter with a line.
    // Without one, those two slots get no item, and updateHandles leaves them alone because
    // m_lineHandle is then not created either.
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0)
            m_handles[i] = new ArrowHandleItem(arrowSize(), true, 90 * i, this);
        else if (adapter.hasLine())
            m_handles[i] = new CircleHandleItem(1.5 * handleUnit(), this);
        else
            continue;
        styleHandle(m_handles[i], i, editable, Qt::SizeAllCursor);
        m_handles[i]->setRotation(-rotation);
    }
    if (adapter.hasLine())
        m_lineHandle = new LineHandleItem(this);
    connect(&adapter, &EditableAxisUnalignedBoxGraphicsItemAdapter::modelChanged, this, &SectionRectItem::refresh);
    updateHandles();
}

void SectionRectItem::refresh() {
    prepareGeometryChange();
    m_polygon = m_adapter.polygon();
    updateHandles();
}

// The polygon needs at least four corners, read by index. For (0, 0), (10, 0), (10, 4), (0, 4),
// arrow 0 stands at (5, 0) and arrow 2 at (5, 4). The circles sit on the ends of the line, 3 on p1
// and 1 on p2.
void SectionRectItem::updateHandles() {
    const double rotation = m_adapter.rotation();
    if (m_lineHandle) {
        const QLineF line = m_adapter.line();
        m_lineHandle->setLine(line);
        m_handles[3]->setPos(line.p1());
        m_handles[1]->setPos(line.p2());
    }
    m_handles[0]->setPos((m_polygon[0] + m_polygon[1]) / 2);
    m_handles[2]->setPos((m_polygon[2] + m_polygon[3]) / 2);
    // The handles ignore the view's mirror: a line's angle turns them the other way on the screen.
    m_handles[0]->setRotation(-rotation);
    m_handles[2]->setRotation(-rotation);
}

void SectionRectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    paintBox(painter, m_polygon, m_adapter.label());
}

void SectionRectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        m_adapter.moveBy(event->pos() - event->lastPos());
}

// Unlike the layout rectangle, the edges can be slanted, so setEdge gets the whole point.
bool SectionRectItem::sceneEventFilter(QGraphicsItem* watched, QEvent* event) {
    if (event->type() != QEvent::GraphicsSceneMouseMove)
        return QGraphicsObject::sceneEventFilter(watched, event);
    const QPointF p = eventPosition(*this, *static_cast<QGraphicsSceneMouseEvent*>(event));
    QGraphicsItem* handle = watched;
    while (handle && !handle->data(kHandleKey).isValid())
        handle = handle->parentItem();
    switch (handle ? handle->data(kHandleKey).toInt() : 0) {
    case 1:
        m_adapter.setEdge(3, p);
        return true;
    case 5:
        m_adapter.setEdge(2, p);
        return true;
    // Each circle moves its own end of the line and passes the other end on unchanged: this one
    // moves p2, number 7 moves p1.
    case 3:
        m_adapter.setLine({m_adapter.line().p1(), p});
        return true;
    case 7:
        m_adapter.setLine({p, m_adapter.line().p2()});
        return true;
    default:
        return QGraphicsObject::sceneEventFilter(watched, event);
    }
}
