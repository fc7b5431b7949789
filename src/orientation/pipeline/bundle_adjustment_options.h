#pragma once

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
    int maxFeatures = 20000;                                               ///< For each photograph.
    int featuresLevel = 1;                                                 ///< 1 normal, 2 high, 3 extreme.
    std::shared_ptr<AbstractPairSelector> pairSelector;                    ///< Must be set.
};
