#include "orientation/pipeline/sfm_stage.h"

#include "core/log.h"
#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "core/tr_exception.h"
#include "orientation/pipeline/adjusting_again_probe.h"
#include "orientation/pipeline/focal_length_guard.h"
#include "sfm/global/global_engine.h"
#include "sfm/scene/filters.h"
#include "sfm/sequential/seeded_engine.h"
#include "sfm/sequential/sequential_engine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QtMath>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

using namespace multiview;
using namespace multiview::sfm;

namespace {

constexpr double kMinPlacedShare = 0.9;

constexpr unsigned kMinObservationsPerPose = 6;
constexpr unsigned kMinObservationsPerLandmark = 3;

/// How each engine's failure is named to callers, and the key of the words that tell the user why it failed.
struct Failure {
    const char* name;
    const char* key;
};
constexpr Failure kGlobalFailure = {"ReconEng:ProcessGlobal",
                                    QT_TRANSLATE_NOOP("MorReconstruction", "sfm_global_failed")};
constexpr Failure kGrowingFailure = {"ReconEng:ProcessIncrementalV2",
                                     QT_TRANSLATE_NOOP("MorReconstruction", "sfm_growing_failed")};
constexpr Failure kIncrementalFailure = {"ReconEng:ProcessIncremental",
                                         QT_TRANSLATE_NOOP("MorReconstruction", "sfm_incremental_failed")};

void logCameras(const SfM_Data& scene, const std::set<Index>& lockedCameraIds) {
    for (const auto& [id, camera] : scene.intrinsics) {
        logNote() << "params:" << camera->parameters();
        logNote() << "locked:" << lockedCameraIds.contains(id);
    }
}

void logMotions(const SfM_Data& scene) {
    LogStream console(LogChannel::Out);
    int number = 0;
    for (const auto& [id, pose] : scene.poses) {
        console << "pose:" << number << " motion:" << pose.motion().velocity.transpose() << '\n'
                << "pose:" << number << " rotation:" << qRadiansToDegrees(pose.motion().rate) << '\n';
        ++number;
    }
}

Features_Provider loadFeatures(const SfM_Data& scene, const FeatureStore& store, Approximator::Proxy& progress) {
    const auto stepper = progress.stepper(scene.views.size());
    Features_Provider provider;
    for (const auto& [id, view] : scene.views) {
        stepper->checkHalt();
        if (auto features = store.loadFeatures(id))
            provider.featuresPerView.emplace(id, std::move(*features));
        stepper->advance();
    }
    if (provider.featuresPerView.size() < scene.views.size())
        logOut() << "failed loading features!\n";
    return provider;
}

struct Engines {
    SfM_Data& scene;
    Features_Provider features;
    Matches_Provider matches;
    int intrinsicMode;
    std::string folder;

    std::string reportFile() const { return folder + "/Reconstruction_Report.html"; }

    /// `foresee` is told the engine's first structure, and the scene after each of its passes.
    /// `passOnTime` is told when a pass outruns its time, and when it ends.
    void runGlobal(Approximator::Proxy& progress,
                   const std::function<void(const SfM_Data&, bool camerasRefined)>& foresee = {},
                   std::function<void(bool)> passOnTime = {}) {
        GlobalSfMReconstructionEngine_RelativeMotions engine(scene, folder, reportFile());
        if (foresee) {
            engine.structureFound = [&foresee](const SfM_Data& found) { foresee(found, false); };
            engine.passAdjusted = foresee;
        }
        engine.passOnTime = std::move(passOnTime);
        engine.setRotationAveragingMethod(RotationAveragingMethod::L2);
        engine.setTranslationAveragingMethod(TranslationAveragingMethod::SoftL1);
        C_Progress stages(progress, engine.stageWeights());
        process(engine, stages, progress, kGlobalFailure);
    }

    std::set<Index> matchedViews() const {
        std::set<Index> matched;
        for (const auto& [first, second] : matches.pairs())
            matched.insert({first, second});
        return matched;
    }

    /// The global engine places only one group of triangles of views that share edges. On a weakly matched block that
    /// can be half of the views.
    bool hasLeftManyViews() const {
        return double(scene.poses.size()) < kMinPlacedShare * double(matchedViews().size());
    }

    /// Whether the global engine's result will not leave many views, from `placed` after one of its passes: its
    /// outlier filters drop a pose only where few landmarks are left to it, and those that see hundreds keep them.
    bool surelyPlacesEnough(const SfM_Data& placed) const {
        constexpr std::size_t kSurelyKeptObservations = 100;
        std::map<Index, std::size_t> observations;
        for (const auto& [id, landmark] : placed.structure)
            for (const auto& [viewId, observation] : landmark.observations)
                ++observations[viewId];
        const auto kept = std::ranges::count_if(observations, [&](const auto& entry) {
            const auto view = placed.views.find(entry.first);
            return entry.second >= kSurelyKeptObservations && view != placed.views.end() &&
                   placed.poses.contains(view->second->id_pose);
        });
        return double(kept) >= kMinPlacedShare * double(matchedViews().size());
    }

