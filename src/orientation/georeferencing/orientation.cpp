// The life of the job, the placing of the scene and its adjustment.
#include "orientation/georeferencing/orientation.h"

#include "core/log.h"
#include "core/text.h"
#include "orientation/georeferencing/adjustment_words.h"
#include "orientation/georeferencing/gcp_residuals.h"
#include "orientation/georeferencing/gross_marks.h"
#include "orientation/georeferencing/oriented_view.h"
#include "orientation/georeferencing/point_pairs.h"
#include "orientation/georeferencing/single_ray.h"
#include "orientation/georeferencing/turned_block.h"
#include "sfm/bundle/bundle_operations.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <ranges>

using multiview::Similarity3;

namespace {

/// How many GCPs are left out in turn, each in an adjustment of its own, to find the one that tore the block: the
/// search costs at most this many adjustments more, and only when the block tore.
constexpr std::size_t kMostTriesWhenTorn = 3;

// One GCP with a usable view is enough. The check is needed beside the placement, since telemetry
// alone can place the scene when not a single mark can be used.
bool isAnyObserved(const Bundle& bundle, const GcpRecords& records) {
    return std::ranges::any_of(records, [&](const auto& entry) { return !usableViews(bundle, entry.second).empty(); });
}

/// Those of validation points are left out: they take no part.
Bundle::ById<double> gcpAccuracies(const GcpPriors& priors, const Bundle::ById<double>& accuracies) {
    Bundle::ById<double> used;
    // The flag `control` is set for validation points, so the points that pass are those where it
    // is not set. An accuracy whose id has no prior throws from `at`.
    for (const auto& [gcpId, accuracy] : accuracies)
        if (!priors.at(gcpId).control)
            used[gcpId] = accuracy;
    return used;
}

// Sorts by the length of the misfit, longest first. The sort is stable, so points with equally
// long misfits keep the order that they had in `misfits`.
std::vector<GcpDeviation> worstFirst(const GcpVectors& misfits) {
    std::vector<GcpDeviation> sorted(misfits.begin(), misfits.end());
    std::ranges::stable_sort(sorted, std::greater{}, [](const GcpDeviation& entry) { return entry.second.norm(); });
    return sorted;
}

} // namespace

// Members are initialised in the order of their declaration: `m_imageSet` comes first because
// `storedScene()` reads it, and `m_bundle` comes before the two members that are filled from it.
// The body of the constructor must use `m_imageSet`, as the parameter has been moved from.
MorOrientation::MorOrientation(MorvaneImageSet::Ptr imageSet, QObject* parent)
    : QObject(parent),
      m_imageSet(std::move(imageSet)),
      m_inUse(photographsInUse(storedScene(), *m_imageSet, true)),
      m_bundle(storedScene().clone(true, true)),
      m_landmarksByView(m_bundle->landmarksPerView()),
      m_confirmedObservations(m_bundle->ground_control_points) {
    logNote() << "MorOrientation::init"
              << "isLocalCoordinateSystem() =" << m_bundle->local;
    // The confirmed set needs positions of its own in the scene's frame: `refresh` triangulates
    // only the merged set, but places the scene by the confirmed and identified ones.
    triangulateAll(scene(), m_confirmedObservations);
    refresh();
}

// The new ids are the indices of the list, so observations under old ids would attach to the wrong
// points; that is why everything is cleared first. The frame must be set before `refresh`, whose
// fit may turn to telemetry only when the frame is not local.
void MorOrientation::setGroundControlPoints(const std::vector<GroundControlPointInput>& points, bool local) {
    clear();
    m_bundle->ground_control_points.clear();
    m_bundle->ground_control_points_prior.clear();
    for (std::size_t id = 0; id < points.size(); ++id)
        m_bundle->ground_control_points_prior[id] = points[id];
    m_bundle->local = local;
    refresh();
}

void MorOrientation::replaceGroundControlPoints(const GcpReplacement& replacement, bool local) {
    // Taken out before anything is cleared, and held aside until the new priors and frame are in
    // place.
    GcpRecords kept = keptRecords(m_confirmedObservations, replacement);
    m_identifiedMarks.clear();
    m_mergedObservations.clear();
    m_bundle->ground_control_points.clear();
    m_bundle->ground_control_points_prior.clear();
    for (std::size_t id = 0; id < replacement.points.size(); ++id)
        m_bundle->ground_control_points_prior[id] = replacement.points[id];
    m_bundle->local = local;
    m_confirmedObservations = std::move(kept);
    // Marks that are still unknown survive the replacement, so they are identified anew, now
    // against the new points. This has to follow the new priors and the kept observations, and
    // precede `refresh`, which merges what was identified.
    identifyMarks();
    refresh();
}

