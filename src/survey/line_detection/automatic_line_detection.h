#pragma once

#include "core/progress/approximator.h"
#include "project/orthophoto/orthophoto.h"

#include <QLineF>
#include <QPolygonF>

/// Finds the straight features of an X-ray image. The foreground is what is opaque or, in tiles that do not have four
/// channels, bright. Lengths are in pixels and angles in degrees. `progress` may be null; a stop throws `StopError`.
class AutomaticLineDetection {
public:
    using Ptr = std::shared_ptr<AutomaticLineDetection>;
    /// Between the indices of two pixels.
    using LineSegment = QLineF;

    const MorvaneDOF* source = nullptr; ///< Not owned. Must be set before anything is run.
    std::uint32_t blurKernelSize = 3;   ///< Odd.
    double binaryThreshold = 150;       ///< The grey level above which a pixel is foreground.
    double mergeAngle = 3;
    double mergeDistance = 2;
    double cornerDistance = 8;
    double cornerAngle = 45; ///< How far a corner may be from a right angle.
    double houghRho = 1;
    double houghTheta = 1;
    int houghThreshold = 30;
    double minLineLength = 40;
    double maxLineGap = 15;

    /// A value for `binaryThreshold`: half a standard deviation below the mean of the brighter group of pixels.
    double optimalThreshold(Approximator::Proxy* progress = nullptr) const;

    /// The two ends of each line in the source's continuous pixel coordinates.
    std::vector<QPolygonF> run(Approximator::Proxy* progress = nullptr) const;

    /// Replaces segments that are nearly parallel and nearly touch by one that is fitted to their ends. With
    /// `progress`, a stop throws `StopError` and leaves `segments` as they were.
    static void mergeSegments(std::vector<LineSegment>& segments, double angle, double distance,
                              const Approximator::Base* progress = nullptr);
    /// Moves an end that is near a roughly perpendicular segment onto that segment's line. With `progress`, a stop
    /// throws `StopError`; some ends may have moved then.
    static void closeCorners(std::vector<LineSegment>& segments, double distance, double angle,
                             const Approximator::Base* progress = nullptr);
};
