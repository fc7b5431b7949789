#pragma once

#include <QPolygonF>

/// The point inside an open or closed polygon that is farthest from its outline, to a hundredth of the shorter side
/// of its bounding box. A polygon without extent gives its first point, an empty one (0, 0).
QPointF polygonLabelPoint(const QPolygonF& polygon);
