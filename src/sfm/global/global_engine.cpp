#include "sfm/global/global_engine.h"

#include "core/log.h"
#include "sfm/engine/structure.h"
#include "sfm/export/output_file.h"
#include "sfm/export/scene_export.h"
#include "sfm/global/triplets.h"
#include "sfm/graph/view_graph.h"
#include "sfm/report/histogram.h"
#include "sfm/scene/filters.h"
#include "sfm/scene/statistics.h"

#include <QElapsedTimer>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace multiview::sfm {
namespace {

using Engine = GlobalSfMReconstructionEngine_RelativeMotions;

constexpr unsigned kShortestTrack = 3;
constexpr unsigned kFewestObservationsOfPose = 12;
/// Each outlier filter before the last pass moves its bar by this part of the solver's steps.
constexpr std::uint64_t kFilterStepsShare = 256;
/// The steps of a pass's clock: a ten-thousandth of a pass of minutes is a few hundredths of a second.
constexpr std::uint64_t kClockSteps = 10'000;

bool fail(const char* message) {
    logErr() << "GlobalSfM:: " << message << '\n';
    return false;
}

double secondsOf(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) * 1e-9;
}

template <class Value>
std::vector<Pair> keysOf(const std::map<Pair, Value>& map) {
    std::vector<Pair> keys;
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

void printRotationHistogram(const std::vector<double>& residuals, double end) {
    constexpr std::size_t kBins = 20;
    Histogram histogram(0, end, kBins);
    histogram.add(residuals);
    logOut() << "\nRelative/Global degree rotations residual errors {0," << end << "}:\n"
             << histogram.toString() << '\n';
}

void printRotationResiduals(const std::vector<RelativeRotation>& relatives, const std::map<Index, Mat3>& rotations) {
    constexpr double kEndOfDetail = 5;
    std::vector<double> residuals;
    for (const auto& [i, j, Rij, weight] : relatives)
        if (rotations.contains(i) && rotations.contains(j)) {
            const double trace = (rotations.at(j).transpose() * Rij * rotations.at(i)).trace();
            residuals.push_back(qRadiansToDegrees(std::acos(std::clamp(trace / 3, -1.0, 1.0))));
        }
    if (residuals.empty())
        return;
    printRotationHistogram(residuals, std::ranges::max(residuals));
    printRotationHistogram(residuals, kEndOfDetail);
    logOut() << "\nStatistics about global rotation evaluation:\n";
    printValueSummary(residuals);
}

/// The numbers that frame a listing of the pose motions tell a reader of the log which pass it follows.
struct MotionListing {
    int opening;
    int closing;
    const char* gap;
};
constexpr MotionListing kBeforeAdjustment = {425, 432, ""};
constexpr MotionListing kAfterCenters = {455, 462, " "};
constexpr MotionListing kAfterPoses = {478, 485, " "};
constexpr MotionListing kAfterCameras = {508, 515, ""};
constexpr MotionListing kAfterAdjustment = {573, 580, " "};

void printTraceLine(int marker) {
    logOut() << "<<<<<<<<<<<<<<<<<< multiview::sfm::GlobalSfMReconstructionEngine_RelativeMotions::Adjust: " << marker
             << " >>>>>>>>>>>>>>>>>>>>>\n";
}

void printMotions(const SfM_Data& scene, const MotionListing& listing) {
    printTraceLine(listing.opening);
    for (const auto& [id, pose] : scene.poses)
        if (const Pose3::Motion& motion = pose.motion(); motion.isMoving() || !motion.axis.isApprox(Vec3::UnitX()))
            logOut() << "pose motion - translation:" << listing.gap << motion.velocity.norm() << " -> "
                     << motion.velocity << "\npose motion - rotation   :" << listing.gap
                     << qRadiansToDegrees(motion.rate) << '\n';
    printTraceLine(listing.closing);
}

} // namespace

Engine::GlobalSfMReconstructionEngine_RelativeMotions(SfM_Data scene, std::string outputFolder, std::string reportFile)
    : ReconstructionEngine(std::move(scene), std::move(outputFolder), std::move(reportFile),
                           "GlobalReconstructionEngine SFM report.", "GlobalSfMReconstructionEngine_RelativeMotions") {}

