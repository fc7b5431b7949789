/// Moving the selected points of a cloud or mesh.
#pragma once

#include <Eigen/Core>

class MorvaneCloud;

/// What to do with the selected points, given up to three values a, b and c in world units.
enum class Manipulation {
    IncreaseHeight = 0, ///< Raise them by a.
    SetHeight = 1,      ///< Put them at the absolute height a.
    AverageHeight = 2,  ///< Put them at their mean height.
    Move = 3,           ///< Move them by (a, b, c).
};

/// Changes the shown, selected, editable points. Cannot be undone, and emits nothing.
/// Throws `std::invalid_argument` for an unknown `type`.
void manipulateSelectedPoints(MorvaneCloud& cloud, Manipulation type, const Eigen::Vector3d& values);
