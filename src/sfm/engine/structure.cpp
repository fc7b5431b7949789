/*
 * Turns tracks into landmarks and gives them positions. `landmarksOfTracks` fills in the
 * observations; a triangulation then sets `X` from the poses already in the scene, or drops the
 * landmark. Both triangulations get their input from `sightingsOf`.
 */
#include "sfm/engine/structure.h"

#include "core/log.h"
#include "multiview/solvers/triangulation.h"
#include "sfm/scene/landmark_loop.h"

namespace multiview::sfm {
namespace {

// The sightings stand in the order of the observation map, by ascending view id.
// `triangulateSceneRobust` relies on this to match inlier numbers to observations.
std::vector<Sighting> sightingsOf(const SfM_Data& scene, const Landmark& landmark) {
    std::vector<Sighting> sightings;
    sightings.reserve(landmark.observations.size());
    for (const auto& [viewId, observation] : landmark.observations) {
        const PosedCamera view = posedCamera(scene, viewId);
        sightings.push_back({&view.camera, view.pose, observation.x});
    }
    return sightings;
}

} // namespace

Observation observationOf(const Features_Provider& features, Index view, Index feature) {
    const PointFeature& found = features.feature(view, feature);
    return {found.position(), feature, found.scale};
}

Landmarks landmarksOfTracks(const Tracks& tracks, const Features_Provider& features) {
    Landmarks landmarks;
    for (Index track = 0; track < tracks.size(); ++track) {
        // Track ids ascend from 0, so the end is the right hint for each insertion.
        Observations& observations = landmarks.emplace_hint(landmarks.end(), track, Landmark())->second.observations;
        for (const auto& [view, feature] : tracks[track])
            observations.emplace_hint(observations.end(), view, observationOf(features, view, feature));
    }
    return landmarks;
}

void printTrackStatistics(const Tracks& tracks) {
    // Tracks of 3, 3 and 5 observations are printed as length 3 with count 2, then length 5 with
    // count 1.
    std::map<std::size_t, std::size_t> countOfLength;
    for (Index track = 0; track < tracks.size(); ++track)
        ++countOfLength[tracks[track].size()];

    LogStream console(LogChannel::Out);
    console << "\nTrack stats\n------------------\n-- Tracks Stats --\n Tracks number: " << tracks.size()
            << "\n Images Id: \n";
    for (const Index view : tracks.views())
        console << view << ", ";
    console << "\n------------------\nTrackLength, Occurrence\n";
    for (const auto& [length, count] : countOfLength)
        console << '\t' << length << '\t' << count << '\n';
    console << '\n';
}

void triangulateSceneBlind(SfM_Data& scene) {
    retainLandmarks(scene.structure, [&](Landmark& landmark) {
        const std::optional<Vec3> point = triangulateBlind(sightingsOf(scene, landmark));
        if (point)
            landmark.X = *point;
        return point.has_value();
    });
}

void triangulateSceneRobust(SfM_Data& scene, double maximumResidual) {
    retainLandmarks(scene.structure, [&](Landmark& landmark) {
        const std::optional<RobustPoint> found = triangulateRobust(sightingsOf(scene, landmark), maximumResidual);
        if (!found)
            return false;
        landmark.X = found->point;
        // The place of an observation in the list from `sightingsOf`. With views 4, 7 and 9 and
        // inliers 0 and 2, view 7 is erased. The number must advance for every observation, kept
        // or not, and the binary search needs the inliers in ascending order.
        Index number = 0;
        std::erase_if(landmark.observations,
                      [&](const auto&) { return !std::ranges::binary_search(found->inliers, number++); });
        return true;
    });
}

} // namespace multiview::sfm
