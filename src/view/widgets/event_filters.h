/// Event filters that install themselves, and act until they are destroyed.
#pragma once

#include <QModelIndex>
#include <QPoint>
#include <QPointer>

class QAbstractItemView;

/// Offers the events of one type to `target` first. `watched` sees only those that `target` does not handle.
class EventTypeInterceptor : public QObject {
public:
    EventTypeInterceptor(QObject* watched, QObject* target, int eventType, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> m_target;
    int m_eventType;
};

class ItemViewContextEventFilter : public QObject {
    Q_OBJECT

public:
    ItemViewContextEventFilter(QAbstractItemView* view, QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    /// The index is invalid over empty space.
    void openContextMenu(QModelIndex index, QPoint globalPosition);

private:
    QAbstractItemView* m_view;
};
