/// The scene items that show the editable X-ray boxes in the standard X-ray views and let the user place them with
/// two clicks and reshape them by their handles, and the handle shapes that the alignment cross uses too.
///
/// A box item's own coordinates are those of its adapter, the view's plane coordinates; the view places the item so
/// that they fall where its scene shows them. Handles ignore the view's transformation: their sizes are pixels.
/// GUI thread only.
#pragma once

#include "view/render2d/xray/editable_boxes.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsObject>

/// Items that the user places by two clicks. Points are in the coordinates of the `InitializerItem`.
class TwoClickInitializableItem {
public:
    virtual ~TwoClickInitializableItem() = default;
    virtual void begin() {}
    virtual void moveFirstPoint(const QPointF& point) = 0;
    virtual void setFirstPoint(const QPointF&) {}
    virtual void moveSecondPoint(const QPointF& point) = 0;
    virtual void setSecondPoint(const QPointF&) {}
};

/// The invisible item that holds the mouse while its driven item is placed; it does not own it.
class InitializerItem : public QGraphicsItem {
public:
    explicit InitializerItem(TwoClickInitializableItem* driven, QGraphicsItem* parent = nullptr);

    /// `scenePoint` counts as the first click. Call it once the item is in a scene.
    void start(const QPointF& scenePoint);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    TwoClickInitializableItem* m_driven;
    int m_count = 0;
};

/// One triangle, or two opposite ones over an invisible grab area, pointing along -y before `rotation`.
class ArrowHandleItem : public QGraphicsItem {
public:
    ArrowHandleItem(const QSizeF& size, bool doubleArrow, double rotation, QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return childrenBoundingRect(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

class CircleHandleItem : public QGraphicsEllipseItem {
public:
    explicit CircleHandleItem(double diameter, QGraphicsItem* parent = nullptr);
};

class LineHandleItem : public QGraphicsLineItem {
public:
    explicit LineHandleItem(QGraphicsItem* parent = nullptr);
};

/// The x-height of the default font: the unit of handle sizes.
double handleUnit();

/// Where a mouse event on a child lies in `item`'s own coordinates, through the view that received it.
QPointF eventPosition(const QGraphicsItem& item, const QGraphicsSceneMouseEvent& event);

class LayoutRectItem : public QGraphicsObject, public TwoClickInitializableItem {
    Q_OBJECT

public:
    /// The adapter is not owned and must outlive the item.
    LayoutRectItem(EditableAxisAlignedBoxGraphicsItemAdapter& adapter, bool editable, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return m_rect.normalized(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void moveFirstPoint(const QPointF& point) override { m_adapter.setEdge(0, point.x()); }
    void setFirstPoint(const QPointF&) override { show(); }
    void moveSecondPoint(const QPointF& point) override { m_adapter.setEdge(1, point.x()); }

    QGraphicsItem* handle(int index) const { return m_handles[index]; }

protected:
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void refresh();
    void updateHandles();

    EditableAxisAlignedBoxGraphicsItemAdapter& m_adapter;
    QRectF m_rect;
    QGraphicsItem* m_handles[4];
    QGraphicsLineItem* m_planeLine = nullptr;
};

class SectionRectItem : public QGraphicsObject, public TwoClickInitializableItem {
    Q_OBJECT

public:
    SectionRectItem(EditableAxisUnalignedBoxGraphicsItemAdapter& adapter, bool editable,
                    QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override { return m_polygon.boundingRect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void begin() override { hide(); }
    void moveFirstPoint(const QPointF& point) override { m_adapter.box().setLine({point, point}); }
    void setFirstPoint(const QPointF&) override { show(); }
    void moveSecondPoint(const QPointF& point) override {
        m_adapter.box().setLine({m_adapter.box().line().p1(), point});
    }

    /// Null where the view has none.
    QGraphicsItem* handle(int index) const { return m_handles[index]; }
    QPolygonF polygon() const { return m_polygon; }

protected:
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void refresh();
    void updateHandles();

    EditableAxisUnalignedBoxGraphicsItemAdapter& m_adapter;
    QPolygonF m_polygon;
    QGraphicsItem* m_handles[4] = {};
    QGraphicsLineItem* m_lineHandle = nullptr;
};