bool Engine::Process(C_Progress* progress) {
    if (!keepWellConnectedViews())
        return false;
    finishStage(progress);

    RelativePoses relatives = computeRelativeRotations(stageOf(progress));
    finishStage(progress);

    const std::map<Index, Mat3> rotations = computeGlobalRotations(relatives);
    if (rotations.empty())
        return fail("Rotation Averaging failure!");
    finishStage(progress);

    PairWiseMatches tripletMatches =
        computeGlobalTranslations(std::exchange(relatives, {}), rotations, stageOf(progress));
    if (tripletMatches.empty())
        return fail("Translation Averaging failure!");
    finishStage(progress);

    if (!computeInitialStructure(std::exchange(tripletMatches, {}), stageOf(progress)))
        return fail("Cannot initialize an initial structure!");
    if (structureFound)
        structureFound(m_scene);
    finishStage(progress);

    if (!Adjust(stageOf(progress)) || !isReconstructed())
        return fail("Non-linear adjustment failure!");
    reportStatistics();
    return true;
}

std::vector<double> Engine::stageWeights() const {
    // The adjustment takes nearly all the time. The relative poses took 0.026-0.036 of it and the triplets 0.021-0.024
    // on 75 and 168 photographs (7.1 and 5.6 s of 272 s on the rendered flight), a tenth of that on 18 of many
    // features and few pairs.
    return {0.01, 0.15, 0.01, 0.12, 0.01, 5};
}

std::array<double, 4> Engine::passWeights(std::size_t observations) {
    // Their shares of the adjustment's time, with the setting up and taking down of each, on 18, 75 and 168
    // photographs: 0.14-0.21, 0.21-0.23, 0.46-0.52 and 0.09-0.20. The last pass takes longer after the outliers of a
    // large block are gone, and it weighs as it does there: once the cameras' pass has told whether the cameras are
    // adjusted again, it is most of a large block's time left, which the rate so far tells. The centres' pass of a
    // large block ends in fewer iterations: on the rendered flight's 2.5 million observations, in two where `beach`'s
    // and `ranch`'s 26,000 and 35,000 take nine to twelve, so that in eight walks of the flight its poses' pass took
    // 1.54 to 1.75 times as long as the centres' (on those two sets 1.1 to 1.2 times), its cameras' pass 1.23 to 1.43
    // times both (1.06 to 1.33), and the last 0.23 to 0.25 of the three. Between, they go by the logarithm of the
    // observations.
    constexpr std::array<double, kPassCount> kSmallBlock = {0.9, 1.1, 2.4, 0.9};
    constexpr std::array<double, kPassCount> kLargeBlock = {0.9, 1.48, 3.18, 1.13};
    constexpr double kSmallObservations = 50'000;
    constexpr double kLargeObservations = 1'000'000;
    const double large = std::clamp(std::log(std::max(double(observations), 1.0) / kSmallObservations) /
                                        std::log(kLargeObservations / kSmallObservations),
                                    0.0, 1.0);
    std::array<double, kPassCount> weights{};
    for (std::size_t pass = 0; pass < kPassCount; ++pass)
        weights[pass] = kSmallBlock[pass] + large * (kLargeBlock[pass] - kSmallBlock[pass]);
    return weights;
}

RelativePoses Engine::computeRelativeRotations(Approximator::Proxy* stage) {
    RelativePoses relatives = estimateRelativePoses(m_scene, *m_features, m_matches->pairwiseMatches, haltCheck, stage);
    exportGraph("global_relative_rotation_view_graph", keysOf(m_matches->pairwiseMatches), GraphUse::FileOnly);
    exportGraph("global_relative_rotation_pose_graph", keysOf(relatives), GraphUse::ShownInReport);
    return relatives;
}

