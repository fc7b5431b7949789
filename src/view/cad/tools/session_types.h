/// The records that the session keeps and hands out: the selection by element kind, the working plane, the last
/// snapped point and the measurement values that the info shows.
#pragma once

#include "view/cad/tools/cad_types.h"

#include <map>
#include <set>

namespace cad {

/// The integer key of an element kind in the selection maps.
enum ElementKind : int { LineElement = 1, MeasurementElement = 2, PointElement = 3, CircleElement = 4 };

using ElementSelection = std::map<int, std::set<int>>;

/// The plane on which the tools draw: through `point`, with unit `normal`; `axis` is zero or a unit vector.
struct WorkingPlane {
    Eigen::Vector3d point = Eigen::Vector3d::Zero();
    Eigen::Vector3d normal = Eigen::Vector3d::UnitZ();
    Eigen::Vector3d axis = Eigen::Vector3d::Zero();
};

/// The snapped point projected onto the working plane, absolute.
struct PlaneProjection {
    Eigen::Vector3d point = Eigen::Vector3d::Zero();
    bool valid = false;
};

struct LastSnappedPoint {
    RenderUtility::SimplePoint point;
    Origin origin = Origin::Zero();
    bool valid = false;
};

/// Which of the measurement's values the info shows while it is drawn.
struct InfoOptions {
    bool distance2d = false;
    bool distance3d = false;
    bool totalDistance2d = false;
    bool totalDistance3d = false;
    bool slope = false;
    bool heightDifference = false;
};

} // namespace cad
