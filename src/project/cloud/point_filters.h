/// Tests on single points. All are read-only, so parallel loops may share them.
#pragma once

#include "project/cloud/point.h"

#include <Eigen/Core>

#include <array>
#include <optional>
#include <set>

class MorvanePointCloud;

/// Restricts an operation to some point classes. A default filter accepts every point.
class PointClassFilter {
public:
    PointClassFilter() { m_accepted.fill(true); }

    /// Exactly the given classes (so an empty set accepts nothing); without a set, all of them.
    static PointClassFilter fromSelection(const std::optional<std::set<std::uint8_t>>& classes);
    /// The classes that are visible in the cloud's class table. A code that the table lacks counts as hidden.
    static PointClassFilter fromVisibleClasses(const MorvanePointCloud& cloud);

    bool accepts(std::uint8_t code) const { return m_accepted[code]; }
    bool accepts(const PointXYZRGBL& point) const { return accepts(point.classCode()); }

private:
    std::array<bool, 256> m_accepted;
};

inline bool selectionEquals(bool selected, const PointXYZRGBL& point) {
    return point.isSelected() == selected;
}

/// Whether the points of a cloud lie in a box. The box's lower faces belong to it, its upper faces do not.
class PointInBoxTest {
public:
    /// `origin` is the cloud's; `worldToUnitCube` maps the box onto [0, 1]³.
    PointInBoxTest(const Eigen::Vector3d& origin, const Eigen::Matrix4d& worldToUnitCube)
        : m_origin(origin), m_worldToUnitCube(worldToUnitCube) {}

    bool contains(const PointXYZRGBL& point) const;

private:
    Eigen::Vector3d m_origin;
    Eigen::Matrix4d m_worldToUnitCube;
};
