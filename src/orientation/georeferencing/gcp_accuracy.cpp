#include "orientation/georeferencing/gcp_accuracy.h"

#include "core/median.h"
#include "multiview/solvers/similarity_estimation.h"
#include "sfm/bundle/bundle_operations.h"

#include <algorithm>

namespace {

/// Rotation, translation and scale.
constexpr double kSimilarityFreedoms = 7;
constexpr std::size_t kFewestToTellOutliers = 4;

void sortWorstFirst(std::vector<GcpDeviation>& deviations) {
    std::ranges::stable_sort(deviations, std::greater{}, [](const GcpDeviation& entry) { return entry.second.norm(); });
}

} // namespace

GcpVectors misfitsOf(const GcpRecords& records, const GcpPriors& priors, const multiview::Similarity3& placement) {
    GcpVectors misfits;
    for (const auto& [gcpId, point] : records) {
        const BundleGroundControlPointPrior& prior = priors.at(gcpId);
        if (isLocated(point) && !prior.control)
            misfits[gcpId] = prior.position - placement(point.position);
    }
    return misfits;
}

double accuracyFromMisfits(const GcpVectors& misfits) {
    const double freedoms = 3 * double(misfits.size()) - kSimilarityFreedoms;
    if (freedoms <= 0)
        return kFinestDrawnAccuracy;
    double squares = 0;
    for (const auto& [gcpId, misfit] : misfits)
        squares += misfit.squaredNorm();
    // The variance of one coordinate, times the three of a length.
    return std::max(kFinestDrawnAccuracy, std::sqrt(3 * squares / freedoms));
}

Bundle::ById<double> accuraciesOf(const GcpPriors& priors, double drawn) {
    Bundle::ById<double> accuracies;
    for (const auto& [gcpId, prior] : priors)
        accuracies[gcpId] = prior.accuracy > 0 ? prior.accuracy : drawn;
    return accuracies;
}

GrossContradictions grossContradictions(const GcpRecords& records, const GcpPriors& priors,
                                        const Bundle::ById<double>& accuracies) {
    std::vector<std::uint64_t> ids;
    std::vector<multiview::Vec3> inScene, surveyed;
    for (const auto& [gcpId, point] : records)
        if (isLocated(point) && !priors.at(gcpId).control) {
            ids.push_back(gcpId);
            inScene.push_back(point.position);
            surveyed.push_back(priors.at(gcpId).position);
        }
    if (ids.size() < kFewestToTellOutliers)
        return {};
    const auto robust = multiview::estimateSimilarity(inScene, surveyed);
    if (!robust)
        return {};

    GrossContradictions found;
    std::vector<double> lengths;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        found.worstFirst.emplace_back(ids[i], surveyed[i] - (*robust)(inScene[i]));
        lengths.push_back(found.worstFirst.back().second.norm());
    }
    sortWorstFirst(found.worstFirst);
    const double usual = medianOf(std::move(lengths));
    const auto isGross = [&](const GcpDeviation& entry) {
        const auto own = accuracies.find(entry.first);
        const double tolerated = std::max(usual, own == accuracies.end() ? 0.0 : own->second);
        return entry.second.norm() > std::max(kGrossMisfitFactor * tolerated, kSmallestGrossMisfit);
    };
    const auto rest = std::ranges::stable_partition(found.worstFirst, isGross);
    found.grossCount = std::size_t(rest.begin() - found.worstFirst.begin());
    return found;
}

std::vector<GcpDeviation> residualsOf(const GcpPriors& priors, const GcpRecords& estimates) {
    std::vector<GcpDeviation> residuals;
    for (const auto& [gcpId, prior] : priors)
        if (const auto estimate = estimates.find(gcpId); estimate != estimates.end() && isLocated(estimate->second))
            residuals.emplace_back(gcpId, prior.position - estimate->second.position);
    sortWorstFirst(residuals);
    return residuals;
}

std::vector<FocalLengthChange> focalLengthChanges(const Bundle& adjusted) {
    std::vector<FocalLengthChange> changes;
    for (const auto& [cameraId, prior] : adjusted.intrinsics_prior) {
        const auto camera = adjusted.intrinsics.find(cameraId);
        if (camera == adjusted.intrinsics.end() || !camera->second.camera || !prior.camera)
            continue;
        const double tagged = prior.camera->parameters().front();
        const double focal = camera->second.camera->parameters().front();
        if (tagged > 0 && std::abs(focal / tagged - 1) > kOveradjustedFocalChange)
            changes.push_back({cameraId, tagged, focal});
    }
    return changes;
}
