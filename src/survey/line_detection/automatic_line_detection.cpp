/*
 * Finds straight lines in an orthophoto and returns them in its pixel coordinates. Each tile is
 * turned grey, blurred, reduced to a skeleton and searched with a Hough transform, and the
 * segments are shifted by the tile's offset into one list. Close, nearly parallel segments are
 * merged before ends are moved onto corners, since merging refits segments and would shift corners
 * already closed. A separate pass, optimalThreshold, derives one brightness threshold from the
 * histogram of all tiles.
 */
#include "survey/line_detection/automatic_line_detection.h"

#include "core/log.h"
#include "core/progress/blocks.h"
#include "geometry/primitives/planar.h"
#include "survey/line_detection/skeleton.h"

#include <QCoreApplication>
#include <QtMath>
#include <opencv2/imgproc.hpp>

namespace {

using LineSegment = AutomaticLineDetection::LineSegment;
using Segments = std::vector<LineSegment>;

/// From 0 to 90 degrees; 0 when a segment has no length.
double angleBetweenLines(const QLineF& a, const QLineF& b) {
    const double cross = a.dx() * b.dy() - a.dy() * b.dx(), dot = a.dx() * b.dx() + a.dy() * b.dy();
    // The absolute values make the direction of a segment irrelevant: directions 170 degrees apart
    // count as 10.
    return qRadiansToDegrees(std::atan2(std::abs(cross), std::abs(dot)));
}

double gapBetween(const QLineF& a, const QLineF& b) {
    // For segments that do not cross, the shortest distance is reached at one of the four ends.
    return std::min({pointToSegmentDistance(a.p1(), b), pointToSegmentDistance(a.p2(), b),
                     pointToSegmentDistance(b.p1(), a), pointToSegmentDistance(b.p2(), a)});
}

LineSegment fittedTo(const Segments& group) {
    std::vector<cv::Point2f> ends;
    // The ends are taken relative to the first segment, because single-precision floats would lose
    // fractions of a pixel at large coordinates. The shift is undone in the return statement.
    for (const LineSegment& segment : group)
        for (const QPointF& end : {segment.p1(), segment.p2()})
            ends.emplace_back(end.x() - group[0].x1(), end.y() - group[0].y1());
    cv::Vec4f line;
    cv::fitLine(ends, line, cv::DIST_L2, 0, 0.01, 0.01);
    const QPointF direction(line[0], line[1]), centre(line[2], line[3]);
    const auto along = [&](cv::Point2f end) { return QPointF::dotProduct(QPointF(end.x, end.y) - centre, direction); };
    // The outermost ends along the fitted line bound the result, so gaps are bridged: stretches
    // from 0 to 10 and from 12 to 20 become one from 0 to 20.
    const auto [first, last] = std::ranges::minmax(ends, {}, along);
    return QLineF(centre + along(first) * direction, centre + along(last) * direction).translated(group[0].p1());
}

/// Both passes compare every segment with every other, so on a dense image they are the longest steps.
constexpr std::size_t kSegmentsPerHaltCheck = 64;

void checkHaltAt(std::size_t index, const Approximator::Base* progress) {
    if (progress && index % kSegmentsPerHaltCheck == 0)
        progress->checkHalt();
}

Segments mergedOnce(const Segments& segments, double angle, double distance, const Approximator::Base* progress) {
    Segments merged;
    std::vector<bool> taken(segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        checkHaltAt(i, progress);
        if (taken[i])
            continue;
        Segments group = {segments[i]};
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            // Candidates are compared with the segment that opened the group, not with the group
            // as it grows. If A is near B and B near C, but A is not near C, C has to wait for a
            // later pass, when A and B are one segment.
            if (!taken[j] && angleBetweenLines(segments[i], segments[j]) <= angle &&
                gapBetween(segments[i], segments[j]) <= distance) {
                group.push_back(segments[j]);
                taken[j] = true;
            }
        }
        merged.push_back(fittedTo(group));
    }
    return merged;
}

QPointF closedEnd(const QPointF& end, const LineSegment& segment, const Segments& all, double distance, double angle) {
    for (const LineSegment& other : all)
        if (pointToSegmentDistance(end, other) <= distance && 90 - angleBetweenLines(segment, other) <= angle)
            if (const auto corner = intersectLines2D(segment, other))
                return *corner;
    return end;
}