std::map<Index, Mat3> Engine::computeGlobalRotations(RelativePoses& relatives) {
    if (relatives.empty())
        return {};
    std::vector<RelativeRotation> list;
    for (const auto& [poses, relative] : relatives)
        list.push_back({poses.first, poses.second, relative.pose.rotation()});
    logOut() << '\n'
             << kRule << "\n Global rotations computation: \n  #relative rotations: " << list.size()
             << "\n  #global rotations: " << buildIndexedGraph(pairsOf(list)).ids.size() << '\n';

    QElapsedTimer timer;
    timer.start();
    const GlobalRotations found = averageRotations(m_rotationMethod, list);
    logOut() << "Found #global_rotations: " << found.rotations.size() << "\nTiming: " << secondsOf(timer)
             << " seconds\n";
    if (found.rotations.empty())
        return {};

    printRotationResiduals(list, found.rotations);
    exportGraph("global_relative_rotation_pose_graph_final", found.usedPairs, GraphUse::ShownInReport);
    std::erase_if(relatives,
                  [&](const auto& entry) { return !std::ranges::binary_search(found.usedPairs, entry.first); });
    return found.rotations;
}

PairWiseMatches Engine::computeGlobalTranslations(const RelativePoses& relatives,
                                                  const std::map<Index, Mat3>& rotations, Approximator::Proxy* stage) {
    QElapsedTimer timer;
    timer.start();
    // The averaging took a quarter of the stage on a block of 500 photographs, seconds without the triplets' steps.
    const auto steps = stage ? stage->main({3, 1}) : nullptr;
    const std::vector<MeasuredTriplet> triplets =
        estimateTriplets(m_scene, *m_features, relatives, rotations, haltCheck, steps ? &steps->part(0) : nullptr);
    std::vector<TripletShape> shapes;
    for (const MeasuredTriplet& triplet : triplets)
        shapes.push_back(triplet.shape);
    const std::map<Index, Vec3> centers =
        averageTranslations(m_translationMethod, shapes, steps ? &steps->part(1) : nullptr);
    logOut() << '\n'
             << kRule << "\n Global translations computation: \n  #triplets: " << shapes.size()
             << "\n  #global translations: " << centers.size() << "\nTiming: " << secondsOf(timer) << " seconds\n";

    for (const auto& [pose, center] : centers)
        m_scene.poses[pose] = Pose3(rotations.at(pose), center);
    saveSnapshot("cameraPath_translation_averaging", ScenePart::EXTRINSICS);
    return centers.empty() ? PairWiseMatches() : validatedMatches(triplets, centers);
}

bool Engine::computeInitialStructure(const PairWiseMatches& tripletMatches, Approximator::Proxy* stage) {
    // Each step takes a few tenths of a second on a block of a few hundred photographs, together seconds.
    enum Step { kTracks, kLandmarks, kStatistics, kTriangulation, kSnapshot, kStepCount };
    const auto steps = stepperOf(stage, kStepCount);
    const auto stepDone = [&steps] {
        if (steps)
            steps->advance();
    };
    const Tracks tracks(tripletMatches, kShortestTrack);
    stepDone();
    Landmarks landmarks = landmarksOfTracks(tracks, *m_features);
    landmarks.merge(m_scene.structure);
    m_scene.structure = std::move(landmarks);
    stepDone();
    printTrackStatistics(tracks);
    stepDone();

    const std::size_t count = m_scene.structure.size();
    QElapsedTimer timer;
    timer.start();
    triangulateSceneBlind(m_scene);
    logOut() << "\n#removed tracks (invalid triangulation): " << count - m_scene.structure.size()
             << "\n\n  Triangulation took (s): " << secondsOf(timer) << '\n';
    stepDone();
    saveStructureSnapshot("initial_structure");
    stepDone();
    return !m_scene.structure.empty();
}

bool Engine::Adjust(Approximator::Proxy* stage) {
    std::size_t observations = 0;
    for (const auto& [id, landmark] : m_scene.structure)
        observations += landmark.observations.size();
    m_passWeights = passWeights(observations);
    if (stage) {
        m_passes = stage->main(kPassCount);
        for (std::size_t pass = 0; pass < kPassCount; ++pass)
            m_passes->setPart(pass, m_passWeights[pass]);
    }
    printMotions(m_scene, kBeforeAdjustment);
    refineInSteps();
    beginPass(kFinalPass);
    removeOutliers();
    // The removal went through every observation, on the pass's clock, for seconds on a large block that no pass before
    // it tells: the clock's solve starts after it.
    if (m_passClock)
        m_passClock->lengthen(m_passClock->worked());
    const bool adjusted = adjustPass(intrinsicsRefinement, kAdjustPose, kFinalPass);
    if (adjusted)
        saveStructureSnapshot("structure_04_outlier_removed");
    else if (m_passRan[kFinalPass] && passOnTime)
        passOnTime(true);
    printMotions(m_scene, kAfterAdjustment);
    for (std::size_t pass = 0; m_passes && pass < kPassCount; ++pass)
        if (!m_passRan[pass])
            m_passes->part(pass).finish();
    m_passes.reset();
    return adjusted;
}

