#include "orientation/pipeline/bundle_adjustment.h"

#include "core/log.h"
#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "orientation/features/feature_extraction_engine.h"
#include "orientation/features/feature_matching_engine.h"
#include "orientation/georeferencing/gcp_records.h"
#include "orientation/pipeline/landmark_colours.h"
#include "orientation/pipeline/matches_probe.h"
#include "orientation/pipeline/orientation_costs.h"
#include "orientation/pipeline/sfm_stage.h"
#include "orientation/pipeline/telemetry_orientation.h"
#include "project/images/working_folders.h"
#include "sfm/bundle/bundle_operations.h"
#include "sfm/bundle/scene_conversion.h"

#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>

using multiview::PairWiseMatches;

namespace {

constexpr double kMaxUsefulPrecision = 10;
constexpr const char* kLogName = "BundleAdjustment::runBundleAdjustment";

enum Part { kPairsPart, kFeaturesPart, kMatchesPart, kSfmPart, kGeoreferencePart, kRemovalPart, kPartCount };
enum Key {
    kViewCount = 1,
    kMegapixels,
    kForeseenFeatures,
    kMatchSeconds,
    kForeseenMatches,
    kForeseenMatchesDoubt,
    kAdjustingAgain,
    kAdjustingAgainShare,
    kCores,
    kMatchingCores
};
/// Values of `kAdjustingAgain`; unset while it is not known.
enum AdjustingAgain { kAdjustsAgain = 1, kDoesNotAdjustAgain };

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

// The weights of the stages are the seconds that each takes, so that the bar moves as evenly as the work does, and the
// rate of the whole job says how long the rest will take. The matching is foreseen from the features as they are found.
constexpr double kUsualMegapixels = 12;

/// Extraction and matching run on the job's cores, structure from motion mostly on one.
double featuresCost(const Approximator::Keys& keys) {
    return onCores(featureExtractionSeconds(valueOr(keys, kViewCount, 1) * valueOr(keys, kMegapixels, kUsualMegapixels),
                                            keys.value(kForeseenFeatures).toDouble()),
                   valueOr(keys, kCores, kMeasuredCores));
}

/// The cores that the matching has had so far, once it has run a while; before, those of the extraction.
double matchingCores(const Approximator::Keys& keys) {
    return valueOr(keys, kMatchingCores, valueOr(keys, kCores, kMeasuredCores));
}

double matchesCost(const Approximator::Keys& keys) {
    return onCores(keys.value(kMatchSeconds).toDouble(), matchingCores(keys));
}

/// Up to the adjustment again from the remembered focal lengths.
double enginesCost(const Approximator::Keys& keys) {
    const QVariant matches = keys.value(kForeseenMatches);
    return structureFromMotionSeconds(valueOr(keys, kViewCount, 1), valueOr(keys, kMegapixels, kUsualMegapixels),
                                      keys.value(kForeseenFeatures).toDouble(),
                                      matches.isValid() ? std::optional(matches.toDouble()) : std::nullopt);
}

/// The adjustment again, where it runs.
double adjustingAgainCost(const Approximator::Keys& keys) {
    return enginesCost(keys) * keys.value(kAdjustingAgainShare).toDouble();
}

bool knowsWhetherItAdjustsAgain(const Approximator::Keys& keys) {
    return keys.value(kAdjustingAgain).isValid();
}

/// With the adjustment again, at a share of its time while it is not known whether it runs.
double sfmCost(const Approximator::Keys& keys) {
    const double again = !knowsWhetherItAdjustsAgain(keys)                      ? kUnknownAdjustingAgain
                         : keys.value(kAdjustingAgain).toInt() == kAdjustsAgain ? 1
                                                                                : 0;
    return enginesCost(keys) + again * adjustingAgainCost(keys);
}

/// The removal of the working files, which the walks' times of structure from motion held, as it ran before the job's
/// end: its part of the bar is taken from that stage's.
double removalCost(const Approximator::Keys& keys) {
    return workingFilesRemovalSeconds(keys.value(kForeseenFeatures).toDouble());
}

/// The least share of the colouring's weight on one core that it keeps beside the removal.
constexpr double kColouringShare = 0.25;

double sfmPartCost(const Approximator::Keys& keys) {
    return std::max(sfmCost(keys) - removalCost(keys), 0.0);
}

double telemetryCost(const Approximator::Keys& keys) {
    return telemetryAdjustmentSeconds(valueOr(keys, kViewCount, 1) * valueOr(keys, kMegapixels, kUsualMegapixels));
}

std::shared_ptr<Approximator::Main> planProgress(const MorvaneImageSet& images,
                                                 const MorBundleAdjustmentOptions& options,
                                                 const MatchingForecast& matching, Approximator::Proxy& progress) {
    auto parts = progress.toMain(kPartCount);
    parts->setPart(kPairsPart, options.pairSelector->progressWeight(), "Matching:CalculatePairs");
    parts->setPart(kFeaturesPart, 1, featuresCost, "Matching:ComputeFeatures");
    parts->setPart(kMatchesPart, 1, matchesCost, "Matching:ComputeMatches");
    parts->setPart(kSfmPart, 1, sfmPartCost, "Matching:SfM");
    parts->setPart(kGeoreferencePart, wantsTelemetryOrientation(images, options.orientateWithTelemetry) ? 1 : 0,
                   telemetryCost, "Matching:Georeference");
    parts->setPart(kRemovalPart, 1, removalCost, "Matching:RemoveWorkingFiles");
    const QSize size = images.averageImageSize();
    parts->keys().setValue(kMegapixels, double(size.width()) * size.height() / 1e6);
    parts->keys().setValue(kViewCount, qulonglong(enabledViewIds(images).size()));
    parts->keys().setValue(kForeseenFeatures, matching.foreseenFeatures());
    parts->keys().setValue(kMatchSeconds, matching.seconds());
    parts->keys().setValue(kAdjustingAgainShare, adjustingAgainShare(options));
    parts->keys().setValue(kCores, double(std::clamp<std::int64_t>(options.maxThreads, 1, allowedCoreCount())));
    return parts;
}

/// Tells the job that its rest is foreseeable only while neither the matches foreseen from a few pairs
/// (`holdsWithTheMatchesDoubt`) nor, until it is known, whether the adjustment again runs
/// (`holdsWhetherOrNotItAdjustsAgain`) can put the time left out by more than its tolerance, from the stages' costs
/// and the share of the bar that is left, which stands for the work to come by the present weights; nor while a step
/// outruns the time foreseen for it (`setOnTime`).
class RestForesight {
public:
    RestForesight(Approximator::Main& parts, bool hasTelemetryPart, double pairsWeight)
        : m_keys(parts.keys()), m_telemetry(hasTelemetryPart), m_pairsWeight(pairsWeight) {
        m_connection = QObject::connect(
            &parts, &Approximator::Base::progressChanged, &parts,
            [this](double progress, std::chrono::milliseconds, std::chrono::milliseconds) { update(progress); },
            Qt::DirectConnection);
        update(0);
    }
    RestForesight(const RestForesight&) = delete;
    RestForesight& operator=(const RestForesight&) = delete;
    ~RestForesight() {
        QObject::disconnect(m_connection);
        m_keys.setRestForeseeable(true);
    }

