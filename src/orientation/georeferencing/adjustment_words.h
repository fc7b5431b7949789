/// What the georeferencing by ground control points (GCPs) tells the user of an adjusted scene, in the words that the
/// window, the script and the reports share: how far a mark lies from its point or why that cannot be said, the points
/// that it could not use, and its warnings. Texts are in the user's language; lengths are shown divided by
/// `unitFactor` and followed by `unitSymbol`. No text holds an infinite or undefined number.
#pragma once

#include "orientation/georeferencing/gcp_records.h"
#include "sfm/bundle/bundle_operations.h"

#include <QStringList>

#include <span>

/// A mark's entry in a list of marks: its distance from where its photograph shows the point, or why there is none,
/// and whether it took part. "12.34 px", "3125.40 px, outside the photograph (not used)", "switched off, and the
/// point has fewer than two marks in use", ...
QString markResidualText(const MarkResidual& mark);

/// A point whose usable marks lie in one photograph only: two rays locate a point, so no adjustment uses it.
struct OneMarkPoint {
    std::uint64_t gcpId = 0;
    std::uint64_t viewId = 0;
};

/// Those of `records` that have no position, ascending: a single ray's guess while locating does not count, as it is
/// not kept in sets that are triangulated. A mark counts where it is enabled and its photograph oriented in `scene`.
std::vector<OneMarkPoint> oneMarkPoints(const Bundle& scene, const GcpRecords& records);

/// Names the points with their one photograph and says why they are not used; empty without them.
QString oneMarkPointsNote(const Bundle& scene, std::span<const OneMarkPoint> points);
/// Names the marks left out with their photograph and their distance, or where their point falls; empty without them.
QString leftOutMarksNote(const Bundle& scene, std::span<const BundleLeftOutMark> marks);

/// The accuracy of every GCP and validation point of a scene adjusted to them: its own, or that which the adjustment
/// drew from the fit. Empty before any adjustment, where none was drawn and the list gives none.
Bundle::ById<double> adjustedAccuracies(const Bundle& adjusted);

/// After a successful adjustment, which `adjusted.gcp_adjustment` records: the marks left out, the points marked in one
/// photograph only, the points whose residual is longer than their accuracy, worst first, and the cameras whose focal
/// length moved more than 5 % from the photographs' tags. Empty when all is well.
QStringList adjustmentWarnings(const Bundle& adjusted, double unitFactor = 1, const QString& unitSymbol = "m");
