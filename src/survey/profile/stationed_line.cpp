/*
 * Gives each segment of a polyline the station at which it starts, so that a station is found by
 * binary search.
 */
#include "survey/profile/stationed_line.h"

#include <algorithm>

StationedLine::StationedLine(const QPolygonF& points) : m_start(points.value(0)) {
    for (int i = 1; i < points.size(); ++i) {
        const QLineF line(points[i - 1], points[i]);
        if (const double length = line.length(); length > 0) {
            m_segments.push_back({line, m_length, length});
            m_length += length;
        }
    }
}

const StationedLine::Segment& StationedLine::segmentAt(double station) const {
    // Leaving the first segment out of the search means `std::prev` always has one to return, even
    // for a negative station.
    return *std::prev(std::ranges::upper_bound(m_segments.begin() + 1, m_segments.end(), station, {}, &Segment::start));
}

QPointF StationedLine::pointAt(double station) const {
    return m_segments.empty() ? m_start : segmentAt(station).pointAt(std::clamp(station, 0.0, m_length));
}
