/// The enumerations that scripts pass as option values. Scripts may hold the plain numbers, so these never change.
#pragma once

#include "core/settings/feature_defaults.h"

#include <QObject>

namespace Morvane::js {
Q_NAMESPACE

enum class TelemetryFormat { Exif = 0, Custom = 3 };
Q_ENUM_NS(TelemetryFormat)

enum class BundleAdjustmentMode { Hybrid = 0, Global = 1, Incremental = 2 };
Q_ENUM_NS(BundleAdjustmentMode)

enum class PairSelection { All = 0, Generic = 1, Telemetry = 2 };
Q_ENUM_NS(PairSelection)

/// The extraction's own levels, under the names that scripts use.
enum class FeaturesLevel {
    Normal = int(::FeaturesLevel::Normal),
    High = int(::FeaturesLevel::High),
    Extreme = int(::FeaturesLevel::Extreme)
};
Q_ENUM_NS(FeaturesLevel)

enum class ReconstructionLevel { Extreme = 0, High = 1, Medium = 2, Low = 3 };
Q_ENUM_NS(ReconstructionLevel)

enum class TextureResolutionLevel { Full = 0, Half = 1, Quarter = 2 };
Q_ENUM_NS(TextureResolutionLevel)

enum class Device { CPU = 0, GPU = 1 };
Q_ENUM_NS(Device)

} // namespace Morvane::js
