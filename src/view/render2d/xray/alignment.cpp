/*
 * Keeps an alignment cross in step with its model. Clicks, handle drags and setters change the
 * model alone; its modelChanged signal then makes the item place the handles, redraw the cross and
 * pass position and angle on. The model must outlive the item, which holds it by reference.
 */
#include "view/render2d/xray/alignment.h"

#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPen>

#include <cmath>

namespace QvXrayRenderUtility {

// Emits even when the value is unchanged, as the other setters here do, so a directly connected
// slot that calls a setter again would recurse.
void AlignmentModel::setAngle(double angle) {
    m_angle = angle;
    Q_EMIT modelChanged();
}

void AlignmentModel::setPosition(const QPointF& position) {
    m_position = position;
    Q_EMIT modelChanged();
}

// Both values are stored before the signal, so no receiver sees a new length with an old angle.
void AlignmentModel::setArm(double length, double angle) {
    m_length = length;
    m_angle = angle;
    Q_EMIT modelChanged();
}

void AlignmentGraphicsItem::AxisCrossItem::clearChildren() {
    prepareGeometryChange();
    // childItems() returns a copy, which stays valid while each deleted child removes itself from
    // the parent.
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children)
        delete child;
}

AlignmentGraphicsItem::AlignmentGraphicsItem(AlignmentModel& model, QGraphicsItem* parent)
    : BaseGraphicsObject(parent), m_model(model), m_cross(new AxisCrossItem(this)) {
    setFlag(ItemIsFocusable);
    // Routes the handles' mouse events through sceneEventFilter; without it a drag would move the
    // handle and leave the model behind.
    setFiltersChildEvents(true);
    const double radius = 2 * handleUnit();
    for (CircleHandleItem** handle : {&m_centre, &m_axis, &m_normal}) {
        *handle = new CircleHandleItem(2 * radius, this);
        (*handle)->setFlags(ItemIgnoresTransformations | ItemIsMovable);
    }
    // The handles are placed before the two signals go out. The first update below emits neither
    // of them.
    connect(&model, &AlignmentModel::modelChanged, this, [this] {
        updateFromModel();
        Q_EMIT positionChanged(m_model.position());
        Q_EMIT angleChanged(m_model.angle());
    });
    updateFromModel();
}

void AlignmentGraphicsItem::updateFromModel() {
    prepareGeometryChange();
    const QPointF p = m_model.position();
    const double length = m_model.length();
    m_centre->setPos(p);
    // fromPolar counts angles against the downward y axis, so the minus gives p + length * (cos,
    // sin), matching atan2 in armTo. With length 5, angle 0 and p = (0, 0), the axis handle stands
    // at (5, 0) and the normal handle at (0, 5).
    m_axis->setPos(p + QLineF::fromPolar(length, -m_model.angle()).p2());
    m_normal->setPos(p + QLineF::fromPolar(length, -m_model.angle() - 90).p2());
    m_cross->clearChildren();
    QPainterPath path(m_normal->pos());
    path.lineTo(m_centre->pos());
    path.lineTo(m_axis->pos());
    auto* drawn = new QGraphicsPathItem(path, m_cross);
    QPen pen(QColor(200, 0, 0, 255), 2.0);
    pen.setCosmetic(true);
    drawn->setPen(pen);
}

// Degrees from -180 to 180. A point on the position itself gives length 0 and angle 0.
std::pair<double, double> AlignmentGraphicsItem::armTo(const QPointF& point) const {
    const QPointF d = point - m_model.position();
    return {std::hypot(d.x(), d.y()), std::atan2(d.y(), d.x()) * 180 / M_PI};
}

void AlignmentGraphicsItem::moveSecondPoint(const QPointF& point) {
    const auto [length, angle] = armTo(point);
    m_model.setArm(length, angle);
}

bool AlignmentGraphicsItem::sceneEventFilter(QGraphicsItem* watched, QEvent* event) {
    if (event->type() != QEvent::GraphicsSceneMouseMove ||
        (watched != m_centre && watched != m_axis && watched != m_normal))
        return BaseGraphicsObject::sceneEventFilter(watched, event);
    const QPointF p = eventPosition(*this, *static_cast<QGraphicsSceneMouseEvent*>(event));
    if (watched == m_centre) {
        m_model.setPosition(p);
    } else {
        const auto [length, angle] = armTo(p);
        // The normal handle runs 90 degrees ahead of the axis: dragged to (0, 5) from the
        // position, it gives 90 - 90 = 0. The result is not wrapped and can reach -270.
        m_model.setArm(length, watched == m_axis ? angle : angle - 90);
    }
    // Consuming the move keeps the handle from also moving itself.
    return true;
}

void AlignmentGraphicsItem::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_model.confirm();
        break;
    case Qt::Key_Escape:
        m_model.cancel();
        break;
    default:
        BaseGraphicsObject::keyPressEvent(event);
    }
}

} // namespace QvXrayRenderUtility
