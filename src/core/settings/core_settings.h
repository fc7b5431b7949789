/// The settings of the program itself, those of the settings dialog and of the first start. A device's GPU settings
/// take its id for "%1".
#pragma once

#include "core/platform/system.h"
#include "core/settings/feature_defaults.h"
#include "core/settings/setting.h"

#include <QThread>
#include <QUuid>

namespace CoreSettings {

inline constexpr char kEnglishTranslation[] = ":/translations/i18n_en.qm";

/// The resource path of the translation file of the interface's language.
inline const Setting<QString> kLanguage{"language", QString(kEnglishTranslation)};

inline const Setting<bool> kAutosave{"settings/General/Autosave", true};
/// Nothing is sent without consent.
inline const Setting<bool> kUsageReporting{"settings/General/UsageReporting", false};
inline const Setting<QString> kClientId{"settings/General/ClientID", std::function<QString()>([] {
                                            return QUuid::createUuid().toString(QUuid::WithoutBraces);
                                        })};
inline const Setting<int> kDecimalPlacesCad{"settings/DecimalPlaces/CAD", 3};
inline const Setting<QString> kGpuDisplayName{"settings/GPUs/%1/DisplayName", QString()};
inline const Setting<bool> kGpuEnabled{"settings/GPUs/%1/Enabled", true};
inline const QString kGpuGroup = "settings/GPUs";

inline const Setting<int> kBundleAdjustmentMaxThreads{"settings/BundleAdjustment/MaxThreads",
                                                      std::function<int()>(allowedCoreCount)};
inline const Setting<int> kBundleAdjustmentMaxFeatures{"settings/BundleAdjustment/MaxFeatures", kDefaultMaxFeatures};
/// A `FeaturesLevel`.
inline const Setting<int> kBundleAdjustmentDetectLevel{"settings/BundleAdjustment/DetectLevel",
                                                       int(FeaturesLevel::Normal)};
inline const Setting<int> kReconstructionMaxThreads{"settings/Reconstruction/MaxThreads",
                                                    std::function<int()>(allowedCoreCount)};

/// "METRIC" or "IMPERIAL", in any case; and the unit's length in metres.
inline const Setting<QString> kUnitSystem{"unit_system", QString()};
inline const Setting<double> kUnitConversion{"unit_conversion", 0.0};

} // namespace CoreSettings
