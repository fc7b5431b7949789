/*
 * Builds a scene from an initial pair and then adds the remaining views in groups, best connected
 * first. `addNextViews` picks the group, resects its views one by one, and then alternates
 * adjustment and outlier removal until few outliers are left. Each oriented view extends the
 * landmarks straight away, so later views of the same group can already use them.
 * `m_remainingViews` shrinks with every group, which bounds the loop, and `m_viewThresholds` keeps
 * the residual that each resection tolerated for later tests of new observations.
 */
#include "sfm/sequential/sequential_engine.h"

#include "core/log.h"
#include "multiview/solvers/triangulation.h"
#include "sfm/engine/structure.h"
#include "sfm/scene/filters.h"
#include "sfm/scene/statistics.h"
#include "sfm/sequential/resection.h"

#include <tbb/parallel_for_each.h>

#include <iostream>

namespace multiview::sfm {
namespace {

using Engine = SequentialSfMReconstructionEngine;
using htmlDocument::htmlMarkup;

/// A view joins a group when it sees more than this share of the landmarks that the best one sees.
constexpr float kShareOfBestView = 0.75F;
/// More outliers than this are worth another adjustment.
constexpr std::size_t kFewOutliers = 50;
constexpr std::size_t kHistogramBins = 10;

} // namespace

bool isSeenAt(const PosedCamera& view, const Vec3& point, const Vec2& pixel, double threshold) {
    // The residual alone is not enough, since a point behind the camera can project onto the same
    // pixel.
    return pointInFront(view.camera.bearingOfObserved(pixel), view.pose, point) &&
           view.residual(point, pixel).norm() < threshold;
}

Engine::SequentialSfMReconstructionEngine(SfM_Data scene, std::string outputFolder, std::string reportFile)
    : GrowingEngine(std::move(scene), std::move(outputFolder), std::move(reportFile)) {
    // All views start as remaining. `addNextViews` strikes each one off once it has been tried,
    // successfully or not.
    for (const auto& [id, view] : m_scene.views)
        m_remainingViews.insert(id);
}

bool Engine::Process(C_Progress* progress) {
    if (!keepWellConnectedViews())
        return false;
    logOut() << "\nTrack building\n\nTrack filtering\n\nTrack export to internal struct\n";
    if (!buildTracks())
        return false;
    finishStage(progress);

    if (!chooseInitialPair())
        return false;
    finishStage(progress);

    m_solverSteps = stepperOf(stageOf(progress), kSolverSteps);
    // The pair is passed in ascending order, whichever way round it was set: (7, 3) becomes (3,
    // 7).
    if (!reconstructInitialPair(std::minmax(initialPair.first, initialPair.second)))
        return false;
    completeSteps(std::exchange(m_solverSteps, nullptr));
    finishStage(progress);

    addAllViews(stageOf(progress));
    // The instability check is repeated only if this last pass removed something.
    if (removeOutliers() > 0)
        removeUnstableParts();
    printStatistics("Structure from Motion (statistics)");
    finishStage(progress);

    const Histogram residuals = ComputeResidualsMSE();
    logOut() << "\nHistogram of residuals:\n" << residuals.toString() << '\n';
    reportResult(residuals);
    return isReconstructed();
}

std::vector<double> Engine::stageWeights() const {
    // Adding the views, with an adjustment after each group, takes most of the time.
    return {0.1, 0.3, 0.1, 5, 0.01};
}

void Engine::addAllViews(Approximator::Proxy* stage) {
    PlacementSteps placement(stage, m_remainingViews.size());
    while (addNextViews(placement))
        ;
    // A round in which no view was added returns with its stepper still set, so it is cleared here
    // for all cases.
    m_solverSteps = nullptr;
}

bool Engine::addNextViews(PlacementSteps& placement) {
    const std::vector<Index> group = findNextViews();
    if (group.empty())
        return false;
    // Rounds that add nothing use up a number too. If round 1 of three fails, the snapshots are
    // numbered 0 and 2.
    const unsigned round = m_rounds++;
    m_solverSteps = placement.beginRound();
    std::size_t added = 0;
    for (const Index viewId : group) {
        haltCheck();
        added += resectView(viewId) ? 1 : 0;
        // Erased even when the resection failed. Otherwise the same view could be chosen again and
        // the loop would not end.
        m_remainingViews.erase(viewId);
    }
    // No pose was added, so there is nothing to adjust, but true keeps the loop going for the
    // views that remain.
    if (added == 0)
        return true;

    saveResectionSnapshot(round);
    // Removing outliers shifts the optimum, so the adjustment is repeated while many go: 120
    // removed means another pass, 50 or fewer ends it.
    do
        adjustScene();
    while (removeOutliers() > kFewOutliers);
    removeUnstableParts();
    placement.endRound(added);
    return true;
}

std::vector<Index> Engine::findNextViews() const {
    struct Candidate {
        Index viewId;
        std::size_t landmarks = 0;
    };
    std::vector<Candidate> candidates;
    for (const Index viewId : m_remainingViews)
        candidates.push_back({viewId});
    // Each task changes only its own candidate and the scene is just read, so the counting needs
    // no lock.
    tbb::parallel_for_each(candidates, [&](Candidate& candidate) {
        candidate.landmarks = reconstructedTracksOf(m_scene, m_tracks, candidate.viewId).size();
    });
    // Stable, so that views with equal counts stay in ascending order of id and the result is
    // repeatable.
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::landmarks);

