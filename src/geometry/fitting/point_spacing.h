#pragma once

#include <Eigen/Core>

#include <span>

/// The mean distance from each finite point to the nearest one at another place; NaN without two such places.
double meanNearestNeighbourDistance(std::span<const Eigen::Vector3d> points);
