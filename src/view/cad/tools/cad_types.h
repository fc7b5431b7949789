/// The small value types that the CAD tools, the snappers and the CAD drawing of the views share.
///
/// Positions are float offsets from an `Origin` (world coordinates in doubles); an absolute position is the offset
/// widened to double plus the origin.
#pragma once

#include "geometry/primitives/snapped_point.h"
#include "project/cad/elements.h"

#include <QMetaType>

#include <type_traits>
#include <vector>

namespace Snappers {

/// Which function snappers run, and with them which of the other snappers a tool enables.
enum Functions : int {
    None = 0,
    Trim = 1,
    Extend = 2,
    Intersect = 3,
    /// Every element, cloud and surface snapper, with no function snapper.
    All = 4,
    /// The same, as the selection tool asks for it while a move or copy picks its points.
    AllForMove = 5,
};

} // namespace Snappers

namespace cad {

/// `absolute` as the float offset from `frame` that elements store.
inline Eigen::Vector3f relativeTo(const Eigen::Vector3d& absolute, const Origin& frame) {
    return (absolute - frame).cast<float>();
}

/// `element` seen as its part T, or null where it has no such part.
template <class T, class E>
T* partOf(E& element) {
    if constexpr (std::is_base_of_v<T, E>)
        return &element;
    else
        return nullptr;
}

} // namespace cad

namespace RenderUtility {

/// A snapped position together with the origin that it counts from.
struct SnappedPoint {
    SimplePoint point;
    Origin origin = Origin::Zero();

    Eigen::Vector3d absolute() const { return point.position.cast<double>() + origin; }
};

/// The snap modes that the user has switched on, in the order in which they were switched on, without repeats.
/// 0 endpoint, 1 midpoint, 2 nearest, 3 centre, 4 point, 5 triangle, 6 perpendicular.
class SnapModeOptions {
public:
    const std::vector<int>& modes() const { return m_modes; }
    bool contains(int mode) const;
    /// Appends a mode that is not yet there.
    void add(int mode);
    /// Removes the first occurrence, if any.
    void remove(int mode);

    bool operator==(const SnapModeOptions&) const = default;

private:
    std::vector<int> m_modes;
};

/// One end segment of a polyline, as the intersect tool picks it: a copy of the polyline and two of its vertex numbers,
/// the inner vertex first and the end vertex, which the intersection moves, second.
struct PolylineSegment {
    drawing::AbstractPolyline polyline;
    int innerVertex = -1;
    int endVertex = -1;
};

} // namespace RenderUtility

Q_DECLARE_METATYPE(RenderUtility::SnapModeOptions)
Q_DECLARE_METATYPE(Snappers::Functions)
