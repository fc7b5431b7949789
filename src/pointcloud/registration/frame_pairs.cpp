#include "pointcloud/registration/frame_pairs.h"

#include <tbb/parallel_for_each.h>

#include <algorithm>

namespace {

constexpr double kLossScalePerMedian = 1.5;
/// For clouds that match point for point. In metres.
constexpr double kLeastLossScale = 1e-6;
/// Three standard deviations, in medians of the absolute value.
constexpr double kNoisePerMedian = 4.5;
/// A median needs no more.
constexpr std::size_t kMostMeasured = 100'000;

/// How far apart the two points of a correspondence are.
class Gaps {
public:
    Gaps(const Frames& frames, const FramePair& pair)
        : m_source(frames[pair.source]->samples()),
          m_target(frames[pair.target]->samples()),
          m_toTarget(frames[pair.target]->pose.inverse() * frames[pair.source]->pose) {}

    double distance(const Frame::Correspondence& match) const { return gap(match).norm(); }
    double residual(const Frame::Correspondence& match) const {
        return std::abs(gap(match).dot(m_target[match.target].normal().cast<double>()));
    }

private:
    Eigen::Vector3d gap(const Frame::Correspondence& match) const {
        return m_toTarget * m_source[match.source].position().cast<double>() -
               m_target[match.target].position().cast<double>();
    }

    const PointSubset& m_source;
    const PointSubset& m_target;
    Eigen::Isometry3d m_toTarget;
};

/// Over the correspondences of all `pairs` together; 0 without any finite value.
double medianOf(const Frames& frames, std::span<const FramePair> pairs,
                double (Gaps::*measure)(const Frame::Correspondence&) const) {
    std::size_t count = 0;
    for (const FramePair& pair : pairs)
        count += pair.correspondences.size();
    std::vector<double> values;
    for (const FramePair& pair : pairs) {
        const Gaps gaps(frames, pair);
        for (std::size_t i = 0; i < pair.correspondences.size(); i += count / kMostMeasured + 1)
            if (const double value = (gaps.*measure)(pair.correspondences[i]); std::isfinite(value))
                values.push_back(value);
    }
    const auto median = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, median);
    return values.empty() ? 0 : *median;
}

} // namespace

std::vector<FramePair> findPairs(const Frames& frames, double maxDistance, const Approximator::Base& progress) {
    std::vector<FramePair> pairs;
    for (std::size_t source = 1; source < frames.size(); ++source) {
        for (std::size_t target = 0; target < frames.size(); ++target) {
            if (target == source)
                continue;
            if (auto found = frames[source]->findCorrespondences(*frames[target], maxDistance, progress);
                !found.empty())
                pairs.push_back({source, target, std::move(found)});
        }
    }
    return pairs;
}

void vetPairs(const Frames& frames, std::span<FramePair> pairs, double gate) {
    // The noise is judged from all pairs, because two clouds that merely touch have nothing but false matches.
    const double limit = std::max(gate, kNoisePerMedian * medianOf(frames, pairs, &Gaps::residual));
    tbb::parallel_for_each(pairs.begin(), pairs.end(), [&](FramePair& pair) {
        pair.lossScale = std::max(kLossScalePerMedian * medianOf(frames, {&pair, 1}, &Gaps::distance), kLeastLossScale);
        const Gaps gaps(frames, pair);
        std::erase_if(pair.correspondences, [&](const auto& match) { return gaps.residual(match) > limit; });
    });
}
