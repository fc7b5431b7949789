/*
 * Remembers the parameters of the pinhole cameras at construction and compares later focal lengths
 * with them. When one has moved beyond the limit and the views are nearly parallel, a copy of the
 * scene is adjusted again from the remembered parameters, and replaces the scene only if its error
 * hardly grows. The forecast of that decision applies the same two tests with margins around their
 * limits.
 */
#include "orientation/pipeline/focal_length_guard.h"

#include "core/log.h"
#include "sfm/bundle/bundle_operations.h"

#include <QtMath>

#include <algorithm>

using namespace multiview;
using namespace multiview::sfm;

namespace {

constexpr double kParallelDegrees = 10;
constexpr double kMinParallelShare = 0.9;
constexpr double kMaxErrorGrowth = 1.05;

/// Control points count with their weight: at different heights they do determine the focal length.
double rmsError(const SfM_Data& scene, const RefinementOptions& options) {
    ReprojectionErrorSum sum = sumReprojectionErrors(scene);
    if (options.useGcps) {
        // The weight divides the residual, so a larger one counts less: a residual of 3 at weight
        // 2 enters as 1.5.
        const double sigma = options.gcpWeight > 0 ? options.gcpWeight : 1;
        for (const auto& [id, point] : scene.control_points)
            for (const auto& [viewId, seen] : point.observations)
                sum.add(posedCamera(scene, viewId).residualInMotion(point.X, seen.x) / sigma);
    }
    return sum.stats().rms;
}

bool looksOneWay(const Poses& poses, double degrees = kParallelDegrees) {
    Vec3 mean = Vec3::Zero();
    for (const auto& [id, pose] : poses)
        mean += pose.rotation().row(2);
    mean.normalize();
    const auto isParallel = [&](const auto& entry) {
        return mean.dot(entry.second.rotation().row(2)) > std::cos(qDegreesToRadians(degrees));
    };
    // The share must be exceeded: of 10 views, 9 within the angle are not enough. Without poses, 0
    // > 0 gives false.
    return double(std::ranges::count_if(poses, isParallel)) > kMinParallelShare * double(poses.size());
}

} // namespace

FocalLengthGuard::FocalLengthGuard(const SfM_Data& scene) {
    for (const auto& [id, camera] : scene.intrinsics) {
        if (camera->isPinhole())
            m_parameters[id] = camera->parameters();
    }
}

bool FocalLengthGuard::hasDrifted(Index cameraId, const IntrinsicBase& camera) const {
    const auto before = m_parameters.find(cameraId);
    // The first parameter is compared as a ratio, so 1000 becoming 1080 or 920 is a change of 0.08
    // either way. Cameras that were not remembered never count as drifted.
    return before != m_parameters.end() &&
           std::abs(camera.parameters().front() / before->second.front() - 1) > kOveradjustedFocalChange;
}

bool FocalLengthGuard::wouldAdjustAgain(const SfM_Data& scene) const {
    const auto drifted = [this](const auto& entry) { return hasDrifted(entry.first, *entry.second); };
    return std::ranges::any_of(scene.intrinsics, drifted) && looksOneWay(scene.poses);
}

double FocalLengthGuard::largestDrift(const SfM_Data& scene) const {
    double largest = 0;
    for (const auto& [id, camera] : scene.intrinsics)
        if (const auto before = m_parameters.find(id); before != m_parameters.end())
            largest = std::max(largest, std::abs(camera->parameters().front() / before->second.front() - 1));
    return largest;
}

std::optional<bool> FocalLengthGuard::foreseeAdjustingAgain(const SfM_Data& scene, bool camerasRefined) const {
    // How far from the limits a scene must lie for the passes to come to leave it on its side of them.
    constexpr double kClearAngle = 2;
    constexpr double kClearDrift = 0.2;
    // Tested at 20 degrees instead of 10; views that fail even this settle the answer before any
    // camera is refined.
    if (!looksOneWay(scene.poses, kClearAngle * kParallelDegrees))
        return false;
    if (!camerasRefined)
        return std::nullopt;
    const double drift = largestDrift(scene);
    if (drift < (1 - kClearDrift) * kOveradjustedFocalChange)
        return false;
    // A certain yes needs more than 1.2 times the limit and views parallel within 5 degrees; what
    // lies between stays open.
    if (drift > (1 + kClearDrift) * kOveradjustedFocalChange &&
        looksOneWay(scene.poses, kParallelDegrees / kClearAngle))
        return true;
    return std::nullopt;
}

bool FocalLengthGuard::undoDrift(SfM_Data& scene, const CeresSolverSettings& settings,
                                 RefinementOptions options) const {
    if (!wouldAdjustAgain(scene))
        return false;

    SfM_Data held = scene;
    for (auto& [id, camera] : held.intrinsics) {
        // The copied scene still points to the cameras of `scene`, so each is cloned first;
        // otherwise the reset below would change both.
        camera = camera->clone();
        if (hasDrifted(id, *camera))
            camera->setParameters(m_parameters.at(id));
    }
    options.intrinsicMode = kAdjustDistortion;
    // Written as a negated `<=` so that an error that is not a number is refused too.
    if (!Bundle_Adjustment_Ceres(settings).adjust(held, options) ||
        !(rmsError(held, options) <= kMaxErrorGrowth * rmsError(scene, options)))
        return false;

    logOut() << "The photographs do not determine the focal length; it keeps its initial value.\n";
    scene = std::move(held);
    return true;
}
