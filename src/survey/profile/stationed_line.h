#pragma once

#include <QLineF>
#include <QPolygonF>

#include <vector>

/// A polyline in plan with the distance along it, the station. Segments without length are left out.
class StationedLine {
public:
    struct Segment {
        QLineF line;
        double start; ///< The station of `line.p1()`.
        double length;

        QPointF pointAt(double station) const { return line.pointAt((station - start) / length); }
    };

    explicit StationedLine(const QPolygonF& points);

    const std::vector<Segment>& segments() const { return m_segments; }
    double length() const { return m_length; }

    /// At a corner, the segment that starts there; beyond the ends, the nearest. The line must have a length.
    const Segment& segmentAt(double station) const;
    /// Stations beyond the ends give the ends.
    QPointF pointAt(double station) const;

private:
    QPointF m_start;
    std::vector<Segment> m_segments;
    double m_length = 0;
};
