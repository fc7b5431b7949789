/// Scene items that draw nothing of their own and are as large as their visible children. GUI thread only.
#pragma once

#include <QGraphicsObject>

namespace Render2d {

/// Its bounding rectangle is the union of those of its visible direct children, in its own coordinates. A subclass
/// whose children change their extent calls `prepareGeometryChange` first, as for any item.
class BaseGraphicsObject : public QGraphicsObject {
    Q_OBJECT

public:
    explicit BaseGraphicsObject(QGraphicsItem* parent = nullptr) : QGraphicsObject(parent) {}

    QRectF boundingRect() const override { return childrenUnion(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    /// Null without a visible child.
    QRectF childrenUnion() const;
};

/// The same, computed once until the item itself changes: a change of its own (position, visibility, transform,
/// parent, scene) or the adding or removing of a child drops the cache. A child's own movement does not.
class BoundingRectCachingBaseGraphicsObject : public BaseGraphicsObject {
public:
    using BaseGraphicsObject::BaseGraphicsObject;

    QRectF boundingRect() const override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    mutable QRectF m_cachedRect;
};

} // namespace Render2d
