#include "orientation/georeferencing/gcp_residuals.h"

#include "core/text.h"

#include <algorithm>

namespace {

/// A millionth of the unit shown (a micrometre where it is the metre): a residual that exceeds its accuracy by less is
/// not told apart.
constexpr int kMostDecimals = 6;

struct SquareSums {
    std::size_t count = 0;
    double plan = 0;
    double height = 0;

    void add(const Eigen::Vector3d& residual) {
        ++count;
        plan += residual.head<2>().squaredNorm();
        height += residual.z() * residual.z();
    }

    ResidualRms rms() const {
        if (count == 0)
            return {};
        const double n = double(count);
        return {count, std::sqrt(plan / n), std::sqrt(height / n), std::sqrt((plan + height) / n)};
    }
};

} // namespace

GcpResidualSummary summarizeResiduals(const GcpPriors& priors, const GcpRecords& estimates) {
    SquareSums gcps, validation;
    for (const auto& [gcpId, prior] : priors) {
        const auto estimate = estimates.find(gcpId);
        if (estimate == estimates.end() || !isLocated(estimate->second))
            continue;
        (prior.control ? validation : gcps).add(prior.position - estimate->second.position);
    }
    return {gcps.rms(), validation.rms()};
}

int residualDecimals(double residual, double accuracy, int fewest) {
    if (!(residual > accuracy))
        return fewest;
    return decimalsApart(residual, accuracy, fewest, std::max(fewest, kMostDecimals));
}
