/*
 * Samples a cloud evenly, indexes the samples in a tree, and matches them with another frame's
 * samples under the current poses. Matching works in the other frame's local coordinates, so a
 * change of pose needs no new tree.
 */
#include "pointcloud/registration/frame.h"

#include "geometry/primitives/box.h"

#include <tbb/parallel_for.h>

#include <algorithm>

namespace {

// Free as a mark, since `PointTree` admits at most this many points and positions start at 0.
constexpr std::uint32_t kUnmatched = std::numeric_limits<std::uint32_t>::max();

// Takes an index whenever its share of the wanted number reaches the number taken: 25 % of 10
// wants 2 and gives 0 and 5. Without the test of `wanted`, index 0 would be taken even at 0 %.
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

// The tree points into `m_samples`, which must therefore be declared before it and stay unchanged.
Frame::Frame(MorvaneCloud& cloud, double samplingPercentage, const Eigen::Vector3d& offset)
    : pose(Eigen::Translation3d(offset)),
      m_cloud(cloud),
      m_samples(resample(cloud.size(), samplingPercentage)),
      m_tree({cloud, m_samples}) {
    for (const std::size_t index : m_samples)
        m_bounds.extend(cloud.point(index).position().cast<double>());
}

std::vector<Frame::Correspondence> Frame::findCorrespondences(const Frame& other, double maxDistance,
                                                              const Approximator::Base& progress) const {
    const Eigen::Isometry3d toOther = other.pose.inverse() * pose;
    const Eigen::AlignedBox3d reach(other.m_bounds.min().array() - maxDistance,
                                    other.m_bounds.max().array() + maxDistance);
    // Spares distant clouds the search of every sample.
    if (!reach.intersects(transformBoundingBox(m_bounds, toOther)))
        return {};

    const auto order = m_tree.spatialOrder();
    std::vector<Correspondence> found(order.size());
    tbb::parallel_for(std::size_t{0}, order.size(), [&](std::size_t i) {
        progress.checkHalt();
        const Eigen::Vector3d place = toOther * samples()[order[i]].position().cast<double>();
        const auto nearest =
            reach.contains(place) ? other.m_tree.nearestWithin(place.cast<float>(), maxDistance) : std::nullopt;
        // Stored by position, so tasks never share a slot and the result follows sample order.
        found[order[i]] = {order[i], nearest.value_or(kUnmatched)};
    });
    std::erase_if(found, [](const Correspondence& pair) { return pair.target == kUnmatched; });
    found.shrink_to_fit();
    return found;
}
