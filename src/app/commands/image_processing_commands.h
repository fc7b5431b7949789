#pragma once

#include "app/commands/command_group.h"
#include "dense/dense_reconstruction_options.h"
#include "orientation/pipeline/bundle_adjustment_options.h"
#include "project/cloud/point_cloud.h"

/// The steps from photographs to oriented cameras and a dense point cloud: the commands of the images tab, which
/// reaches them through its host, and the first steps of a batch run. Each opens its step's popup, runs the engine
/// through the host's runner and hands the result to the project; a failed or stopped job shows its error in the
/// progress dialog and changes nothing more.
/// Their texts are in the window's context, "QvMorvane".
class ImageProcessingCommands : public CommandGroup {
public:
    explicit ImageProcessingCommands(WindowHost& host);

    /// The options that a bundle adjustment of the window starts from: the engine's defaults with the limits of the
    /// settings dialog, and pairs chosen by telemetry where the images have positions.
    MorBundleAdjustmentOptions bundleAdjustmentOptions() const;

    /// Asks first when the images are oriented already.
    void bundleAdjustment();
    /// Orients the enabled images with `options` on the enabled devices and autosaves. True when the job ended well.
    bool runBundleAdjustment(const MorBundleAdjustmentOptions& options);
    /// After a bundle adjustment that moved the focal lengths far from what the photographs say.
    void warnIfOveradjusted();
    /// Says in the status bar how far the scene lies from the telemetry that placed it, and warns when the telemetry
    /// and the ground control points cover different ground.
    void reportGeoreferencing();

    /// Computes, adds and autosaves a dense cloud with `options` (either kind), keeping a copy in the results folder.
    /// The depth maps are removed whatever happens. Null when the job failed, was stopped or could not store the copy;
    /// the cloud is in the project in the last case.
    MorvanePointCloud::Ptr runDenseReconstruction(const DenseReconstructionOptions::Ptr& options);

    QAction* bundleAdjustmentAction;
};
