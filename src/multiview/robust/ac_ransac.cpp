/*
 * Scores the errors of a model by how unlikely chance is to produce them, and picks the threshold
 * that makes them least likely. The constructor tabulates the part that depends only on the number
 * of inliers, so that rate needs one pass over the errors and one over the bins. All of it is in
 * logarithms, since the factorials would overflow.
 */
#include "multiview/robust/ac_ransac.h"

#include <array>
#include <bit>
#include <numbers>

namespace multiview {

namespace {

/// No measurement is better than this, and without a floor a repeated point would outweigh any real model.
constexpr float kMinSquaredError = 0.1f * 0.1f;
constexpr float kMaxSquaredError = 1e10f;

/// The exponent and the top three bits of a float's mantissa: eight bins for each doubling.
constexpr std::uint32_t binOf(float squaredError) {
    // Positive floats sort like their bit patterns, so bins ascend with the error. An error of 1
    // falls in bin 1016 - 962 = 54. Anything below the floor could wrap around, so callers must
    // raise it first.
    constexpr int kDroppedBits = 20;
    return (std::bit_cast<std::uint32_t>(squaredError) >> kDroppedBits) -
           (std::bit_cast<std::uint32_t>(kMinSquaredError) >> kDroppedBits);
}

struct Bin {
    Index count = 0;
    float largest = 0;
};

} // namespace

Chance Chance::nearLine(double width, double height) {
    // The points within e of a line fill at most a strip 2e wide and as long as the diagonal.
    return {2 * std::hypot(width, height) / (width * height), 1};
}

Chance Chance::nearPoint(double width, double height) {
    return {std::numbers::pi / (width * height), 2};
}

FalseAlarms::FalseAlarms(std::size_t count, int sampleSize, int maxModels, Chance chance, double maxError)
    : m_logTests(count + 1),
      m_sampleSize(sampleSize),
      m_chance(chance),
      m_maxSquaredError(float(std::min<double>(maxError * maxError, kMaxSquaredError))) {
    std::vector<double> logFactorial(count + 1);
    for (std::size_t i = 2; i <= count; ++i)
        logFactorial[i] = logFactorial[i - 1] + std::log(double(i));
    const auto logChoose = [&](std::size_t n, std::size_t k) {
        return logFactorial[n] - logFactorial[k] - logFactorial[n - k];
    };
    // `count` must exceed `sampleSize`, which acRansac checks before it builds this.
    const double logModels = std::log(double(maxModels) * double(count - m_sampleSize));
    for (std::size_t inliers = m_sampleSize; inliers <= count; ++inliers)
        m_logTests[inliers] = logModels + logChoose(count, inliers) + logChoose(inliers, m_sampleSize);
}

FalseAlarms::Rating FalseAlarms::rate(std::span<const float> squaredErrors) const {
    std::array<Bin, binOf(kMaxSquaredError) + 1> bins{};
    for (const float error : squaredErrors) {
        // Infinite and NaN errors fail this test, and the cap keeps the index inside the array.
        if (error <= m_maxSquaredError) {
            const float floored = std::max(error, kMinSquaredError);
            Bin& bin = bins[binOf(floored)];
            bin = {bin.count + 1, std::max(bin.largest, floored)};
        }
    }

    Rating best;
    std::size_t inliers = 0;
    const double logAtOnePixel = std::log(m_chance.atOnePixel);
    for (const Bin& bin : bins) {
        inliers += bin.count;
        if (bin.count == 0 || inliers <= m_sampleSize)
            continue;
        // The half is there because the bin holds a squared error.
        const double logChance = logAtOnePixel + 0.5 * m_chance.dimensions * std::log(bin.largest);
        // The sample's own points fit by construction and are no evidence, so they are left out of
        // the exponent.
        const double logFalseAlarms = m_logTests[inliers] + double(inliers - m_sampleSize) * logChance;
        if (logFalseAlarms < best.logFalseAlarms)
            best = {logFalseAlarms, inliers, std::min(bin.largest, m_maxSquaredError)};
    }
    return best;
}

} // namespace multiview
