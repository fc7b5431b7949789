/*
 * Runs bundle adjustment and dense reconstruction as jobs on the project's images, and tells the
 * user how well the result fits. The interactive `bundleAdjustment` collects the options, hands
 * them to `runBundleAdjustment`, and shows its notes and warnings only if that succeeds. The two
 * run methods ask nothing themselves, so other commands can call them with options of their own.
 * Both work on a copy of the options, completed from the current settings, and autosave only after
 * a finished job.
 */
#include "app/commands/image_processing_commands.h"

#include "compute/device_list.h"
#include "core/settings/application_settings.h"
#include "dense/cloud/dense_cloud.h"
#include "io/result_copies.h"
#include "orientation/pairs/preemptive_pair_selector.h"
#include "orientation/pairs/sequential_pair_selector.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "project/project.h"
#include "sfm/bundle/bundle_operations.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/processing_warnings.h"
#include "view/widgets/dialogs/display_units.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QAction>
#include <QLocale>
#include <QScopeGuard>
#include <QStatusBar>

#include <climits>
#include <map>

namespace {

// This class and the next exist only for their translation contexts: a text is found only under
// the context that holds it, so the two are not interchangeable.
class ImagesTabTexts {
    Q_DECLARE_TR_FUNCTIONS(QvImagesTab)
};

class ReconstructionTexts {
    Q_DECLARE_TR_FUNCTIONS(MorReconstruction)
};

/// The least that the scene is moved onto its telemetry by.
constexpr std::size_t kLeastAlignedViews = 3;

bool confirmRebundle(QWidget* parent) {
    return QvUtils::confirmWarning(parent, ImagesTabTexts::tr("rebundle_warning_title"),
                                   ImagesTabTexts::tr("rebundle_warning_text"), ImagesTabTexts::tr("continue"),
                                   ImagesTabTexts::tr("cancel"));
}

QString modeName(const MorBundleAdjustmentOptions& options) {
    // Both flags together have to be tested first, or a hybrid run would be reported as global.
    if (options.useGlobal && options.useIncremental)
        return "hybrid";
    if (options.useGlobal)
        return "global";
    return options.useIncremental ? "incremental" : "unknown";
}

/// Empty for a selector of another kind.
QString pairSelectorName(const AbstractPairSelector* selector) {
    if (dynamic_cast<const TelemetryPairSelector*>(selector))
        return "telemetry";
    if (dynamic_cast<const PreemptivePairSelector*>(selector))
        return "preemptive";
    if (dynamic_cast<const SequentialPairSelector*>(selector))
        return "sequential";
    if (dynamic_cast<const PairwisePairSelector*>(selector))
        return "pairwise";
    return {};
}

// Keys whose value is not known are left out instead of being filled with a placeholder: an
// unlisted features level or another kind of pair selector adds no entry.
QVariantMap bundleAdjustmentEventData(const MorBundleAdjustmentOptions& options, const MorvaneImageSet& images) {
    QVariantMap data{{"mode", modeName(options)},
                     {"max_cpu_workers", int(std::min<std::int64_t>(options.maxThreads, INT_MAX))},
                     {"max_features", options.maxFeatures},
                     {"orientate_with_telemetry", int(options.orientateWithTelemetry)},
                     {"images_count", int(images.bundle()->views.size())},
                     {"images_enabled", int(images.enabledImageCount())}};
    static const std::map<int, QString> levels{{int(FeaturesLevel::Normal), "normal"},
                                               {int(FeaturesLevel::High), "high"},
                                               {int(FeaturesLevel::Extreme), "ultra"}};
    if (const auto level = levels.find(options.featuresLevel); level != levels.end())
        data["features_level"] = level->second;
    if (const QString selector = pairSelectorName(options.pairSelector.get()); !selector.isEmpty())
        data["pair_selector"] = selector;
    // Only the telemetry selector has a fly height: that of the images whose telemetry gives none.
    if (const auto* telemetry = dynamic_cast<const TelemetryPairSelector*>(options.pairSelector.get()))
        data["fly_height"] = telemetry->flyHeight();
    return data;
}

} // namespace

ImageProcessingCommands::ImageProcessingCommands(WindowHost& host) : CommandGroup(host) {
    // Disabled images do not count: with five images of which one is enabled, the action stays
    // off.
    const auto hasImages = [this] { return project()->imageSet()->enabledImageCount() > 1; };
    bundleAdjustmentAction =
        makeAction(ImagesTabTexts::tr("bundle_adjustment"), [this] { bundleAdjustment(); }, {.enabledWhen = hasImages});
}

// Starting values for a run: the limits come from the application settings, and the pair selector
// depends on whether the images have telemetry.
MorBundleAdjustmentOptions ImageProcessingCommands::bundleAdjustmentOptions() const {
    MorBundleAdjustmentOptions options;
    applyApplicationLimits(options, ApplicationSettings::instance());
    if (project()->imageSet()->hasTelemetry())
        options.pairSelector = std::make_shared<TelemetryPairSelector>();
    else
        options.pairSelector = std::make_shared<PreemptivePairSelector>();
    return options;
}

void ImageProcessingCommands::bundleAdjustment() {
    // The warning appears only if there is an orientation to lose, and comes before the options,
    // so that nobody fills them in for nothing.
    if (project()->imageSet()->hasOrientedImages() && !confirmRebundle(mainWindow()))
        return;
    MorBundleAdjustmentOptions options = bundleAdjustmentOptions();
    if (QvBundleAdjustmentOptions(host(), options).exec() != QDialog::Accepted)
        return;
    logEvent("bundleAdjustment", bundleAdjustmentEventData(options, *project()->imageSet()));
    // A failed or stopped run ends here; the checks below would otherwise judge a scene that this
    // run did not produce.
    if (!runBundleAdjustment(options))
        return;
    // Unlike a batch, which goes on by itself, the user is told here which photographs were left out.
    if (const QString note = unorientedNote(*project()->imageSet()); !note.isEmpty())
        QvUtils::showLoadNotes(mainWindow(), ImagesTabTexts::tr("running_bundle_adjustment"), {note});
    warnIfOveradjusted();
    reportGeoreferencing();
}

