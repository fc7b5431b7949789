#include "orientation/georeferencing/gcp_residuals.h"

namespace {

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
