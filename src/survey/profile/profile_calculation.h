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

/// The lengths of the transverse profiles come last: scripts set them together, as "transverseLength", and the dialog
/// sets one for both. Either may be 0, for profiles on one side of the line.
template <class Record, class Visit>
requires IsRecord<Record, Options>
void visitFields(Record& record, Visit&& visit) {
    static const Options defaults;
    visit("pointsDistance", record.pointsDistance, defaults.pointsDistance, FieldLimits{FieldUnit::Length, 0.01, 100});
    visit("segmentLength", record.segmentLength, defaults.segmentLength, FieldLimits{FieldUnit::Length, 0.01, 100});
    visit("transverse", record.transverse, defaults.transverse, FieldLimits{});
    visit("transverseDistance", record.transverseDistance, defaults.transverseDistance,
          FieldLimits{FieldUnit::Length, 0.01, 1000});
    visit("transverseLeft", record.transverseLeft, defaults.transverseLeft, FieldLimits{FieldUnit::Length, 0, 1000});
    visit("transverseRight", record.transverseRight, defaults.transverseRight, FieldLimits{FieldUnit::Length, 0, 1000});
}

/// The longitudinal profile, then the transverse ones by station, also those that found no points. Nothing for a line
/// of fewer than two points.
///
/// Throws `std::invalid_argument` when the line is not finite, a length lies outside its limits (`visitFields`, with
/// the text of `FieldRangeError`), or the transverse profiles would be absurdly many. A stop throws `StopError`.
MorvaneProfile::Vector run(const MorvanePointCloud::Ptr& cloud, const Options& options, Approximator::Proxy& progress);

/// From left to right, at the stations 0, d, 2d, ... before the end of the line. Throws as `run` does.
std::vector<QLineF> transverseLines(const Options& options);

} // namespace ProfileCalculation
