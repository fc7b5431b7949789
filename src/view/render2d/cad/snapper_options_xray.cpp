/*
 * Guards the shared list against equal positions and ties it to one view, signalling once the list
 * has been altered.
 */
#include "view/render2d/cad/snapper_options_xray.h"

#include <algorithm>

bool SnapperOptionsXRay::addCachedPosition(const QPointF& point) {
    if (std::ranges::any_of(cachedPositions, [&](const QPointF& cached) { return cached == point; }))
        return false;
    cachedPositions.push_back(point);
    Q_EMIT cachedPositionsChanged();
    return true;
}

void SnapperOptionsXRay::clearCachedPositions() {
    cachedPositions.clear();
    Q_EMIT cachedPositionsChanged();
}

void SnapperOptionsXRay::setActiveView(QWidget* view) {
    if (view == m_activeView)
        return;
    // These are scene coordinates of the view being left and mean nothing in the next.
    cachedPositions.clear();
    m_activeView = view;
    Q_EMIT cachedPositionsChanged();
    Q_EMIT activeViewChanged();
}
