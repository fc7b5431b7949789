#pragma once

#include "core/settings/feature_defaults.h"
#include "orientation/pairs/pair_selector.h"

#include <QThread>

#include <memory>

/// How photographs are oriented.
struct MorBundleAdjustmentOptions {
    /// Whether the scene is finally adjusted with the telemetry's positions as observations.
    enum class OrientateWithTelemetryData {
        Always = 0,
        Never = 1,
        Automatic = 2, ///< When their mean precision is better than 10.
    };

    std::vector<std::uint32_t> gpuDevices;
    /// Both together are the hybrid mode, in which the incremental engine starts from the global result.
    bool useGlobal = true;
    bool useIncremental = false;
    OrientateWithTelemetryData orientateWithTelemetry = OrientateWithTelemetryData::Automatic;
    std::uint64_t maxThreads = std::uint64_t(QThread::idealThreadCount()); ///< Of feature extraction.
    int maxFeatures = kDefaultMaxFeatures;
    int featuresLevel = int(FeaturesLevel::Normal);     ///< A `FeaturesLevel`.
    std::shared_ptr<AbstractPairSelector> pairSelector; ///< Must be set.
};
