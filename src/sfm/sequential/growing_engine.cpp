/*
 * Holds the steps common to engines that grow a scene view by view: building tracks, adjusting,
 * pruning, snapshots and progress. Tracks come from the matches as given, and only if too many
 * features get lost on the way are the matches verified pair by pair and the tracks built again.
 * PlacementSteps hands out one share of progress at a time, with beginRound and endRound around
 * each round and the destructor closing what is left.
 */
#include "sfm/sequential/growing_engine.h"

#include "core/log.h"
#include "sfm/engine/pair_pose.h"
#include "sfm/engine/structure.h"
#include "sfm/export/output_file.h"
#include "sfm/export/scene_export.h"
#include "sfm/scene/filters.h"

#include <tbb/parallel_for_each.h>

namespace multiview::sfm {
namespace {

constexpr std::size_t kMostPosesForDenseSolver = 100;
constexpr unsigned kFewestObservationsOfPose = 6;
constexpr unsigned kShortestTrack = 2;

/// One false match joins two tracks and so spoils both. Verified matches lose far less than this share that way.
constexpr double kLargestShareOfSpoiltFeatures = 0.4;

// Counts a feature of a view once, however many pairs match it, which makes the number comparable
// with the features held in tracks.
std::size_t countMatchedFeatures(const PairWiseMatches& matches) {
    std::map<Index, std::vector<bool>> matched;
    std::size_t count = 0;
    const auto mark = [&](std::vector<bool>& flags, Index feature) {
        flags.resize(std::max<std::size_t>(flags.size(), std::size_t(feature) + 1));
        // The flag has to be read before the next line sets it, or nothing would be counted.
        count += !flags[feature];
        flags[feature] = true;
    };
    for (const auto& [views, list] : matches) {
        // Inserting into a std::map moves no other entry, so the first reference survives the
        // second lookup.
        std::vector<bool>&first = matched[views.first], &second = matched[views.second];
        for (const IndexMatch& match : list) {
            mark(first, match.first);
            mark(second, match.second);
        }
    }
    return count;
}

bool areManySpoilt(const Tracks& tracks, const PairWiseMatches& matches) {
    std::size_t inTracks = 0;
    for (Index track = 0; track < tracks.size(); ++track)
        inTracks += tracks[track].size();
    // With 1000 matched features, fewer than 600 left in tracks count as too many spoilt.
    return double(inTracks) < (1 - kLargestShareOfSpoiltFeatures) * double(countMatchedFeatures(matches));
}

} // namespace

GrowingEngine::GrowingEngine(SfM_Data scene, std::string outputFolder, std::string reportFile)
    : ReconstructionEngine(std::move(scene), std::move(outputFolder), std::move(reportFile),
                           "SequentialReconstructionEngine SFM report.", "SequentialSfMReconstructionEngine") {}

bool GrowingEngine::buildTracks() {
    m_tracks = Tracks(m_matches->pairwiseMatches, kShortestTrack);
    if (areManySpoilt(m_tracks, m_matches->pairwiseMatches))
        m_tracks = Tracks(verifiedMatches(), kShortestTrack);
    printTrackStatistics(m_tracks);
    return !m_tracks.empty();
}

PairWiseMatches GrowingEngine::verifiedMatches() const {
    PairWiseMatches verified = m_matches->pairwiseMatches;
    // The threads share the map but each changes only the match list of its own entry, and no
    // entry is added or removed.
    tbb::parallel_for_each(verified, [&](PairWiseMatches::value_type& entry) {
        haltCheck();
        auto& [views, matches] = entry;
        // A relative pose needs both cameras, so the matches of such a pair stay unverified.
        if (!isCalibrated(m_scene, views.first) || !isCalibrated(m_scene, views.second))
            return;
        auto found = estimatePairPose(m_scene, *m_features, views, matches, kQuickPairEstimate);
        // A pair without an estimate keeps its entry but loses all its matches.
        matches = found ? std::move(found->inliers) : IndexMatches();
    });
    return verified;
}

PlacementSteps::PlacementSteps(Approximator::Proxy* stage, std::size_t views)
    : m_views(stage ? stage->main(std::max<std::size_t>(views, 1)) : nullptr),
      m_count(m_views ? std::max<std::size_t>(views, 1) : 0) {}

PlacementSteps::~PlacementSteps() {
    // After a stop or during unwinding the remaining shares stay open, so that unfinished work
    // isn't shown as done.
    if (!m_views || m_views->keys().halter().isStopped() || std::uncaught_exceptions() > 0)
        return;
    try {
        completeSteps(m_round);
        for (; m_next < m_count; ++m_next)
            m_views->part(m_next).toStepper(1)->advance();
    } catch (...) {
        // A receiver's failure must not leave a destructor.
    }
}

std::shared_ptr<Approximator::Stepper> PlacementSteps::beginRound() {
    closeRound();
    // Once every share is taken, m_round stays null from closeRound, and that is what the caller
    // gets.
    if (m_next < m_count)
        m_round = m_views->part(m_next++).stepper(kSolverSteps);
    return m_round;
}

void PlacementSteps::endRound(std::size_t placed) {
    closeRound();
    // Starts at 1 because beginRound already took the share of the first view. A round that placed
    // three views closes two more here; one that placed none closes only its own.
    for (std::size_t more = 1; more < placed && m_next < m_count; ++more)
        m_views->part(m_next++).finish();
}

void PlacementSteps::closeRound() {
    // The exchange empties m_round before the steps are completed, so a share isn't completed a
    // second time.
    completeSteps(std::exchange(m_round, nullptr));
}

void GrowingEngine::adjustScene() {
    CeresSolverSettings settings = solverSettings();
    if (m_scene.poses.size() <= kMostPosesForDenseSolver)
        settings.useDenseSolver();
    Bundle_Adjustment_Ceres(settings).adjust(m_scene, refinementOptions(intrinsicsRefinement, kAdjustPose));
}

void GrowingEngine::removeUnstableParts() {
    removeUnstablePosesAndObservations(m_scene, kFewestObservationsOfPose, kShortestTrack);
}

void GrowingEngine::saveSnapshot(const SfM_Data& scene, const std::string& name) const {
    saveScene(scene, joinPath(m_outputFolder, name + ".ply"));
}

void GrowingEngine::saveResectionSnapshot(unsigned round) const {
    // The number is padded with zeros, so that sorting by name follows the rounds: round 12 gives
    // 00000012_Resection.
    saveSnapshot(m_scene, QString::asprintf("%08u_Resection", round).toStdString());
}

std::string GrowingEngine::describeCounts(const char* lineEnd) const {
    return "-- #Camera calibrated: " + std::to_string(m_scene.poses.size()) + " from " +
           std::to_string(m_scene.views.size()) + " input images." + lineEnd +
           "-- #Tracks, #3D points: " + std::to_string(m_scene.structure.size()) + lineEnd;
}

void GrowingEngine::printStatistics(const std::string& title, const std::string& moreLines) const {
    logOut() << "\n\n" << kRule << "\n-- " << title << ":\n" << describeCounts("\n") << moreLines << kRule << '\n';
}

} // namespace multiview::sfm
