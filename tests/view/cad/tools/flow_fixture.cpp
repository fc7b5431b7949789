/*
 * Reduces a drawing to plain numbers that tests can compare: one function flattens its elements
 * into a list of doubles, the other sums segment lengths. Both read the drawing without changing
 * it. Tests take the list before and after a step and compare the two for equality, so elements
 * and fields must come out in a fixed order.
 */
#include "view/cad/tools/flow_fixture.h"

namespace cadtest {

std::vector<double> contentsOf(const MorvaneGeometryData& data) {
    std::vector<double> contents;
    const auto add = [&](const Eigen::Vector3f& position) {
        // Cast before adding: near 5421000 a float moves in steps of 0.5, so a sum in float would
        // hide small shifts.
        const Eigen::Vector3d absolute = position.cast<double>() + data.origin();
        contents.insert(contents.end(), {absolute.x(), absolute.y(), absolute.z()});
    };
    const auto addPolylines = [&](const auto& list) {
        // The leading count marks where each list ends, so a polyline that moves from lines to
        // measurements changes the result.
        contents.push_back(list.size());
        for (const auto& polyline : list) {
            contents.push_back(double(polyline.uid));
            contents.push_back(polyline.closed);
            for (const drawing::Vertex& vertex : polyline.vertices) {
                contents.push_back(double(vertex.uid));
                add(vertex.position);
            }
        }
    };
    addPolylines(data.lines());
    addPolylines(data.measurements());
    contents.push_back(data.circles().size());
    for (const drawing::Circle& circle : data.circles()) {
        contents.push_back(double(circle.uid));
        contents.push_back(circle.radius);
        add(circle.center);
    }
    contents.push_back(data.points().size());
    for (const drawing::Point& point : data.points()) {
        contents.push_back(double(point.uid));
        add(point.location);
    }
    return contents;
}

double totalLength(const MorvaneGeometryData& data, bool measurements) {
    const auto lengthOf = [](const drawing::AbstractPolyline& polyline) {
        const int count = polyline.vertices.size();
        double length = 0;
        for (int i = 1; i < count; ++i)
            length += (polyline.vertices[i].position - polyline.vertices[i - 1].position).cast<double>().norm();
        // With two vertices the closing segment would retrace the one already counted and double
        // the length.
        if (polyline.closed && count > 2)
            length += (polyline.vertices[0].position - polyline.vertices[count - 1].position).cast<double>().norm();
        return length;
    };
    double total = 0;
    if (measurements)
        for (const auto& measurement : data.measurements())
            total += lengthOf(measurement);
    else
        for (const auto& line : data.lines())
            total += lengthOf(line);
    return total;
}

} // namespace cadtest
