#include "orientation/georeferencing/gcp_accuracy.h"

#include "core/median.h"
#include "multiview/solvers/similarity_estimation.h"
#include "orientation/georeferencing/k_permutations.h"
#include "sfm/bundle/bundle_operations.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <limits>
#include <span>

namespace {

/// Rotation, translation and scale.
constexpr double kSimilarityFreedoms = 7;
constexpr std::size_t kFewestToTellOutliers = 4;
/// The root mean square of the lengths of normal errors of three coordinates, over their median: the square root of
/// three over that of the median of the chi-squared distribution of three freedoms.
constexpr double kRootMeanSquarePerMiddleLength = 1.1260;
/// Up to this many GCPs the robust fit tries every three of them; of more it draws samples.
constexpr std::size_t kMostForEveryTriple = 30;
/// Three GCPs narrower than this share of their extent are taken as a line, which fixes no turn about it.
constexpr double kNarrowestTriple = 0.01;
/// A GCP agrees with the robust fit when its misfit is within this many times the spread of those that agree.
constexpr double kAgreementFactor = 3;
constexpr int kMostRefits = 10;
/// How seldom the GCPs that agree with the robust fit may meet it more closely by chance than the usual misfit taken
/// for them says, and the freedoms from which on their own middle misfit is taken: those of seven GCPs.
constexpr double kChanceOfCloserMeeting = 1e-4;
constexpr double kSettledFreedoms = 14;

void sortWorstFirst(std::vector<GcpDeviation>& deviations) {
    std::ranges::stable_sort(deviations, std::greater{}, [](const GcpDeviation& entry) { return entry.second.norm(); });
}

std::vector<double> misfitLengths(const multiview::Similarity3& fit, std::span<const multiview::Vec3> inScene,
                                  std::span<const multiview::Vec3> surveyed) {
    std::vector<double> lengths;
    for (std::size_t i = 0; i < inScene.size(); ++i)
        lengths.push_back((surveyed[i] - fit(inScene[i])).norm());
    return lengths;
}

template <class Values>
std::vector<Values> chosen(std::span<const Values> values, std::span<const std::size_t> indices) {
    std::vector<Values> result;
    for (const std::size_t index : indices)
        result.push_back(values[index]);
    return result;
}

/// The misfit to be expected of a GCP, as the root mean square of those of `agreeing`: a fit through a few points meets
/// them more closely than it meets the others, by as much as the freedoms it takes from them.
double spreadOf(const std::vector<double>& lengths, std::span<const std::size_t> agreeing) {
    const double freedoms = 3 * double(agreeing.size()) - kSimilarityFreedoms;
    double squares = 0;
    for (const std::size_t i : agreeing)
        squares += lengths[i] * lengths[i];
    return freedoms > 0 ? std::sqrt(3 * squares / freedoms) : 0;
}

/// How far the middle misfit of GCPs that agree with a fit, with so many freedoms left, may lie below the usual one,
/// but for one chance in `kChanceOfCloserMeeting`.
double closestByChance(double freedoms) {
    return std::sqrt(boost::math::quantile(boost::math::chi_squared(freedoms), kChanceOfCloserMeeting) / freedoms);
}

/// The misfit that is usual among the `agreeing` GCPs: the middle one of theirs, and with fewer freedoms left than
/// `kSettledFreedoms` raised by as much more as it may then lie below the usual one by chance. Of the few GCPs of a
/// hand-held receiver, three may meet almost exactly by chance, and the fit through them then misses the others by
/// many times that.
double usualMisfitOf(const std::vector<double>& lengths, std::span<const std::size_t> agreeing) {
    std::vector<double> theirs;
    for (const std::size_t i : agreeing)
        theirs.push_back(lengths[i]);
    const double freedoms = 3 * double(agreeing.size()) - kSimilarityFreedoms;
    const double middle = medianOf(std::move(theirs));
    if (!(freedoms > 0) || freedoms >= kSettledFreedoms)
        return middle;
    return middle * closestByChance(kSettledFreedoms) / closestByChance(freedoms);
}

/// The fit through three of the points under which the middle misfit of all of them is smallest. Three points fix a
/// similarity with two of their nine coordinates to spare, so a triple that holds a wrong point does not meet itself,
/// and the middle misfit may count the triple's own: of five points, two wrong ones are told from the three others,
/// which a rank beyond the sample, as a general least median takes, cannot.
std::optional<multiview::Similarity3> fitThroughBestTriple(std::span<const multiview::Vec3> inScene,
                                                           std::span<const multiview::Vec3> surveyed) {
    std::optional<multiview::Similarity3> best;
    double bestMiddle = std::numeric_limits<double>::infinity();
    KPermutations triples(inScene.size(), 3);
    do {
        const auto fit = multiview::fitSimilarity(chosen(inScene, triples.selection()),
                                                  chosen(surveyed, triples.selection()), kNarrowestTriple);
        if (!fit)
            continue;
        if (const double middle = medianOf(misfitLengths(*fit, inScene, surveyed)); middle < bestMiddle) {
            best = fit;
            bestMiddle = middle;
        }
    } while (triples.nextCombination());
    return best;
}

struct RobustPlacement {
    multiview::Similarity3 fit;
    /// Of every GCP, under `fit`.
    std::vector<double> lengths;
    /// The GCPs to which `fit` is fitted, ascending.
    std::vector<std::size_t> agreeing;
    /// The misfit to be expected of them.
    double usual = 0;
};

/// Starts from a fit that up to half of the points cannot pull, and fits again to those that agree with it until they
/// are the same: those whose misfit is within `kAgreementFactor` times the spread of the agreeing ones'.
std::optional<RobustPlacement> robustPlacement(std::span<const multiview::Vec3> inScene,
                                               std::span<const multiview::Vec3> surveyed) {
    const auto start = inScene.size() <= kMostForEveryTriple ? fitThroughBestTriple(inScene, surveyed)
                                                             : multiview::estimateSimilarity(inScene, surveyed);
    if (!start)
        return std::nullopt;
    RobustPlacement placement{*start, misfitLengths(*start, inScene, surveyed)};
    const double middle = medianOf(std::vector(placement.lengths));
    for (std::size_t i = 0; i < placement.lengths.size(); ++i)
        if (placement.lengths[i] <= middle)
            placement.agreeing.push_back(i);
    for (int round = 0; round < kMostRefits; ++round) {
        const double spread = spreadOf(placement.lengths, placement.agreeing);
        std::vector<std::size_t> next;
        for (std::size_t i = 0; i < placement.lengths.size(); ++i)
            if (placement.lengths[i] <= kAgreementFactor * spread)
                next.push_back(i);
        if (next == placement.agreeing)
            break;
        const auto refitted = multiview::fitSimilarity(chosen(inScene, next), chosen(surveyed, next), kNarrowestTriple);
        if (!refitted)
            break;
        placement = {*refitted, misfitLengths(*refitted, inScene, surveyed), std::move(next)};
    }
    placement.usual = usualMisfitOf(placement.lengths, placement.agreeing);
    return placement;
}

struct LocatedPairs {
    std::vector<std::uint64_t> ids;
    std::vector<multiview::Vec3> inScene;
    std::vector<multiview::Vec3> surveyed;
};

/// Of the located GCPs that are not validation points, in ascending id.
LocatedPairs locatedPairs(const GcpRecords& records, const GcpPriors& priors) {
    LocatedPairs pairs;
    for (const auto& [gcpId, point] : records)
        if (isLocated(point) && !priors.at(gcpId).control) {
            pairs.ids.push_back(gcpId);
            pairs.inScene.push_back(point.position);
            pairs.surveyed.push_back(priors.at(gcpId).position);
        }
    return pairs;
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
    std::vector<double> lengths;
    for (const auto& [gcpId, misfit] : misfits)
        lengths.push_back(misfit.norm());
    const double middle = medianOf(std::move(lengths));
    return std::max(kFinestDrawnAccuracy,
                    middle * kRootMeanSquarePerMiddleLength * std::sqrt(3 * double(misfits.size()) / freedoms));
}

Bundle::ById<double> accuraciesOf(const GcpPriors& priors, double drawn) {
    Bundle::ById<double> accuracies;
    for (const auto& [gcpId, prior] : priors)
        accuracies[gcpId] = prior.accuracy > 0 ? prior.accuracy : drawn;
    return accuracies;
}

GrossContradictions grossContradictions(const GcpRecords& records, const GcpPriors& priors,
                                        const Bundle::ById<double>& accuracies) {
    const auto [ids, inScene, surveyed] = locatedPairs(records, priors);
    if (ids.size() < kFewestToTellOutliers)
        return {};
    const auto robust = robustPlacement(inScene, surveyed);
    if (!robust)
        return {};

    const auto grossUnder = [&](const std::vector<double>& lengths, double usual) {
        std::vector<bool> gross;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto own = accuracies.find(ids[i]);
            const double tolerated = std::max(usual, own == accuracies.end() ? 0.0 : own->second);
            gross.push_back(lengths[i] > std::max(kGrossMisfitFactor * tolerated, kSmallestGrossMisfit));
        }
        return gross;
    };
    // The fit through the best three may tilt to meet a wrong point among them, most easily a wrong height, and so miss
    // a sound point far off by more than the wrong one. A point is gross only where the least squares fit of all those
    // not judged so, which no one of them tilts far, misses it so: the judgement is made again under that fit until it
    // holds.
    multiview::Similarity3 fit = robust->fit;
    std::vector<bool> gross = grossUnder(robust->lengths, robust->usual);
    for (int round = 0; round < kMostRefits && std::ranges::count(gross, true) > 0; ++round) {
        std::vector<std::size_t> rest;
        for (std::size_t i = 0; i < ids.size(); ++i)
            if (!gross[i])
                rest.push_back(i);
        const auto refitted = multiview::fitSimilarity(chosen<multiview::Vec3>(inScene, rest),
                                                       chosen<multiview::Vec3>(surveyed, rest), kNarrowestTriple);
        if (!refitted)
            break;
        const std::vector<double> lengths = misfitLengths(*refitted, inScene, surveyed);
        std::vector<bool> judged = grossUnder(lengths, usualMisfitOf(lengths, rest));
        fit = *refitted;
        if (judged == gross)
            break;
        gross = std::move(judged);
    }

