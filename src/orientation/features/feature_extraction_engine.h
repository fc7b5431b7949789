#pragma once

#include "core/settings/feature_defaults.h"
#include "multiview/features/feature_extractor.h"
#include "orientation/features/feature_store.h"

#include <functional>

namespace Approximator {
class Proxy;
}

/// Finds the features of every enabled photograph and stores them. A photograph that is not a readable JPEG file gets
/// no feature files, and the run goes on.
class FeatureExtractionEngine {
public:
    /// `images` must outlive the engine, and the folder must exist.
    FeatureExtractionEngine(const MorvaneImageSet& images, const QDir& featuresFolder)
        : m_images(images), m_store(featuresFolder) {}

    void setMaxFeatures(int count) { m_maxFeatures = std::size_t(std::max(count, 0)); }
    /// Fewer run at once when the free memory does not hold that many, but always one.
    void setThreadCount(std::uint64_t count) { m_threadCount = count; }
    void setFeaturesLevel(int level) { m_level = multiview::FeaturesLevel(level); }
    /// There is no extractor for a GPU: each device's share of the work goes to one more on the CPU.
    void setGpuDevices(std::vector<std::uint32_t> devices) { m_gpuDevices = std::move(devices); }

    /// Called with each photograph's view and the count of its features once they are stored, from the threads that
    /// extract them, which may call it together.
    using FeaturesFound = std::function<void(std::uint64_t viewId, std::size_t features)>;
    void setFeaturesFound(FeaturesFound found) { m_featuresFound = std::move(found); }

    /// Throws `StopError`, and `std::runtime_error` when a file cannot be written.
    void run(Approximator::Proxy& progress) const;

    /// How many photographs `run` works on at once with so many bytes of memory free: no more than fit (in three
    /// quarters of it, and in 3.5 GiB) and have a thread (of the thread count and of the calling task arena), and no
    /// more than it takes to finish in as few rounds as those would.
    std::size_t extractorCount(std::uint64_t freeMemory) const;

private:
    const MorvaneImageSet& m_images;
    FeatureStore m_store;
    std::size_t m_maxFeatures = kDefaultMaxFeatures;
    std::uint64_t m_threadCount = 1;
    multiview::FeaturesLevel m_level = multiview::FeaturesLevel::Normal;
    std::vector<std::uint32_t> m_gpuDevices;
    FeaturesFound m_featuresFound;
};
