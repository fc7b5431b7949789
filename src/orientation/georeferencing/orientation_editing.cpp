// What the user does to the observations of a job.
#include "orientation/exports/gcp_observation_file.h"
#include "orientation/georeferencing/mark_assignment.h"
#include "orientation/georeferencing/orientation.h"
#include "orientation/georeferencing/oriented_view.h"
#include "sfm/bundle/bundle_operations.h"

namespace {

constexpr std::size_t kMaxUnknownMarks = 4;

// New marks are appended at the back, so erasing from the front drops the oldest: five marks with
// a count of 4 lose the first. A count of 0 empties the list.
void keepNewest(std::vector<BundleGroundControlPoint>& marks, std::size_t count) {
    if (marks.size() > count)
        marks.erase(marks.begin(), marks.end() - std::ptrdiff_t(count));
}

// A pixel recorded in this view wins over a projection of the mark's position. Nothing for a view
// without a pose or camera, or when the position falls outside the photograph.
std::optional<Eigen::Vector2d> pixelOfMark(const Bundle& bundle, const BundleGroundControlPoint& mark,
                                           const std::uint64_t viewId) {
    if (const auto seen = mark.observations.find(viewId); seen != mark.observations.end())
        return seen->second.position;
    if (!bundle.isPoseAndIntrinsicDefined(bundle.views.at(viewId)))
        return std::nullopt;
    return OrientedView(bundle, viewId).pixelOf(mark.position);
}

} // namespace

void MorOrientation::setObservation(std::uint64_t gcpId, std::uint64_t viewId, const QPointF& pixel) {
    BundleGroundControlPoint& point = m_confirmedObservations[gcpId];
    // Replaces the whole observation, so whatever an earlier one at this view held besides its
    // pixel returns to the defaults.
    point.observations[viewId] = {.position = {pixel.x(), pixel.y()}};
    // The position has to be current before identifyMarks(), which takes the located confirmed
    // points as anchors.
    estimateGcpPosition(point);
    identifyMarks();
    refresh();
}

void MorOrientation::clearGcpMarks(std::uint64_t gcpId) {
    m_confirmedObservations.erase(gcpId);
    identifyMarks();
    refresh();
}

void MorOrientation::clear() {
    m_unknownMarks.clear();
    m_confirmedObservations.clear();
    m_identifiedMarks.clear();
    m_mergedObservations.clear();
}

bool MorOrientation::hasEnabledObservation(std::uint64_t gcpId) const {
    const auto point = m_confirmedObservations.find(gcpId);
    return point != m_confirmedObservations.end() &&
           std::ranges::any_of(point->second.observations, [](const auto& entry) { return entry.second.enabled; });
}

// Disabled marks and those of `gcpId` itself do not count, and a confirmed mark is returned before
// an identified one. A click exactly kSameTargetPixels away is no match.
std::optional<std::uint64_t> MorOrientation::otherMarkAt(std::uint64_t gcpId, std::uint64_t viewId,
                                                         const QPointF& pixel) const {
    const Eigen::Vector2d clicked(pixel.x(), pixel.y());
    for (const GcpRecords* records : {&m_confirmedObservations, &m_identifiedMarks})
        for (const auto& [otherId, point] : *records) {
            const auto seen = point.observations.find(viewId);
            if (otherId != gcpId && seen != point.observations.end() && seen->second.enabled &&
                (seen->second.position - clicked).norm() < kSameTargetPixels)
                return otherId;
        }
    return std::nullopt;
}

bool MorOrientation::loadObservations(const QString& path) {
    // A read that fails returns before clear(), so the marks of the job stay.
    if (!readGcpObservations(*m_bundle, path, &m_skippedLines))
        return false;
    clear();
    m_confirmedObservations = m_bundle->ground_control_points;
    for (auto& [id, point] : m_confirmedObservations)
        estimateGcpPosition(point);
    refresh();
    return true;
}

void MorOrientation::addUnknownMark(std::uint64_t viewId, const QPointF& pixel) {
    BundleGroundControlPoint mark;
    mark.observations[viewId].position = {pixel.x(), pixel.y()};
    estimateGcpPosition(mark);
    m_unknownMarks.push_back(std::move(mark));
    keepNewest(m_unknownMarks, kMaxUnknownMarks);
    identifyMarks();
    refresh();
}