// Starts over from the confirmed and identified sets, which is why edits made to the merged set
// alone are lost here. The fit leads from the scene to the project, so its inverse carries
// surveyed positions into the scene for the predictions. Without a fit the merged set simply has
// no predictions.
void MorOrientation::refresh() {
    m_mergedObservations = m_confirmedObservations;
    mergeRecords(m_identifiedMarks, m_mergedObservations);
    triangulateAll(scene(), m_mergedObservations);
    if (const auto placement = computeTransform(true, false))
        addPredictions(placement->inverse());
}

// A located point is already in the scene's frame and is used as it is; only one that is not
// located takes its surveyed position through the transform. The merged set must have a record for
// `gcpId`, or `at` throws.
Eigen::Vector3d MorOrientation::expectedPosition(std::uint64_t gcpId, const Similarity3& projectToScene) const {
    const BundleGroundControlPoint& point = m_mergedObservations.at(gcpId);
    return isLocated(point) ? point.position : projectToScene(groundControlPointPriors().at(gcpId).position);
}

// The oriented views are prepared once and then reused for every GCP, instead of once for each
// pair of GCP and view.
void MorOrientation::addPredictions(const Similarity3& projectToScene) {
    std::vector<std::pair<std::uint64_t, OrientedView>> views;
    for (const auto& [viewId, view] : scene().views)
        if (scene().isPoseAndIntrinsicDefined(view))
            views.emplace_back(viewId, OrientedView(scene(), viewId));

    for (const auto& [gcpId, prior] : groundControlPointPriors()) {
        // The subscript creates an empty record for a GCP that nobody has marked yet.
        // `expectedPosition` relies on that, as it looks the record up with `at`.
        auto& observations = m_mergedObservations[gcpId].observations;
        const Eigen::Vector3d position = expectedPosition(gcpId, projectToScene);
        // `insert` leaves an existing entry alone, so a prediction does not replace a mark in the
        // same view. Views for which `pixelOf` gives no pixel get none.
        for (const auto& [viewId, view] : views)
            if (const auto pixel = view.pixelOf(position))
                observations.insert({viewId, {.position = *pixel, .enabled = false, .automatic = true}});
    }
}

bool MorOrientation::estimateGcpPosition(BundleGroundControlPoint& point) const {
    const std::vector<std::uint64_t> views = usableViews(scene(), point);
    // No usable view goes the same way as two or more: `triangulateGcp` decides, and its answer is
    // returned. Only exactly one view takes the path by the landmarks.
    if (views.size() != 1)
        return triangulateGcp(scene(), point);
    const std::uint64_t viewId = views.front();
    const auto hit = intersectWithNearbyLandmarks(scene(), viewId, point.observations.at(viewId).position,
                                                  m_landmarksByView.at(viewId));
    // A miss resets the position to that of a new record, so no earlier estimate stays behind
    // looking like a result.
    point.position = hit.value_or(BundleGroundControlPoint().position);
    return hit.has_value();
}

std::optional<Similarity3> MorOrientation::computeTransform(bool includeValidation, bool useMerged) const {
    if (useMerged)
        return transformFrom(m_mergedObservations, includeValidation);
    // The merged set is bypassed here, so the confirmed and identified sets are paired with the
    // priors directly. `refresh` depends on this path, since it places the scene before the
    // predictions exist.
    PointPairs pairs;
    pairs.addGcps(m_confirmedObservations, groundControlPointPriors(), includeValidation);
    pairs.addGcps(m_identifiedMarks, groundControlPointPriors(), includeValidation);
    return completedFit(pairs);
}

std::optional<Similarity3> MorOrientation::transformFrom(const GcpRecords& records, bool includeValidation) const {
    PointPairs pairs;
    pairs.addGcps(records, groundControlPointPriors(), includeValidation);
    return completedFit(pairs);
}

