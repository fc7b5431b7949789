/*
 * Computes an item's bounds from its visible children, afresh on each call or from a cache that
 * itemChange empties.
 */
#include "view/render2d/items/base_graphics_object.h"

namespace Render2d {

QRectF BaseGraphicsObject::childrenUnion() const {
    QRectF united;
    for (const QGraphicsItem* child : childItems())
        if (child->isVisible())
            united |= child->mapToParent(child->boundingRect()).boundingRect();
    return united;
}

QRectF BoundingRectCachingBaseGraphicsObject::boundingRect() const {
    // Null also means not yet computed, so without visible children the union is taken again each
    // time.
    if (m_cachedRect.isNull())
        m_cachedRect = childrenUnion();
    return m_cachedRect;
}

QVariant BoundingRectCachingBaseGraphicsObject::itemChange(GraphicsItemChange change, const QVariant& value) {
    m_cachedRect = QRectF();
    return BaseGraphicsObject::itemChange(change, value);
}

} // namespace Render2d
