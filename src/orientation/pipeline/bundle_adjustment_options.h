#pragma once

#include "core/platform/system.h"
#include "core/settings/feature_defaults.h"
#include "core/settings/fields.h"
#include "orientation/pairs/pair_selector.h"

#include <QThread>

#include <cstdint>
#include <memory>

struct ApplicationSettings;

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
    std::int64_t maxThreads = allowedCoreCount(); ///< Of feature extraction.
    int maxFeatures = kDefaultMaxFeatures;
    int featuresLevel = int(FeaturesLevel::Normal);     ///< A `FeaturesLevel`.
    std::shared_ptr<AbstractPairSelector> pairSelector; ///< Must be set.
};

/// Takes the limits of feature extraction that the user set in the settings dialog (threads, features, level): a
/// bundle adjustment of the window starts from them, one of a script from the defaults.
void applyApplicationLimits(MorBundleAdjustmentOptions& options, const ApplicationSettings& settings);

/// The limits of feature extraction. The mode, the pairs and the use of telemetry are chosen otherwise. No thread at
/// all leaves the photographs to the devices' extractors, or to one thread where there is no device; more threads than
/// the machine runs at once are refused.
template <class Record, class Visit>
requires IsRecord<Record, MorBundleAdjustmentOptions>
void visitFields(Record& record, Visit&& visit) {
    static const MorBundleAdjustmentOptions defaults;
    visit("maxFeatures", record.maxFeatures, defaults.maxFeatures, FieldLimits{.least = 1000, .most = 250'000});
    visit("maxThreads", record.maxThreads, defaults.maxThreads,
          FieldLimits{.least = 0, .most = double(QThread::idealThreadCount())});
    visit("featuresLevel", record.featuresLevel, defaults.featuresLevel, FieldLimits{});
}
