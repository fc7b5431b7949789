/*
 * Builds a set of contours, named after its interval when that is given, and measures the extent
 * of its points.
 */
#include "project/results/contour_lines.h"

#include "core/text.h"

MorvaneContourLines::MorvaneContourLines() {
    setName(tr("contours_name"));
}

MorvaneContourLines::MorvaneContourLines(Levels lines, double equidistance, const Eigen::Vector3d& origin)
    : lines(std::move(lines)), equidistance(equidistance), origin(origin) {
    setName(tr("contours_name") + '_' + significantNumber(equidistance));
}

Eigen::AlignedBox3d MorvaneContourLines::boundingBox() const {
    // A default box is empty, so the first point sets both corners and no contour has to contain
    // zero.
    Eigen::AlignedBox3d box;
    for (const auto& [level, polylines] : lines)
        for (const Polyline& polyline : polylines)
            for (const Eigen::Vector3f& point : polyline)
                box.extend(point.cast<double>());
    return box;
}