std::optional<Similarity3> MorOrientation::completedFit(PointPairs& pairs) const {
    // Telemetry joins the GCPs instead of replacing them: with two located GCPs, the pairs of all
    // enabled, oriented photographs are added to those two, while three GCPs are fitted alone. In
    // a local frame the two would stay alone. The caller's `pairs` is extended in place.
    if (pairs.size() < PointPairs::kFewestForFit && !m_bundle->local) {
        for (const auto& [viewId, view] : scene().views)
            if (scene().isPoseAndIntrinsicDefined(view) && m_imageSet->metadata(viewId)->isEnabled())
                pairs.addTelemetry(scene(), view);
    }
    return pairs.fit();
}

// The confirmed record wins when both sets have located the point; a confirmed one that is not
// located falls through to the identified one. The pointer leads into a member map, so use it
// before those sets change.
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
    // Surveyed minus placed: a point surveyed at height 10.0 and placed at 9.8 gives +0.2. Points
    // that are not located get no entry, so a missing id means unknown and not zero.
    for (const auto& [gcpId, prior] : groundControlPointPriors())
        if (const BundleGroundControlPoint* point = locatedRecord(gcpId))
            errors[gcpId] = prior.position - placement->apply(point->position);
    return errors;
}

std::optional<Eigen::Vector3d> MorOrientation::telemetryToGcpOffset() const {
    if (m_bundle->local)
        return std::nullopt;
    PointPairs telemetry, gcps;
    for (const auto& [viewId, view] : storedScene().views)
        telemetry.addTelemetry(storedScene(), view);
    gcps.addGcps(m_mergedObservations, groundControlPointPriors(), true);
    // The side with enough pairs for a fit goes first. With 20 telemetry pairs and 2 GCPs that is
    // the telemetry; with 2 telemetry pairs and 5 GCPs the sides change places, and the sign is
    // turned so that the result still leads from telemetry to GCPs.
    if (telemetry.size() >= PointPairs::kFewestForFit && gcps.size() > 0)
        return meanOffset(telemetry, gcps);
    if (gcps.size() >= PointPairs::kFewestForFit && telemetry.size() > 0)
        return Eigen::Vector3d(-meanOffset(gcps, telemetry));
    return std::nullopt;
}

bool MorOrientation::adjust(const Approximator::HaltCheck& haltCheck) {
    logOut() << "telemetry to GCP offset:" << telemetryToGcpOffset().value_or(Eigen::Vector3d::Zero()) << '\n';
    // The result is kept because the residuals, the warnings and the text of the refusal are all
    // chosen by it later.
    m_lastResult = tryAdjustment(haltCheck, nullptr);
    return m_lastResult == GcpAdjustmentResult::Adjusted;
}

bool MorOrientation::adjust(Approximator::Proxy& progress) {
    constexpr std::uint64_t kSteps = 1'000'000;
    progress.setStatus(QCoreApplication::translate("MorOrientation", "adjusting_to_gcps"));
    logOut() << "telemetry to GCP offset:" << telemetryToGcpOffset().value_or(Eigen::Vector3d::Zero()) << '\n';
    // Halting and reporting both come from `progress`, so pausing or stopping that job reaches the
    // solver too.
    m_lastResult = tryAdjustment(Approximator::HaltCheck(progress), progress.stepper(kSteps));
    return m_lastResult == GcpAdjustmentResult::Adjusted;
}

GcpRecords MorOrientation::withoutGrossMarks() {
    const GcpPriors& priors = groundControlPointPriors();
    // No accuracy has been drawn yet, hence the 0 for points that bring none of their own. The fit
    // that wrong points do not pull is preferred for judging marks, because a plain fit would be
    // bent towards the very marks in question; the plain one serves only when the other gives no
    // placement.
    auto provisional = grossContradictions(m_mergedObservations, priors, accuraciesOf(priors, 0)).placement;
    if (!provisional)
        provisional = computeTransform(false, true);
    m_leftOutMarks = findGrossMarks(scene(), m_mergedObservations, priors, provisional);
    return withoutMarks(scene(), m_mergedObservations, m_leftOutMarks);
}

