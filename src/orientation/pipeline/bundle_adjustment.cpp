#include "orientation/pipeline/bundle_adjustment.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "orientation/features/feature_extraction_engine.h"
#include "orientation/features/feature_matching_engine.h"
#include "orientation/georeferencing/gcp_records.h"
#include "orientation/pipeline/landmark_colours.h"
#include "orientation/pipeline/sfm_stage.h"
#include "orientation/pipeline/telemetry_orientation.h"
#include "project/images/working_folders.h"
#include "sfm/bundle/bundle_operations.h"
#include "sfm/bundle/scene_conversion.h"

#include <QDebug>
#include <QLocale>

#include <stdexcept>

using multiview::PairWiseMatches;

namespace {

constexpr double kMaxUsefulPrecision = 10;
constexpr const char* kLogName = "BundleAdjustment::runBundleAdjustment";

enum Part { kPairsPart, kFeaturesPart, kMatchesPart, kSfmPart, kGeoreferencePart, kPartCount };
enum Key { kViewCount = 1, kPairCount, kMegapixels };

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

QString reportName(const MorvaneImageSet& images) {
    return QFileInfo(orientationReport(images)).fileName();
}

double valueOr(const Approximator::Keys& keys, Key key, double fallback) {
    const double value = keys.value(key).toDouble();
    return value != 0 ? value : fallback;
}

// The weights of the stages are the seconds that each took on 19 photographs of 9 megapixels on eight cores of a quiet
// machine, so that the bar moves as evenly as the work does, and the rate of the whole job says how long the rest will
// take. Extraction and matching run on all cores; structure from motion mostly on one, and its work grows with the
// features, so with the pixels of the photographs: 0.7 s for each of those photographs (on 75 photographs of 3
// megapixels of a compact camera it took 0.11 s each, where a weight by photographs alone gave six times as much).
constexpr double kFeatureSecondsPerMegapixel = 0.105;
constexpr double kMatchSecondsPerPair = 0.013;
constexpr double kSfmSecondsPerMegapixel = 0.7 / 9;
constexpr double kUsualMegapixels = 12;

double featuresCost(const Approximator::Keys& keys) {
    return kFeatureSecondsPerMegapixel * valueOr(keys, kViewCount, 1) * valueOr(keys, kMegapixels, kUsualMegapixels);
}

/// Those the pair selection chose, or until it has, as many as a photograph of a drone's block usually has, and never
/// more than all pairs.
double pairCount(const Approximator::Keys& keys) {
    constexpr double kUsualPairsPerView = 24;
    const double views = valueOr(keys, kViewCount, 1);
    return valueOr(keys, kPairCount, std::min(kUsualPairsPerView * views, views * (views - 1) / 2));
}

double matchesCost(const Approximator::Keys& keys) {
    return kMatchSecondsPerPair * pairCount(keys);
}

double sfmCost(const Approximator::Keys& keys) {
    return kSfmSecondsPerMegapixel * valueOr(keys, kViewCount, 1) * valueOr(keys, kMegapixels, kUsualMegapixels);
}

std::shared_ptr<Approximator::Main>
planProgress(const MorvaneImageSet& images, const MorBundleAdjustmentOptions& options, Approximator::Proxy& progress) {
    /// The adjustment to the telemetry against the whole of structure from motion.
    constexpr double kTelemetryAdjustmentWeight = 0.25;
    auto parts = progress.toMain(kPartCount);
    parts->setPart(kPairsPart, options.pairSelector->progressWeight(), "Matching:CalculatePairs");
    parts->setPart(kFeaturesPart, 1, featuresCost, "Matching:ComputeFeatures");
    parts->setPart(kMatchesPart, 1, matchesCost, "Matching:ComputeMatches");
    parts->setPart(kSfmPart, 1, sfmCost, "Matching:SfM");
    parts->setPart(kGeoreferencePart,
                   wantsTelemetryOrientation(images, options.orientateWithTelemetry) ? kTelemetryAdjustmentWeight : 0,
                   sfmCost, "Matching:Georeference");
    const QSize size = images.averageImageSize();
    parts->keys().setValue(kMegapixels, double(size.width()) * size.height() / 1e6);
    parts->keys().setValue(kViewCount, qulonglong(enabledViewIds(images).size()));
    return parts;
}

void logViews(const multiview::sfm::SfM_Data& scene) {
    logNote() << "VIEWS:";
    for (const auto& [id, view] : scene.views) {
        if (const auto* priors = dynamic_cast<const multiview::sfm::ViewPriors*>(view.get()))
            logNote() << kLogName << "id:" << id << "prior" << priors->use_pose_center_prior;
        else
            logNote() << kLogName << "id:" << id << " not prior";
    }
}

/// The stages of one run. None of them changes the image set.
struct Stages {
    Q_DECLARE_TR_FUNCTIONS(MorReconstruction)

public:
    const MorvaneImageSet& images;
    const MorBundleAdjustmentOptions& options;
    Approximator::Main& parts;