    /// Without a part of its own, the engine's progress is not shown.
    void growFromPoses(const Approximator::Proxy& job, Approximator::Proxy* part) {
        SfMSceneInitializer initializer(scene);
        SequentialSfMReconstructionEngine2 engine(&initializer, scene, folder, reportFile());
        {
            auto stages =
                part ? std::make_unique<C_Progress>(*part, engine.stageWeights()) : std::make_unique<C_Progress>();
            process(engine, *stages, job, kGrowingFailure);
        }
        removeUnstablePosesAndObservations(scene, kMinObservationsPerPose, kMinObservationsPerLandmark);
    }

    void growFromNothing(const Approximator::Proxy& job, Approximator::Proxy& part) {
        SequentialSfMReconstructionEngine engine(scene, folder, reportFile());
        C_Progress stages(part, engine.stageWeights());
        process(engine, stages, job, kIncrementalFailure);
    }

    void process(ReconstructionEngine& engine, C_Progress& stages, const Approximator::Proxy& progress,
                 const Failure& failure) {
        engine.setFeaturesProvider(&features);
        engine.setMatchesProvider(&matches);
        engine.intrinsicsRefinement = intrinsicMode;
        engine.haltCheck = HaltCheck(progress);
        const StepErrors errors;
        if (!engine.Process(&stages))
            throwWithReason(NamedError(failure.name, QCoreApplication::translate("MorReconstruction", failure.key)),
                            errors.text());
        scene = std::move(engine.scene());
    }
};

} // namespace

SfmStepWeights sfmStepWeights(const MorBundleAdjustmentOptions& options) {
    // The seconds of the steps against each other, as the engines' and the adjustment's own reports on 18 to 168
    // photographs took them: loading the features is a second on the largest. The adjustment again took 0.54-0.59 of
    // the engines' time on the block where it ran (`beach`, four walks on seven and fifteen cores): it starts from the
    // remembered focal length, far from the solution, and its iterations take three to four times as long as those of
    // the engines' passes.
    constexpr double kLoadingWeight = 1;
    constexpr double kGlobalWeight = 45;
    constexpr double kIncrementalWeight = 9;
    constexpr double kGlobalAdjustingAgainWeight = 26;
    constexpr double kIncrementalAdjustingAgainWeight = 4;
    return {.loading = kLoadingWeight,
            .global = options.useGlobal ? kGlobalWeight : 0,
            .incremental = options.useIncremental ? kIncrementalWeight : 0,
            .adjustingAgain = options.useGlobal ? kGlobalAdjustingAgainWeight : kIncrementalAdjustingAgainWeight};
}

double adjustingAgainShare(const MorBundleAdjustmentOptions& options) {
    const SfmStepWeights weights = sfmStepWeights(options);
    return weights.adjustingAgain / weights.engines();
}

bool holdsWhetherOrNotItAdjustsAgain(double rest, double again, double pace) {
    const double tooLong = kUnknownAdjustingAgain * again;
    const double tooShort = (1 - kAdjustingAgainTolerance - kUnknownAdjustingAgain) * again;
    // Where it runs, the time left falls short of the truth by all of it that the weight leaves out.
    const double miss = std::max(kUnknownAdjustingAgain, 1 - kUnknownAdjustingAgain) * again * pace;
    return std::max(tooLong, tooShort) <= kAdjustingAgainTolerance * rest ||
           (pace > 0 && miss <= kNegligibleAdjustingAgainDoubt);
}