GcpAdjustmentResult MorOrientation::tryAdjustment(const Approximator::HaltCheck& haltCheck,
                                                  std::shared_ptr<Approximator::Stepper> progress) {
    // Clears what an earlier run found, so that an early return cannot leave old contradictions or
    // left-out marks to be reported with the new result.
    holdContradictions({}, 0, false);
    m_leftOutMarks.clear();
    if (!computeTransform(false, true) || !isAnyObserved(scene(), m_mergedObservations))
        return GcpAdjustmentResult::TooFewGcps;
    const GcpRecords used = withoutGrossMarks();
    // Fitted again, because leaving out marks can take away a point's location, and what remains
    // may be too little for a fit.
    const auto placement = transformFrom(used, false);
    if (!placement)
        return GcpAdjustmentResult::TooFewGcps;
    const GcpPriors& priors = groundControlPointPriors();
    const GcpVectors misfits = misfitsOf(used, priors, *placement);
    const auto gross = grossContradictions(used, priors, accuraciesOf(priors, 0));
    // Where the fit that the wrong points do not pull turns the block over too, the whole list is wrong, not a few.
    if (gross.placement && turnsBlockOver(*gross.placement))
        return GcpAdjustmentResult::TurnedOver;
    // Only the first `grossCount` entries are named in the refusal; the rest of the list is still
    // held, in order.
    if (gross.grossCount > 0) {
        holdContradictions(gross.worstFirst, gross.grossCount, false);
        return GcpAdjustmentResult::ContradictoryGcps;
    }
    if (const auto swapped = swappedPair(used, priors)) {
        std::vector<GcpDeviation> worst = worstFirst(misfits);
        // Brings the two swapped points to the front and keeps the order otherwise: 5, 2, 7, 1
        // with 1 and 2 swapped becomes 2, 1, 5, 7. The 2 passed below then names exactly this
        // pair.
        std::ranges::stable_partition(worst, [&](const GcpDeviation& entry) {
            return entry.first == swapped->first || entry.first == swapped->second;
        });
        holdContradictions(std::move(worst), 2, false);
        // Must follow `holdContradictions`, which sets the flag back to false.
        m_swapped = true;
        return GcpAdjustmentResult::ContradictoryGcps;
    }
    // Comes after the search for contradictions, so that a few wrong points are named as such
    // before the list as a whole is blamed.
    if (turnsBlockOver(*placement))
        return GcpAdjustmentResult::TurnedOver;
    // Both members are set before the solver runs: `findWhatTore` divides by `m_accuracies` when
    // the block tears.
    m_drawnAccuracy = accuracyFromMisfits(misfits);
    m_accuracies = accuraciesOf(priors, m_drawnAccuracy);

    // The solver works on a bundle of its own, so `m_bundle` stays as it was unless the result is
    // `Adjusted`. The left-out marks are measured again in the adjusted scene and written into the
    // bundle before it is copied, so that `apply` carries them along.
    Bundle adjusted;
    const GcpAdjustmentResult result =
        adjustedWith(adjusted, used, *placement, m_accuracies, haltCheck, std::move(progress));
    if (result == GcpAdjustmentResult::Adjusted) {
        m_leftOutMarks = measuredIn(adjusted, std::move(m_leftOutMarks));
        adjusted.gcp_adjustment = {.drawn_accuracy = m_drawnAccuracy, .left_out_marks = storedMarks(m_leftOutMarks)};
        m_bundle->copyFrom(adjusted);
    } else if (result == GcpAdjustmentResult::ContradictoryGcps)
        findWhatTore(used, gross.worstFirst.empty() ? worstFirst(misfits) : gross.worstFirst, haltCheck);
    return result;
}

GcpAdjustmentResult MorOrientation::adjustedWith(Bundle& adjusted, const GcpRecords& used, const Similarity3& placement,
                                                 const Bundle::ById<double>& accuracies,
                                                 const Approximator::HaltCheck& haltCheck,
                                                 std::shared_ptr<Approximator::Stepper> progress) const {
    // Each attempt starts from the stored scene, with only the frame and priors taken from the
    // working copy. A second `adjust`, or one of the attempts after a torn block, therefore does
    // not build on an earlier outcome.
    adjusted.copyFrom(storedScene());
    adjusted.local = m_bundle->local;
    adjusted.ground_control_points_prior = groundControlPointPriors();
    // Every camera is adjusted, but only the marks in photographs in use become control; the others come back after.
    adjusted.ground_control_points = used;
    for (auto& [gcpId, point] : adjusted.ground_control_points)
        std::erase_if(point.observations, [&](const auto& entry) { return !scene().isViewOriented(entry.first); });
    const GcpAdjustmentResult result =
        adjustToGcps(adjusted, m_imageSet->baseDirectory(), placement,
                     gcpAccuracies(groundControlPointPriors(), accuracies), haltCheck, std::move(progress));
    // Puts back the observations that were erased for the solver. `insert` adds only views that
    // are absent, so those that took part remain as the adjustment left them.
    for (const auto& [gcpId, point] : used)
        adjusted.ground_control_points.at(gcpId).observations.insert(point.observations.begin(),
                                                                     point.observations.end());
    return result;
}

