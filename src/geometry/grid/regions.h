/// Connected regions of a height grid, which has one row for each y and one column for each x.
#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <limits>
#include <vector>

/// The label of a cell outside every region.
constexpr int kNoRegion = -1;

/// The bounds are inclusive.
struct HoleRegion {
    int label = kNoRegion;
    int minCol = std::numeric_limits<int>::max();
    int minRow = std::numeric_limits<int>::max();
    int maxCol = std::numeric_limits<int>::min();
    int maxRow = std::numeric_limits<int>::min();
    std::int64_t cellCount = 0;

    /// Whether it touches no edge of a grid of this size.
    bool isInterior(Eigen::Index rows, Eigen::Index columns) const {
        return minCol > 0 && minRow > 0 && maxCol < columns - 1 && maxRow < rows - 1;
    }
};

/// Labels the cells that equal `value` and appends their regions, in the order in which a scan by rows meets them.
/// Labels ascend but are not consecutive.
void labelRegions(const Eigen::MatrixXd& grid, double value, Eigen::MatrixXi& labels, std::vector<HoleRegion>& regions,
                  bool eightConnected = false);

/// Sets the cells without a finite height that lie outside the concave hull of the others to NaN, so that they are
/// neither filled nor used. Measured cells always stay.
void maskOutsideHull(Eigen::MatrixXd& heights);