    void announce(const QString& status) const {
        parts.checkHalt();
        parts.setStatus(status);
    }

    void extractFeatures() const {
        announce(tr("running_feature_extraction"));
        FeatureExtractionEngine engine(images, featuresFolder(images));
        engine.setMaxFeatures(options.maxFeatures);
        engine.setThreadCount(std::uint64_t(options.maxThreads));
        engine.setFeaturesLevel(options.featuresLevel);
        engine.setGpuDevices(options.gpuDevices);
        engine.run(parts.part(kFeaturesPart));
    }

    ViewPairs selectPairs() const {
        announce(tr("selecting_pairs"));
        ViewPairs pairs = options.pairSelector->select(images, parts.part(kPairsPart));
        logNote() << kLogName << "pairs.size() =" << pairs.size();
        parts.keys().setValue(kPairCount, qulonglong(pairs.size()));
        return pairs;
    }

    PairWiseMatches match(const ViewPairs& pairs) const {
        announce(tr("running_image_matching"));
        const FeatureMatchingEngine engine(*images.bundle(), featuresFolder(images));
        PairWiseMatches matches = engine.run(pairs, parts.part(kMatchesPart));
        if (matches.empty())
            fail(tr("no_overlapping_images"));
        return matches;
    }

    void reconstruct(PairWiseMatches matches, Bundle& bundle) const {
        announce(tr("running_bundle_adjustment"));
        const auto steps = parts.part(kSfmPart).toMain(2);
        steps->setPart(0, 0.95, "Matching:SfM:(ba-main)");
        steps->setPart(1, 0.05, "Matching:SfM:(ba-colorizing)");

        // The new landmarks reuse the ids of unrelated old ones, and must not inherit their colours.
        bundle.landmarks.clear();
        bundle.poses.clear();
        const std::vector<std::uint64_t> enabled = enabledViewIds(images);
        std::set<multiview::Index> lockedCameraIds;
        multiview::sfm::SfM_Data scene = MorvaneIfaceSfmCommon::bundleToSfmData(
            images.baseDirectory(), bundle,
            {.viewFilter = std::set(enabled.begin(), enabled.end()), .usePriorCameras = true}, &lockedCameraIds);
        logViews(scene);
        runSfM({steps->part(0), orientationFolder(images), FeatureStore(featuresFolder(images)), options}, scene,
               lockedCameraIds, std::move(matches));
        MorvaneIfaceSfmCommon::SfmDataToBundle(scene, bundle);
        colorizeLandmarks(steps->part(1), bundle, images.baseDirectory());
    }

    void georeference(Bundle& bundle) const {
        constexpr std::uint64_t kAdjustmentSteps = 1'000'000;
        alignToPosePriors(bundle);
        if (wantsTelemetryOrientation(images, options.orientateWithTelemetry)) {
            announce(tr("running_telemetry_orientation"));
            orientWithTelemetry(bundle, images.baseDirectory(), Approximator::HaltCheck(parts),
                                parts.part(kGeoreferencePart).stepper(kAdjustmentSteps));
        } else {
            parts.part(kGeoreferencePart).finish();
        }
        triangulateAll(bundle, bundle.ground_control_points);
    }
};

} // namespace