void MorOrientation::findWhatTore(const GcpRecords& used, std::vector<GcpDeviation> robustMisfits,
                                  const Approximator::HaltCheck& haltCheck) {
    // A GCP pulls the block by its misfit over its accuracy: the one that pulls hardest in a fit that a few wrong
    // points do not pull is the likeliest to have torn it, where the provisional fit spreads its error over the others.
    const GcpPriors& priors = groundControlPointPriors();
    // Example: a misfit of 0.30 with an accuracy of 0.10 pulls with 3 and comes before a misfit of
    // 0.50 with an accuracy of 0.25, which pulls with 2, although the latter is longer.
    std::ranges::stable_sort(robustMisfits, std::greater{}, [&](const GcpDeviation& entry) {
        return entry.second.norm() / m_accuracies.at(entry.first);
    });
    // Nobody is named at first; a name is set only once leaving that GCP out has led to an
    // adjustment that holds.
    holdContradictions(std::move(robustMisfits), 0, true);
    for (const auto& [gcpId, misfit] : m_contradictions) {
        // Only attempts that reach the solver count. A GCP without which the scene cannot be
        // placed is passed over below and uses up no try.
        if (m_triedWhenTorn.size() == kMostTriesWhenTorn)
            break;
        GcpRecords without = used;
        without.erase(gcpId);
        const auto placement = transformFrom(without, false);
        if (!placement)
            continue;
        // Noted before the outcome is known, so that when every try fails the refusal can list all
        // that were left out.
        m_triedWhenTorn.push_back(gcpId);
        // The accuracy drawn for the others as it would be without it, as the user would then adjust them.
        const auto accuracies = accuraciesOf(priors, accuracyFromMisfits(misfitsOf(without, priors, *placement)));
        // This bundle is dropped after the try: it only shows whether the block holds without the
        // GCP. The caller still returns `ContradictoryGcps`, and the working copy does not change.
        Bundle adjusted;
        const GcpAdjustmentResult result = adjustedWith(adjusted, without, *placement, accuracies, haltCheck, nullptr);
        logNote() << "without" << priors.at(gcpId).name << "the adjustment gives" << int(result);
        if (result == GcpAdjustmentResult::Adjusted) {
            m_namedContradictions = 1;
            std::ranges::stable_partition(m_contradictions,
                                          [&](const GcpDeviation& entry) { return entry.first == gcpId; });
            return;
        }
    }
}

bool MorOrientation::turnsBlockOver(const Similarity3& placement) const {
    if (!::turnsBlockOver(scene(), m_landmarksByView, placement))
        return false;
    // Telemetry has no say in a local frame, so there is nothing to set against the finding.
    if (m_bundle->local)
        return true;
    // A camera that truly looks up from below, as under a bridge, has telemetry that places it so too.
    PointPairs telemetry;
    for (const auto& [viewId, view] : scene().views)
        if (scene().isPoseAndIntrinsicDefined(view) && m_imageSet->metadata(viewId)->isEnabled())
            telemetry.addTelemetry(scene(), view);
    const auto byTelemetry = telemetry.fit();
    // Without a fit by telemetry the finding stands. With one, it stands only if telemetry leaves
    // the block upright; where both turn it over, the cameras are taken to look up in earnest.
    return !byTelemetry || !::turnsBlockOver(scene(), m_landmarksByView, *byTelemetry);
}

// Resets all that the refusal reads, so a caller sets `m_swapped` or fills `m_triedWhenTorn`
// afterwards. The count is limited by the member, since the parameter is empty once moved: 2 named
// with one entry held becomes 1.
void MorOrientation::holdContradictions(std::vector<GcpDeviation> worstFirst, std::size_t named, bool blockTorn) {
    m_contradictions = std::move(worstFirst);
    m_blockTorn = blockTorn;
    m_swapped = false;
    m_triedWhenTorn.clear();
    m_namedContradictions = std::min(named, m_contradictions.size());
}

