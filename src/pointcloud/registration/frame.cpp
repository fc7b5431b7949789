#include "pointcloud/registration/frame.h"

#include "geometry/primitives/box.h"

#include <tbb/parallel_for.h>

#include <algorithm>

namespace {

constexpr double kLossScalePerMedian = 1.5;
/// For clouds that match point for point. In metres.
constexpr double kLeastLossScale = 1e-6;
constexpr std::uint32_t kUnmatched = std::numeric_limits<std::uint32_t>::max();

std::vector<std::size_t> resample(std::size_t count, double percentage) {
    std::vector<std::size_t> samples;
    const double wanted = std::floor(std::min(percentage, 100.0) / 100 * static_cast<double>(count));
    const double rate = wanted / static_cast<double>(count);
    for (std::size_t index = 0; index < count && wanted > 0; ++index)
        if (static_cast<double>(index) * rate >= static_cast<double>(samples.size()))
            samples.push_back(index);
    return samples;
}

} // namespace

Frame::Frame(MorvaneCloud& cloud, double samplingPercentage, const Eigen::Vector3d& offset)
    : pose(Eigen::Translation3d(offset)),
      m_cloud(cloud),
      m_samples(resample(cloud.size(), samplingPercentage)),
      m_tree({cloud, m_samples}) {
    for (const std::size_t index : m_samples)
        m_bounds.extend(cloud.point(index).position().cast<double>());
}

Frame::Neighbour Frame::findCorrespondences(const Frame& other, double maxDistance,
                                            const Approximator::Base& progress) const {
    const Eigen::Isometry3d toOther = other.pose.inverse() * pose;
    const Eigen::AlignedBox3d reach(other.m_bounds.min().array() - maxDistance,
                                    other.m_bounds.max().array() + maxDistance);
    if (!reach.intersects(transformBoundingBox(m_bounds, toOther)))
        return {};
    const auto placeOf = [&](std::uint32_t sample) -> Eigen::Vector3d {
        return toOther * samples()[sample].position().cast<double>();
    };

    const auto order = m_tree.spatialOrder();
    Neighbour neighbour{std::vector<Correspondence>(order.size())};
    tbb::parallel_for(std::size_t{0}, order.size(), [&](std::size_t i) {
        progress.checkHalt();
        const Eigen::Vector3d place = placeOf(order[i]);
        const auto nearest =
            reach.contains(place) ? other.m_tree.nearestWithin(place.cast<float>(), maxDistance) : std::nullopt;
        neighbour.correspondences[order[i]] = {order[i], nearest.value_or(kUnmatched)};
    });
    std::erase_if(neighbour.correspondences, [](const Correspondence& pair) { return pair.target == kUnmatched; });
    neighbour.correspondences.shrink_to_fit();
    if (neighbour.correspondences.empty())
        return neighbour;

    std::vector<float> distances(neighbour.correspondences.size());
    tbb::parallel_for(std::size_t{0}, distances.size(), [&](std::size_t i) {
        const auto [source, target] = neighbour.correspondences[i];
        distances[i] = (placeOf(source).cast<float>() - other.samples()[target].position()).norm();
    });
    const auto median = distances.begin() + std::ssize(distances) / 2;
    std::ranges::nth_element(distances, median);
    neighbour.lossScale = std::max(kLossScalePerMedian * *median, kLeastLossScale);
    return neighbour;
}
