/// What Reset view frames of a scene whose objects may lie far apart, as a cloud in local coordinates does beside a
/// survey at map coordinates: framed together they would be dots thousands of kilometres apart, and the view empty.
#pragma once

#include <Eigen/Geometry>
#include <QRectF>

#include <span>

/// Boxes within this many times the larger of the scene's largest diagonal and `kLeastGroupSpan` of one another belong
/// to one part of the scene.
inline constexpr double kGroupGapPerSpan = 10;
/// In metres: a few photographs, or markers that have no size, make no part of their own within it.
inline constexpr double kLeastGroupSpan = 1000;

/// The union of the part of the scene that holds the most boxes (of two alike, the larger): all of them when they lie
/// together. `boxes` are in world coordinates; empty ones count for nothing. Empty when all are.
Eigen::AlignedBox3d framedPart(std::span<const Eigen::AlignedBox3d> boxes);

/// A rectangle of world x and y, as a flat box at height 0 for the rules above. Empty for an empty rectangle.
Eigen::AlignedBox3d planBox(const QRectF& rect);

/// How far apart two boxes are: 0 when they touch or overlap.
double gapBetween(const Eigen::AlignedBox3d& a, const Eigen::AlignedBox3d& b);
/// Whether two boxes, alone in a scene, would be framed apart.
bool liesApart(const Eigen::AlignedBox3d& a, const Eigen::AlignedBox3d& b);
