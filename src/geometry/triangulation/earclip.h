/// Triangulation of CAD outlines with holes. An outline that cannot be covered exactly gives a status and no
/// triangles, so that it has no area rather than a wrong one. The cost is quadratic in the number of points.
#pragma once

#include "geometry/triangulation/point_provider.h"

#include <cstdint>

namespace algorithms::earclip {

enum class TriangulationStatus : std::int32_t {
    Ok,
    TooFewPoints, ///< No ring, or an outer ring of fewer than three points.
    Intersecting, ///< Two edges without a common end cross.
    HoleOutside,
    HoleInHole,
    Degenerate, ///< An empty ring, or triangles that do not cover the outer ring less its holes.
};

struct TriangulationResult {
    TriangulationStatus status = TriangulationStatus::Ok;
    std::vector<std::array<std::size_t, 3>> triangles; ///< Empty unless the status is Ok.
};

TriangulationStatus validateSections(const SectionList& sections);

/// The triangles are counter-clockwise, whatever the winding of the rings.
TriangulationResult triangulateSections(const SectionList& sections);

/// Triangulates an outline in space within its best-fitting plane. The triangles hold the provider's indices.
/// Coordinates are floats, so give offsets from a nearby origin.
TriangulationResult triangulate(const PointEdgeProvider3DInterface<float>& provider);

} // namespace algorithms::earclip
