/// Divides a height grid into components: cells whose local surfaces continue each other.
#pragma once

#include "pointcloud/classification/classification.h"

/// The upward unit normal of each cell's plane, which runs through the cell's own point. Column by column, as the grid.
using CellNormals = std::vector<Eigen::Vector3d>;

/// A cell with fewer than two neighbours that have a height gets a horizontal plane.
CellNormals createPlanes(const MorvaneMeshCloud& dsm, const Classification::Options& options,
                         Approximator::Proxy& progress);

/// The label of each cell: from 1 upwards without gaps, and 0 where it has no height.
Eigen::MatrixXi connectComponents(const MorvaneMeshCloud& dsm, const CellNormals& normals,
                                  const Classification::Options& options, Approximator::Proxy& progress);

/// 0 when there is none.
int largestComponent(const Eigen::MatrixXi& labels);
