/// The scene items that draw one CAD line or point in an X-ray view and let the user edit it with the mouse: drag
/// vertices and points, select them or whole lines, and draw new ones click by click. An item reads and writes only
/// through its adapter, in scene coordinates; the optional snapper corrects dragged and drawn positions. Once the
/// adapter is defunct the item is inert until its view replaces it. Elements of locked layers ignore the mouse.
///
/// Handles ignore the view's transformation, so their sizes are screen pixels. GUI thread only.
#pragma once

#include "view/render2d/cad/element_adapters.h"
#include "view/render2d/items/base_graphics_object.h"
#include "view/render2d/items/cad_line_item.h"
#include "view/render2d/items/mouse_initializable.h"

#include <QLineF>
#include <QPainterPath>
#include <QPointer>

#include <optional>

namespace Render2d {

class GeometryDataSnapper;

class GeometryDataElementItem : public BoundingRectCachingBaseGraphicsObject, public MouseInitializable::Interface {
    Q_OBJECT

public:
    /// A square or round marker of fixed screen size that the user drags.
    class HandleItem : public BoundingRectCachingBaseGraphicsObject {
    public:
        enum Kind { Circle = 0, Square = 1 };
        HandleItem(Kind kind, QGraphicsItem* parent);
        /// Red outline when on, black when off.
        void setHighlighted(bool on);
        bool isHighlighted() const { return m_highlighted; }

    protected:
        void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
        void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    private:
        QAbstractGraphicsShapeItem* m_shape;
        bool m_highlighted = false;
    };

    GeometryDataElementItem(GeometryDataElementAdapter* adapter, QGraphicsItem* parent);

    /// Null once the adapter is defunct.
    GeometryDataElementAdapter* elementAdapter() const { return m_adapter; }
    void setSnapper(GeometryDataSnapper* snapper) { m_snapper = snapper; }
    /// Whether a drag or a drawing changed the element since the last commit.
    bool isEdited() const { return m_edited; }

    bool beginInitialization() override;
    bool finishInitializationByButton(std::uint64_t, const QPointF&, Qt::MouseButton) override { return false; }
    bool initializationKeyPressed(std::uint64_t, int) override { return false; }

protected:
    virtual bool handleMoved(QGraphicsItem* handle, const QPointF& position);
    virtual bool handlePressed(QGraphicsItem* handle, Qt::KeyboardModifiers modifiers);
    virtual bool handleReleased(QGraphicsItem* handle);

    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
    QPointF snapped(const QPointF& position);
    /// No adapter, or one of a locked layer: the mouse does nothing.
    bool isInert() const { return !m_adapter || m_adapter->isLocked(); }
    /// Ctrl toggles; a plain press selects only this, or nothing when it was selected.
    template <class Select, class Deselect>
    void pressSelect(bool selected, Qt::KeyboardModifiers modifiers, Select select, Deselect deselect);
    void commitIfEdited();

    bool m_edited = false;

private:
    GeometryDataElementAdapter* m_adapter;
    GeometryDataSnapper* m_snapper = nullptr;
};

class GeometryDataLineItem : public GeometryDataElementItem {
    Q_OBJECT

public:
    class VertexItem : public HandleItem {
    public:
        VertexItem(int index, QGraphicsItem* parent) : HandleItem(Square, parent), m_index(index) {}
        int index() const { return m_index; }

    private:
        int m_index;
    };

    /// The segments that reach into the view, drawn as the other 2D views draw CAD lines, over a wider halo of the
    /// line's colour while it is selected (the line turns black then), and the path along them for hit tests.
    class LineSegmentsItem : public BoundingRectCachingBaseGraphicsObject {
    public:
        explicit LineSegmentsItem(QGraphicsItem* parent);
        QPainterPath shape() const override;
        void update(const std::vector<ProjectedSegment>& segments, const CadElementStyle& style, bool selected,
                    bool closed);

    private:
        void rebuildPath(const std::vector<std::optional<QLineF>>& shown);

        CadLineItem* m_foreground;
        CadLineItem* m_halo;
        QPainterPath m_path;
    };

    GeometryDataLineItem(GeometryDataLineAdapter* adapter, QGraphicsItem* parent = nullptr);

    GeometryDataLineAdapter* adapter() const;
    int vertexHandleCount() const { return static_cast<int>(m_vertices.size()); }
    /// The highest selected vertex, or -1.
    int highestSelectedVertex() const;

    bool setInitializationPoint(std::uint64_t index, const QPointF& position) override;
    bool addInitializationPoint(std::uint64_t index, const QPointF& position) override;
    bool finishInitializationByButton(std::uint64_t index, const QPointF& position, Qt::MouseButton button) override;
    bool initializationKeyPressed(std::uint64_t index, int key) override;

public Q_SLOTS:
    void updateFromAdapter();

protected:
    bool handleMoved(QGraphicsItem* handle, const QPointF& position) override;
    bool handlePressed(QGraphicsItem* handle, Qt::KeyboardModifiers modifiers) override;
    bool handleReleased(QGraphicsItem* handle) override;

private:
    bool undoLastVertex(int floating, int minimum);
    bool snapToFirstVertex(int index);
    void finishDrawing();

    std::vector<VertexItem*> m_vertices;
    LineSegmentsItem* m_segments;
};

class GeometryDataPointItem : public GeometryDataElementItem {
    Q_OBJECT

public:
    GeometryDataPointItem(GeometryDataPointAdapter* adapter, QGraphicsItem* parent = nullptr);

    GeometryDataPointAdapter* adapter() const;
    const HandleItem* handle() const { return m_handle; }

    bool setInitializationPoint(std::uint64_t index, const QPointF& position) override;
    bool addInitializationPoint(std::uint64_t index, const QPointF& position) override;
    bool initializationKeyPressed(std::uint64_t index, int key) override;

public Q_SLOTS:
    void updateFromAdapter();

protected:
    bool handleMoved(QGraphicsItem* handle, const QPointF& position) override;
    bool handlePressed(QGraphicsItem* handle, Qt::KeyboardModifiers modifiers) override;
    bool handleReleased(QGraphicsItem* handle) override;

private:
    HandleItem* m_handle;
};

} // namespace Render2d