void Engine::beginPass(Pass pass) {
    m_passRan[pass] = true;
    if (!m_passes) {
        m_solverSteps = nullptr;
        return;
    }
    Approximator::Proxy& part = m_passes->part(pass);
    const std::optional<PassClock::Seconds> foreseen = foreseenPass(pass);
    if (foreseen) {
        m_passParts = part.main({kClockShare, 1 - kClockShare});
        m_clockSteps = m_passParts->part(0).stepper(kClockSteps);
        m_solverSteps = m_passParts->part(1).stepper(kSolverSteps);
    } else {
        m_solverSteps = part.stepper(kSolverSteps);
    }
    // The first pass's clock only measures it.
    m_passClock.emplace(m_passes->keys().halter(), m_clockSteps.get(), foreseen.value_or(PassClock::Seconds(0)),
                        m_solverSteps.get(), [this] {
                            m_passOutran = true;
                            if (passOnTime)
                                passOnTime(false);
                        });
    if (foreseen) {
        m_passForeseen[pass] = foreseen->count();
        m_passClock->setDoubt(passDoubt(pass, *foreseen), foreseenAfter(pass));
    }
}

void Engine::endPass(Pass pass) {
    if (m_passClock) {
        m_passClock->stop();
        m_passSeconds[pass] = m_passClock->worked().count();
        m_passClock.reset();
    }
    completeSteps(std::exchange(m_clockSteps, nullptr));
    completeSteps(std::exchange(m_solverSteps, nullptr));
    m_passParts.reset();
    // The work after the last pass, seconds of other kinds on other cores, keeps its caller's bar at a rate that the
    // passes' does not tell: where its end was in doubt, no time left is shown again until the job's end.
    if (m_passOutran.exchange(false) && passOnTime && pass != kFinalPass)
        passOnTime(true);
}

std::optional<PassClock::Seconds> Engine::foreseenPass(Pass pass) const {
    const std::array<double, kPassCount>& weights = m_passWeights;
    double seconds = 0;
    double weight = 0;
    for (std::size_t earlier = 0; earlier < pass; ++earlier)
        if (m_passRan[earlier]) {
            seconds += m_passSeconds[earlier];
            weight += weights[earlier];
        }
    if (!(seconds > 0 && weight > 0))
        return std::nullopt;
    const double allowance = pass == kFinalPass ? kLastPassAllowance : 1;
    return PassClock::Seconds(seconds / weight * weights[pass] * allowance);
}

PassClock::Seconds Engine::foreseenAfter(Pass pass) const {
    const std::array<double, kPassCount>& weights = m_passWeights;
    double seconds = 0;
    double weight = 0;
    for (int earlier = 0; earlier < pass; ++earlier)
        if (m_passRan[earlier]) {
            seconds += m_passSeconds[earlier];
            weight += weights[earlier];
        }
    if (!(seconds > 0 && weight > 0))
        return PassClock::Seconds(0);
    double after = 0;
    for (int later = pass + 1; later < kPassCount; ++later) {
        if (later == kCamerasPass && intrinsicsRefinement == kIntrinsicsFixed)
            continue;
        after += seconds / weight * weights[later] * (later == kFinalPass ? kLastPassAllowance : 1);
    }
    return PassClock::Seconds(after);
}

PassClock::Seconds Engine::passDoubt(Pass pass, PassClock::Seconds foreseen) const {
    double miss = pass == kFinalPass ? kLeastLastPassDoubt : kLeastPassDoubt;
    for (int earlier = pass - 1; earlier >= 0; --earlier) {
        if (m_passRan[earlier] && m_passForeseen[earlier] > 0) {
            miss = std::max(miss, std::abs(m_passSeconds[earlier] / m_passForeseen[earlier] - 1));
            break;
        }
    }
    return miss * foreseen;
}