BundleAdjustment::BundleAdjustment(MorvaneImageSet::Ptr images) : m_images(std::move(images)) {
    if (m_images->bundle()->views.empty())
        fail(tr("need_more_images"));
}

void BundleAdjustment::run(const MorBundleAdjustmentOptions& options, Approximator::Proxy& progress) {
    checkFields(options);
    if (enabledViewIds(*m_images).size() < 2)
        fail(tr("need_more_images"));
    prepareWorkingFolder();
    if (!options.pairSelector)
        fail("Unknown error at bundle adjustment");
    try {
        runBundleAdjustment(options, progress);
    } catch (...) {
        keepOnlyTheReport();
        throw;
    }
    keepOnlyTheReport();
    reportUnoriented(progress);
}

void BundleAdjustment::reportUnoriented(Approximator::Proxy& progress) const {
    const QString note = unorientedNote(*m_images);
    if (note.isEmpty()) {
        progress.setStatus(tr("bundle_adjustment_finished_successfully"));
        return;
    }
    logOut() << note.toStdString() << '\n';
    progress.setStatus(note);
}

void BundleAdjustment::keepOnlyTheReport() const {
    if (!emptyWorkingFolder(orientationFolder(*m_images).path(), {reportName(*m_images)}))
        logWarning() << "Could not empty" << orientationFolder(*m_images).path();
}

void BundleAdjustment::prepareWorkingFolder() const {
    // Before the folders carried marks, a finished run left its report alone in the folder.
    const WorkingFolder folder = takeWorkingFolder(*m_images, "bundle", {reportName(*m_images)});
    if (!folder.dir().mkdir("features"))
        fail(writeFailureText(featuresFolder(*m_images).path(), errno));
}

void BundleAdjustment::runBundleAdjustment(const MorBundleAdjustmentOptions& options, Approximator::Proxy& progress) {
    const auto parts = planProgress(*m_images, options, progress);
    const Stages stages{*m_images, options, *parts};
    // Selecting first, where it can, gives the matching its weight before the bar has gone far.
    const bool selectsFirst = !options.pairSelector->readsFeatures();
    ViewPairs pairs;
    if (selectsFirst)
        pairs = stages.selectPairs();
    stages.extractFeatures();
    if (!selectsFirst)
        pairs = stages.selectPairs();
    PairWiseMatches matches = stages.match(pairs);

    Bundle working;
    working.copyFrom(*m_images->bundle());
    stages.reconstruct(std::move(matches), working);
    stages.georeference(working);
    progress.checkHalt();
    m_images->assignBundle(working, true);
}

QStringList unorientedPhotographs(const MorvaneImageSet& images) {
    QStringList names;
    for (const std::uint64_t id : enabledViewIds(images))
        if (!images.bundle()->isViewOriented(id))
            names << QFileInfo(images.imagePath(id)).fileName();
    return names;
}

QString unorientedNote(const MorvaneImageSet& images) {
    const QStringList unoriented = unorientedPhotographs(images);
    if (unoriented.isEmpty())
        return {};
    const auto enabled = enabledViewIds(images).size();
    return BundleAdjustment::tr("photographs_not_oriented")
        .arg(QLocale().toString(qulonglong(enabled - unoriented.size())), QLocale().toString(qulonglong(enabled)),
             unoriented.join(", "));
}

bool wantsTelemetryOrientation(const MorvaneImageSet& images,
                               MorBundleAdjustmentOptions::OrientateWithTelemetryData choice) {
    using Choice = decltype(choice);
    if (choice != Choice::Automatic)
        return choice == Choice::Always;
    const Bundle& bundle = *images.bundle();
    double sum = 0;
    int count = 0;
    for (const std::uint64_t id : enabledViewIds(images)) {
        const auto prior = bundle.poses_prior.find(bundle.views.at(id).id_pose);
        if (prior != bundle.poses_prior.end() && prior->second.hasPositionPrecision()) {
            sum += prior->second.position_precision.norm();
            ++count;
        }
    }
    return count > 0 && sum / count < kMaxUsefulPrecision;
}
