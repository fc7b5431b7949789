#pragma once

#include "core/progress/approximator.h"
#include "project/mesh/mesh.h"
#include "project/results/contour_lines.h"

/// Cuts a mesh at every absolute height that is a multiple of the equidistance. A stop throws `StopError`.
class MorContourLinesCalculation {
public:
    struct SimplifyOptions {
        std::int64_t iterations = 3;   ///< Rounds of corner cutting.
        double toleranceFactor = 0.05; ///< How far a line may then be straightened, as a share of the equidistance.
    };

    double equidistance() const { return m_equidistance; }
    void setEquidistance(double equidistance) { m_equidistance = equidistance; }
    void setMesh(const MorvaneMesh::Ptr& mesh) { m_mesh = mesh; }

    /// A closed line repeats its first point. An equidistance of 0 gives no lines. Throws `std::invalid_argument` for
    /// one that is negative, not finite or too small to number the levels, `std::runtime_error` when no multiple of a
    /// positive one cuts a mesh that has triangles, and `std::logic_error` without a mesh.
    MorvaneContourLines::Ptr calculate(Approximator::Proxy& progress) const;

    /// Smoother lines of fewer points, under the name of `source`.
    static MorvaneContourLines::Ptr simplify(const SimplifyOptions& options, const MorvaneContourLines::Ptr& source,
                                             Approximator::Proxy& progress);

private:
    double m_equidistance = 1;
    MorvaneMesh::Ptr m_mesh;
};
