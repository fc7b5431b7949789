/// Makes neighbouring normals agree in sign, by passing it on where they are most nearly parallel.
#pragma once

#include "core/progress/approximator.h"
#include "pointcloud/point_tree.h"

/// As many neighbours for each point, as positions in a `PointSubset`.
struct NeighbourGraph {
    std::size_t degree;
    std::vector<std::uint32_t> neighbours;

    NeighbourGraph(std::size_t points, std::size_t degree) : degree(degree), neighbours(points * degree) {}
    std::span<std::uint32_t> neighboursOf(std::size_t point) { return {neighbours.data() + point * degree, degree}; }
};

/// For each point, whether its normal must be turned round to agree with its neighbours along the minimum spanning
/// forest. Nothing links one tree to the next, so each is turned to face up on average.
std::vector<std::uint8_t> flipsAlongSpanningForest(const PointSubset& points, NeighbourGraph graph,
                                                   Approximator::Proxy& progress);
