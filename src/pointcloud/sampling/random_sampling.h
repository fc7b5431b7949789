#pragma once

#include "project/cloud/cloud.h"

#include <optional>

/// Picks shown points of a cloud at random: differently in each run, or, once seeded, the same points of the same cloud
/// in every run.
class PointCloudRandomSampling {
public:
    explicit PointCloudRandomSampling(const MorvaneCloud* cloud = nullptr) : m_cloud(cloud) {}

    void setCloud(const MorvaneCloud* cloud) { m_cloud = cloud; }
    const MorvaneCloud* cloud() const { return m_cloud; }
    void setCount(std::uint64_t count) { m_sampleCount = count; }
    std::uint64_t count() const { return m_sampleCount; }
    /// Sets the count to a share of all shown points, rounded down. Does nothing without a cloud.
    void setPercentage(double percentage);
    /// Until this is called, all classes take part.
    void setClasses(const std::set<std::uint8_t>& classes) { m_classes = classes; }
    /// Until this is called, each run draws its seed from the system's random device.
    void setSeed(std::uint64_t seed) { m_seed = seed; }

    /// Ascending indices: as many as the count, or all there are. Throws `std::runtime_error` without a cloud.
    std::vector<std::size_t> run() const;

private:
    const MorvaneCloud* m_cloud;
    std::uint64_t m_sampleCount = 1'000'000;
    std::optional<std::set<std::uint8_t>> m_classes;
    std::optional<std::uint64_t> m_seed;
};
