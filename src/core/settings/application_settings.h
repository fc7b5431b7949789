/// The program's own options. Any thread may read them; only the settings dialog writes them.
#pragma once

#include "core/settings/core_settings.h"

#include <QMetaType>

#include <map>

struct ApplicationSettings {
    struct GpuEntry {
        QString displayName = CoreSettings::kGpuDisplayName.defaultValue();
        bool enabled = CoreSettings::kGpuEnabled.defaultValue();
    };

    bool autosave = CoreSettings::kAutosave.defaultValue();
    bool usageReporting = CoreSettings::kUsageReporting.defaultValue();
    QString clientId = CoreSettings::kClientId.defaultValue();
    int decimalPlacesCad = CoreSettings::kDecimalPlacesCad.defaultValue();
    /// By device key. A device without an entry counts as enabled.
    std::map<QString, GpuEntry> gpus;
    int bundleAdjustmentMaxThreads = CoreSettings::kBundleAdjustmentMaxThreads.defaultValue();
    int bundleAdjustmentMaxFeatures = CoreSettings::kBundleAdjustmentMaxFeatures.defaultValue();
    /// A `FeaturesLevel`.
    int bundleAdjustmentDetectLevel = CoreSettings::kBundleAdjustmentDetectLevel.defaultValue();
    int reconstructionMaxThreads = CoreSettings::kReconstructionMaxThreads.defaultValue();

    /// The process-wide record, loaded on first use.
    static ApplicationSettings& instance();

    /// What is not stored keeps its value. The client id is stored at once, so that it lasts.
    void load();
    void save() const;
};

namespace MorOptions {

/// The length unit in which coordinates are shown.
struct Unit {
    enum System { METRIC = 0, IMPERIAL = 1 };

    System system = METRIC;
    /// The unit's length in metres.
    double factor = 1.0;

    /// The process-wide record, loaded on first use. A saved unit takes effect at the next start.
    static Unit& instance();
    static Unit load();
    static void save(const Unit& unit);
};

} // namespace MorOptions

Q_DECLARE_METATYPE(MorOptions::Unit::System)