std::vector<MarkResidual> MorOrientation::markResiduals() const {
    // After a refusal the working copy does not hold the result of that run, so there are no
    // residuals to give for it.
    if (m_lastResult != GcpAdjustmentResult::Adjusted)
        return {};
    return ::markResiduals(*adjustedInUse());
}

Bundle::Ptr MorOrientation::adjustedInUse() const {
    return photographsInUse(*m_bundle, *m_imageSet, false);
}

QString MorOrientation::leftOutMarksNote() const {
    return ::leftOutMarksNote(*m_bundle, storedMarks(m_leftOutMarks));
}

std::vector<GcpDeviation> MorOrientation::residuals() const {
    return residualsOf(groundControlPointPriors(), groundControlPoints());
}

QStringList MorOrientation::adjustmentWarnings(double unitFactor, const QString& unitSymbol) const {
    if (m_lastResult != GcpAdjustmentResult::Adjusted)
        return {};
    return ::adjustmentWarnings(*adjustedInUse(), unitFactor, unitSymbol);
}

QString MorOrientation::adjustmentError(double unitFactor, const QString& unitSymbol) const {
    // The refusal comes first and decides: it is empty only after success, and then no note is
    // added either.
    QStringList lines{refusal(unitFactor, unitSymbol)};
    if (lines.front().isEmpty())
        return {};
    lines << leftOutMarksNote();
    // Points that a second photograph would have made usable may be what the adjustment lacked.
    GcpRecords used = m_mergedObservations;
    // Switched off in a copy, so that a point with two marks, one of which was left out, is listed
    // as marked in one photograph only. The merged set must still hold those marks, since `at`
    // throws otherwise.
    for (const GrossMark& mark : m_leftOutMarks)
        used.at(mark.gcpId).observations.at(mark.viewId).enabled = false;
    lines << oneMarkPointsNote(*m_bundle, ::oneMarkPoints(scene(), used));
    // Notes with nothing to say are empty strings and would show as blank lines.
    lines.removeAll(QString());
    return lines.join('\n');
}

std::vector<OneMarkPoint> MorOrientation::oneMarkPoints() const {
    return ::oneMarkPoints(scene(), m_mergedObservations);
}

std::vector<OneMarkPoint> MorOrientation::adjustedOneMarkPoints() const {
    return ::oneMarkPoints(*adjustedInUse(), groundControlPoints());
}

QString MorOrientation::refusal(double unitFactor, const QString& unitSymbol) const {
    switch (m_lastResult) {
    case GcpAdjustmentResult::TooFewGcps:
        return tr("too_few_gcps");
    case GcpAdjustmentResult::ContradictoryGcps: {
        QStringList named;
        // Lengths are held in project units and divided here: 0.5 with a `unitFactor` of 0.01 is
        // shown as 50.
        for (const auto& [gcpId, residual] : m_contradictions | std::views::take(m_namedContradictions))
            named << tr("contradicting_gcp")
                         .arg(groundControlPointPriors().at(gcpId).name,
                              plainNumber(residual.norm() / unitFactor, 2) + ' ' + unitSymbol);
        // The block tore and no single omission mended it, so the tried GCPs are listed together.
        // If none could be tried, the general text below has to do.
        if (m_blockTorn && named.isEmpty() && !m_triedWhenTorn.empty()) {
            QStringList tried;
            for (const std::uint64_t gcpId : m_triedWhenTorn)
                tried << groundControlPointPriors().at(gcpId).name;
            return tr("contradictory_gcps") + "\n" + tr("torn_without_each").arg(tried.join(", "));
        }
        if (named.isEmpty())
            return tr("contradictory_gcps");
        // Reads two names, which holds because the flag is set only together with a named pair.
        if (m_swapped)
            return tr("contradictory_gcps") + "\n" + tr("swapped_gcps").arg(named[0], named[1]);
        return tr("contradictory_gcps") + "\n" +
               tr(m_blockTorn ? "whole_without_gcp" : "gross_gcps").arg(named.join(", "));
    }
    case GcpAdjustmentResult::NoSolution:
        return tr("gcp_adjustment_failed");
    case GcpAdjustmentResult::TurnedOver:
        return tr("block_turned_over");
    case GcpAdjustmentResult::Adjusted:
        break;
    }
    return {};
}

// Does not look at the last result, so the caller must have seen `adjust` succeed.
void MorOrientation::apply() {
    m_imageSet->assignBundle(*m_bundle, false);
}