    std::vector<Index> group;
    // With 200 landmarks for the best view the limit is 150, so 151 joins and 150 does not. The
    // limit is rounded down: a best of 5 gives 3, and 4 joins. If the best view sees none, 0 > 0
    // fails for all, and the empty group ends the adding of views. Without candidates the loop
    // body, and so `front`, is not reached.
    for (const Candidate& candidate : candidates)
        if (candidate.landmarks > std::size_t(float(candidates.front().landmarks) * kShareOfBestView))
            group.push_back(candidate.viewId);
    return group;
}

bool Engine::resectView(Index viewId) {
    Resection resection(m_scene, m_tracks, *m_features, viewId);
    // The lambda ends the life of the console stream before the report is written and refinement
    // starts.
    const bool found = [&] {
        LogStream console(LogChannel::Out);
        console << '\n' << kRule << "\n-- Robust Resection of view: " << viewId << '\n';
        return resection.localize(console);
    }();
    if (m_report) {
        // The path goes into HTML, where characters such as < would otherwise be read as markup.
        const std::string image = htmlDocument::htmlEscape(m_scene.views.at(viewId)->image_path);
        m_report->pushInfo(
            htmlMarkup("h1", "Resection of Image index: <" + std::to_string(viewId) + "> image: " + image + "<br> \n"),
            resection.describe(image, resection.inlierShare(), "<br>"));
    }
    if (!found || !resection.refine(unknownCameraType))
        return false;

    // The order matters: `extendLandmarks` looks up this view's pose and camera in the scene and
    // its threshold in the map, where a missing entry would throw.
    resection.addTo(m_scene);
    m_viewThresholds.emplace(viewId, resection.threshold());
    extendLandmarks(viewId);
    return true;
}

void Engine::extendLandmarks(Index viewId) {
    // Computed after the new view was stored, so it is included.
    const std::set<Index> oriented = viewsWithPoseAndIntrinsic(m_scene);
    const auto observe = [&](Landmark& landmark, Index track, Index view) {
        if (fitsView(landmark.X, track, view))
            landmark.observations[view] = observationIn(track, view);
    };

    for (const Index track : m_tracks.tracksOfView(viewId)) {
        // A known landmark keeps its position and gains at most this view's observation. Moving
        // the point is left to the next adjustment.
        if (const auto known = m_scene.structure.find(track); known != m_scene.structure.end()) {
            observe(known->second, track, viewId);
            continue;
        }
        std::optional<Vec3> point;
        // The first oriented view that gives an acceptable point wins. For a track in views 2, 5
        // and 9, with 9 being added, view 5 is tried only if 2 fails.
        for (const auto& [other, feature] : m_tracks[track])
            if (!point && other != viewId && oriented.contains(other))
                point = triangulateTrack(track, viewId, other);
        if (!point)
            continue;
        // Starts without observations, and every oriented view of the track is then tested against
        // the point. The two views that produced it have already passed the same test, so the
        // landmark gets at least two.
        Landmark& landmark = m_scene.structure[track] = {*point, {}};
        for (const auto& [view, feature] : m_tracks[track])
            if (oriented.contains(view))
                observe(landmark, track, view);
    }
}