    /// From any thread.
    void setOnTime(bool onTime) {
        m_onTime = onTime;
        update(m_progress);
    }

private:
    /// What keeps the time left from being told, if anything.
    enum class Doubt { kNone, kOffTime, kMatches, kAdjustingAgain };

    void update(double progress) {
        m_progress = progress;
        const double total = m_pairsWeight + featuresCost(m_keys) + matchesCost(m_keys) + sfmCost(m_keys) +
                             (m_telemetry ? telemetryCost(m_keys) : 0);
        const double shown = std::clamp(progress, 0.0, 1.0);
        const double rest = (1 - shown) * total;
        const Doubt doubt = doubtOf(rest, paceAt(shown, total));
        m_keys.setRestForeseeable(doubt == Doubt::kNone);
        if (m_doubt.exchange(doubt) != doubt)
            logDoubt(doubt, progress, rest);
    }

    /// The job's seconds to a second of the stages' weights so far, once a quarter of the bar tells it; 0 before. A
    /// pause counts as work, which only makes it slower.
    double paceAt(double shown, double total) const {
        constexpr double kLeastShare = 0.25;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        return shown >= kLeastShare && total > 0 ? seconds / (shown * total) : 0;
    }

    Doubt doubtOf(double rest, double pace) const {
        if (!m_onTime)
            return Doubt::kOffTime;
        if (!holdsWithTheMatchesDoubt(rest, m_keys.value(kForeseenMatchesDoubt).toDouble()))
            return Doubt::kMatches;
        const double again = adjustingAgainCost(m_keys);
        if (!knowsWhetherItAdjustsAgain(m_keys) &&
            !holdsWhetherOrNotItAdjustsAgain(rest - kUnknownAdjustingAgain * again, again, pace))
            return Doubt::kAdjustingAgain;
        return Doubt::kNone;
    }

    static void logDoubt(Doubt doubt, double progress, double rest) {
        constexpr std::array<const char*, 4> kWhy = {
            "is told", "is not told while a step outruns its time",
            "is not told while the matches foreseen are in doubt",
            "is not told while it is not known whether the cameras are adjusted again"};
        logNote().noquote() << "The time left" << kWhy[std::size_t(doubt)] << "from" << 100 * progress
                            << "% of the bar, with" << rest << "s of work foreseen";
    }