bool Engine::adjustPass(int intrinsicMode, int extrinsicMode, Pass pass) {
    if (!m_passRan[pass])
        beginPass(pass);
    bool adjusted = false;
    try {
        adjusted =
            Bundle_Adjustment_Ceres(solverSettings()).adjust(m_scene, refinementOptions(intrinsicMode, extrinsicMode));
    } catch (...) {
        m_passClock.reset();
        if (m_passOutran.exchange(false) && passOnTime)
            passOnTime(true);
        throw;
    }
    endPass(pass);
    if (adjusted && passAdjusted)
        passAdjusted(m_scene, intrinsicMode != kIntrinsicsFixed);
    return adjusted;
}

void Engine::refineInSteps() {
    if (!adjustPass(kIntrinsicsFixed, kAdjustCenter, kCentersPass))
        return;
    saveStructureSnapshot("structure_00_refine_T_Xi");
    printMotions(m_scene, kAfterCenters);

    if (!adjustPass(kIntrinsicsFixed, kAdjustPose, kPosesPass))
        return;
    if (m_report)
        printMotions(m_scene, kAfterPoses);
    saveStructureSnapshot("structure_01_refine_RT_Xi");

    if (intrinsicsRefinement == kIntrinsicsFixed || !adjustPass(intrinsicsRefinement, kAdjustPose, kCamerasPass))
        return;
    if (m_report)
        printMotions(m_scene, kAfterCameras);
    saveStructureSnapshot("structure_02_refine_KRT_Xi");
}

void Engine::removeOutliers() {
    // Each filter goes through every observation, for a second on a block of a few hundred photographs: each moves the
    // bar of the pass that follows, a little of what its solver will take to its end.
    const auto filtered = [this] {
        if (m_solverSteps)
            m_solverSteps->advance(kSolverSteps / kFilterStepsShare);
    };
    {
        LogStream counts(LogChannel::Out);
        counts << "Outlier removal (remaining #points):\n\t initial structure size #3DPoints: "
               << m_scene.structure.size();
        removeObservationsWithLargeResidual(m_scene, kLargestResidual);
        filtered();
        counts << "\n\t\t pixel residual filter  #3DPoints: " << m_scene.structure.size();
        removeTracksWithSmallAngle(m_scene, kSmallestRayAngle);
        filtered();
        counts << "\n\t\t angular filter         #3DPoints: " << m_scene.structure.size() << '\n';
    }
    saveStructureSnapshot("structure_03_outlier_removed");
    filtered();

    if (removeUnstablePosesAndObservations(m_scene, kFewestObservationsOfPose, kShortestTrack))
        logOut() << "Point_cloud cleaning:\n\t #3DPoints: " << m_scene.structure.size() << '\n';
    filtered();
}

void Engine::exportGraph(const std::string& name, const std::vector<Pair>& pairs, GraphUse use) {
    if (!m_report || m_outputFolder.empty())
        return;
    const std::string path = joinPath(m_outputFolder, name);
    writeOutputFile(path, [&](std::ostream& stream) { writeDotGraph(buildIndexedGraph(pairs), stream); });
    if (use == GraphUse::ShownInReport)
        m_report->pushInfo("<br>", name, "<br>", htmlDocument::graphPicture(pairs), "\n");
}

void Engine::saveSnapshot(const std::string& name, unsigned parts) const {
    if (m_report)
        saveScene(m_scene, joinPath(folderOfPath(m_reportFile), name + ".ply"), parts);
}

void Engine::saveStructureSnapshot(const std::string& name) const {
    saveSnapshot(name, ScenePart::EXTRINSICS | ScenePart::STRUCTURE);
}

void Engine::reportStatistics() {
    if (m_report)
        m_report->pushInfo("<hr>", htmlDocument::htmlMarkup("h1", "Structure from Motion statistics."), kRule,
                           "<br>-- View count: ", m_scene.views.size(),
                           "<br>-- Intrinsic count: ", m_scene.intrinsics.size(),
                           "<br>-- Pose count: ", m_scene.poses.size(),
                           "<br>-- Track count: ", m_scene.structure.size(), "<br>", kRule, "<br>");
}

} // namespace multiview::sfm
