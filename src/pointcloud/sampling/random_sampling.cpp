/*
 * Draws a sample in one pass over the cloud, after a first pass that counts the points taking
 * part. The indices therefore come out in order and without duplicates.
 */
#include "pointcloud/sampling/random_sampling.h"

#include <algorithm>
#include <random>

void PointCloudRandomSampling::setPercentage(double percentage) {
    if (m_cloud)
        m_sampleCount =
            percentage > 0 ? static_cast<std::uint64_t>(m_cloud->size() * std::min(percentage, 100.0) / 100) : 0;
}

std::vector<std::size_t> PointCloudRandomSampling::run() const {
    if (!m_cloud)
        throw std::runtime_error("Error filtering PointCloud");
    const auto classes = PointClassFilter::fromSelection(m_classes);
    const auto takesPart = [&](const PointXYZRGBL& point) { return classes.accepts(point); };
    std::uint64_t left = std::ranges::count_if(*m_cloud, takesPart);
    const std::uint64_t count = std::min(m_sampleCount, left);

    // Taking each point with the chance wanted / left makes all subsets equally likely, and needs no shuffle.
    std::mt19937_64 random(m_seed ? *m_seed : std::random_device{}());
    std::vector<std::size_t> indices;
    indices.reserve(count);
    // For 2 of 3 points, the first is taken with chance 2/3; if it is refused, both others are
    // certain. This certainty ends the loop before the index can leave the cloud.
    for (std::size_t index = 0; indices.size() < count; ++index)
        if (takesPart(m_cloud->point(index)) &&
            std::uniform_int_distribution<std::uint64_t>(0, --left)(random) < count - indices.size())
            indices.push_back(index);
    return indices;
}