GcpRecords MorOrientation::marksToKeep() const {
    GcpRecords kept;
    // Only the observations are taken over; positions are worked out at the end, once the set is
    // complete.
    for (const auto& [gcpId, point] : m_confirmedObservations)
        kept[gcpId].observations = point.observations;
    // The review edits the merged set: its state holds for the marks, and its enabled predictions become marks.
    for (const auto& [gcpId, point] : m_mergedObservations)
        for (const auto& [viewId, seen] : point.observations) {
            const auto confirmed = m_confirmedObservations.find(gcpId);
            const bool isMark =
                confirmed != m_confirmedObservations.end() && confirmed->second.observations.contains(viewId);
            // A confirmed mark takes its reviewed state even when that is switched off, so
            // disabling it is remembered. A prediction enters only when enabled; one still
            // disabled is dropped, as it can be predicted again.
            if (isMark || (seen.enabled && seen.automatic))
                kept[gcpId].observations[viewId] = seen;
        }
    // The first loop makes a record for each confirmed GCP, even one without observations; such
    // records are taken out before triangulating.
    std::erase_if(kept, [](const auto& entry) { return entry.second.observations.empty(); });
    triangulateAll(scene(), kept);
    return kept;
}

namespace {

// Missing parameters count as a manual tag, so null equals an object of that kind. Sizes are
// compared along with the kind, so a circle and a square that both measure 0.2 still differ, and
// kinds without a size compare equal by having none.
bool sameTarget(const AbstractGCPParameters* a, const AbstractGCPParameters* b) {
    const auto kind = [](const AbstractGCPParameters* parameters) {
        return parameters ? parameters->kind() : AbstractGCPParameters::Kind::ManualTag;
    };
    const auto size = [](const AbstractGCPParameters* parameters) -> std::optional<double> {
        if (const auto* circle = dynamic_cast<const CircleGCPParameters*>(parameters))
            return circle->diameter;
        if (const auto* square = dynamic_cast<const SquareTagGCPParameters*>(parameters))
            return square->size;
        return std::nullopt;
    };
    return kind(a) == kind(b) && size(a) == size(b);
}

// Targets are compared by their content and not by their pointers. Numbers must match exactly, so
// even the smallest edit of a coordinate counts as a change.
bool samePriors(const GcpPriors& a, const GcpPriors& b) {
    return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
        return x.first == y.first && x.second.position == y.second.position && x.second.name == y.second.name &&
               x.second.control == y.second.control && x.second.accuracy == y.second.accuracy &&
               sameTarget(x.second.parameters.get(), y.second.parameters.get());
    });
}

// A GCP with an empty record equals one with no record at all, which matters because `marksToKeep`
// drops the empty ones. Located positions and the `automatic` flag are not compared, so a
// difference in these alone is no change.
bool sameObservations(const GcpRecords& a, const GcpRecords& b) {
    const auto nonEmpty = [](const GcpRecords& records) {
        return records | std::views::filter([](const auto& entry) { return !entry.second.observations.empty(); });
    };
    return std::ranges::equal(nonEmpty(a), nonEmpty(b), [](const auto& x, const auto& y) {
        return x.first == y.first &&
               std::ranges::equal(x.second.observations, y.second.observations, [](const auto& p, const auto& q) {
                   return p.first == q.first && p.second.position == q.second.position &&
                          p.second.enabled == q.second.enabled;
               });
    });
}

} // namespace

bool MorOrientation::hasMarksToKeep() const {
    const Bundle& stored = storedScene();
    // The marks come last because `marksToKeep` triangulates; a changed frame or list of points
    // settles the answer without it.
    return stored.local != m_bundle->local ||
           !samePriors(stored.ground_control_points_prior, groundControlPointPriors()) ||
           !sameObservations(stored.ground_control_points, marksToKeep());
}

void MorOrientation::keepMarks() {
    Bundle& stored = *m_imageSet->bundle();
    GcpRecords kept = marksToKeep();
    stored.local = m_bundle->local;
    stored.ground_control_points_prior = groundControlPointPriors();
    stored.ground_control_points = std::move(kept);
    // What the last adjustment found no longer describes these marks.
    stored.gcp_adjustment = {};
    // Emitted after all fields are written, so that a slot called directly finds points, frame and
    // marks that belong together.
    Q_EMIT stored.posesPriorChanged();
    Q_EMIT stored.bundleChanged();
}
