/*
 * Fits a reconstructed scene to its telemetry in a fixed order: align it as a whole to the pose
 * priors, convert it for the solver, adjust it with the priors as observations, write it back,
 * then triangulate the ground control points. The class runs this on a copy of the image set's
 * bundle and keeps the copy only on success, so the image set stays unchanged until the result is
 * applied.
 */
#include "orientation/pipeline/telemetry_orientation.h"

#include "core/log.h"
#include "orientation/georeferencing/gcp_records.h"
#include "orientation/pipeline/final_adjustment.h"
#include "project/thread_affinity.h"
#include "sfm/bundle/bundle_operations.h"
#include "sfm/bundle/scene_conversion.h"

#include <QDebug>

using namespace multiview;
using namespace multiview::sfm;

namespace {

constexpr const char* kLogName = "TelemetryOrientation::orientate";

void logCameras(const SfM_Data& scene) {
    logNote() << kLogName << "sfm_data.intrinsics.size() =" << scene.intrinsics.size();
    for (const auto& [id, camera] : scene.intrinsics)
        logNote() << kLogName << "iter.second->getType() =" << int(camera->typeId());
}

bool adjustWithPriors(SfM_Data& scene, const std::set<Index>& lockedCameraIds, const HaltCheck& haltCheck,
                      std::shared_ptr<Approximator::Stepper> progress) {
    CeresSolverSettings settings;
    settings.printFullReport = true;
    // Scales the default, so the solver goes on until the parameters change ten times less than it
    // would otherwise accept.
    settings.parameterTolerance *= 0.1;
    settings.observationSigma = 2;
    settings.priorCauchyScale = 2;
    settings.haltCheck = haltCheck;
    settings.progress = std::move(progress);
    const RefinementOptions options{
        .extrinsicMode = kAdjustPose | kAdjustLinearMotion, .usePosePriors = true, .lockedCameraIds = lockedCameraIds};

    logNote() << "Adjusting intrinsics, extrinsics and structure with telemetry";
    return runFinalAdjustment(scene, settings, options);
}

} // namespace

bool orientWithTelemetry(Bundle& bundle, const QDir& baseFolder, const Approximator::HaltCheck& haltCheck,
                         std::shared_ptr<Approximator::Stepper> progress) {
    // Comes first because the solver refines from where the scene stands, and priors far away
    // would give it a poor start.
    if (!alignToPosePriors(bundle))
        return false;
    // Filled by the conversion below, then read by the adjustment.
    std::set<Index> lockedCameraIds;
    SfM_Data scene = MorvaneIfaceSfmCommon::bundleToSfmData(
        baseFolder, bundle, {.withLandmarks = true, .withControlPoints = true}, &lockedCameraIds);
    logCameras(scene);
    if (!adjustWithPriors(scene, lockedCameraIds, haltCheck, std::move(progress)))
        return false;
    MorvaneIfaceSfmCommon::SfmDataToBundle(scene, bundle);
    // Depends on the adjusted poses, so it follows the write-back.
    triangulateAll(bundle, bundle.ground_control_points);
    return true;
}

bool TelemetryOrientation::orientate(const Approximator::HaltCheck& haltCheck) {
    return orientate(haltCheck, nullptr);
}

bool TelemetryOrientation::orientate(Approximator::Proxy& progress) {
    constexpr std::uint64_t kSteps = 1'000'000;
    return orientate(Approximator::HaltCheck(progress), progress.stepper(kSteps));
}

bool TelemetryOrientation::orientate(const Approximator::HaltCheck& haltCheck,
                                     std::shared_ptr<Approximator::Stepper> progress) {
    // Dropped before the work starts, so that a failure or a `StopError` leaves no earlier result
    // to apply.
    m_working.reset();
    auto working = std::make_shared<Bundle>();
    working->copyFrom(*m_images->bundle());
    if (!orientWithTelemetry(*working, m_images->baseDirectory(), haltCheck, std::move(progress)))
        return false;
    // The copy is made on the calling thread, so it is handed over before `m_working` publishes
    // it.
    handOverToMainThread(*working);
    m_working = std::move(working);
    return true;
}

void TelemetryOrientation::apply() {
    if (m_working)
        m_images->assignBundle(*m_working, false);
}
