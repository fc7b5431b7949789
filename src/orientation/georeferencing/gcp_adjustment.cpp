/*
 * Works on a converted scene: the bundle's data are moved by the placement, refined and judged,
 * and written back only once the solver has succeeded and the tie points still fit. The tie point
 * error taken between the move and the solve is the yardstick for the result, so that step must
 * stay where it is.
 */
#include "orientation/georeferencing/gcp_adjustment.h"

#include "core/log.h"
#include "orientation/pipeline/final_adjustment.h"
#include "sfm/bundle/scene_conversion.h"
#include "sfm/scene/filters.h"
#include "sfm/scene/statistics.h"

#include <QDebug>

using namespace multiview;
using namespace multiview::sfm;

namespace {

constexpr double kGcpSigmaPixels = 0.2;
constexpr double kPriorCauchyScale = 2;

/// The control points outweigh the tie points, so a wrong one shows as a block that is torn apart to meet it.
constexpr double kMaxTieErrorGrowth = 2;
constexpr double kTieErrorAllowancePixels = 1;

CeresSolverSettings solverSettings(const HaltCheck& haltCheck, std::shared_ptr<Approximator::Stepper> progress) {
    CeresSolverSettings settings(false);
    settings.printFullReport = true;
    settings.priorCauchyScale = kPriorCauchyScale;
    settings.haltCheck = haltCheck;
    settings.progress = std::move(progress);
    return settings;
}

double tieError(const SfM_Data& scene) {
    return sumReprojectionErrors(scene).stats().rms;
}

} // namespace

GcpAdjustmentResult adjustToGcps(Bundle& bundle, const QDir& baseFolder, const Similarity3& placement,
                                 const Bundle::ById<double>& accuracies, const Approximator::HaltCheck& haltCheck,
                                 std::shared_ptr<Approximator::Stepper> progress) {
    RefinementOptions options{.extrinsicMode = kAdjustPose | kAdjustLinearMotion,
                              .gcpWeight = kGcpSigmaPixels,
                              .useGcps = true,
                              .usePosePriors = !bundle.local};
    // An accuracy is a distance over three axes while a sigma holds for one, so it is divided by
    // the root of three: 0.03 becomes about 0.017. An entry of zero or less sets no sigma, just
    // like a missing one.
    for (const auto& [gcpId, accuracy] : accuracies)
        if (accuracy > 0)
            options.controlPointSigmas[Index(gcpId)] = accuracy / std::sqrt(3.0);
    SfM_Data scene = MorvaneIfaceSfmCommon::bundleToSfmData(
        baseFolder, bundle, {.withLandmarks = true, .withControlPoints = true}, &options.lockedCameraIds);
    transformScene(placement, scene, false);
    const double errorBefore = tieError(scene);

    logNote() << "Adjusting intrinsics, extrinsics and structure with GCP and telemetry";
    if (!runFinalAdjustment(scene, solverSettings(haltCheck, std::move(progress)), options))
        return GcpAdjustmentResult::NoSolution;
    // With an error of 0.5 pixels before, up to 2 pass. The fixed allowance matters for a sharp
    // block: at 0.1 before, it lifts the limit from 0.2 to 1.2.
    if (tieError(scene) > kMaxTieErrorGrowth * errorBefore + kTieErrorAllowancePixels)
        return GcpAdjustmentResult::ContradictoryGcps;

    MorvaneIfaceSfmCommon::SfmDataToBundle(scene, bundle);
    // Has to follow the write-back, as it takes the adjusted poses from the bundle.
    triangulateAll(bundle, bundle.ground_control_points);
    return GcpAdjustmentResult::Adjusted;
}