// Assigns the located unknown marks to ground control points that have no located record yet, with
// the confirmed points as anchors. The result is rebuilt from nothing on each call, so it has to
// run again after a change to either kind of mark.
void MorOrientation::identifyMarks() {
    m_identifiedMarks.clear();
    PointPairs anchors;
    anchors.addGcps(m_confirmedObservations, groundControlPointPriors(), true);
    std::vector<std::uint64_t> candidateIds;
    std::vector<Eigen::Vector3d> candidates;
    for (const auto& [gcpId, prior] : groundControlPointPriors())
        if (!locatedRecord(gcpId)) {
            candidateIds.push_back(gcpId);
            candidates.push_back(prior.position);
        }
    // There cannot be more marks than points left to name: with four marks and two candidates the
    // two oldest are dropped for good, and with no candidate all are.
    keepNewest(m_unknownMarks, candidates.size());

    std::vector<BundleGroundControlPoint> marks;
    // Marks without a position take no part but stay in m_unknownMarks.
    std::ranges::copy_if(m_unknownMarks, std::back_inserter(marks), isLocated);
    std::vector<Eigen::Vector3d> positions;
    std::ranges::transform(marks, std::back_inserter(positions), &BundleGroundControlPoint::position);
    const std::vector<std::size_t> assignment = assignMarks(anchors, positions, candidates);
    // assignment[i] is the index of the candidate for marks[i], and candidateIds runs parallel to
    // candidates: an assignment of {2, 0} gives marks[0] to candidateIds[2]. An empty assignment
    // identifies nothing.
    for (std::size_t i = 0; i < assignment.size(); ++i)
        m_identifiedMarks[candidateIds[assignment[i]]] = marks[i];
}

std::vector<QPointF> MorOrientation::unknownMarkPositions(std::uint64_t viewId) const {
    if (!m_identifiedMarks.empty())
        return {};
    std::vector<QPointF> pixels;
    for (const BundleGroundControlPoint& mark : m_unknownMarks)
        if (const auto pixel = pixelOfMark(scene(), mark, viewId))
            pixels.emplace_back(pixel->x(), pixel->y());
    return pixels;
}

// Marks that were not identified are discarded along with the rest.
void MorOrientation::confirmUnknownMarks() {
    mergeRecords(m_identifiedMarks, m_confirmedObservations);
    // A record that was there without a position must not stay a candidate for the next marks.
    for (const auto& [gcpId, mark] : m_identifiedMarks)
        estimateGcpPosition(m_confirmedObservations.at(gcpId));
    m_unknownMarks.clear();
    m_identifiedMarks.clear();
}

void MorOrientation::clearUnknownMarks() {
    m_unknownMarks.clear();
    m_identifiedMarks.clear();
    refresh();
}

// Changes the merged record alone, not m_confirmedObservations, and triangulates this one point
// again. The brackets create a point or view that is missing.
void MorOrientation::setObservationEnabled(std::uint64_t gcpId, std::uint64_t viewId, bool enabled) {
    BundleGroundControlPoint& point = m_mergedObservations[gcpId];
    point.observations[viewId].enabled = enabled;
    triangulateGcp(scene(), point);
}

void MorOrientation::setObservationPosition(std::uint64_t gcpId, std::uint64_t viewId, const QPointF& pixel) {
    BundleGroundControlPoint& point = m_mergedObservations[gcpId];
    // Only the pixel changes here; the enabled and automatic flags keep their values, unlike in
    // setObservation().
    point.observations[viewId].position = {pixel.x(), pixel.y()};
    triangulateGcp(scene(), point);
}

void MorOrientation::updateManualTargets() {
    if (hasTargetKind(GcpDetectionKind::Manual))
        triangulateAll(scene(), m_mergedObservations);
}

bool MorOrientation::hasTargetKind(GcpDetectionKind kind) const {
    return std::ranges::any_of(m_mergedObservations, [&](const auto& entry) {
        return groundControlPointPriors().at(entry.first).detectionKind() == kind;
    });
}

// The set names a view once however many points it shows, in ascending order; disabled
// observations count too.
std::vector<std::uint64_t> MorOrientation::observedViews() const {
    std::set<std::uint64_t> views;
    for (const auto& [gcpId, point] : m_mergedObservations)
        for (const auto& [viewId, seen] : point.observations)
            views.insert(viewId);
    return {views.begin(), views.end()};
}

bool MorOrientation::exportObservations(const QString& path) const {
    return writeGcpObservations(*m_bundle, m_mergedObservations, path);
}
