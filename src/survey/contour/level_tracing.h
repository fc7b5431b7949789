/// Joins the pieces that a level cuts from the triangles into lines.
#pragma once

#include "core/progress/approximator.h"
#include "project/results/contour_lines.h"

#include <array>
#include <span>

using ContourSegment = std::array<Eigen::Vector3f, 2>;

/// Ends join when they differ by less than 0.1 mm in x and in y. Where several segments could continue a line the one
/// that leads least far does, and of those the earliest. `progress` is only asked whether to stop.
std::vector<MorvaneContourLines::Polyline> traceLevel(std::span<const ContourSegment> segments,
                                                      const Approximator::Base& progress);