Segments detectSegments(const cv::Mat& skeleton, const AutomaticLineDetection& options) {
    std::vector<cv::Vec4i> found;
    cv::HoughLinesP(skeleton, found, options.houghRho, qDegreesToRadians(options.houghTheta), options.houghThreshold,
                    options.minLineLength, options.maxLineGap);
    Segments segments;
    for (const cv::Vec4i& ends : found)
        segments.emplace_back(ends[0], ends[1], ends[2], ends[3]);
    return segments;
}

void step(Approximator::Stepper& stepper) {
    stepper.checkHalt();
    stepper.advance();
}

// Must equal the calls of step in segmentsOfTile, as run computes its total from it. When loading
// fails, one step is done and the other three are added at once.
constexpr int kStepsPerTile = 4;

Segments segmentsOfTile(const MorvaneDOF::Subimage& tile, const AutomaticLineDetection& options,
                        Approximator::Stepper& stepper) {
    step(stepper);
    cv::Mat grey = toGrey(tile.image->toImage());
    if (grey.empty()) {
        stepper.advance(kStepsPerTile - 1);
        logErr() << "Failed to load image: " << options.source->name().toStdString() << '\n';
        return {};
    }
    step(stepper);
    // OpenCV takes only odd kernel sizes, or 0 to derive the size from the sigma of 1.
    const auto side = static_cast<int>(options.blurKernelSize);
    cv::GaussianBlur(grey, grey, {side, side}, 1);
    step(stepper);
    const cv::Mat skeleton = skeletonize(grey, options.binaryThreshold, stepper);
    step(stepper);
    return detectSegments(skeleton, options);
}

} // namespace

double AutomaticLineDetection::optimalThreshold(Approximator::Proxy* progress) const {
    const Approximator::OptionalStepper stepper(progress, source->subimages().size());
    stepper->setStatus(QCoreApplication::translate("AutomaticLineDetection", "calculating_optimal_threshold"));
    GreyHistogram histogram{};
    for (const MorvaneDOF::Subimage& tile : source->subimages()) {
        for (const std::uint8_t value : cv::Mat1b(toGrey(tile.image->toImage())))
            ++histogram[value];
        step(*stepper);
    }
    return brightGroupThreshold(histogram);
}

std::vector<QPolygonF> AutomaticLineDetection::run(Approximator::Proxy* progress) const {
    // The 2 extra steps are for merging and for closing corners.
    const Approximator::OptionalStepper stepper(progress, kStepsPerTile * source->subimages().size() + 2);
    stepper->setStatus(QCoreApplication::translate("AutomaticLineDetection", "title"));
    Segments segments;
    for (const MorvaneDOF::Subimage& tile : source->subimages())
        for (const LineSegment& segment : segmentsOfTile(tile, *this, *stepper))
            segments.push_back(segment.translated(tile.offset));
    step(*stepper);
    // Runs on the segments of all tiles together, so a line split by a tile border can be joined
    // again.
    mergeSegments(segments, mergeAngle, mergeDistance, &*stepper);
    step(*stepper);
    closeCorners(segments, cornerDistance, cornerAngle, &*stepper);

    std::vector<QPolygonF> lines;
    // Hough coordinates are pixel indices, and the shift moves them to the pixel centres: column 7
    // becomes x = 7.5.
    for (const LineSegment& segment : segments)
        lines.push_back(QPolygonF(QVector{segment.p1(), segment.p2()}).translated(0.5, 0.5));
    return lines;
}

void AutomaticLineDetection::mergeSegments(Segments& segments, double angle, double distance,
                                           const Approximator::Base* progress) {
    // Works on a copy, so a stop thrown during a pass leaves the caller's segments unchanged.
    // Passes repeat until one no longer lowers the count, which must happen because a pass never
    // adds segments.
    Segments merged = segments;
    std::size_t before = 0;
    do {
        before = merged.size();
        merged = mergedOnce(merged, angle, distance, progress);
    } while (merged.size() < before);
    segments = std::move(merged);
}

void AutomaticLineDetection::closeCorners(Segments& segments, double distance, double angle,
                                          const Approximator::Base* progress) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
        checkHaltAt(i, progress);
        LineSegment& segment = segments[i];
        // Ends are moved in place, so later segments are measured against neighbours that may
        // already have been extended or shortened. The second end likewise sees the new first one.
        segment.setP1(closedEnd(segment.p1(), segment, segments, distance, angle));
        segment.setP2(closedEnd(segment.p2(), segment, segments, distance, angle));
    }
}
