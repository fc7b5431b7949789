/// What the labels of a measurement say about a segment, in a frame whose y axis points north. Angles are in degrees.
#pragma once

#include <QColor>
#include <QPointF>
#include <QVector3D>
#include <QVector>

namespace RenderUtility {

float distance2D(const QVector3D& a, const QVector3D& b);
float distance3D(const QVector3D& a, const QVector3D& b);
/// How far `a` lies above `b`.
double heightDifference(const QVector3D& a, const QVector3D& b);
QVector3D midpoint(const QVector3D& a, const QVector3D& b);
/// Against the horizontal, from 0 to 90.
double slopeAngle(const QVector3D& a, const QVector3D& b);
/// From `a` to `b`, clockwise from north, in [0, 360). NaN when they coincide in plan.
double azimuth(const QVector3D& a, const QVector3D& b);
/// The turn, in (-90, 90], that lays a text along the line through two window points.
double lineAngle(const QPointF& a, const QPointF& b);

/// Of a ground control point.
QColor markerColor(bool validationPoint, bool greyed);

/// Endpoint, nearest, centre and point: for a snapper that is enabled but has no modes of its own.
QVector<int> defaultSnapModes();

} // namespace RenderUtility
