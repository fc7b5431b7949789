#include "orientation/pipeline/telemetry_orientation.h"

#include "orientation/pipeline/focal_length_guard.h"
#include "project/thread_affinity.h"
#include "sfm/adjustment/bundle_adjustment.h"
#include "sfm/bundle/bundle_operations.h"
#include "sfm/bundle/scene_conversion.h"
#include "sfm/scene/filters.h"

#include <QDebug>

using namespace multiview;
using namespace multiview::sfm;

namespace {

constexpr unsigned kMinObservationsPerPose = 30;
constexpr unsigned kMinObservationsPerLandmark = 2;
constexpr const char* kLogName = "TelemetryOrientation::orientate";

void logCameras(const SfM_Data& scene) {
    qDebug() << kLogName << "sfm_data.intrinsics.size() =" << scene.intrinsics.size();
    for (const auto& [id, camera] : scene.intrinsics)
        qDebug() << kLogName << "iter.second->getType() =" << int(camera->typeId());
}

bool adjustWithPriors(SfM_Data& scene, bool fixedCameras, const HaltCheck& haltCheck) {
    CeresSolverSettings settings;
    settings.printFullReport = true;
    settings.parameterTolerance *= 0.1;
    settings.observationSigma = 2;
    settings.priorCauchyScale = 2;
    settings.haltCheck = haltCheck;
    const RefinementOptions options{.intrinsicMode = fixedCameras ? kIntrinsicsFixed : kAdjustAllIntrinsics,
                                    .extrinsicMode = kAdjustPose | kAdjustLinearMotion,
                                    .usePosePriors = true};

    qDebug() << "Adjusting intrinsics, extrinsics and structure with telemetry";
    const FocalLengthGuard guard(scene);
    if (!Bundle_Adjustment_Ceres(settings).adjust(scene, options))
        return false;
    guard.undoDrift(scene, settings, options);
    return true;
}

void removeUnreliableParts(SfM_Data& scene) {
    qDebug() << "Filtering ureliable points";
    const std::size_t before = scene.structure.size();
    removeUnstablePosesAndObservations(scene, kMinObservationsPerPose, kMinObservationsPerLandmark);
    qDebug() << "filtered:" << before << scene.structure.size();
}

} // namespace

bool orientWithTelemetry(Bundle& bundle, const QDir& baseFolder, const std::function<void()>& haltCheck) {
    if (!alignToPosePriors(bundle))
        return false;
    std::set<Index> lockedCameraIds;
    SfM_Data scene = MorvaneIfaceSfmCommon::bundleToSfmData(
        baseFolder, bundle, {.withLandmarks = true, .withControlPoints = true}, &lockedCameraIds);
    logCameras(scene);
    if (!adjustWithPriors(scene, lockedCameraIds.size() == 1, haltCheck))
        return false;
    removeUnreliableParts(scene);
    if (scene.poses.empty())
        return false;
    MorvaneIfaceSfmCommon::SfmDataToBundle(scene, bundle);
    triangulateGcps(bundle);
    return true;
}

bool TelemetryOrientation::orientate(const std::function<void()>& haltCheck) {
    m_working.reset();
    auto working = std::make_shared<Bundle>();
    working->copyFrom(*m_images->bundle());
    if (!orientWithTelemetry(*working, m_images->baseDirectory(), haltCheck))
        return false;
    handOverToMainThread(*working);
    m_working = std::move(working);
    return true;
}

void TelemetryOrientation::apply() {
    if (m_working)
        m_images->assignBundle(*m_working, false);
}

void triangulateGcps(Bundle& bundle) {
    for (auto& [id, point] : bundle.ground_control_points)
        triangulateGcp(bundle, point);
}