void runSfM(const SfmContext& context, SfM_Data& scene, const std::set<Index>& lockedCameraIds,
            PairWiseMatches matches) {
    const bool global = context.options.useGlobal;
    const bool incremental = context.options.useIncremental;
    const std::size_t incrementalPart = global ? 2 : 1;
    const std::size_t focalLengthPart = incrementalPart + incremental;
    const bool refinesCameras = scene.intrinsics.size() != lockedCameraIds.size();
    SfmStepWeights weights = sfmStepWeights(context.options);
    if (!refinesCameras)
        weights.adjustingAgain = 0;
    const auto parts = context.progress.toMain(focalLengthPart + 1);
    parts->setPart(0, weights.loading, "Matching:SfM:LoadFeatures");
    if (global)
        parts->setPart(1, weights.global, "Matching:SfM:ProcessGlobal");
    if (incremental)
        parts->setPart(incrementalPart, weights.incremental, "Matching:SfM:ProcessIncrementalV2");
    // An adjustment again, from the remembered focal lengths, runs only where they drifted, which the engines' result
    // tells. Until then it weighs a share of its time: on most blocks it does not run, and a full weight would make
    // every estimate before it too long by its whole time, while none would make them short by as much where it runs.
    parts->setPart(focalLengthPart, weights.adjustingAgain * kUnknownAdjustingAgain, "Matching:SfM:FocalLength");

    logCameras(scene, lockedCameraIds);
    const FocalLengthGuard guard(scene);
    const auto tellAdjustingAgain = [&](bool again) {
        parts->setPart(focalLengthPart, again ? weights.adjustingAgain : 0);
        if (context.adjustsAgain)
            context.adjustsAgain(again);
    };
    if (!refinesCameras && context.adjustsAgain)
        context.adjustsAgain(false);
    Engines engines{scene,
                    loadFeatures(scene, context.features, parts->part(0)),
                    {std::move(matches)},
                    refinesCameras ? kAdjustAllIntrinsics : kIntrinsicsFixed,
                    context.outputFolder.path().toStdString()};
    // Where the global engine's result stands alone, what becomes of the cameras is told as soon as its first structure
    // or its passes settle it, which on a large block is minutes before its end: views that do not look one way are
    // never adjusted again, which the averaged poses already tell.
    bool foreseen = !refinesCameras || incremental;
    // The first structure, then each pass. Where the first structure leaves it in doubt, a large block's sample tells
    // it as soon as its passes end, from its own thread, which is long before the engine's cameras' pass does and often
    // during the engine's first pass.
    std::mutex telling;
    int told = 0;
    std::optional<bool> sampled;
    const auto settle = [&](bool again, const QString& how) {
        foreseen = true;
        tellAdjustingAgain(again);
        logNote().noquote() << (again ? "The cameras are adjusted again," : "The cameras are not adjusted again,")
                            << "as foreseen" << how;
    };
    // The outlier filters run only before the engine's last pass: what the first structure says of the views placed
    // holds until then.
    const auto sampleEnded = [&](bool placesEnough, std::optional<bool> verdict) {
        const std::lock_guard lock(telling);
        sampled = verdict;
        if (foreseen || !verdict || !placesEnough)
            return;
        settle(*verdict, QStringLiteral("from a sample as it ended, during pass %1 of the adjustment").arg(told));
    };
    // Declared after what its thread tells, so that it is waited for first.
    std::unique_ptr<AdjustingAgainProbe> probe;
    const auto foresee = [&](const SfM_Data& adjusted, bool camerasRefined) {
        const std::lock_guard lock(telling);
        if (foreseen) {
            ++told;
            return;
        }
        std::optional<bool> again = guard.foreseeAdjustingAgain(adjusted, camerasRefined);
        // The sample takes a core of its own: not where the job was given one.
        if (!again && told == 0 && std::min<std::int64_t>(context.options.maxThreads, allowedCoreCount()) > 1)
            probe =
                AdjustingAgainProbe::start(adjusted, guard, engines.intrinsicMode, HaltCheck(context.progress), 0,
                                           [&sampleEnded, placesEnough = engines.surelyPlacesEnough(adjusted)](
                                               std::optional<bool> verdict) { sampleEnded(placesEnough, verdict); });
        const bool bySample = !again && sampled.has_value();
        if (bySample)
            again = sampled;
        if (again && engines.surelyPlacesEnough(adjusted)) {
            const QString when = told == 0 ? QStringLiteral("from the first structure")
                                           : QStringLiteral("after pass %1 of the adjustment").arg(told);
            settle(*again, bySample
                               ? QStringLiteral("from a sample of %1 landmarks, %2").arg(probe->landmarks()).arg(when)
                               : when);
        }
        ++told;
    };
    if (global)
        engines.runGlobal(parts->part(1), foresee, context.onTime);
    if (probe && probe->drift())
        logNote() << "The sample of" << probe->landmarks() << "landmarks ended with its focal lengths drifted by"
                  << *probe->drift() << "at most in" << *probe->seconds() << "s";
    probe.reset();
    Approximator::Proxy* const growing = incremental ? &parts->part(incrementalPart) : nullptr;
    if (global && (incremental || engines.hasLeftManyViews()))
        engines.growFromPoses(context.progress, growing);
    else if (incremental)
        engines.growFromNothing(context.progress, *growing);

    const bool again = refinesCameras && guard.wouldAdjustAgain(scene);
    if (refinesCameras) {
        logNote() << "The focal lengths drifted by" << guard.largestDrift(scene) << "at most";
        if (sampled && *sampled != again)
            logWarning() << "The sample's forecast of whether the cameras are adjusted again proved wrong";
        tellAdjustingAgain(again);
    } else
        parts->setPart(focalLengthPart, 0);
    CeresSolverSettings settings;
    settings.haltCheck = HaltCheck(*parts);
    settings.progress = parts->part(focalLengthPart).stepper(kSolverSteps);
    guard.undoDrift(scene, settings, {});
    completeSteps(std::exchange(settings.progress, nullptr));
    logMotions(scene);
}
