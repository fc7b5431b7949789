/*
 * Two filters that catch events before the watched object: one hands them to another object, the
 * other turns context menu requests into a signal.
 */
#include "view/widgets/event_filters.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>

EventTypeInterceptor::EventTypeInterceptor(QObject* watched, QObject* target, int eventType, QObject* parent)
    : QObject(parent), m_target(target), m_eventType(eventType) {
    watched->installEventFilter(this);
}

bool EventTypeInterceptor::eventFilter(QObject*, QEvent* event) {
    // Once the target is deleted the guarded pointer is null, and events pass through.
    return event->type() == m_eventType && m_target && m_target->event(event);
}

ItemViewContextEventFilter::ItemViewContextEventFilter(QAbstractItemView* view, QObject* parent)
    : QObject(parent), m_view(view) {
    view->installEventFilter(this);
    view->setContextMenuPolicy(Qt::DefaultContextMenu);
}

bool ItemViewContextEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu || watched != m_view)
        return false;
    const QPoint position = static_cast<QContextMenuEvent*>(event)->globalPos();
    // `indexAt` expects viewport coordinates, which headers shift against the view's own.
    Q_EMIT openContextMenu(m_view->indexAt(m_view->viewport()->mapFromGlobal(position)), position);
    return true;
}