bool ImageProcessingCommands::runBundleAdjustment(const MorBundleAdjustmentOptions& given) {
    MorBundleAdjustmentOptions options = given;
    // The devices enabled now replace whatever list the caller passed, and only in the copy.
    options.gpuDevices.clear();
    for (const int device : enabledGpuDevices())
        options.gpuDevices.push_back(std::uint32_t(device));
    const auto images = project()->imageSet();
    const bool done = host().runTask(true, [&](MorOutStream* stream) {
        BundleAdjustment(images).run(options, stream->begin(ImagesTabTexts::tr("running_bundle_adjustment")));
    });
    // Only a finished run is autosaved, but the commands are refreshed in both cases.
    if (done)
        host().autosave();
    host().refreshCommands();
    return done;
}

void ImageProcessingCommands::warnIfOveradjusted() {
    if (!isCameraModelOveradjusted(*project()->imageSet()->bundle()))
        return;
    WarningCameraModelOveradjusted(mainWindow()).exec();
}

// Shows the residuals against the telemetry in the status bar and opens at most one warning: the
// one for misaligned priors, or else the one for a poor placement. A scene in local coordinates
// has nothing to compare and is passed over.
void ImageProcessingCommands::reportGeoreferencing() {
    const Bundle& scene = *project()->imageSet()->bundle();
    if (scene.local)
        return;
    const PriorResiduals residuals = priorResiduals(scene);
    const UnitSpecification unit = displayLengthUnit(host().csHandler());
    // Residuals are in metres and `factor` is the unit's length in metres: with a factor of
    // 0.3048, 1.524 metres are shown as 5.00.
    const auto shown = [&](double metres) {
        return QLocale().toString(metres / unit.factor, 'f', 2) + ' ' + unit.symbol;
    };
    // Two views give neither the status message nor the placement warning, but the check for
    // misaligned priors still runs.
    const bool aligned = residuals.views >= kLeastAlignedViews;
    if (aligned)
        host().statusBar()->showMessage(ImagesTabTexts::tr("telemetry_residuals")
                                            .arg(QLocale().toString(qulonglong(residuals.views)),
                                                 shown(residuals.planRms), shown(residuals.planLargest),
                                                 shown(residuals.heightRms), shown(residuals.heightLargest)));
    if (isPriorDataMisaligned(scene)) {
        WarningPriorDataMisaligned(mainWindow()).exec();
        // Returning here keeps the second warning from following the first.
        return;
    }
    const std::optional<double> tilt = cameraPlaneTilt(scene);
    if (!aligned || !isPlacedPoorly(residuals, tilt))
        return;
    QString text =
        ImagesTabTexts::tr("poor_placement_residuals").arg(shown(residuals.planRms), shown(residuals.heightRms));
    // The tilt may be missing, and its sentence is then left out. It is shown without decimals, so
    // 12.4 reads as 12.
    if (tilt)
        text += ' ' + ImagesTabTexts::tr("poor_placement_tilt").arg(QLocale().toString(*tilt, 'f', 0));
    QvUtils::warning(mainWindow(), ImagesTabTexts::tr("poor_placement_title"),
                     text + "\n\n" + ImagesTabTexts::tr("poor_placement_advice"));
}

// Returns the new cloud, or null if the job did not finish. The cloud is already in the project by
// then, so a caller must not add it again.
MorvanePointCloud::Ptr ImageProcessingCommands::runDenseReconstruction(const DenseReconstructionOptions::Ptr& given) {
    const auto project = this->project();
    const auto images = project->imageSet();
    const CsHandler& handler = host().csHandler();
    DenseReconstructionOptions::Ptr options;
    if (const auto stereo = std::dynamic_pointer_cast<DenseReconstructionOptionsStereo>(given)) {
        // Copied as its concrete type, so that the fields of that kind are kept and the caller's
        // options stay as they were. The stereo kind gets the enabled GPUs, the other kind the
        // application limits.
        auto own = std::make_shared<DenseReconstructionOptionsStereo>(*stereo);
        own->deviceIds = enabledGpuDevices();
        options = own;
    } else if (const auto host = std::dynamic_pointer_cast<DenseReconstructionOptionsMVE>(given)) {
        auto own = std::make_shared<DenseReconstructionOptionsMVE>(*host);
        applyApplicationLimits(*own, ApplicationSettings::instance());
        options = own;
    }
    const auto cloud = host().run<MorvanePointCloud::Ptr>(true, [&](MorOutStream* stream) {
        Approximator::Proxy& progress = stream->begin(ImagesTabTexts::tr("running_reconstruction"));
        if (std::dynamic_pointer_cast<DenseReconstructionOptionsStereo>(options))
            Q_EMIT stream->streamOut(ReconstructionTexts::tr("running_dense_reconstruction"));
        MorvanePointCloud::Ptr result = reconstructDenseCloud(images, options, progress);
        // The halt check stands between computing and adding the cloud, so a stop noticed here
        // keeps the result out of the project.
        Approximator::HaltCheck{progress}();
        // Done within the job, so the cloud is part of the project before the autosave below.
        addPointCloudWithCopy(*project, result, handler);
        return result;
    });
    if (!cloud)
        return nullptr;
    host().autosave();
    host().refreshCommands();
    return *cloud;
}
