/// Finds the marks of ground control points (GCPs) that were placed grossly wrong, from the photographs first and from
/// the coordinates only where they cannot tell: a mark whose ray misses the point on which the GCP's other marks agree,
/// and a mark placed on another GCP's target. Both the script and the window leave such marks out of the adjustment
/// and name them, so that neither blames the coordinates of sound points for them.
#pragma once

#include "multiview/camera/similarity3.h"
#include "orientation/georeferencing/gcp_records.h"

#include <optional>
#include <vector>

/// A mark that lies farther than this from where its point lies is gross: far beyond the pixel or two of a careful
/// click, and beyond what a slightly bent block moves a point.
inline constexpr double kGrossMarkPixels = 20;
/// Two marks of different GCPs this close in one photograph sit on one target.
inline constexpr double kSameTargetPixels = 5;

struct GrossMark {
    std::uint64_t gcpId = 0;
    std::uint64_t viewId = 0;
    /// From where the GCP's other marks place it, or, where they cannot, from where its surveyed position falls: within
    /// the photograph or beside it, as `sight` says. Infinite behind the camera.
    double pixels = 0;
    PointSight sight = PointSight::InPhotograph;
    /// Another GCP whose mark in that photograph lies within `kSameTargetPixels`, and how far.
    std::optional<std::uint64_t> nearGcpId;
    double nearPixels = 0;
};

/// Judges the usable marks of `records`. A GCP marked in three or more photographs places itself where most of its
/// rays meet; where two marks of GCPs whose surveyed positions fall far apart in a photograph sit on one target, the
/// one that its own point does not place there is gross, judged by `sceneToProject` where the marks cannot tell.
/// Ascending by GCP and view id; the same on every run.
std::vector<GrossMark> findGrossMarks(const Bundle& scene, const GcpRecords& records, const GcpPriors& priors,
                                      const std::optional<multiview::Similarity3>& sceneToProject);

/// `records` with those marks disabled, and their points triangulated again.
GcpRecords withoutMarks(const Bundle& scene, GcpRecords records, const std::vector<GrossMark>& marks);

/// `marks` measured again in `adjusted`, from where it shows each one's point, as its list of marks measures them, so
/// that a mark has one distance wherever it is read. A mark whose point has no position there keeps its own.
std::vector<GrossMark> measuredIn(const Bundle& adjusted, std::vector<GrossMark> marks);

/// As the scene keeps them for the reports.
std::vector<BundleLeftOutMark> storedMarks(const std::vector<GrossMark>& marks);
