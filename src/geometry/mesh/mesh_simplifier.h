/// Reduces a mesh by collapsing the edges whose quadric error is below a threshold that grows with each pass.
/// The result does not depend on the number of threads.
#pragma once

#include "geometry/mesh/triangle_indices.h"

#include <Eigen/Core>

#include <functional>
#include <vector>

struct SimplifierVertex {
    Eigen::Vector3f position;
    bool movable = true; ///< Whether it may take part in a collapse.
};

/// The attributes are blended in every collapse, and the nearer end weighs more.
struct SimplifierColorVertex {
    Eigen::Vector3f position;
    bool movable = true;
    std::array<float, 4> attributes = {};
};

/// Fill the two arrays, call simplify, and read them back. `Vertex` is one of the two kinds above.
template <typename Vertex>
struct MeshSimplifier {
    std::vector<Vertex> vertices;
    std::vector<TriangleIndices> triangles; ///< Every index must name a vertex.
    /// Optional; told the share of the work done, from 0 to 1, which never falls: a fifth for the steps of the set-up,
    /// the rest for the triangles removed of those to remove down to the target. Called on the calling thread after
    /// each step of the set-up, after every pass and every million triangles within a pass, where a long
    /// simplification may report or stop. What it throws passes through, and leaves both arrays unspecified.
    std::function<void(double done)> report;

    /// What survives keeps its order, and unused vertices are dropped. With `keepBorders` the vertices of open
    /// boundaries stay as they are.
    ///
    /// The last collapse may end just below `targetCount`. The thresholds are absolute, for offsets in metres from a
    /// nearby origin, and there are at most 100 passes, so the result may also stay above it. Edges at a triangle
    /// without area are never collapsed.
    void simplify(std::int64_t targetCount, bool keepBorders, double aggressiveness = 7, bool verbose = false);
};

extern template struct MeshSimplifier<SimplifierVertex>;
extern template struct MeshSimplifier<SimplifierColorVertex>;