    GrossContradictions found{.placement = fit};
    std::vector<GcpDeviation> grossOnes;
    for (std::size_t i = 0; i < ids.size(); ++i)
        (gross[i] ? grossOnes : found.worstFirst).emplace_back(ids[i], surveyed[i] - fit(inScene[i]));
    sortWorstFirst(grossOnes);
    sortWorstFirst(found.worstFirst);
    found.grossCount = grossOnes.size();
    found.worstFirst.insert(found.worstFirst.begin(), grossOnes.begin(), grossOnes.end());
    return found;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> swappedPair(const GcpRecords& records, const GcpPriors& priors) {
    auto [ids, inScene, surveyed] = locatedPairs(records, priors);
    if (ids.size() < kFewestToTellOutliers)
        return std::nullopt;
    const auto squaresOf = [&](const std::vector<multiview::Vec3>& targets) {
        const auto fit = multiview::fitSimilarity(inScene, targets, kNarrowestTriple);
        if (!fit)
            return std::numeric_limits<double>::infinity();
        double squares = 0;
        for (const double length : misfitLengths(*fit, inScene, targets))
            squares += length * length;
        return squares;
    };
    const double asListed = squaresOf(surveyed);
    std::optional<std::pair<std::uint64_t, std::uint64_t>> best;
    double bestSquares = asListed / kSwapGain;
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j) {
            if ((surveyed[i] - surveyed[j]).norm() < kSmallestGrossMisfit)
                continue;
            std::swap(surveyed[i], surveyed[j]);
            if (const double swapped = squaresOf(surveyed); swapped < bestSquares) {
                bestSquares = swapped;
                best = {ids[i], ids[j]};
            }
            std::swap(surveyed[i], surveyed[j]);
        }
    return best;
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
