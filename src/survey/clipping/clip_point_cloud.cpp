/*
 * Copies the points of a cloud whose x and y lie inside the boundary, whatever their height.
 */
#include "core/progress/blocks.h"
#include "survey/clipping/clipping.h"
#include "survey/plan/boundary.h"

MorvanePointCloud::Ptr clipPointCloud(std::span<const QPolygonF> boundary, const MorvanePointCloud& source,
                                      Approximator::Proxy* progress) {
    // Shifted by the cloud's origin, so that the points can be tested in their own local
    // coordinates.
    const Boundary local(boundary, source.origin());
    const auto isInside = [&](std::size_t i) { return local.contains({source.point(i).x, source.point(i).y}); };
    const auto inside = indicesWhere(source.size(), *Approximator::OptionalStepper(progress, source.size()), isInside);
    return inside.empty() ? nullptr : std::make_shared<MorvanePointCloud>(source, inside);
}