std::optional<Vec3> Engine::triangulateTrack(Index track, Index viewId, Index otherId) const {
    const PosedCamera view = posedCamera(m_scene, viewId), other = posedCamera(m_scene, otherId);
    const Vec2 pixel = observationIn(track, viewId).x, otherPixel = observationIn(track, otherId).x;
    // Tested before triangulating, because nearly parallel rays leave the depth poorly determined.
    if (angleBetweenRays(view.ray(pixel), other.ray(otherPixel)) <= kSmallestRayAngle)
        return std::nullopt;
    const std::optional<Vec3> point = triangulateTwoViews(view.pose, view.camera.bearingOfObserved(pixel), other.pose,
                                                          other.camera.bearingOfObserved(otherPixel));
    return point && fitsView(*point, track, viewId) && fitsView(*point, track, otherId) ? point : std::nullopt;
}

bool Engine::fitsView(const Vec3& point, Index track, Index viewId) const {
    // The looser of the two limits applies, so a view that was resected with a large threshold
    // still accepts observations of that quality. Every oriented view needs an entry in the map.
    return isSeenAt(posedCamera(m_scene, viewId), point, observationIn(track, viewId).x,
                    std::max(m_viewThresholds.at(viewId), kLargestResidual));
}

Observation Engine::observationIn(Index track, Index viewId) const {
    // `value` throws if the track has no feature in this view, so callers pass only views that the
    // track contains.
    return observationOf(*m_features, viewId, m_tracks.featureIn(track, viewId).value());
}

std::size_t Engine::removeOutliers() {
    const std::size_t observations = removeObservationsWithLargeResidual(m_scene, kLargestResidual);
    // Small angles are tested after the bad observations have gone, since those may have supplied
    // the widest rays. The sum mixes both kinds: 30 observations and 25 tracks make 55.
    return observations + removeTracksWithSmallAngle(m_scene, kSmallestRayAngle);
}

Histogram Engine::ComputeResidualsMSE() const {
    std::vector<double> components;
    // The two components of a residual are collected separately and by absolute value, neither
    // squared nor combined: (3, -4) adds 3 and 4, not 5.
    for (const auto& [id, landmark] : m_scene.structure)
        for (const auto& [viewId, observation] : landmark.observations)
            for (const double component : posedCamera(m_scene, viewId).residual(landmark.X, observation.x))
                components.push_back(std::abs(component));

    const std::optional<ValueSummary> summary = summarizeValues(components);
    // Without observations there is no range to span, so an empty histogram from 0 to 1 stands in
    // and the report can still draw its chart.
    if (!summary)
        return {0, 1, kHistogramBins};
    logOut() << "\n\n\nSequentialSfMReconstructionEngine::ComputeResidualsMSE.\n\t-- #Tracks:\t"
             << m_scene.structure.size() << "\n\t-- Residual min:\t" << summary->min << "\n\t-- Residual median:\t"
             << summary->median << "\n\t-- Residual max:\t " << summary->max << "\n\t-- Residual mean:\t "
             << summary->mean << '\n';
    Histogram histogram(summary->min, summary->max, kHistogramBins);
    histogram.add(components);
    return histogram;
}

// Needs a report, which the caller has to check. The threshold is drawn as a vertical line, as
// high as the count of the first bin.
void Engine::reportChart(const std::string& name, const Histogram& residuals, std::optional<double> threshold) {
    const std::vector<double> positions = residuals.binPositions();
    htmlDocument::JSXGraphWrapper chart(name, 600, 300);
    chart.addXYChart(positions, residuals.counts(), "line,point");
    if (threshold)
        chart.addLine(*threshold, 0, *threshold, double(residuals.counts().front()), "00ff00");
    m_report->pushInfo(chart.finish(htmlDocument::autoViewport(positions, residuals.counts())));
}

void Engine::reportResult(const Histogram& residuals) {
    if (!m_report)
        return;
    m_report->pushInfo("<hr>", htmlMarkup("h1", "Structure from Motion process finished."), kRule,
                       "<br>-- Structure from Motion (statistics):<br>", describeCounts("<br>"), kRule, "<br>",
                       htmlMarkup("h2", "Histogram of reprojection-residuals"));
    reportChart("3DtoImageResiduals", residuals, std::nullopt);
}

} // namespace multiview::sfm
