// The life of the job, the placing of the scene and its adjustment.
#include "orientation/georeferencing/orientation.h"

#include "core/log.h"
#include "orientation/georeferencing/oriented_view.h"
#include "orientation/georeferencing/point_pairs.h"
#include "orientation/georeferencing/single_ray.h"
#include "sfm/bundle/bundle_operations.h"

#include <QDebug>

using multiview::Similarity3;

namespace {

/// The bending of a block explains a few hundredths. Beyond this, names or coordinates were mixed up.
constexpr double kMaxRelativeMisfit = 0.1;

bool isAnyObserved(const Bundle& bundle, const GcpRecords& records) {
    return std::ranges::any_of(records, [&](const auto& entry) { return !usableViews(bundle, entry.second).empty(); });
}

bool contradictEachOther(const GcpRecords& records, const GcpPriors& priors, const Similarity3& placement) {
    PointPairs pairs;
    pairs.addGcps(records, priors, false);
    return pairs.size() >= PointPairs::kFewestForFit && pairs.relativeMisfit(placement) > kMaxRelativeMisfit;
}

} // namespace

MorOrientation::MorOrientation(MorvaneImageSet::Ptr imageSet, QObject* parent)
    : QObject(parent),
      m_imageSet(std::move(imageSet)),
      m_bundle(scene().clone(true, true)),
      m_landmarksByView(m_bundle->landmarksPerView()),
      m_confirmedObservations(m_bundle->ground_control_points) {
    logNote() << "MorOrientation::init"
              << "isLocalCoordinateSystem() =" << m_bundle->local;
    triangulateAll(scene(), m_confirmedObservations);
    refresh();
}

void MorOrientation::setGroundControlPoints(const std::vector<GroundControlPointInput>& points, bool local) {
    clear();
    m_bundle->ground_control_points.clear();
    m_bundle->ground_control_points_prior.clear();
    for (std::size_t id = 0; id < points.size(); ++id)
        m_bundle->ground_control_points_prior[id] = points[id];
    m_bundle->local = local;
    refresh();
}

void MorOrientation::refresh() {
    m_mergedObservations = m_confirmedObservations;
    mergeRecords(m_identifiedMarks, m_mergedObservations);
    triangulateAll(scene(), m_mergedObservations);
    if (const auto placement = computeTransform(true, false))
        addPredictions(placement->inverse());
}

Eigen::Vector3d MorOrientation::expectedPosition(std::uint64_t gcpId, const Similarity3& projectToScene) const {
    const BundleGroundControlPoint& point = m_mergedObservations.at(gcpId);
    return isLocated(point) ? point.position : projectToScene(groundControlPointPriors().at(gcpId).position);
}

void MorOrientation::addPredictions(const Similarity3& projectToScene) {
    std::vector<std::pair<std::uint64_t, OrientedView>> views;
    for (const auto& [viewId, view] : scene().views)
        if (scene().isPoseAndIntrinsicDefined(view))
            views.emplace_back(viewId, OrientedView(scene(), viewId));

    for (const auto& [gcpId, prior] : groundControlPointPriors()) {
        auto& observations = m_mergedObservations[gcpId].observations;
        const Eigen::Vector3d position = expectedPosition(gcpId, projectToScene);
        for (const auto& [viewId, view] : views)
            if (const auto pixel = view.pixelOf(position))
                observations.insert({viewId, {.position = *pixel, .enabled = false, .automatic = true}});
    }
}

bool MorOrientation::estimateGcpPosition(BundleGroundControlPoint& point) const {
    const std::vector<std::uint64_t> views = usableViews(scene(), point);
    if (views.size() != 1)
        return triangulateGcp(scene(), point);
    const std::uint64_t viewId = views.front();
    const auto hit = intersectWithNearbyLandmarks(scene(), viewId, point.observations.at(viewId).position,
                                                  m_landmarksByView.at(viewId));
    point.position = hit.value_or(BundleGroundControlPoint().position);
    return hit.has_value();
}

