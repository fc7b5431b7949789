/// How well the ground control points (GCPs) agree with the scene and with each other, and how far each may lie from
/// where it was surveyed. Lengths are in project units; a misfit or a residual is the surveyed position minus the one
/// that the scene gives.
#pragma once

#include "multiview/camera/similarity3.h"
#include "orientation/georeferencing/gcp_records.h"

#include <optional>
#include <utility>
#include <vector>

/// By GCP id.
using GcpVectors = Bundle::ById<Eigen::Vector3d>;
/// A GCP id with its misfit or residual, as lists hold them worst first.
using GcpDeviation = std::pair<std::uint64_t, Eigen::Vector3d>;

/// No drawn accuracy is finer than this: the closed-form fit of a few sharp GCPs can leave almost nothing.
inline constexpr double kFinestDrawnAccuracy = 0.01;
/// A GCP contradicts the others grossly when a robust fit misses it by this many times the misfit that is usual among
/// those that agree with the fit, or its own accuracy, and by at least `kSmallestGrossMisfit`, and the least squares
/// fit of all those not judged so misses it so too. With few GCPs the usual misfit is taken larger than theirs, as
/// three of them may meet almost exactly by chance.
inline constexpr double kGrossMisfitFactor = 10;
inline constexpr double kSmallestGrossMisfit = 1;

/// The located GCPs that are not validation points, with their misfit once the scene is moved by `placement`.
GcpVectors misfitsOf(const GcpRecords& records, const GcpPriors& priors, const multiview::Similarity3& placement);

/// The accuracy that a closed-form fit suggests for GCPs whose list gives none: the root mean square length that normal
/// errors with the middle misfit length have, spread over the degrees of freedom that the similarity leaves, and at
/// least `kFinestDrawnAccuracy`; from the middle, so that a few wrong points do not loosen it for the others, as they
/// would the root mean square of the misfits themselves. With no freedom left, as with fewer than three GCPs,
/// `kFinestDrawnAccuracy`.
double accuracyFromMisfits(const GcpVectors& misfits);

/// The accuracy of each prior: its own, or `drawn` where it has none.
Bundle::ById<double> accuraciesOf(const GcpPriors& priors, double drawn);

/// The located GCPs that are not validation points, with their misfit from a fit that a few wrong points do not pull,
/// that of all but the gross ones: first the `grossCount` that contradict the others grossly, then the others, each
/// part worst first.
struct GrossContradictions {
    std::vector<GcpDeviation> worstFirst;
    std::size_t grossCount = 0;
    /// The robust fit, from the scene to project coordinates.
    std::optional<multiview::Similarity3> placement;
};

/// `accuracies` holds the accuracy of each GCP whose list gives one. None is gross with fewer than four points, where
/// they cannot be told apart.
GrossContradictions grossContradictions(const GcpRecords& records, const GcpPriors& priors,
                                        const Bundle::ById<double>& accuracies);

/// Two GCPs swapped in the list fit each other's marks: the closed-form fit of all GCPs leaves less than a
/// `kSwapGain`th of its sum of squared misfits once their surveyed positions change places. A swap of points a few
/// times as far apart as the usual misfit shows so, where neither stands out from the fit as gross.
inline constexpr double kSwapGain = 3;

/// The two located GCPs, not validation points, whose swap fits best, where it fits so much better; at least
/// `kSmallestGrossMisfit` apart.
std::optional<std::pair<std::uint64_t, std::uint64_t>> swappedPair(const GcpRecords& records, const GcpPriors& priors);

/// Every located GCP and validation point of `estimates`, worst first, with its residual.
std::vector<GcpDeviation> residualsOf(const GcpPriors& priors, const GcpRecords& estimates);

/// A camera whose focal length moved away from the one that its photographs' tags give.
struct FocalLengthChange {
    std::uint64_t cameraId = 0;
    double tagged = 0;   ///< In pixels.
    double adjusted = 0; ///< In pixels.
};

/// The cameras of `adjusted` whose focal length differs from their prior by more than `kOveradjustedFocalChange` of
/// the prior, in ascending id.
std::vector<FocalLengthChange> focalLengthChanges(const Bundle& adjusted);
