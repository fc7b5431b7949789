/*
 * Starts from the initializer's poses and alternates between resecting views and rebuilding the
 * landmarks. `Process` triangulates a starting scene, runs the growing loop once for each coverage
 * step, and ends with one more adjustment. In a round, the resections run in parallel against an
 * unchanged scene, and their results are then stored one after another. The landmarks are
 * triangulated afresh from all tracks each time, so new poses contribute everywhere.
 */
#include "sfm/sequential/seeded_engine.h"

#include "core/log.h"
#include "sfm/engine/structure.h"
#include "sfm/scene/filters.h"
#include "sfm/sequential/resection.h"

#include <tbb/parallel_for.h>

#include <sstream>

namespace multiview::sfm {
namespace {

using Engine = SequentialSfMReconstructionEngine2;

/// Well-covered views come first, and then any that sees a landmark.
constexpr std::array<float, 2> kCoverageSteps = {0.2F, 0};
// The share must exceed this: 4 inliers of 8 points are refused, 5 of 8 pass.
constexpr float kLeastInlierShare = 0.5F;

/// The starting poses may be rough.
constexpr double kSmallestStartingAngle = 4;
constexpr double kLargestStartingResidual = 16;

} // namespace

Engine::SequentialSfMReconstructionEngine2(SfMSceneInitializer* initializer, SfM_Data scene, std::string outputFolder,
                                           std::string reportFile)
    : GrowingEngine(std::move(scene), std::move(outputFolder), std::move(reportFile)), m_initializer(initializer) {
    if (m_report)
        m_report->pushInfo("Poses count: ", m_scene.poses.size(), "<br>");
}

bool Engine::Process(C_Progress* progress) {
    if (!m_initializer || !m_initializer->Process()) {
        logOut(LogKind::Failure) << "Initialization status: Failed\n";
        return false;
    }
    logOut() << "Initialization status : Success\n";
    // Replaces any poses that the engine's own scene came with.
    m_scene.poses = m_initializer->scene().poses;
    if (!buildTracks() || m_scene.poses.empty() || !triangulateStartingScene())
        return false;
    finishStage(progress);

    {
        // The smaller count is subtracted, because the sizes are unsigned: 10 views and 4 poses
        // leave 6 to place, while 3 views and 5 poses leave 0 instead of wrapping round.
        PlacementSteps placement(stageOf(progress),
                                 m_scene.views.size() - std::min(m_scene.views.size(), m_scene.poses.size()));
        for (const float leastCoverage : kCoverageSteps)
            growWhilePosesAreAdded(leastCoverage, placement);
    }
    finishStage(progress);

    m_solverSteps = stepperOf(stageOf(progress), kSolverSteps);
    adjustScene();
    completeSteps(std::exchange(m_solverSteps, nullptr));
    printStatistics("Structure from Motion (statistics)", "-- #Poses loop used: " + std::to_string(m_rounds) + '\n');
    return isReconstructed();
}

bool Engine::triangulateStartingScene() {
    triangulateLandmarks();
    // Taken before the filters, so it tells whether triangulation gave anything, not whether
    // anything survived. If the filters empty the scene, `resectMissingViews` finds no landmarks
    // and growing ends at once.
    const bool hasLandmarks = !m_scene.structure.empty();
    saveSnapshot(m_scene, "Initialization");
    removeTracksWithSmallAngle(m_scene, kSmallestStartingAngle);
    removeObservationsWithLargeResidual(m_scene, kLargestStartingResidual);
    printStatistics("Starting Structure from Motion (statistics) with");
    return hasLandmarks;
}

void Engine::triangulateLandmarks() {
    haltCheck();
    m_scene.structure = landmarksOfTracks(m_tracks, *m_features);
    // The landmarks are made from tracks and features alone, without regard to poses, so
    // observations in views that have none must go before triangulation.
    removeObservationsOfMissingPoses(m_scene, 2);
    triangulateSceneRobust(m_scene, kLargestResidual);
}

void Engine::growWhilePosesAreAdded(float leastCoverage, PlacementSteps& placement) {
    // The count is read before resecting, so the growth of a round is net of what the clean-up
    // takes away. From 10 poses, 3 added and 1 removed count as 2. If the clean-up removes all
    // that was added, the loop ends, where it could otherwise add and drop the same views forever.
    for (std::size_t poseCount = m_scene.poses.size(); resectMissingViews(leastCoverage);
         poseCount = m_scene.poses.size()) {
        m_solverSteps = placement.beginRound();
        triangulateLandmarks();
        adjustScene();
        removeTracksWithSmallAngle(m_scene, kSmallestRayAngle);
        removeObservationsWithLargeResidual(m_scene, kLargestResidual);
        removeUnstableParts();
        saveResectionSnapshot(m_rounds++);
        const bool grew = m_scene.poses.size() > poseCount;
        // The difference is unsigned, so a round that lost poses must report 0.
        placement.endRound(grew ? m_scene.poses.size() - poseCount : 0);
        m_solverSteps = nullptr;
        if (!grew)
            return;
    }
}

std::vector<double> Engine::stageWeights() const {
    // Growing, with an adjustment after each round, takes most of the time; the final adjustment is one of them.
    return {0.1, 5, 0.5};
}

bool Engine::resectMissingViews(float leastCoverage) {
    if (m_scene.structure.empty())
        return false;
    std::vector<Index> missing;
    for (const auto& [id, view] : m_scene.views)
        if (!m_scene.poses.contains(view->id_pose))
            missing.push_back(id);

    // Each task writes only to its own slots, so no lock is needed, and the logs come out in the
    // order of the views however the tasks are scheduled.
    std::vector<std::optional<Resection>> resections(missing.size());
    std::vector<std::ostringstream> logs(missing.size());
    tbb::parallel_for(std::size_t{0}, missing.size(), [&](std::size_t i) {
        haltCheck();
        resections[i] = tryResection(missing[i], leastCoverage, logs[i]);
    });

    const std::size_t poseCount = m_scene.poses.size();
    // Storing waits until all tasks are done, because they read the scene. Doing it serially also
    // gives each new camera its own id.
    for (std::size_t i = 0; i < missing.size(); ++i) {
        logOut() << logs[i].str();
        if (resections[i])
            resections[i]->addTo(m_scene);
    }
    return m_scene.poses.size() != poseCount;
}

std::optional<Resection> Engine::tryResection(Index viewId, float leastCoverage, std::ostream& log) const {
    Resection resection(m_scene, m_tracks, *m_features, viewId);
    // The added 1 avoids a division by zero for a view without tracks. With 30 landmarks among 99
    // tracks the coverage is 0.3.
    const float coverage = float(resection.pointCount()) / float(m_tracks.tracksOfView(viewId).size() + 1);
    log << "ViewId: " << viewId << "; #number of 2D-3D matches: " << resection.pointCount() << "; " << coverage * 100
        << " % of the view track coverage.\n";
    // Being strict, this refuses a view without landmarks even at step 0, so `inlierShare` below
    // has at least one point to divide by.
    if (coverage <= leastCoverage)
        return std::nullopt;

    const bool found = resection.localize(log);
    log << resection.describe(m_scene.views.at(viewId)->image_path, resection.inlierShare() * 100, "\n");
    if (!found || resection.inlierShare() <= kLeastInlierShare || !resection.refine(unknownCameraType))
        return std::nullopt;
    return resection;
}

} // namespace multiview::sfm