std::optional<Similarity3> MorOrientation::computeTransform(bool includeValidation, bool useMerged) const {
    PointPairs pairs;
    pairs.addGcps(useMerged ? m_mergedObservations : m_confirmedObservations, groundControlPointPriors(),
                  includeValidation);
    if (!useMerged)
        pairs.addGcps(m_identifiedMarks, groundControlPointPriors(), includeValidation);
    if (pairs.size() < PointPairs::kFewestForFit && !m_bundle->local) {
        for (const auto& [viewId, view] : scene().views)
            if (scene().isPoseAndIntrinsicDefined(view) && m_imageSet->metadata(viewId)->isEnabled())
                pairs.addTelemetry(scene(), view);
    }
    return pairs.fit();
}

const BundleGroundControlPoint* MorOrientation::locatedRecord(std::uint64_t gcpId) const {
    for (const GcpRecords* records : {&m_confirmedObservations, &m_identifiedMarks})
        if (const auto found = records->find(gcpId); found != records->end() && isLocated(found->second))
            return &found->second;
    return nullptr;
}

Bundle::ById<Eigen::Vector3d> MorOrientation::estimatedGcpErrors() const {
    const auto placement = computeTransform(true, false);
    if (!placement)
        return {};
    Bundle::ById<Eigen::Vector3d> errors;
    for (const auto& [gcpId, prior] : groundControlPointPriors())
        if (const BundleGroundControlPoint* point = locatedRecord(gcpId))
            errors[gcpId] = prior.position - placement->apply(point->position);
    return errors;
}

std::optional<Eigen::Vector3d> MorOrientation::telemetryToGcpOffset() const {
    if (m_bundle->local)
        return std::nullopt;
    PointPairs telemetry, gcps;
    for (const auto& [viewId, view] : scene().views)
        telemetry.addTelemetry(scene(), view);
    gcps.addGcps(m_mergedObservations, groundControlPointPriors(), true);
    if (telemetry.size() >= PointPairs::kFewestForFit && gcps.size() > 0)
        return meanOffset(telemetry, gcps);
    if (gcps.size() >= PointPairs::kFewestForFit && telemetry.size() > 0)
        return Eigen::Vector3d(-meanOffset(gcps, telemetry));
    return std::nullopt;
}

bool MorOrientation::adjust(const Approximator::HaltCheck& haltCheck) {
    logOut() << "telemetry to GCP offset:" << telemetryToGcpOffset().value_or(Eigen::Vector3d::Zero()) << '\n';
    m_lastResult = tryAdjustment(haltCheck);
    return m_lastResult == GcpAdjustmentResult::Adjusted;
}

GcpAdjustmentResult MorOrientation::tryAdjustment(const Approximator::HaltCheck& haltCheck) {
    const auto placement = computeTransform(false, true);
    if (!placement || !isAnyObserved(scene(), m_mergedObservations))
        return GcpAdjustmentResult::TooFewGcps;
    if (contradictEachOther(m_mergedObservations, groundControlPointPriors(), *placement))
        return GcpAdjustmentResult::ContradictoryGcps;

    Bundle adjusted;
    adjusted.copyFrom(scene());
    adjusted.local = m_bundle->local;
    adjusted.ground_control_points_prior = groundControlPointPriors();
    adjusted.ground_control_points = m_mergedObservations;
    const GcpAdjustmentResult result = adjustToGcps(adjusted, m_imageSet->baseDirectory(), *placement, haltCheck);
    if (result == GcpAdjustmentResult::Adjusted)
        m_bundle->copyFrom(adjusted);
    return result;
}

QString MorOrientation::adjustmentError() const {
    switch (m_lastResult) {
    case GcpAdjustmentResult::TooFewGcps:
        return tr("too_few_gcps");
    case GcpAdjustmentResult::ContradictoryGcps:
        return tr("contradictory_gcps");
    case GcpAdjustmentResult::NoSolution:
        return tr("gcp_adjustment_failed");
    case GcpAdjustmentResult::Adjusted:
        break;
    }
    return {};
}

void MorOrientation::apply() {
    m_imageSet->assignBundle(*m_bundle, false);
}
