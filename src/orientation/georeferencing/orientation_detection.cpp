// How a job runs the target detectors over its photographs.
#include "core/progress/approximator.h"
#include "image/raster/image_worker_graph.h"
#include "orientation/georeferencing/gcp_outliers.h"
#include "orientation/georeferencing/orientation.h"
#include "orientation/georeferencing/oriented_view.h"
#include "orientation/targets/target_detector.h"

#include <opencv2/core/mat.hpp>

#include <functional>

using multiview::Similarity3;
using namespace TargetDetectors;

namespace {

/// Of a target that lies level at `position` in the scene; `size` is in project units.
double expectedTargetSizeInPixels(const OrientedView& view, const Similarity3& projectToScene,
                                  const Eigen::Vector3d& position, double size) {
    const auto pixelAt = [&](double east, double north) {
        return view.camera.project(view.pose.apply(position + projectToScene.applyToVector({east, north, 0})));
    };
    const auto reach = [&](double east, double north) { return (pixelAt(east, north) - pixelAt(0, 0)).norm(); };
    return (reach(-size, 0) + reach(size, 0) + reach(0, -size) + reach(0, size)) / 4;
}

/// Of the observations that disagree with the others, disables those that `isDetected` says a detector made or
/// predicted. The user's own marks stay as they are: the adjustment judges them, and names those that it leaves out.
void disableDetectedOutliers(const Bundle& bundle, const GcpPriors& priors, GcpRecords& records,
                             const std::function<bool(std::uint64_t gcpId, std::uint64_t viewId)>& isDetected) {
    OutlierObservations outliers = findOutlierObservations(bundle, records);
    for (auto& [gcpId, viewIds] : outliers)
        std::erase_if(viewIds, [&](std::uint64_t viewId) { return !isDetected(gcpId, viewId); });
    std::erase_if(outliers, [](const auto& entry) { return entry.second.empty(); });
    disableObservations(bundle, priors, outliers, records);
}

} // namespace

void MorOrientation::detectAutomaticTargets(Approximator::Proxy& progress) {
    std::set<GcpDetectorType> types;
    for (const auto& [gcpId, prior] : groundControlPointPriors())
        if (auto detector = makeAutomaticDetector(prior.parameters.get())) {
            const GcpDetectorType type = detector->detectorType();
            types.insert(type);
            m_automaticDetectors.try_emplace(type, std::move(detector));
        }

    GcpRecords detected;
    for (const GcpDetectorType type : types) {
        const PixelsByView found = m_automaticDetectors.at(type)->detect(scene(), m_imageSet->baseDirectory(),
                                                                         groundControlPointPriors(), &progress);
        for (const auto& [viewId, pixels] : found)
            for (const auto& [gcpId, pixel] : pixels)
                detected[gcpId].observations[viewId].position = {pixel.x(), pixel.y()};
    }
    const GcpRecords before = m_confirmedObservations;
    mergeRecords(detected, m_confirmedObservations);
    disableDetectedOutliers(
        scene(), groundControlPointPriors(), m_confirmedObservations, [&](std::uint64_t gcpId, std::uint64_t viewId) {
            const auto point = before.find(gcpId);
            const bool marked = point != before.end() && point->second.observations.contains(viewId) &&
                                point->second.observations.at(viewId).enabled;
            return !marked;
        });
    for (const auto& [gcpId, point] : detected)
        estimateGcpPosition(m_confirmedObservations.at(gcpId));
    refresh();
}

void MorOrientation::detectSemiAutomaticTargets(Approximator::Proxy& progress) {
    const std::optional<Similarity3> placement = computeTransform(false, false);
    if (!placement || !hasTargetKind(GcpDetectionKind::SemiAutomatic))
        return;
    std::vector<std::uint64_t> viewIds = observedViews();
    std::erase_if(viewIds, [this](std::uint64_t viewId) { return !scene().isViewOriented(viewId); });

    ImageWorkerGraph<cv::Mat> graph;
    graph.workerConcurrency = kUnlimitedConcurrency;
    graph.setImageIds(std::move(viewIds));
    graph.worker = [&](WorkerInputMessage<cv::Mat>& input) {
        refineTargetsInImage(input.image, input.viewId, placement->inverse(), progress);
    };
    graph.run(scene(), m_imageSet->baseDirectory(), &progress);

    disableDetectedOutliers(scene(), groundControlPointPriors(), m_mergedObservations,
                            [this](std::uint64_t gcpId, std::uint64_t viewId) {
                                return m_mergedObservations.at(gcpId).observations.at(viewId).automatic;
                            });
    triangulateAll(scene(), m_mergedObservations);
}

// Runs for several views at once, so it changes the observations of its own view and never the maps that hold them.
// A target that is found moves its mark onto it, and enables a prediction; the user's own marks stay as they are where
// none is found, whatever the kind of target, and only predictions are switched off.
void MorOrientation::refineTargetsInImage(const cv::Mat& image, std::uint64_t viewId, const Similarity3& projectToScene,
                                          const Approximator::Proxy& progress) {
    const OrientedView view(scene(), viewId);
    for (auto& [gcpId, point] : m_mergedObservations) {
        const AbstractGCPParameters* parameters = groundControlPointPriors().at(gcpId).parameters.get();
        const auto detector = makeSemiAutomaticDetector(parameters);
        if (!detector || !point.observations.contains(viewId))
            continue;
        progress.checkHalt();
        BundleGroundControlPointObservation& seen = point.observations.at(viewId);
        const TargetRequest request{{seen.position.x(), seen.position.y()},
                                    expectedTargetSizeInPixels(view, projectToScene,
                                                               expectedPosition(gcpId, projectToScene),
                                                               detector->targetSize(*parameters))};
        const auto hits = detector->detectInRegion(image, {{gcpId, request}});
        const auto hit = hits.find(gcpId);
        if (hit != hits.end() && hit->second.found) {
            seen.position = {hit->second.pixel.x(), hit->second.pixel.y()};
            seen.enabled = seen.enabled || seen.automatic;
        } else if (seen.automatic) {
            seen.enabled = false;
        }
    }
}
