/// Turns points in space that are joined by edges into the rings of a flat polygon.
#pragma once

#include "geometry/triangulation/point_provider.h"

#include <Eigen/Core>

#include <span>

namespace algorithms::earclip {

/// Two coordinates within the best-fitting plane, from the first point and at one scale, and the offset from that
/// plane. Needs three points or more.
std::vector<Eigen::Vector3d> mapToPlane(std::span<const Eigen::Vector3d> points);

/// Coincident points are merged and edges are split at the points on them. The first ring is the outline around the
/// leftmost point, without its dangling chains; points without edges and all other outlines follow as holes.
/// There are no rings when no outline is found.
class PointProviderMappedFrom3D : public PointSectionProvider2DGeneric<SectionList> {
public:
    explicit PointProviderMappedFrom3D(const PointEdgeProvider3DInterface<float>& provider);
    PointProviderMappedFrom3D(const PointProviderMappedFrom3D&) = delete;
    PointProviderMappedFrom3D& operator=(const PointProviderMappedFrom3D&) = delete;

    const SectionList& sections() const { return m_rings; }

    /// The provider's index for each point number of the sections.
    const std::vector<std::size_t>& indexMap() const { return m_indexMap; }

private:
    void extractRings(const PointEdgeProvider3DInterface<float>& provider);

    SectionList m_rings;
    std::vector<std::size_t> m_indexMap;
};

} // namespace algorithms::earclip