    Approximator::Keys& m_keys;
    const bool m_telemetry;
    const double m_pairsWeight;
    std::atomic<bool> m_onTime = true;
    std::atomic<double> m_progress = 0;
    std::atomic<Doubt> m_doubt = Doubt::kNone;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    QMetaObject::Connection m_connection;
};

void logViews(const multiview::sfm::SfM_Data& scene) {
    logNote() << "VIEWS:";
    for (const auto& [id, view] : scene.views) {
        if (const auto* priors = dynamic_cast<const multiview::sfm::ViewPriors*>(view.get()))
            logNote() << kLogName << "id:" << id << "prior" << priors->use_pose_center_prior;
        else
            logNote() << kLogName << "id:" << id << " not prior";
    }
}

/// The cores that the job's work on all cores has had since it began, by its process's processor time: on a machine
/// that other work keeps busy, extraction and matching get fewer of them, where structure from motion still gets its
/// one.
class CoresInUse {
public:
    /// None until a while has passed.
    std::optional<double> cores() const {
        constexpr double kLeastSeconds = 2;
        const double wall = seconds();
        if (wall < kLeastSeconds)
            return std::nullopt;
        return std::clamp(processorSeconds() / wall, 1.0, double(allowedCoreCount()));
    }
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count(); }
    double processorSeconds() const { return double(std::clock() - m_processorStart) / CLOCKS_PER_SEC; }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::clock_t m_processorStart = std::clock();
};

/// The stages of one run. None of them changes the image set.
struct Stages {
    Q_DECLARE_TR_FUNCTIONS(MorReconstruction)

public:
    const MorvaneImageSet& images;
    const MorBundleAdjustmentOptions& options;
    Approximator::Main& parts;
    MatchingForecast& matching;
    /// Where the pairs are chosen before the features are found.
    std::optional<MatchesProbe>& probe;
    RestForesight& foresight;
    CoresInUse coresInUse = {};

    void announce(const QString& status) const {
        parts.checkHalt();
        parts.setStatus(status);
    }

    /// What a stage took against what the stages weigh now, for the weights to be fitted to real jobs.
    void logCosts(const char* stage, const CoresInUse& during) const {
        const double seconds = during.seconds();
        const Approximator::Keys& keys = parts.keys();
        logNote() << kLogName << stage << "took" << seconds << "s on" << during.processorSeconds() / seconds
                  << "cores; the stages weigh: features" << featuresCost(keys) << "s, matching" << matchesCost(keys)
                  << "s, structure from motion" << sfmCost(keys) << "s, on" << valueOr(keys, kCores, kMeasuredCores)
                  << "cores, the matching on" << matchingCores(keys);
    }

    void extractFeatures() const {
        announce(tr("running_feature_extraction"));
        FeatureExtractionEngine engine(images, featuresFolder(images));
        engine.setMaxFeatures(options.maxFeatures);
        engine.setThreadCount(std::uint64_t(options.maxThreads));
        engine.setFeaturesLevel(options.featuresLevel);
        engine.setGpuDevices(options.gpuDevices);
        engine.setFeaturesFound([this](std::uint64_t viewId, std::size_t features) {
            matching.setFeatures(viewId, features);
            if (const auto cores = coresInUse.cores())
                parts.keys().setValue(kCores, *cores);
            if (probe && probe->featuresStored(viewId)) {
                parts.keys().setValue(kForeseenMatchesDoubt, probe->foreseenMatchesDoubt());
                parts.keys().setValue(kForeseenMatches, *probe->foreseenMatches());
            }
            foreseeMatching();
        });
        const CoresInUse during;
        engine.run(parts.part(kFeaturesPart));
        logCosts("feature extraction", during);
    }

    ViewPairs selectPairs() const {
        announce(tr("selecting_pairs"));
        ViewPairs pairs = options.pairSelector->select(images, parts.part(kPairsPart));
        logNote() << kLogName << "pairs.size() =" << pairs.size();
        matching.setPairs(pairs);
        foreseeMatching();
        return pairs;
    }

    void foreseeMatching() const {
        parts.keys().setValue(kForeseenFeatures, matching.foreseenFeatures());
        parts.keys().setValue(kMatchSeconds, matching.seconds());
    }

    /// While the pairs are matched: by the probe's forecast for those still to match where a probe ran, which the
    /// first pairs matched, of the first photographs, would tell less well.
    void foreseeMatches() const {
        const std::optional<double> probed = probe ? probe->foreseenMatches() : std::nullopt;
        const auto beside =
            probed ? matching.foreseenMatchesBeside(*probed, probe->foreseenMatchesDoubt()) : std::nullopt;
        parts.keys().setValue(kForeseenMatchesDoubt, beside ? beside->second : matching.foreseenMatchesDoubt());
        parts.keys().setValue(kForeseenMatches, beside ? beside->first : *matching.foreseenMatches());
    }

