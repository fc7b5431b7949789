/*
 * Passes presses, moves and keys to an interface as input for numbered points. A left press takes
 * the current number and advances it, a move only updates the point still open, and a false answer
 * to either ends the drawing.
 */
#include "view/render2d/items/mouse_initializable.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

namespace Render2d::MouseInitializable {

Item::Item(Interface* interface, QGraphicsItem* parent) : QGraphicsItem(parent), m_interface(interface) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool Item::start() {
    m_pointIndex = 0;
    grabMouse();
    grabKeyboard();
    return m_interface->beginInitialization();
}

void Item::stop() {
    m_pointIndex = 0;
    ungrabMouse();
    ungrabKeyboard();
}

void Item::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The item that grabs the mouse also gets presses of buttons it does not accept, so they are
    // sorted out here.
    if (!(acceptedMouseButtons() & event->button()))
        m_interface->finishInitializationByButton(m_pointIndex, event->pos(), event->button());
    else if (event->buttons() & Qt::MiddleButton)
        m_interface->finishInitializationByButton(m_pointIndex, event->pos(), Qt::MiddleButton);
    else if (!m_interface->addInitializationPoint(m_pointIndex++, event->pos()))
        stop();
    QGraphicsItem::mousePressEvent(event);
}

void Item::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    if (!m_interface->setInitializationPoint(m_pointIndex, event->pos()))
        stop();
    QGraphicsItem::mouseMoveEvent(event);
}

void Item::keyPressEvent(QKeyEvent* event) {
    if (m_interface->initializationKeyPressed(m_pointIndex, event->key()))
        event->accept();
    else
        QGraphicsItem::keyPressEvent(event);
}

} // namespace Render2d::MouseInitializable
