/// Height profiles of a point cloud along a line and across it. Heights are relative to the cloud's origin.
#pragma once

#include "core/progress/approximator.h"
#include "core/settings/fields.h"
#include "project/results/profile.h"

#include <QLineF>

namespace ProfileCalculation {

/// Lengths are in metres.
struct Options {
    bool visibleClassesOnly = false;
    bool transverse = false;
    float transverseDistance = 10; ///< Between the transverse profiles.
    float transverseLeft = 50;
    float transverseRight = 50;
    double segmentLength = 0.3;  ///< Of the profile line, roughly.
    double pointsDistance = 0.1; ///< How far from the line, in plan, points are taken.
    QPolygonF definitionLine;    ///< World x and y.
};

/// The lengths of the transverse profiles are not among them: scripts set them together, as "transverseLength".
template <class Record, class Visit>
requires IsRecord<Record, Options>
void visitFields(Record& record, Visit&& visit) {
    static const Options defaults;
    visit("pointsDistance", record.pointsDistance, defaults.pointsDistance, FieldLimits{});
    visit("segmentLength", record.segmentLength, defaults.segmentLength, FieldLimits{});
    visit("transverse", record.transverse, defaults.transverse, FieldLimits{});
    visit("transverseDistance", record.transverseDistance, defaults.transverseDistance, FieldLimits{});
}

/// The longitudinal profile, then the transverse ones by station, also those that found no points. Nothing for a line
/// of fewer than two points.
///
/// Throws `std::invalid_argument` when the line or a length is not finite, a length is negative, or `pointsDistance`
/// or a `transverseDistance` that is used is 0. A stop throws `StopError`.
MorvaneProfile::Vector run(const MorvanePointCloud::Ptr& cloud, const Options& options, Approximator::Proxy& progress);

/// From left to right, at the stations 0, d, 2d, ... before the end of the line. Throws as `run` does.
std::vector<QLineF> transverseLines(const Options& options);

} // namespace ProfileCalculation
