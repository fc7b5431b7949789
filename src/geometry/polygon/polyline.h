/// Measures and filters of polylines. A polyline is closed when its last point repeats its first.
#pragma once

#include <Eigen/Core>
#include <QList>
#include <QVector3D>

#include <optional>
#include <span>

/// One pass of corner cutting. An open line keeps its ends, a closed one stays closed; up to two points stay as they
/// are.
QList<QVector3D> smoothPolyline(const QList<QVector3D>& polyline);

/// Douglas-Peucker reduction in plan: heights play no part. A negative tolerance counts as 0.
QList<QVector3D> simplifyPolyline(const QList<QVector3D>& polyline, double tolerance);

/// Whether `position`, on the segment that starts at vertex `segment`, lies in the second half of the line's length.
bool isPastHalfLength(std::span<const Eigen::Vector3f> vertices, const Eigen::Vector3f& position, std::size_t segment);

/// The first or the last segment of a polyline. `s1` is the index of the end that is being worked on.
struct EndSegment {
    std::span<const Eigen::Vector3f> vertices;
    std::size_t s0 = 0;
    std::size_t s1 = 1;
};

/// The same place in the work plane, on each of two polylines.
struct SegmentMeeting {
    Eigen::Vector3f first;
    Eigen::Vector3f second;
};

namespace CadUtils {

/// Where two end segments meet, seen along the unit `normal` of the work plane. None when they are parallel, meet
/// already, or would meet behind s0 of a line with further vertices. A line of two vertices has s0 and s1 swapped
/// when its pick lies beyond the meeting, so that the picked side is the one that stays.
std::optional<SegmentMeeting> meetEndSegments(EndSegment& first, EndSegment& second, const Eigen::Vector3d& normal,
                                              const Eigen::Vector3f& firstPick, const Eigen::Vector3f& secondPick);

} // namespace CadUtils