    PairWiseMatches match(const ViewPairs& pairs) const {
        announce(tr("running_image_matching"));
        FeatureMatchingEngine engine(*images.bundle(), featuresFolder(images));
        // On a machine that other work keeps busy, the matching gets other cores than the extraction had: it is
        // weighed by its own, as the extraction is, so that the job's rate still tells the rest.
        const CoresInUse during;
        engine.setPairMatched([this, &during](std::size_t found) {
            if (matching.addMatched(found)) {
                if (const auto cores = during.cores())
                    parts.keys().setValue(kMatchingCores, *cores);
                foreseeMatches();
            }
        });
        PairWiseMatches matches = engine.run(pairs, parts.part(kMatchesPart));
        logCosts("matching", during);
        if (matches.empty())
            fail(tr("no_overlapping_images"));
        return matches;
    }

    void reconstruct(PairWiseMatches matches, Bundle& bundle) const {
        announce(tr("running_bundle_adjustment"));
        const CoresInUse during;
        const auto steps = parts.part(kSfmPart).toMain(2);
        // The colouring, which decoded the photographs on one core when the weights were fitted, now goes on all
        // cores in about a quarter of that time: the removal of the working files after it takes the rest of its part.
        const double oneCore = landmarkColouringSeconds(valueOr(parts.keys(), kViewCount, 1) *
                                                        valueOr(parts.keys(), kMegapixels, kUsualMegapixels));
        const double colouring = std::max(oneCore - removalCost(parts.keys()), kColouringShare * oneCore);
        steps->setPart(0, std::max(sfmPartCost(parts.keys()) - colouring, colouring), "Matching:SfM:(ba-main)");
        steps->setPart(1, colouring, "Matching:SfM:(ba-colorizing)");

        // The new landmarks reuse the ids of unrelated old ones, and must not inherit their colours.
        bundle.landmarks.clear();
        bundle.poses.clear();
        const std::vector<std::uint64_t> enabled = enabledViewIds(images);
        std::set<multiview::Index> lockedCameraIds;
        multiview::sfm::SfM_Data scene = MorvaneIfaceSfmCommon::bundleToSfmData(
            images.baseDirectory(), bundle,
            {.viewFilter = std::set(enabled.begin(), enabled.end()), .usePriorCameras = true}, &lockedCameraIds);
        logViews(scene);
        const auto adjustsAgain = [this](bool again) {
            parts.keys().setValue(kAdjustingAgain, int(again ? kAdjustsAgain : kDoesNotAdjustAgain));
        };
        runSfM({steps->part(0), orientationFolder(images), FeatureStore(featuresFolder(images)), options, adjustsAgain,
                [this](bool onTime) { foresight.setOnTime(onTime); }},
               scene, lockedCameraIds, std::move(matches));
        MorvaneIfaceSfmCommon::SfmDataToBundle(scene, bundle);
        const CoresInUse colouringTime;
        colorizeLandmarks(steps->part(1), bundle, images.baseDirectory());
        logNote() << kLogName << "colouring the landmarks took" << colouringTime.seconds() << "s";
        logCosts("structure from motion", during);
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

    /// Removes the working files but the report, each moving the bar: those of a large block take seconds. What cannot
    /// be removed stays for the folder's emptying, which tells it.
    void removeWorkingFiles() const {
        const QDir folder = orientationFolder(images);
        QStringList files;
        QDirIterator entries(folder.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            const QString name = folder.relativeFilePath(path);
            if (name != reportName(images) && name != QLatin1String(kWorkingFolderMark))
                files << path;
        }
        const CoresInUse during;
        const auto stepper = parts.part(kRemovalPart).toStepper(std::uint64_t(files.size()));
        for (const QString& path : files) {
            QFile::remove(path);
            stepper->advance();
        }
        logNote() << kLogName << "removing" << files.size() << "working files took" << during.seconds() << "s";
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
    MatchingForecast matching(enabledViewIds(*m_images).size(), options.maxFeatures);
    const auto parts = planProgress(*m_images, options, matching, progress);
    RestForesight foresight(*parts, wantsTelemetryOrientation(*m_images, options.orientateWithTelemetry),
                            options.pairSelector->progressWeight());
    std::optional<MatchesProbe> probe;
    const Stages stages{*m_images, options, *parts, matching, probe, foresight};
    // Selecting first, where it can, gives the matching its weight before the bar has gone far, and structure from
    // motion its weight by the matches of the pairs probed as their features are found.
    const bool selectsFirst = !options.pairSelector->readsFeatures();
    ViewPairs pairs;
    if (selectsFirst) {
        pairs = stages.selectPairs();
        probe.emplace(*m_images->bundle(), featuresFolder(*m_images), pairs);
    }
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
    stages.removeWorkingFiles();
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
