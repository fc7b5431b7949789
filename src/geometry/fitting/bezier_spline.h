#pragma once

#include <QList>
#include <QVector3D>

struct BezierSegment {
    QVector3D start;
    QVector3D control1;
    QVector3D control2;
    QVector3D end;
};

/// The natural cubic spline through the points, one segment from each to the next. Two points give a segment whose
/// controls are its ends.
QList<BezierSegment> bezierSplineThroughPoints(const QList<QVector3D>& points);
