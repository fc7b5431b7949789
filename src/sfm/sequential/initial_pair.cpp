// How the sequential engine chooses its first two views, and orients them.

#include "core/log.h"
#include "core/median.h"
#include "multiview/solvers/triangulation.h"
#include "sfm/engine/pair_pose.h"
#include "sfm/export/output_file.h"
#include "sfm/scene/filters.h"
#include "sfm/scene/statistics.h"
#include "sfm/sequential/sequential_engine.h"

#include <tbb/parallel_for_each.h>

#include <iostream>

namespace multiview::sfm {
namespace {

using Engine = SequentialSfMReconstructionEngine;
using htmlDocument::htmlMarkup;

/// A pair to start from has more inliers than this, and a median ray angle between these degrees.
constexpr std::size_t kTooFewInliers = 100;
// Too narrow an angle leaves the depth of points uncertain. Both limits are exclusive.
constexpr double kNarrowestAngle = 3;
constexpr double kWidestAngle = 60;

constexpr RansacOptions kThoroughPairEstimate = {.maxIterations = 4096};
// In pixels, the lowest inlier threshold that the first two views may get.
constexpr double kSmallestThreshold = 1;
constexpr std::size_t kPairsListed = 10;

// Every observation must agree with the point within the threshold, and the rays must not be
// nearly parallel. Only the rays of the lowest and the highest view id are compared, which is the
// whole comparison for the two views of a starting pair. The landmark needs at least one
// observation, since front and back of an empty vector are undefined.
bool isWellDetermined(const SfM_Data& scene, const Landmark& landmark, double threshold) {
    std::vector<Vec3> rays;
    for (const auto& [viewId, observation] : landmark.observations) {
        const PosedCamera view = posedCamera(scene, viewId);
        if (!isSeenAt(view, landmark.X, observation.x, threshold))
            return false;
        rays.push_back(view.ray(observation.x));
    }
    return angleBetweenRays(rays.front(), rays.back()) > kSmallestRayAngle;
}

} // namespace

bool Engine::chooseInitialPair() {
    // The pair (0, 0) stands for no choice, which is free to use because a view can't be paired
    // with itself. A pair set beforehand skips the search, and one found by it is stored in
    // initialPair.
    if (initialPair == Pair(0, 0)) {
        const std::optional<Pair> best = selectInitialPair();
        if (!best) {
            listBestMatchedPairs();
            return false;
        }
        initialPair = *best;
    }
    const auto [first, second] = initialPair;
    // Checks only that the views differ and have features. Whether they have cameras is left to
    // reconstructInitialPair.
    if (first != second && m_features->featuresPerView.contains(first) && m_features->featuresPerView.contains(second))
        return true;
    logErr() << "At least one of the initial pair indices is invalid.\n";
    return false;
}

std::optional<Pair> Engine::selectInitialPair() const {
    // With fewer than two calibrated views there is no pair to estimate, so the search is not
    // started.
    if (std::ranges::count_if(m_scene.views, [&](const auto& view) { return isCalibrated(m_scene, view.first); }) < 2)
        return std::nullopt;

    // A pair without an angle sorts before all others.
    using Candidate = std::pair<std::optional<double>, Pair>;
    std::vector<Candidate> candidates;
    for (const Pair& views : m_matches->pairs())
        candidates.emplace_back(std::nullopt, views);

    LogStream console(LogChannel::Out);
    C_Progress_display bar(std::uint32_t(candidates.size()), console, "Automatic selection of an initial pair:\n");
    // Each task writes only to its own candidate, and the vector doesn't grow meanwhile, so no
    // lock is needed.
    tbb::parallel_for_each(candidates, [&](Candidate& candidate) {
        haltCheck();
        const std::optional<double> angle =
            medianRayAngle(std::minmax(candidate.second.first, candidate.second.second));
        // A pair outside the limits keeps its empty angle, just like one whose estimate failed.
        if (angle && *angle > kNarrowestAngle && *angle < kWidestAngle)
            candidate.first = angle;
        ++bar;
    });
    // The widest accepted angle wins: of medians 5, 20 and 70 degrees, 70 was refused above and 20
    // is chosen. Equal angles are decided by the view ids, not by which thread finished first.
    const auto best = std::max_element(candidates.begin(), candidates.end());
    // The best candidate may itself have no angle, when no pair was fit.
    return best != candidates.end() && best->first ? std::optional(best->second) : std::nullopt;
}

std::optional<double> Engine::medianRayAngle(Pair views) const {
    const IndexMatches matches = commonFeatures(views);
    // Tested before the estimate to save its cost, since the inliers can't outnumber the matches.
    // Exactly 100 is still too few.
    if (matches.size() <= kTooFewInliers)
        return std::nullopt;
    const std::optional<PairPose> found = estimatePairPose(m_scene, *m_features, views, matches, kQuickPairEstimate);
    if (!found || found->inliers.size() <= kTooFewInliers)
        return std::nullopt;

    // The first camera defines the frame, and the estimated pose places the second in it.
    // PosedCamera holds references, so this pose must be a named object that outlives it.
    const Pose3 origin;
    const PosedCamera first{origin, *findIntrinsic(m_scene, *m_scene.views.at(views.first))};
    const PosedCamera second{found->pose, *findIntrinsic(m_scene, *m_scene.views.at(views.second))};
    std::vector<double> angles;
    for (const IndexMatch& match : found->inliers)
        angles.push_back(angleBetweenRays(first.ray(m_features->feature(views.first, match.first).position()),
                                          second.ray(m_features->feature(views.second, match.second).position())));
    // The median keeps a few very near or very distant points from deciding the angle. The list
    // can't be empty, as more than 100 inliers were required.
    return medianOf(angles);
}

void Engine::listBestMatchedPairs() const {
    if (std::ranges::none_of(m_scene.views, [&](const auto& view) { return isCalibrated(m_scene, view.first); })) {
        logErr()
            << "There is no defined intrinsic data in order to compute an essential matrix for the initial pair.\n";
        return;
    }
    // Sorted by falling number of matches. A multimap, because pairs with equal counts must all be
    // kept.
    std::multimap<std::size_t, Pair, std::greater<>> byMatches;
    // These are the sizes of the match lists as given, not of the common tracks that the search
    // worked with, so a pair high on this list may still have been refused.
    for (const auto& [views, matches] : m_matches->pairwiseMatches)
        if (isCalibrated(m_scene, views.first) && isCalibrated(m_scene, views.second))
            byMatches.emplace(matches.size(), views);

    const std::string rule(52, '-');
    logOut() << '\n'
             << rule << "\nSequentialSfMReconstructionEngine::ChooseInitialPair\n"
             << rule << "\n Pairs that have valid intrinsic and high support of points are displayed:\n"
             << rule << '\n'
             << '\n';
    std::size_t listed = 0;
    for (const auto& [count, views] : byMatches)
        if (listed++ < kPairsListed)
            logOut() << '(' << views.first << ',' << views.second << ")\t\t" << count << " matches\n";
    logErr() << "No pair of images is fit to start the reconstruction from.\n";
}

// Takes the matches from the tracks and not from the list of the pair. Two views can therefore
// share a feature without a direct match: if A matches B and B matches C, one track can hold all
// three and links A to C.
IndexMatches Engine::commonFeatures(Pair views) const {
    IndexMatches matches;
    // A common track has a feature in both views, so neither lookup comes back empty.
    for (const Index track : m_tracks.commonTracks(std::array{views.first, views.second}))
        matches.push_back({*m_tracks.featureIn(track, views.first), *m_tracks.featureIn(track, views.second)});
    return matches;
}

// Estimates the relative pose, triangulates and adjusts in a scene of its own, and copies the
// result to m_scene only once the adjustment has succeeded. Until then a failure leaves the poses
// and landmarks of m_scene as they were.
bool Engine::reconstructInitialPair(Pair views) {
    if (!isCalibrated(m_scene, views.first) || !isCalibrated(m_scene, views.second))
        return false;
    const IndexMatches matches = commonFeatures(views);
    const std::optional<PairPose> found = estimatePairPose(m_scene, *m_features, views, matches, kThoroughPairEstimate);
    if (!found) {
        logErr() << " /!\\ Robust estimation failed to compute E for this pair\n";
        return false;
    }
    logOut() << "A-Contrario initial pair residual: " << found->threshold << '\n';
    // A very tight estimate would reject good observations later on: 0.4 is raised to 1, while 2.5
    // stays.
    const double threshold = std::max(found->threshold, kSmallestThreshold);

    SfM_Data pair = twoViewScene(views, found->pose);
    saveSnapshot(pair, "initialPair");
    CeresSolverSettings settings = solverSettings();
    settings.useDenseSolver();
    // The cameras are shared with m_scene, so they must stay fixed while this trial scene is
    // adjusted.
    if (!Bundle_Adjustment_Ceres(settings).adjust(pair, {.intrinsicMode = kIntrinsicsFixed}))
        return false;

    for (const auto& [viewId, view] : pair.views) {
        m_scene.poses[view->id_pose] = poseOfView(pair, *view);
        // Both views get the same threshold. A value already present would be kept, as emplace
        // doesn't overwrite.
        m_viewThresholds.emplace(viewId, threshold);
        m_remainingViews.erase(viewId);
    }
    // Judged after the adjustment, with the refined poses and points. The landmark keeps the id of
    // its track.
    for (const auto& [track, landmark] : pair.structure)
        if (isWellDetermined(pair, landmark, threshold))
            m_scene.structure[track] = landmark;

    logOut() << "\n=========================\n MSE Residual InitialPair Inlier:\n";
    const Histogram residuals = ComputeResidualsMSE();
    logOut() << "=========================\n";
    reportInitialPair(views, matches.size(), residuals);
    // When no landmark passed, the result is false although both poses are already in m_scene.
    return !m_scene.structure.empty();
}

SfM_Data Engine::twoViewScene(Pair views, const Pose3& secondPose) const {
    SfM_Data pair{.root_path = m_scene.root_path};
    for (const Index viewId : {views.first, views.second}) {
        // Copies the pointer, not the view, and the next line does the same with the camera. Two
        // views with one camera simply store the same pointer twice.
        const View& view = *(pair.views[viewId] = m_scene.views.at(viewId));
        pair.intrinsics[view.id_intrinsic] = m_scene.intrinsics.at(view.id_intrinsic);
        // The first view gets the default pose, because secondPose is relative to it.
        pair.poses[view.id_pose] = viewId == views.first ? Pose3() : secondPose;
    }

    // Only possible after the loop, as posedCamera throws for a pose or a camera that is not yet
    // in the scene.
    const PosedCamera first = posedCamera(pair, views.first), second = posedCamera(pair, views.second);
    for (const Index track : m_tracks.commonTracks(std::array{views.first, views.second})) {
        const Observation inFirst = observationIn(track, views.first), inSecond = observationIn(track, views.second);
        // A track whose rays give no point is left out, so the scene can have fewer landmarks than
        // there are common tracks.
        if (const auto point = triangulateTwoViews(first.pose, first.camera.bearingOfObserved(inFirst.x), second.pose,
                                                   second.camera.bearingOfObserved(inSecond.x)))
            pair.structure[track] = {*point, {{views.first, inFirst}, {views.second, inSecond}}};
    }
    return pair;
}

void Engine::reportInitialPair(Pair views, std::size_t trackCount, const Histogram& residuals) {
    if (!m_report)
        return;
    // The paths go into HTML, where characters such as < or & would otherwise be read as markup.
    const auto imageOf = [&](Index viewId) { return htmlDocument::htmlEscape(m_scene.views.at(viewId)->image_path); };
    const double threshold = m_viewThresholds.at(views.first);
    // Counts the landmarks that passed isWellDetermined, which can be fewer than the inliers of
    // the pose estimate.
    const std::size_t kept = m_scene.structure.size();
    m_report->pushInfo(htmlMarkup("h1", "Essential Matrix."), '\n', kRule, "<br>-- Robust Essential matrix: <",
                       views.first, ',', views.second, "> images: ", imageOf(views.first), ',', imageOf(views.second),
                       "<br>-- Threshold: ", threshold, "<br>-- Resection status: OK",
                       "<br>-- Nb points used for robust Essential matrix estimation: ", trackCount,
                       "<br>-- Nb points validated by robust estimation: ", kept,
                       "<br>-- % points validated: ", float(kept) / float(trackCount), "<br>", kRule, "<br>");
    m_report->pushInfo(htmlMarkup("h2", "Residual of the robust estimation (Initial triangulation). Thresholded at: " +
                                            QString::number(threshold).toStdString()),
                       htmlMarkup("h2", "Histogram of residuals"));
    reportChart("InitialPairTriangulationKeptInfo", residuals, threshold);
    m_report->pushInfo("<hr>");
    writeReport(joinPath(m_outputFolder, "Reconstruction_Report.html"));
}

} // namespace multiview::sfm
