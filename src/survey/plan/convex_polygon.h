/// Convex pieces of triangles in plan. Cutting one by a line cannot fail and loses no area, however nearly parallel
/// the line is to a side, which is why volumes and clipping are built on nothing else.
#pragma once

#include <QLineF>
#include <QVarLengthArray>

/// Open, and counter-clockwise with y up.
using ConvexPolygon = QVarLengthArray<QPointF, 10>;

/// Cuts off what lies to the right of the infinite `line`, which may be everything. Corners within `tolerance` of the
/// line count as lying on it, so that no sliver is cut off or left over.
void keepLeftOf(ConvexPolygon& polygon, const QLineF& line, double tolerance);

/// Whether the segment itself, not just its line, runs through the interior.
bool isCrossedBy(const ConvexPolygon& polygon, const QLineF& segment, double tolerance);

/// The mean of the corners, which lies inside.
QPointF centreOf(const ConvexPolygon& polygon);
