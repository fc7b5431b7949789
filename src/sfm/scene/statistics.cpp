/*
 * Reduces lists of values and reprojection residuals to a few figures. Residuals are not stored:
 * ReprojectionErrorSum keeps a count and two running sums, from which stats derives the mean and
 * the RMS at the end. Printing goes through the same functions that return the figures.
 */
#include "sfm/scene/statistics.h"

#include "core/log.h"
#include "core/median.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace multiview::sfm {

std::optional<ValueSummary> summarizeValues(std::vector<double> values) {
    // The minimum and maximum of an empty range are undefined, and the mean would divide by zero.
    if (values.empty())
        return std::nullopt;
    const auto [min, max] = std::ranges::minmax(values);
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    return ValueSummary{min, max, mean, medianOf(values)};
}

void printValueSummary(std::vector<double> values) {
    if (const auto summary = summarizeValues(std::move(values)))
        logOut() << "\n\t min: " << summary->min << "\n\t mean: " << summary->mean << "\n\t median: " << summary->median
                 << "\n\t max: " << summary->max << '\n';
}

void ReprojectionErrorSum::add(const Vec2& residual) {
    ++m_count;
    m_lengths += residual.norm();
    m_squares += residual.squaredNorm();
}

ReprojectionErrorStats ReprojectionErrorSum::stats() const {
    // A NaN count makes both figures NaN. Otherwise, residuals of lengths 3 and 4 give a mean of
    // 3.5 and an RMS of sqrt(25 / 2), about 3.54.
    const double count = empty() ? std::numeric_limits<double>::quiet_NaN() : double(m_count);
    return {std::sqrt(m_squares / count), m_lengths / count};
}

ReprojectionErrorSum sumReprojectionErrors(const SfM_Data& scene) {
    // Each view is looked up once here instead of once for each observation. Views without a pose
    // or a camera hold an empty optional, and their observations are skipped below.
    std::map<Index, std::optional<PosedCamera>> cameras;
    for (const auto& [id, view] : scene.views)
        cameras.emplace(id,
                        hasPoseAndIntrinsic(scene, view.get()) ? std::optional(posedCamera(scene, id)) : std::nullopt);

    ReprojectionErrorSum sum;
    for (const auto& [id, landmark] : scene.structure)
        for (const auto& [viewId, observation] : landmark.observations)
            if (const auto& camera = cameras.at(viewId))
                sum.add(camera->residualInMotion(landmark.X, observation.x));
    return sum;
}

void printReprojectionStatistics(const SfM_Data& scene) {
    const ReprojectionErrorSum sum = sumReprojectionErrors(scene);
    if (!sum.empty())
        logOut() << "mean reprojection euclidian error:" << sum.stats().mean
                 << "\nmean reprojection RMS error:" << sum.stats().rms << '\n';
}

} // namespace multiview::sfm
