#pragma once

#include "orientation/georeferencing/point_pairs.h"

#include <span>

/// Decides which of the surveyed `candidates` the `marks` in the scene show: the assignment through which, together
/// with the `anchors`, a similarity fits best. Gives for each mark the index of its candidate, or an empty list when no
/// assignment has a fit. There must be no more marks than candidates.
std::vector<std::size_t> assignMarks(const PointPairs& anchors, std::span<const Eigen::Vector3d> marks,
                                     std::span<const Eigen::Vector3d> candidates);
