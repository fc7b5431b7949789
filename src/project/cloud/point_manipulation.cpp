/*
 * Changes only points that are selected and of an editable class, all reached through one visitor.
 * Heights and offsets act on local coordinates, so an absolute height is first converted by the
 * cloud's origin.
 */
#include "project/cloud/point_manipulation.h"

#include "project/cloud/cloud.h"

#include <stdexcept>

namespace {

template <class Visit>
void forEachChosen(MorvaneCloud& cloud, Visit visit) {
    const PointClassFilter editable = cloud.editableClasses();
    for (PointXYZRGBL& point : cloud)
        if (point.isSelected() && editable.accepts(point))
            visit(point);
}

void translateChosen(MorvaneCloud& cloud, const Eigen::Vector3d& offset) {
    forEachChosen(cloud, [&](PointXYZRGBL& point) { point.translate(offset); });
}

void setLocalHeight(MorvaneCloud& cloud, double z) {
    forEachChosen(cloud, [z](PointXYZRGBL& point) { point.z = static_cast<float>(z); });
}

void averageHeight(MorvaneCloud& cloud) {
    // Averages local heights, which needs no origin, since all points share it. With no point
    // chosen, nothing is divided or set.
    double sum = 0;
    std::size_t count = 0;
    forEachChosen(cloud, [&](const PointXYZRGBL& point) {
        sum += point.z;
        ++count;
    });
    if (count > 0)
        setLocalHeight(cloud, sum / static_cast<double>(count));
}

/// When everything moves, the origin does, which loses no precision however far it goes.
void moveChosen(MorvaneCloud& cloud, const Eigen::Vector3d& offset) {
    std::size_t count = 0;
    forEachChosen(cloud, [&](const PointXYZRGBL&) { ++count; });
    // `pointCount()` includes deleted points, so one deleted, hidden or unselected point is enough
    // to have the chosen points translated one by one.
    if (count == cloud.pointCount())
        cloud.setOrigin(cloud.origin() + offset);
    else
        translateChosen(cloud, offset);
}

} // namespace

void manipulateSelectedPoints(MorvaneCloud& cloud, Manipulation type, const Eigen::Vector3d& values) {
    switch (type) {
    case Manipulation::IncreaseHeight:
        return translateChosen(cloud, {0, 0, values[0]});
    case Manipulation::SetHeight:
        // With the origin at 100, an absolute height of 120 is a local 20.
        return setLocalHeight(cloud, values[0] - cloud.origin().z());
    case Manipulation::AverageHeight:
        return averageHeight(cloud);
    case Manipulation::Move:
        return moveChosen(cloud, values);
    }
    throw std::invalid_argument("Unknown manipulation type");
}
