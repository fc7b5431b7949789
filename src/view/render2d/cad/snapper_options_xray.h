/// What the X-ray views share for snapping: the UCS flag, the positions that tracking acquired, in scene coordinates
/// of the active view, and which view that is. GUI thread only.
#pragma once

#include "view/cad/tools/snapper_options.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

class SnapperOptionsXRay : public cad::SnapperOptions<QPointF> {
    Q_OBJECT

public:
    bool isUCS() const { return isUCSEnabled(); }

    /// Appends `point` unless an equal one (QPointF's fuzzy equality) is there; emits `cachedPositionsChanged` then.
    bool addCachedPosition(const QPointF& point);
    /// Empties the list and emits `cachedPositionsChanged`, also when it was empty.
    void clearCachedPositions();

    /// Null until a view is entered, and once that view is gone.
    QWidget* activeView() const { return m_activeView; }
    /// Another view empties the list, then emits `cachedPositionsChanged` and `activeViewChanged`.
    void setActiveView(QWidget* view);

Q_SIGNALS:
    void activeViewChanged();

private:
    QPointer<QWidget> m_activeView;
};
