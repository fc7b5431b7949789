/// Drawing a new scene item point by point with the mouse. GUI thread only.
#pragma once

#include <QGraphicsItem>

#include <cstdint>

namespace Render2d::MouseInitializable {

/// What an item that can be drawn with the mouse does with the input. Positions are in the coordinates of the `Item`
/// that drives it; `index` counts the points given so far. False from the first three ends the drawing.
class Interface {
public:
    virtual ~Interface() = default;
    virtual bool beginInitialization() = 0;
    /// The mouse moved.
    virtual bool setInitializationPoint(std::uint64_t index, const QPointF& position) = 0;
    /// A left press gave point number `index`.
    virtual bool addInitializationPoint(std::uint64_t index, const QPointF& position) = 0;
    /// Another button was pressed; the result is not used.
    virtual bool finishInitializationByButton(std::uint64_t index, const QPointF& position, Qt::MouseButton button) = 0;
    /// True when the key was used.
    virtual bool initializationKeyPressed(std::uint64_t index, int key) = 0;
};

/// An invisible item that holds the mouse and keyboard grab while `interface` is drawn. It does not own it.
class Item : public QGraphicsItem {
public:
    Item(Interface* interface, QGraphicsItem* parent = nullptr);

    /// Grabs the input and starts counting points again. Call it once the item is in a scene.
    bool start();
    std::uint64_t pointIndex() const { return m_pointIndex; }
    /// Where the next point continues, once the drawn item changed from elsewhere.
    void setPointIndex(std::uint64_t index) { m_pointIndex = index; }

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stop();

    Interface* m_interface;
    std::uint64_t m_pointIndex = 0;
};

} // namespace Render2d::MouseInitializable
