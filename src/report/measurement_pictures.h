/// The pictures of the measurements report, drawn off screen on the report's thread.
#pragma once

#include "core/color/volume_colors.h"
#include "project/orthophoto/orthophoto.h"
#include "project/results/profile.h"
#include "project/results/volume.h"

#include <QImage>

class CsHandler;

namespace report {

/// The colours of a volume's heat map: thicknesses from the threshold up to the largest one, fill and cut apart.
struct HeatmapLegend {
    double fillMaximum = 0; ///< Metres; 0 when the volume has no fill.
    double cutMaximum = 0;  ///< Metres, positive.
};

/// Thicknesses below this, in metres, are left uncoloured, as the 2D views start.
constexpr double kHeatmapThreshold = 0.02;

/// The volumes' outlines and the profiles' lines in plan, over the orthophoto when there is one.
QImage planPicture(const MorvaneDOF* orthophoto, const MorvaneVolume::Vector& volumes,
                   const MorvaneProfile::Vector& profiles);

/// The volume's fill and cut coloured by thickness over its polygon, on the orthophoto when there is one, with a
/// legend in the display's height unit. Null for a volume without polygon.
QImage heatmapPicture(const MorvaneVolume::Ptr& volume, const MorvaneDOF* orthophoto, const CsHandler& display,
                      const VolumeHeatmapColors& colors);

/// The profile's chart, drawn by the chart engine of the profile views with outlined labels on white. Null for a
/// profile without sampled points.
QImage profileChartPicture(const MorvaneProfile::Ptr& profile, const CsHandler& display);

} // namespace report
