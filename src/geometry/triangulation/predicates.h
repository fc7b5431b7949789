/// The exact signs on which a triangulation rests. They hold for any doubles whose fourth powers neither overflow nor
/// underflow.
#pragma once

#include <QPointF>

namespace algorithms::delaunay {

/// 1 when a, b, c turn counter-clockwise, -1 when clockwise, 0 when they are collinear.
int orientation(const QPointF& a, const QPointF& b, const QPointF& c);

/// 1 when `p` is inside the circle through the counter-clockwise a, b, c, -1 when outside, 0 when on it.
int circleSide(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& p);

} // namespace algorithms::delaunay
