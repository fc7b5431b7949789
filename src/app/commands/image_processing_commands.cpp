#include "app/commands/image_processing_commands.h"

#include "compute/device_list.h"
#include "core/settings/application_settings.h"
#include "dense/cloud/dense_cloud.h"
#include "io/result_copies.h"
#include "orientation/pairs/preemptive_pair_selector.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "project/project.h"
#include "sfm/bundle/bundle_operations.h"
#include "view/popups/processing/bundle_adjustment_options.h"
#include "view/popups/processing/processing_warnings.h"
#include "view/popups/processing/reconstruction_options_popup.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QAction>

namespace {

class ImagesTabTexts {
    Q_DECLARE_TR_FUNCTIONS(QvImagesTab)
};

class ReconstructionTexts {
    Q_DECLARE_TR_FUNCTIONS(MorReconstruction)
};

bool confirmRebundle(QWidget* parent) {
    return QvUtils::confirmWarning(parent, ImagesTabTexts::tr("rebundle_warning_title"),
                                   ImagesTabTexts::tr("rebundle_warning_text"), ImagesTabTexts::tr("continue"),
                                   ImagesTabTexts::tr("cancel"));
}

QString levelName(int level) {
    static const QStringList names{"full", "extreme", "high", "medium", "low"};
    return level >= 0 && level < names.size() ? names[level] : "unknown";
}

QVariantMap denseEventData(const DenseReconstructionOptions& options) {
    if (const auto* stereo = dynamic_cast<const DenseReconstructionOptionsStereo*>(&options))
        return {{"level", levelName(options.level)}, {"use_gpu", true}, {"gpus_count", int(stereo->deviceIds.size())}};
    return {{"level", levelName(options.level)}, {"use_gpu", false}};
}

} // namespace

ImageProcessingCommands::ImageProcessingCommands(WindowHost& host) : CommandGroup(host) {
    const auto hasImages = [this] { return project()->imageSet()->enabledImageCount() > 1; };
    const auto isOriented = [this] { return project()->imageSet()->hasOrientedImages(); };
    bundleAdjustmentAction =
        makeAction(ImagesTabTexts::tr("bundle_adjustment"), [this] { bundleAdjustment(); }, {.enabledWhen = hasImages});
    denseReconstructionAction = makeAction(ImagesTabTexts::tr("dense_reconstruction"),
                                           [this] { denseReconstruction(); }, {.enabledWhen = isOriented});
}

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
    if (project()->imageSet()->hasOrientedImages() && !confirmRebundle(mainWindow()))
        return;
    MorBundleAdjustmentOptions options = bundleAdjustmentOptions();
    if (QvBundleAdjustmentOptions(host(), options).exec() != QDialog::Accepted)
        return;
    logEvent("bundleAdjustment", {{"max_cpu_workers", int(options.maxThreads)},
                                  {"max_features", options.maxFeatures},
                                  {"images_count", int(project()->imageSet()->bundle()->views.size())},
                                  {"images_enabled", int(project()->imageSet()->enabledImageCount())}});
    if (runBundleAdjustment(options))
        warnIfOveradjusted();
}

bool ImageProcessingCommands::runBundleAdjustment(const MorBundleAdjustmentOptions& given) {
    MorBundleAdjustmentOptions options = given;
    options.gpuDevices.clear();
    for (const int device : enabledGpuDevices())
        options.gpuDevices.push_back(std::uint32_t(device));
    const auto images = project()->imageSet();
    const bool done = host().runTask(true, [&](MorOutStream* stream) {
        BundleAdjustment(images).run(options, stream->begin(ImagesTabTexts::tr("running_bundle_adjustment")));
    });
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

void ImageProcessingCommands::denseReconstruction() {
    DenseReconstructionOptions::Ptr options;
    if (QvReconstructionOptions(host(), options).exec() != QDialog::Accepted || !options)
        return;
    logEvent("denseReconstruction", denseEventData(*options));
    runDenseReconstruction(options);
}

MorvanePointCloud::Ptr ImageProcessingCommands::runDenseReconstruction(const DenseReconstructionOptions::Ptr& given) {
    const auto project = this->project();
    const auto images = project->imageSet();
    const CsHandler& handler = host().csHandler();
    DenseReconstructionOptions::Ptr options;
    if (const auto stereo = std::dynamic_pointer_cast<DenseReconstructionOptionsStereo>(given)) {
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
        Approximator::HaltCheck{progress}();
        addPointCloudWithCopy(*project, result, handler);
        return result;
    });
    if (!cloud)
        return nullptr;
    host().autosave();
    host().refreshCommands();
    return *cloud;
}
