/// From feature tracks to landmarks.
#pragma once

#include "multiview/features/regions.h"
#include "multiview/matching/tracks.h"
#include "sfm/scene/sfm_data.h"

namespace multiview::sfm {

Observation observationOf(const Features_Provider& features, Index view, Index feature);

/// A landmark for each track, under the track's id, with all its observations and no position yet.
Landmarks landmarksOfTracks(const Tracks& tracks, const Features_Provider& features);

/// To standard output.
void printTrackStatistics(const Tracks& tracks);

/// Both place every landmark, all of whose views must be oriented, and remove those that they cannot place. The first
/// believes every observation; the second keeps those that agree within `maximumResidual` pixels.
void triangulateSceneBlind(SfM_Data& scene);
void triangulateSceneRobust(SfM_Data& scene, double maximumResidual);

} // namespace multiview::sfm
