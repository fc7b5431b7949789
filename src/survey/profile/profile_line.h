#pragma once

#include "core/progress/approximator.h"

#include <QPolygonF>

#include <span>

/// The line through the points of a section, which are (station, height) and sorted by station. It walks from the
/// first to the last point, preferring those with many others within `radius`, and so passes stray points by; the
/// walk is then averaged into segments of about `segmentLength`. Advances `stepper` by the number of points.
QPolygonF profileLineThrough(std::span<const QPointF> points, double radius, double segmentLength,
                             Approximator::Stepper& stepper);
