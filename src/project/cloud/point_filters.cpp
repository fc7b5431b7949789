/*
 * Builds the table of accepted class codes, one flag per byte value, and tests whether a point
 * lies in a box.
 */
#include "project/cloud/point_filters.h"

#include "project/cloud/point_cloud.h"

#include <Eigen/Geometry>

PointClassFilter PointClassFilter::fromSelection(const std::optional<std::set<std::uint8_t>>& classes) {
    PointClassFilter filter;
    if (classes) {
        filter.m_accepted.fill(false);
        for (const std::uint8_t code : *classes)
            filter.m_accepted[code] = true;
    }
    return filter;
}

PointClassFilter PointClassFilter::fromVisibleClasses(const MorvanePointCloud& cloud) {
    PointClassFilter filter;
    filter.m_accepted.fill(false);
    for (const auto& [code, pointClass] : cloud.pointClasses())
        filter.m_accepted[code] = pointClass.visible;
    return filter;
}

bool PointInBoxTest::contains(const PointXYZRGBL& point) const {
    // Local coordinates are floats, so they are widened before the origin is added, lest a large
    // origin swallow their fine digits. A coordinate that is not a number fails the test.
    const Eigen::Vector3d world = m_origin + point.position().cast<double>();
    const Eigen::Vector3d unit = (m_worldToUnitCube * world.homogeneous()).hnormalized();
    return (unit.array() >= 0).all() && (unit.array() < 1).all();
}
